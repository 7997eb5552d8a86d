// Linux backend of Windows.Files.Io. The Windows share modes are kept among
// our own processes with flock: a writer holds an exclusive lock, a reader a
// shared one, so a writer excludes every other handle and readers share.
// A file is never emptied before its lock is held.

#include "foundation/windows_files_io_system.hpp"

#include "foundation/posix_names.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace Windows::Files::Io::System {

namespace {

// UTF-16 to the UTF-8 that Linux file names use.
std::string Utf8_Of(const std::u16string& Wide)
{
    std::string Result;
    for (std::size_t I = 0; I < Wide.size(); ++I) {
        char32_t C = Wide[I];
        if (C >= 0xD800 && C <= 0xDBFF && I + 1 < Wide.size() && Wide[I + 1] >= 0xDC00 && Wide[I + 1] <= 0xDFFF)
            C = 0x10000 + ((C - 0xD800) << 10) + (Wide[++I] - 0xDC00);
        if (C < 0x80) {
            Result += static_cast<char>(C);
        } else if (C < 0x800) {
            Result += static_cast<char>(0xC0 | (C >> 6));
            Result += static_cast<char>(0x80 | (C & 0x3F));
        } else if (C < 0x10000) {
            Result += static_cast<char>(0xE0 | (C >> 12));
            Result += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
            Result += static_cast<char>(0x80 | (C & 0x3F));
        } else {
            Result += static_cast<char>(0xF0 | (C >> 18));
            Result += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
            Result += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
            Result += static_cast<char>(0x80 | (C & 0x3F));
        }
    }
    return Result;
}

// Opens Path with Flags and takes the lock Lock without waiting; refuses
// directories, FIFOs and sockets, which are opened without waiting for
// their other end. No_File on any failure, with nothing left open.
File Open_Locked(const std::string& Path, int Flags, int Lock)
{
    if (Path.empty()) return No_File;
    int Fd;
    do {
        Fd = ::open(Path.c_str(), Flags | O_NONBLOCK | O_CLOEXEC, 0666);
    } while (Fd < 0 && errno == EINTR);
    if (Fd < 0) return No_File;
    struct stat Info;
    if (::fstat(Fd, &Info) != 0 || S_ISDIR(Info.st_mode) || S_ISFIFO(Info.st_mode) || S_ISSOCK(Info.st_mode)
        || ::fcntl(Fd, F_SETFL, ::fcntl(Fd, F_GETFL) & ~O_NONBLOCK) != 0 || ::flock(Fd, Lock | LOCK_NB) != 0) {
        ::close(Fd);
        return No_File;
    }
    return Fd;
}

File Create_Path(const std::string& Path, bool Fail_If_Exists)
{
    File F = Open_Locked(Path, O_WRONLY | O_CREAT | (Fail_If_Exists ? O_EXCL : 0), LOCK_EX);
    if (F != No_File && ::ftruncate(static_cast<int>(F), 0) != 0) {
        ::close(static_cast<int>(F));
        return No_File;
    }
    return F;
}

File Open_Path(const std::string& Path, bool Append)
{
    return Append ? Open_Locked(Path, O_RDWR, LOCK_EX) : Open_Locked(Path, O_RDONLY, LOCK_SH);
}

} // namespace

// Share_Read needs no lock of its own: readers that do not lock may always
// read on Linux, while our own readers are kept out by the writer's lock.
File Create(const std::string& Name, bool Fail_If_Exists, bool)
{
    return Create_Path(Posix_Names::Resolve(Name), Fail_If_Exists);
}

File Create_Wide(const std::u16string& Name, bool Fail_If_Exists, bool)
{
    return Create_Path(Posix_Names::Resolve(Utf8_Of(Name)), Fail_If_Exists);
}

File Open(const std::string& Name, bool Append) { return Open_Path(Posix_Names::Resolve(Name), Append); }

File Open_Wide(const std::u16string& Name, bool Append)
{
    return Open_Path(Posix_Names::Resolve(Utf8_Of(Name)), Append);
}

bool Seek(File F, std::int64_t Offset) { return ::lseek(static_cast<int>(F), Offset, SEEK_SET) >= 0; }

bool Seek_End(File F, std::int64_t& Size)
{
    off_t End = ::lseek(static_cast<int>(F), 0, SEEK_END);
    Size = End;
    return End >= 0;
}

bool Read(File F, char* Buffer, int Count, int& Done)
{
    // Like ReadFile on a disk file: fill the buffer unless the file ends.
    Done = 0;
    while (Done < Count) {
        ssize_t N = ::read(static_cast<int>(F), Buffer + Done, static_cast<std::size_t>(Count - Done));
        if (N < 0 && errno == EINTR) continue;
        if (N < 0) return false;
        if (N == 0) break;
        Done += static_cast<int>(N);
    }
    return true;
}

bool Write(File F, const char* Buffer, int Count, int& Done)
{
    Done = 0;
    while (Done < Count) {
        ssize_t N = ::write(static_cast<int>(F), Buffer + Done, static_cast<std::size_t>(Count - Done));
        if (N < 0 && errno == EINTR) continue;
        if (N <= 0) return false;
        Done += static_cast<int>(N);
    }
    return true;
}

void Flush(File F) { ::fsync(static_cast<int>(F)); }

void Close(File F)
{
    if (F != No_File) ::close(static_cast<int>(F));
}

} // namespace Windows::Files::Io::System
