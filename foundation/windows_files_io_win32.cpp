// Windows backend of Windows.Files.Io: CreateFileW (names of any length the
// system allows), ReadFile, WriteFile.

#include "foundation/windows_files_io_system.hpp"

#include "foundation/win32_names.hpp"

#include <windows.h>

namespace Windows::Files::Io::System {

namespace {

HANDLE Native(File F) { return reinterpret_cast<HANDLE>(F); }

// CreateFileW reports failure as INVALID_HANDLE_VALUE and not as null, so this is the one value to
// translate.
File Wrap(HANDLE H) { return H == INVALID_HANDLE_VALUE ? No_File : reinterpret_cast<File>(H); }

// CREATE_NEW fails when the name exists; CREATE_ALWAYS empties an existing file, but fails while
// another handle holds it without sharing writes.
DWORD Create_Disposition(bool Fail_If_Exists) { return Fail_If_Exists ? CREATE_NEW : CREATE_ALWAYS; }

DWORD Open_Access(bool Append) { return Append ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ; }

// Sharing nothing makes an appending handle exclusive: it cannot be opened while another handle is
// open, and none can be opened beside it. Readers share with readers only.
DWORD Open_Share(bool Append) { return Append ? 0 : FILE_SHARE_READ; }

std::wstring Wide_Name(const std::u16string& Name)
{
    // wchar_t has 16 bits on Windows, so copying unit by unit keeps surrogate pairs intact.
    return Win32_Names::For_System(std::wstring(Name.begin(), Name.end()));
}

} // namespace

File Create(const std::string& Name, bool Fail_If_Exists, bool Share_Read)
{
    return Wrap(CreateFileW(Win32_Names::For_System(Name).c_str(), GENERIC_WRITE, Share_Read ? FILE_SHARE_READ : 0,
                            nullptr, Create_Disposition(Fail_If_Exists), FILE_ATTRIBUTE_NORMAL, nullptr));
}

File Create_Wide(const std::u16string& Name, bool Fail_If_Exists, bool Share_Read)
{
    return Wrap(CreateFileW(Wide_Name(Name).c_str(), GENERIC_WRITE,
                            Share_Read ? FILE_SHARE_READ : 0, nullptr, Create_Disposition(Fail_If_Exists),
                            FILE_ATTRIBUTE_NORMAL, nullptr));
}

File Open(const std::string& Name, bool Append)
{
    return Wrap(CreateFileW(Win32_Names::For_System(Name).c_str(), Open_Access(Append), Open_Share(Append), nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

File Open_Wide(const std::u16string& Name, bool Append)
{
    return Wrap(CreateFileW(Wide_Name(Name).c_str(), Open_Access(Append),
                            Open_Share(Append), nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool Seek(File F, std::int64_t Offset)
{
    LARGE_INTEGER Distance;
    Distance.QuadPart = Offset;
    return SetFilePointerEx(Native(F), Distance, nullptr, FILE_BEGIN) != 0;
}

bool Seek_End(File F, std::int64_t& Size)
{
    LARGE_INTEGER Zero, End;
    Zero.QuadPart = 0;
    // Moving by zero from the end returns the new pointer, which equals the size of the file.
    if (SetFilePointerEx(Native(F), Zero, &End, FILE_END) == 0) return false;
    Size = End.QuadPart;
    return true;
}

bool Read(File F, char* Buffer, int Count, int& Done)
{
    DWORD N = 0;
    // At the end of a file ReadFile succeeds with a count of 0, so the caller gets true with Done
    // = 0 there and false only for a real failure.
    BOOL Ok = ReadFile(Native(F), Buffer, static_cast<DWORD>(Count), &N, nullptr);
    Done = static_cast<int>(N);
    return Ok != 0;
}

bool Write(File F, const char* Buffer, int Count, int& Done)
{
    DWORD N = 0;
    BOOL Ok = WriteFile(Native(F), Buffer, static_cast<DWORD>(Count), &N, nullptr);
    Done = static_cast<int>(N);
    return Ok != 0;
}

// Asks the system to send its own cached data to the device; the result is not reported.
void Flush(File F) { FlushFileBuffers(Native(F)); }

void Close(File F)
{
    // No_File is accepted and ignored, so a failed opening may be passed here.
    if (F != No_File) CloseHandle(Native(F));
}

} // namespace Windows::Files::Io::System
