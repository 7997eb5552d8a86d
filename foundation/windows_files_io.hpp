#pragma once
// A buffered file handle: reads a file line by line or writes texts and
// lines to it through one buffer of Buffer_Size bytes. Handles can be copied
// freely; all copies share one control block (the open file, the buffer and
// the positions) and the file is closed when the last copy goes away.
// Positions are 1-based; files are limited to 2147483647 bytes.
//
// Share modes: a handle made by Create or by Open with Append is the only
// writer of its file; a file open for writing cannot be opened for reading
// by another handle and the other way round, while any number of reading
// handles may share a file. With Share_Read, programs that read without
// opening through this class (viewers, tail) may read the file while it is
// being written. On Linux the modes are kept with flock among our processes.
//
// All copies of one handle must be used by one thread at a time.

#include "foundation/named_error.hpp"

#include <cstdint>
#include <string>

namespace Windows::Files::Io {

SCRUTOR_NAMED_ERROR(Unexpected_Error, "WINDOWS.FILES.IO.UNEXPECTED_ERROR");
SCRUTOR_NAMED_ERROR(Wrong_Mode, "WINDOWS.FILES.IO.WRONG_MODE");
SCRUTOR_NAMED_ERROR(File_Not_Found, "WINDOWS.FILES.IO.FILE_NOT_FOUND");
SCRUTOR_NAMED_ERROR(End_Error, "WINDOWS.FILES.IO.END_ERROR");
SCRUTOR_NAMED_ERROR(Creation_Failure, "WINDOWS.FILES.IO.CREATION_FAILURE");
SCRUTOR_NAMED_ERROR(Bad_Handle, "WINDOWS.FILES.IO.BAD_HANDLE");

constexpr int Buffer_Size = 500;

struct Control_Block;

// What Handle::Create does with a file that exists: empty it, or refuse it.
enum class Existing_File { Empty, Refuse };
// Whether other handles may read the file while the new one has it open.
enum class Sharing { None, Read };

class Handle {
public:
    // A handle that was never made: every operation raises Bad_Handle.
    Handle() = default;
    Handle(const Handle& Other);
    Handle& operator=(const Handle& Other);
    ~Handle();

    // Makes Name for writing. Creation_Failure when the file cannot be made
    // or another handle has it open, or when it exists and Existing says
    // Refuse.
    static Handle Create(const std::string& Name, Existing_File Existing, Sharing Share);
    static Handle Create_Wide(const std::u16string& Name, Existing_File Existing, Sharing Share);

    // Opens an existing file for reading, or with Append for writing at its
    // end. File_Not_Found when that fails, whatever the cause.
    static Handle Open(const std::string& Name, bool Append);
    static Handle Open_Wide(const std::u16string& Name, bool Append);

    // Set_Position (1).
    void Reset();
    // True when all bytes of the buffer are consumed: at the end of a file
    // open for reading, always for a writing handle. Answers after Close too.
    bool End_Of_File() const;
    // The next line without its line end (LF, VT, FF, CR, or CR LF); the
    // empty text at the end of the file, every time.
    std::string Get_Line();
    // The next line of a UTF-16 (little-endian) file; End_Error when it has
    // an odd number of bytes (they are consumed all the same).
    std::u16string Get_Line_Wide();
    // Adds Data at the end of a writing handle's file through the buffer.
    // Wrong_Mode on a handle open for reading.
    void Put(const std::string& Data);
    void Put_Wide(const std::u16string& Data);
    // Put of Data and CR LF.
    void Put_Line(const std::string& Data);
    // Put_Wide of Data and LF (no CR).
    void Put_Line_Wide(const std::u16string& Data);
    // Moves a reading handle to byte New_Position (1-based); Wrong_Mode for a
    // writing handle.
    void Set_Position(int New_Position);
    int Position() const;
    // Writes the buffer of a writing handle and flushes the system's buffers.
    void Flush();
    // Writes the buffer of a writing handle and closes the file for every
    // copy; later operations on any copy raise Bad_Handle. The file is
    // closed even when writing the buffer fails (the failure is raised).
    void Close();

    // Two handles are equal when they share one control block.
    friend bool operator==(const Handle& L, const Handle& R) { return L.Block == R.Block; }
    friend bool operator!=(const Handle& L, const Handle& R) { return L.Block != R.Block; }

private:
    explicit Handle(Control_Block* Block) : Block(Block) {}
    Control_Block* Open_Block() const;
    Control_Block* Block = nullptr;
};

} // namespace Windows::Files::Io
