#include "engine/source_file.hpp"

#include "foundation/posix_names.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace Scrutor::Vorn {

std::FILE* Open_For_Reading(const std::string& Name)
{
    // Without O_NONBLOCK opening a FIFO would wait for a writer; a regular
    // file reads the same either way.
    int fd;
    do {
        fd = ::open(Posix_Names::Resolve(Name).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return nullptr;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::FILE* f = ::fdopen(fd, "rb");
    if (f == nullptr) ::close(fd);
    return f;
}

bool Is_Special_File(const std::string& Name)
{
    struct stat info;
    return ::stat(Posix_Names::Resolve(Name).c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

} // namespace Scrutor::Vorn
