// Linux: a folder is its device and inode, found after the name is
// resolved ignoring letter case.

#include "unit_analysis/folder_identity.hpp"

#include "foundation/posix_names.hpp"

#include <sys/stat.h>

namespace Torvane_Unit {

const char Folder_Separator = '/';

bool Identify_Folder(const std::string& Name, Folder_Id& Id)
{
    struct stat Info;
    const std::string Path = Name.empty() ? std::string(".") : Posix_Names::Resolve(Name);
    if (::stat(Path.c_str(), &Info) != 0 || !S_ISDIR(Info.st_mode)) return false;
    Id.Volume = static_cast<std::uint64_t>(Info.st_dev);
    Id.Index = static_cast<std::uint64_t>(Info.st_ino);
    return true;
}

} // namespace Torvane_Unit
