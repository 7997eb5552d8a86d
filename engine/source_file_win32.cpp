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

} // namespace Scrutor::Vorn
