// Windows backend of Windows.Files: the ANSI file functions.

#include "foundation/windows_files.hpp"

#include <windows.h>

#include <cstring>
#include <vector>

namespace Windows::Files {

namespace {

std::uint64_t Join(DWORD High, DWORD Low) { return (static_cast<std::uint64_t>(High) << 32) | Low; }
std::uint64_t Join(const FILETIME& Time) { return Join(Time.dwHighDateTime, Time.dwLowDateTime); }

// The attributes in a WIN32_FILE_ATTRIBUTE_DATA or a WIN32_FIND_DATAA.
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

File_Attributes Get_Attributes(const std::string& Name)
{
    WIN32_FILE_ATTRIBUTE_DATA Data;
    if (GetFileAttributesExA(Name.c_str(), GetFileExInfoStandard, &Data) == 0) throw File_Not_Found();
    return Attributes_Of(Data);
}

void Rename(const std::string& Old_Name, const std::string& New_Name)
{
    if (MoveFileExA(Old_Name.c_str(), New_Name.c_str(), MOVEFILE_REPLACE_EXISTING) == 0)
        throw File_Not_Found();
}

void Delete(const std::string& Name)
{
    if (DeleteFileA(Name.c_str()) == 1) return;
    if (GetLastError() == ERROR_FILE_NOT_FOUND) return;
    throw Access_Denied();
}

std::string Current_Directory()
{
    std::vector<char> Buffer(MAX_PATH);
    for (;;) {
        DWORD Length = GetCurrentDirectoryA(static_cast<DWORD>(Buffer.size()), Buffer.data());
        if (Length == 0) return std::string();
        if (Length < Buffer.size()) return std::string(Buffer.data(), Length);
        Buffer.resize(Length + 1);
    }
}

struct Search::State {
    HANDLE Find = INVALID_HANDLE_VALUE;
    WIN32_FIND_DATAA Data;
    bool Pending = false; // Data holds an entry not yet returned
};

Search::Search(const std::string& Pattern, bool Directories_Only) : Data(new State)
{
    Data->Find = FindFirstFileExA(Pattern.c_str(), FindExInfoStandard, &Data->Data,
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
        if (Data->Find == INVALID_HANDLE_VALUE || FindNextFileA(Data->Find, &Data->Data) == 0) return false;
    }
    Data->Pending = false;
    const WIN32_FIND_DATAA& D = Data->Data;
    Entry.Name.assign(D.cFileName, strnlen(D.cFileName, sizeof D.cFileName));
    Entry.Info = Attributes_Of(D);
    return true;
}

} // namespace Windows::Files
