// Windows: a folder is its volume serial number and file index, which a
// junction or symbolic link shares with the folder it leads to.

#include "unit_analysis/folder_identity.hpp"

#include "foundation/win32_names.hpp"

#include <windows.h>

namespace Torvane_Unit {

const char Folder_Separator = '\\';

bool Identify_Folder(const std::string& Name, Folder_Id& Id)
{
    const std::string Path = Name.empty() ? std::string(".") : Name;
    HANDLE Folder = ::CreateFileW(Win32_Names::For_System(Path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (Folder == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION Info;
    const bool Known = ::GetFileInformationByHandle(Folder, &Info) != 0 &&
                       (Info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    ::CloseHandle(Folder);
    if (!Known) return false;
    Id.Volume = Info.dwVolumeSerialNumber;
    Id.Index = (static_cast<std::uint64_t>(Info.nFileIndexHigh) << 32) | Info.nFileIndexLow;
    return true;
}

} // namespace Torvane_Unit
