// Linux backend of Windows.Registry: each root is a registry file (see
// registry_file.hpp). Readers read the whole file at each call; writers take
// an exclusive flock on "<file>.lock", read the file again, write the new
// text to a temporary file beside it and rename that over the file, so that
// neither a crash nor a second process can leave a half-written or lost file.

#include "foundation/windows_registry_system.hpp"

#include "foundation/posix_names.hpp"
#include "foundation/registry_file.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string_view>

namespace Windows::Registry::System {

namespace {

std::string Environment(const char* Name)
{
    const char* Value = std::getenv(Name);
    return Value ? std::string(Value) : std::string();
}

// Appends what is left of the open file Fd to Text; false (with the
// system's error code in Error) when it cannot be read.
bool Read_Rest(int Fd, std::string& Text, int& Error)
{
    char Buffer[8192];
    for (;;) {
        ssize_t N = ::read(Fd, Buffer, sizeof Buffer);
        if (N < 0 && errno == EINTR) continue;
        if (N < 0) {
            Error = errno;
            return false;
        }
        if (N == 0) return true;
        Text.append(Buffer, static_cast<std::size_t>(N));
    }
}

// The Error of Read_File for a file that is not a store: a FIFO, a socket
// or a device, which could block the reader or never end.
constexpr int Not_A_Store = -1;

// FIFOs, sockets and devices; a folder is left to fail as it reads.
bool Is_Special(const struct stat& Info) { return !S_ISREG(Info.st_mode) && !S_ISDIR(Info.st_mode); }

// Reads the whole file; a missing file is empty. On failure Error is the
// system's error code, or Not_A_Store. The kind of file is told by the open
// descriptor, and opening does not wait for a FIFO's writer.
bool Read_File(const std::string& Path, std::string& Text, int& Error)
{
    Text.clear();
    Error = 0;
    int Fd = ::open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (Fd < 0) {
        Error = errno;
        return Error == ENOENT || Error == ENOTDIR;
    }
    struct stat Info;
    if (::fstat(Fd, &Info) != 0 || Is_Special(Info)) {
        Error = Not_A_Store;
        ::close(Fd);
        return false;
    }
    const int Flags = ::fcntl(Fd, F_GETFL);
    if (Flags >= 0) ::fcntl(Fd, F_SETFL, Flags & ~O_NONBLOCK);
    const bool Read = Read_Rest(Fd, Text, Error);
    ::close(Fd);
    return Read;
}

std::string Read_Failure(int Error) { return Error == Not_A_Store ? "not a regular file" : std::strerror(Error); }

// The user's home folder: HOME, or when it is unset the user's line of
// /etc/passwd. (The file is read directly: the C library's user lookup would
// load its name-service modules at run time, which a statically linked
// program must not rely on.)
std::string Home()
{
    std::string Home_Dir = Environment("HOME");
    if (!Home_Dir.empty()) return Home_Dir;
    std::string Passwd;
    int Error;
    Read_File("/etc/passwd", Passwd, Error);
    return Home_In_Passwd(Passwd, static_cast<unsigned long>(::getuid()));
}

// The file that holds Root.
std::string Root_File(Root_Key Root)
{
    if (Root == Root_Key::Local_Machine) {
        std::string Named = Environment("OSSORY_REGISTRY_LOCAL_MACHINE");
        return Named.empty() ? "/etc/ossory/registry/local_machine.reg" : Named;
    }
    std::string Named = Environment("OSSORY_REGISTRY_CURRENT_USER");
    if (!Named.empty()) return Named;
    std::string Config = Environment("XDG_CONFIG_HOME");
    if (Config.empty() || Config[0] != '/') Config = Home() + "/.config";
    return Config + "/ossory/registry/current_user.reg";
}

// The file to rewrite: a symbolic link is followed, so that a link to the
// store stays a link.
std::string Real_File(const std::string& Path)
{
    struct stat Info;
    if (::lstat(Path.c_str(), &Info) == 0 && S_ISLNK(Info.st_mode)) {
        char Target[PATH_MAX];
        if (::realpath(Path.c_str(), Target)) return Target;
    }
    return Path;
}

// Reports the problems of a file once for each state of the file.
void Report(const std::string& Path, const std::vector<std::string>& Problems)
{
    static std::map<std::string, std::string> Reported;
    if (Problems.empty()) {
        Reported.erase(Path);
        return;
    }
    struct stat Info;
    std::string Signature;
    if (::stat(Path.c_str(), &Info) == 0)
        Signature = std::to_string(Info.st_ino) + ":" + std::to_string(Info.st_size) + ":"
                  + std::to_string(Info.st_mtim.tv_sec) + "." + std::to_string(Info.st_mtim.tv_nsec);
    auto Known = Reported.find(Path);
    if (Known != Reported.end() && Known->second == Signature) return;
    Reported[Path] = Signature;
    for (const std::string& P : Problems) Report_Problem("Registry file " + Path + ", " + P);
}

Registry_File::Document Load(Root_Key Root)
{
    std::string Path = Root_File(Root);
    std::string Text;
    int Error;
    std::vector<std::string> Problems;
    if (!Read_File(Path, Text, Error)) Problems.push_back("cannot be read: " + Read_Failure(Error));
    Registry_File::Document D = Registry_File::Document::Parse(Text, Problems);
    Report(Path, Problems);
    return D;
}

bool Make_Folders(const std::string& Folder, mode_t Mode)
{
    if (Folder.empty() || Folder == "/") return true;
    struct stat Info;
    if (::stat(Folder.c_str(), &Info) == 0) return S_ISDIR(Info.st_mode);
    if (!Make_Folders(Posix_Names::Folder_Of(Folder), Mode)) return false;
    return ::mkdir(Folder.c_str(), Mode) == 0 || errno == EEXIST;
}

bool Write_All(int Fd, const std::string& Text)
{
    std::size_t Done = 0;
    while (Done < Text.size()) {
        ssize_t N = ::write(Fd, Text.data() + Done, Text.size() - Done);
        if (N < 0 && errno == EINTR) continue;
        if (N <= 0) return false;
        Done += static_cast<std::size_t>(N);
    }
    return true;
}

// Applies Change to the file of Root under the writers' lock and replaces
// the file atomically. False when the file cannot be written.
template <typename Change_Type>
bool Modify(Root_Key Root, Change_Type Change)
{
    std::string Path = Real_File(Root_File(Root));
    // A FIFO or a device is no store: nothing is written, and no lock file
    // is made beside it.
    struct stat Existing;
    if (::stat(Path.c_str(), &Existing) == 0 && Is_Special(Existing)) return false;
    bool Private = Root == Root_Key::Current_User;
    if (!Make_Folders(Posix_Names::Folder_Of(Path), Private ? 0700 : 0755)) return false;
    int Lock = ::open((Path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, Private ? 0600 : 0644);
    if (Lock < 0) return false;
    while (::flock(Lock, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(Lock);
            return false;
        }
    }
    bool Done = false;
    std::string Old_Text;
    int Error;
    if (Read_File(Path, Old_Text, Error)) {
        std::vector<std::string> Problems;
        Registry_File::Document D = Registry_File::Document::Parse(Old_Text, Problems);
        Report(Path, Problems);
        if (Change(D)) {
            std::string New_Text = D.Text();
            if (New_Text == Old_Text) {
                Done = true;
            } else {
                std::string Temporary = Path + ".XXXXXX";
                int Fd = ::mkstemp(&Temporary[0]);
                if (Fd >= 0) {
                    struct stat Info;
                    mode_t Mode = ::stat(Path.c_str(), &Info) == 0 ? (Info.st_mode & 07777) : (Private ? 0600 : 0644);
                    Done = ::fchmod(Fd, Mode) == 0 && Write_All(Fd, New_Text) && ::fsync(Fd) == 0;
                    Done = ::close(Fd) == 0 && Done;
                    Done = Done && ::rename(Temporary.c_str(), Path.c_str()) == 0;
                    if (!Done) ::unlink(Temporary.c_str());
                }
            }
        }
    }
    ::close(Lock);
    return Done;
}

// The 8-bit form of a path that Wide_Of made; False for characters that
// have none.
bool Narrow(const std::u16string& Wide, std::string& Result)
{
    Result.clear();
    for (char16_t Ch : Wide) {
        if (Ch > 0xFF) return false;
        Result += static_cast<char>(Ch);
    }
    return true;
}

} // namespace

std::u16string Wide_Of(const std::string& Name)
{
    std::u16string Result;
    for (char Ch : Name) Result += static_cast<char16_t>(static_cast<unsigned char>(Ch));
    return Result;
}

bool Open(Root_Key Root, const std::u16string& Path, Key& Opened)
{
    std::string Name;
    if (!Narrow(Path, Name) || !Registry_File::Document::Valid_Path(Name)) return false;
    Opened = 0;
    return Load(Root).Key_Exists(Name);
}

bool Create(Root_Key Root, const std::string& Path, Key& Created)
{
    Created = 0;
    if (!Registry_File::Document::Valid_Path(Path)) return false;
    return Modify(Root, [&](Registry_File::Document& D) {
        D.Create_Key(Path);
        return true;
    });
}

void Close(Key) {}

Status Query(const Current& Key, const std::string& Name, std::size_t Capacity, std::uint32_t& Type, std::string& Data)
{
    std::string Path;
    if (!Narrow(Key.Path, Path)) return Status::Not_Found;
    Registry_File::Document D = Load(Key.Root);
    const Registry_File::Value* V = D.Find(Key.Is_Root ? std::string() : Path, Name);
    if (!V) return Status::Not_Found;
    Type = V->Type;
    if (Capacity == 0) return Status::Success;
    if (V->Data.size() > Capacity) return Status::More_Data;
    Data = V->Data;
    return Status::Success;
}

bool Set(const Current& Key, const std::string& Name, std::uint32_t Type, const std::string& Data)
{
    std::string Path;
    if (!Narrow(Key.Path, Path) || Name.find_first_of("\r\n") != std::string::npos) return false;
    if (Key.Is_Root) Path.clear();
    return Modify(Key.Root, [&](Registry_File::Document& D) {
        // A key that another process deleted cannot take values.
        if (!D.Key_Exists(Path)) return false;
        Registry_File::Value V;
        V.Type = Type;
        V.Data = Data;
        D.Set(Path, Name, V);
        return true;
    });
}

std::string Home_In_Passwd(const std::string& Passwd_Text, unsigned long Uid)
{
    // One user per line: name:password:uid:gid:comment:home:shell.
    std::string_view Rest(Passwd_Text);
    while (!Rest.empty()) {
        const std::size_t End = std::min(Rest.find('\n'), Rest.size());
        std::string_view Line = Rest.substr(0, End);
        Rest.remove_prefix(std::min(End + 1, Rest.size()));
        std::string_view Field[6];
        std::size_t Count = 0;
        for (; Count < 6 && !Line.empty(); ++Count) {
            const std::size_t Colon = std::min(Line.find(':'), Line.size());
            Field[Count] = Line.substr(0, Colon);
            Line.remove_prefix(std::min(Colon + 1, Line.size()));
        }
        const std::string_view Id = Field[2];
        if (Count < 6 || Id.empty() || Id.find_first_not_of("0123456789") != std::string_view::npos) continue;
        if (std::strtoul(std::string(Id).c_str(), nullptr, 10) == Uid) return std::string(Field[5]);
    }
    return std::string();
}

} // namespace Windows::Registry::System
