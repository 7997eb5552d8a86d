#include "engine/source_file.hpp"

#include "foundation/win32_names.hpp"

#include <io.h>
#include <windows.h>

#include <initializer_list>

namespace Scrutor::Vorn {

namespace {

// A disk file; pipes, consoles and other character devices are not sources.
bool Is_Disk_File(HANDLE handle) { return handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) == FILE_TYPE_DISK; }

} // namespace

// Through the wide-character name, so that a path of any length is opened.
std::FILE* Open_For_Reading(const std::string& Name)
{
    std::FILE* f = _wfopen(Win32_Names::For_System(Name).c_str(), L"rb");
    if (f != nullptr && !Is_Disk_File(reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(f))))) {
        std::fclose(f);
        return nullptr;
    }
    // Read straight into the reader's buffer, without one of the stream's.
    if (f != nullptr) std::setvbuf(f, nullptr, _IONBF, 0);
    return f;
}

bool Is_Special_File(const std::string& Name)
{
    // No access asked for: the kind of file can be told without the right
    // to read it. Backup semantics let a folder be opened too. A console
    // opens only for reading or writing.
    HANDLE handle = INVALID_HANDLE_VALUE;
    for (const DWORD access : {DWORD{0}, DWORD{GENERIC_READ}}) {
        handle = ::CreateFileW(Win32_Names::For_System(Name).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (handle != INVALID_HANDLE_VALUE) break;
    }
    if (handle == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION info;
    const bool special = !Is_Disk_File(handle) || (::GetFileInformationByHandle(handle, &info) != 0 &&
                                                   (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0);
    ::CloseHandle(handle);
    return special;
}

namespace Source_System {

bool Size_Of(std::FILE* File, std::uint64_t& Size, bool& Told, bool& Sparse)
{
    LARGE_INTEGER Length;
    if (::GetFileSizeEx(reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(File))), &Length) == 0) return false;
    Size = Length.QuadPart > 0 ? static_cast<std::uint64_t>(Length.QuadPart) : 0;
    // Every disk file tells its size.
    Told = true;
    // The unwritten parts of a sparse file are read as they come.
    Sparse = false;
    return true;
}

long long Read_At(std::FILE* File, std::uint64_t Offset, char* Into, std::size_t Count)
{
    if (::_fseeki64(File, static_cast<long long>(Offset), SEEK_SET) != 0) return -1;
    const std::size_t Done = std::fread(Into, 1, Count, File);
    if (Done < Count && std::ferror(File) != 0) return -1;
    return static_cast<long long>(Done);
}

std::uint64_t Hole_End(std::FILE*, std::uint64_t Offset) { return Offset; }

} // namespace Source_System

} // namespace Scrutor::Vorn
