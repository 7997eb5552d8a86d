#include "engine/source_file.hpp"

#include "foundation/posix_names.hpp"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>

namespace Scrutor::Vorn {

namespace {

// The file systems whose files tell no size: their contents are made as
// they are read, and a regular file among them tells 0 whatever it holds.
bool Tells_No_Sizes(int fd)
{
    struct statfs system;
    if (::fstatfs(fd, &system) != 0) return false;
    switch (system.f_type) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC: return true;
    default: return false;
    }
}

} // namespace

namespace {

// Opens Path for reading without waiting for a FIFO's writer: -1 when it
// cannot.
int Open_Path(const std::string& Path)
{
    int fd;
    do {
        fd = ::open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// A name not found as spelled is looked for ignoring case (what
// Posix_Names::Resolve gives for a name that exists as spelled is the name
// itself).
bool Not_Found(int Error) { return Error == ENOENT || Error == ENOTDIR; }

} // namespace

std::FILE* Open_For_Reading(const std::string& Name)
{
    // Without O_NONBLOCK opening a FIFO would wait for a writer; a regular
    // file reads the same either way.
    int fd = Open_Path(Posix_Names::Slashed(Name));
    if (fd < 0 && Not_Found(errno)) fd = Open_Path(Posix_Names::Resolve(Name));
    if (fd < 0) return nullptr;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    // Reads block again (the status flags the open set are O_NONBLOCK
    // alone).
    ::fcntl(fd, F_SETFL, 0);
    std::FILE* f = ::fdopen(fd, "rb");
    if (f == nullptr) ::close(fd);
    return f;
}

bool Is_Special_File(const std::string& Name)
{
    struct stat info;
    if (::stat(Posix_Names::Slashed(Name).c_str(), &info) == 0) return !S_ISREG(info.st_mode);
    if (!Not_Found(errno)) return false;
    return ::stat(Posix_Names::Resolve(Name).c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

namespace Source_System {

bool Size_Of(std::FILE* File, std::uint64_t& Size, bool& Told, bool& Sparse)
{
    struct stat info;
    if (::fstat(::fileno(File), &info) != 0) return false;
    Size = info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
    // A file of another file system that tells 0 is empty, whatever a
    // writer puts into it after this look.
    Told = Size > 0 || !Tells_No_Sizes(::fileno(File));
    // Fewer blocks than the size needs: some of it is unwritten.
    Sparse = info.st_size > 0 && static_cast<std::uint64_t>(info.st_blocks) * 512 < Size;
    return true;
}

long long Read_At(std::FILE* File, std::uint64_t Offset, char* Into, std::size_t Count)
{
    const int fd = ::fileno(File);
    std::size_t Done = 0;
    while (Done < Count) {
        const ssize_t n = ::pread(fd, Into + Done, Count - Done, static_cast<off_t>(Offset + Done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        Done += static_cast<std::size_t>(n);
    }
    return static_cast<long long>(Done);
}

std::uint64_t Hole_End(std::FILE* File, std::uint64_t Offset)
{
#ifdef SEEK_DATA
    const off_t Data = ::lseek(::fileno(File), static_cast<off_t>(Offset), SEEK_DATA);
    if (Data >= 0) return static_cast<std::uint64_t>(Data);
    // No data after Offset: the file is unwritten to its end, unless it
    // ends before Offset (it has shrunk).
    struct stat info;
    if (errno == ENXIO && ::fstat(::fileno(File), &info) == 0 && info.st_size > 0 &&
        static_cast<std::uint64_t>(info.st_size) > Offset)
        return static_cast<std::uint64_t>(info.st_size);
#endif
    return Offset;
}

} // namespace Source_System

} // namespace Scrutor::Vorn
