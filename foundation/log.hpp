#pragma once
// The process-wide diagnostic log: an optional text file, one record per
// line, whose path and record limit come from the registry ("Log" and
// "Log Limit" under Software\Ossory\<product name>, HKEY_CURRENT_USER first,
// then HKEY_LOCAL_MACHINE). When no path is configured nothing is written.
// A full file is renamed to one overflow file and a new file begun, so the
// disk never holds more than two generations. Records of several threads are
// serialised under one lock; no public operation propagates an exception.
//
// Record: " 47107.2500 (0A1C) => message" and CR LF: the local time of day
// in seconds since midnight with four decimals, the thread id in four
// hexadecimal digits (eight when it does not fit in four), the message with
// each control character as "?" (Text::Printable), so that no name in a
// message can end the record or forge one.

#include "foundation/windows.hpp"
#include "foundation/windows_files_io.hpp"

#include <cstdint>
#include <exception>
#include <mutex>
#include <string>

namespace Log {

// Opens the log as configured and, if this call opened it, writes the
// header lines: the product name and version, "Log created " and the date
// and time, and for a library the address it was loaded at.
void Start(bool Flush_Each_Record);

// One record; nothing when no log is open.
void Put(const std::string& Message);

// Whether a log is open, so that a record put now is written.
bool Is_Open();

// Put of Where, ": Exception = " and the exception's name followed by the
// detail it carries ("Unknown Exception" for what is not a std::exception).
void Put_Exception(const std::string& Where, const std::exception& Occurrence);
void Put_Exception(const std::string& Where, std::exception_ptr Occurrence);

// The exception's name followed by the detail it carries: the full name of
// a named error, otherwise the type's name, ": " and what().
std::string Information(const std::exception& Occurrence);

// The overflow file of a log file: "_2" before the extension of the file
// name (D:\logs\check.log gives D:\logs\check_2.log), or at the end when
// the file name has no extension; a "." in a folder name does not count.
std::string Overflow_Name(const std::string& Path);

// The text of one record line, without the line end; Message printable.
std::string Record_Line(const Windows::System_Time& Time, std::uint32_t Thread, const std::string& Message);

// The state of one log. The functions above use the process's one object;
// tests make their own.
class Log_Object {
public:
    Log_Object() = default;
    Log_Object(const Log_Object&) = delete;
    Log_Object& operator=(const Log_Object&) = delete;

    void Start(bool Flush_Each_Record);
    void Put(const std::string& Message);
    void Put_Exception(const std::string& Where, const std::exception& Occurrence);
    void Put_Exception(const std::string& Where, std::exception_ptr Occurrence);
    // Writes what is buffered and closes the file; later records are dropped.
    void Finish();
    bool Is_Open();

private:
    void Open(const std::string& Product_Name, bool Flush_Each_Record, bool& Just_Opened);
    void Write(const std::string& Message, bool With_Problems = true);
    void Write_Problems();
    void Write_Problem_Records();
    void Write_Record(const std::string& Message);
    void Create_File(const std::string& Path);
    void Read_Limit();

    std::mutex Lock;
    bool Flush_Each_Record = false;
    bool Opened = false;
    std::string Log_File_Name;
    std::string Overflow_File_Name;
    std::uint32_t Record_Count = 0;
    std::uint32_t Record_Limit = 0;
    Windows::Files::Io::Handle Log_File;
};

} // namespace Log
