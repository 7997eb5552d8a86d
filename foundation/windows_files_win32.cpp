// Windows backend of Windows.Files: the wide-character file functions, with
// names converted as the ANSI ones convert them, so that paths of any length
// the system allows are reached.

#include "foundation/windows_files.hpp"

#include "foundation/win32_names.hpp"

#include <windows.h>

#include <cstring>
#include <vector>

namespace Windows::Files {

namespace {

// High must be widened before the shift, since shifting a 32-bit DWORD by 32 is undefined. High 1
// and Low 5 give 4294967301.
std::uint64_t Join(DWORD High, DWORD Low) { return (static_cast<std::uint64_t>(High) << 32) | Low; }
std::uint64_t Join(const FILETIME& Time) { return Join(Time.dwHighDateTime, Time.dwLowDateTime); }

// The attributes in a WIN32_FILE_ATTRIBUTE_DATA or a WIN32_FIND_DATAW.
template <typename Data_Type>
File_Attributes Attributes_Of(const Data_Type& Data)
{
    File_Attributes Result;
    Result.Attributes = Data.dwFileAttributes;
    Result.Creation_Time = Join(Data.ftCreationTime);
    Result.Last_Access_Time = Join(Data.ftLastAccessTime);
    Result.Last_Write_Time = Join(Data.ftLastWriteTime);
    Result.Size = Join(Data.nFileSizeHigh, Data.nFileSizeLow);
    return Result;
}

} // namespace

bool Try_Get_Attributes(const std::string& Name, File_Attributes& Attributes)
{
    WIN32_FILE_ATTRIBUTE_DATA Data;
    // Zero means failure, and the return comes before the assignment, so the caller's Attributes
    // stay as they were.
    if (GetFileAttributesExW(Win32_Names::For_System(Name).c_str(), GetFileExInfoStandard, &Data) == 0) return false;
    Attributes = Attributes_Of(Data);
    return true;
}

void Rename(const std::string& Old_Name, const std::string& New_Name)
{
    // An existing file at New_Name is replaced. Without MOVEFILE_COPY_ALLOWED a file cannot move
    // to another volume; that failure, like every other, surfaces as File_Not_Found.
    if (MoveFileExW(Win32_Names::For_System(Old_Name).c_str(), Win32_Names::For_System(New_Name).c_str(),
                    MOVEFILE_REPLACE_EXISTING) == 0)
        throw File_Not_Found();
}

void Delete(const std::string& Name)
{
    if (DeleteFileW(Win32_Names::For_System(Name).c_str()) == 1) return;
    // A file that is already gone counts as deleted; any other error, a missing folder included,
    // becomes Access_Denied.
    if (GetLastError() == ERROR_FILE_NOT_FOUND) return;
    throw Access_Denied();
}

std::string Current_Directory()
{
    std::vector<char> Buffer(MAX_PATH);
    for (;;) {
        // On success the result excludes the terminating NUL; when the buffer is too small it is
        // the size needed, NUL included. A 300-character folder first answers 301, the buffer
        // grows to 302, and the second call answers 300. The loop repeats because another thread
        // may change the folder between calls.
        DWORD Length = GetCurrentDirectoryA(static_cast<DWORD>(Buffer.size()), Buffer.data());
        if (Length == 0) return std::string();
        if (Length < Buffer.size()) return std::string(Buffer.data(), Length);
        Buffer.resize(Length + 1);
    }
}

struct Search::State {
    HANDLE Find = INVALID_HANDLE_VALUE;
    WIN32_FIND_DATAW Data;
    bool Pending = false; // Data holds an entry not yet returned
};

Search::Search(const std::string& Pattern, bool Directories_Only) : Data(new State)
{
    // Opening the search already fetches its first entry, hence Pending.
    // FindExSearchLimitToDirectories is only a hint that a file system may ignore, so callers must
    // still check the attributes for directories.
    Data->Find = FindFirstFileExW(Win32_Names::For_System(Pattern).c_str(), FindExInfoStandard, &Data->Data,
                                  Directories_Only ? FindExSearchLimitToDirectories : FindExSearchNameMatch,
                                  nullptr, 0);
    Data->Pending = Data->Find != INVALID_HANDLE_VALUE;
}

Search::~Search()
{
    if (Data->Find != INVALID_HANDLE_VALUE) FindClose(Data->Find);
    delete Data;
}

bool Search::Next(Find_Entry& Entry)
{
    if (!Data->Pending) {
        // A search that failed to open ends here at once, like one that has run out.
        if (Data->Find == INVALID_HANDLE_VALUE || FindNextFileW(Data->Find, &Data->Data) == 0) return false;
    }
    Data->Pending = false;
    const WIN32_FIND_DATAW& D = Data->Data;
    Entry.Name = Win32_Names::Narrow(std::wstring_view(D.cFileName, wcsnlen(D.cFileName, MAX_PATH)));
    Entry.Info = Attributes_Of(D);
    return true;
}

} // namespace Windows::Files
