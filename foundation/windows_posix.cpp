// Linux backend of the operating-system helpers: the C library's local time
// and LC_TIME formats, the kernel's thread id and the dynamic loader's list
// of modules.

#include "foundation/windows.hpp"

#include "foundation/posix_names.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <link.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <locale.h>
#include <vector>

namespace Windows {

namespace {

std::string Read_Link(const std::string& Path)
{
    char Buffer[PATH_MAX];
    ssize_t N = ::readlink(Path.c_str(), Buffer, sizeof Buffer - 1);
    return N > 0 ? std::string(Buffer, static_cast<std::size_t>(N)) : std::string();
}

// The whole text of a file; what could be read of it on an error.
std::string Read_Text(const std::string& Path)
{
    std::string Text;
    const int File = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (File < 0) return Text;
    char Buffer[4096];
    for (;;) {
        const ssize_t N = ::read(File, Buffer, sizeof Buffer);
        if (N < 0 && errno == EINTR) continue;
        if (N <= 0) break;
        Text.append(Buffer, static_cast<std::size_t>(N));
    }
    ::close(File);
    return Text;
}

// The program's own file: read once, as the process keeps it.
const std::string& Program_Path()
{
    static const std::string Path = Read_Link("/proc/self/exe");
    return Path;
}

// The place of Object in memory; its file when With_Path (only for the
// module looked for: the program's is read from the system).
Module_Information Info_Of(const dl_phdr_info& Object, bool Is_Program, bool With_Path)
{
    std::uintptr_t Low = UINTPTR_MAX, High = 0;
    for (int I = 0; I < Object.dlpi_phnum; ++I) {
        const auto& Segment = Object.dlpi_phdr[I];
        if (Segment.p_type != PT_LOAD) continue;
        std::uintptr_t First = Object.dlpi_addr + Segment.p_vaddr;
        if (First < Low) Low = First;
        if (First + Segment.p_memsz > High) High = First + Segment.p_memsz;
    }
    Module_Information Info;
    if (Low >= High) return Info;
    Info.Base_Address = Low;
    Info.Size = High - Low;
    Info.Module_Handle = Low;
    if (!With_Path) return Info;
    Info.Exe_Path = Is_Program || !Object.dlpi_name || !*Object.dlpi_name ? Program_Path()
                                                                          : std::string(Object.dlpi_name);
    Info.Module = Posix_Names::Last_Component(Info.Exe_Path);
    return Info;
}

struct Lookup {
    std::uintptr_t Address = 0;
    bool First_Only = false;
    bool Found = false;
    Module_Information Info;
};

int Visit(dl_phdr_info* Object, std::size_t, void* Data)
{
    Lookup& L = *static_cast<Lookup*>(Data);
    bool Is_Program = L.First_Only;
    const Module_Information Place = Info_Of(*Object, Is_Program, false);
    if (L.First_Only || (Place.Size != 0 && Place.Base_Address <= L.Address
                         && L.Address - Place.Base_Address < Place.Size)) {
        L.Info = Info_Of(*Object, Is_Program, true);
        L.Found = L.Info.Size != 0;
        return 1;
    }
    return 0;
}

// The program of another process, from its mappings.
Module_Information Program_Of(std::uint32_t Process_Id)
{
    std::string Proc = "/proc/" + std::to_string(Process_Id);
    Module_Information Info;
    Info.Exe_Path = Read_Link(Proc + "/exe");
    if (Info.Exe_Path.empty()) throw No_Module_Information();
    Info.Module = Posix_Names::Last_Component(Info.Exe_Path);
    const std::string Maps = Read_Text(Proc + "/maps");
    std::uintptr_t Low = UINTPTR_MAX, High = 0;
    for (std::size_t Start = 0; Start < Maps.size();) {
        std::size_t End_Of_Line = Maps.find('\n', Start);
        if (End_Of_Line == std::string::npos) End_Of_Line = Maps.size();
        const std::string Line = Maps.substr(Start, End_Of_Line - Start);
        Start = End_Of_Line + 1;
        std::size_t Path = Line.find('/');
        if (Path == std::string::npos || Line.compare(Path, std::string::npos, Info.Exe_Path) != 0) continue;
        char* End;
        std::uintptr_t First = std::strtoull(Line.c_str(), &End, 16);
        std::uintptr_t Last = std::strtoull(End + 1, nullptr, 16);
        if (First < Low) Low = First;
        if (Last > High) High = Last;
    }
    if (Low >= High) throw No_Module_Information();
    Info.Base_Address = Info.Module_Handle = Low;
    Info.Size = High - Low;
    return Info;
}

bool Leap_Year(int Year) { return (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0; }

bool Valid_Date(const System_Time& T)
{
    static const int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (T.Year < 1601 || T.Year > 30827 || T.Month < 1 || T.Month > 12 || T.Day < 1) return false;
    int Last = Days[T.Month - 1] + (T.Month == 2 && Leap_Year(T.Year) ? 1 : 0);
    return T.Day <= Last;
}

bool Valid_Time(const System_Time& T)
{
    return T.Hour < 24 && T.Minute < 60 && T.Second < 60 && T.Milliseconds < 1000;
}

// The user's LC_TIME conventions, without touching the program's locale.
locale_t User_Time_Locale()
{
    static locale_t Locale = [] {
        locale_t L = ::newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
        return L ? L : ::newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(0));
    }();
    return Locale;
}

// One part of the image, empty when it does not fit in 49 characters as
// with the Windows functions' 50-character buffers.
std::string Format(const char* Format_Text, const System_Time& T)
{
    std::tm Fields{};
    Fields.tm_year = T.Year - 1900;
    Fields.tm_mon = T.Month - 1;
    Fields.tm_mday = T.Day ? T.Day : 1;
    Fields.tm_hour = T.Hour;
    Fields.tm_min = T.Minute;
    Fields.tm_sec = T.Second;
    std::tm Copy = Fields;
    if (::timegm(&Copy) != -1) Fields.tm_wday = Copy.tm_wday, Fields.tm_yday = Copy.tm_yday;
    char Buffer[50];
    locale_t Locale = User_Time_Locale();
    std::size_t N = Locale ? ::strftime_l(Buffer, sizeof Buffer, Format_Text, &Fields, Locale)
                           : std::strftime(Buffer, sizeof Buffer, Format_Text, &Fields);
    return std::string(Buffer, N);
}

} // namespace

bool Is_Windows_NT() { return false; }

System_Time Local_Time()
{
    timespec Now;
    ::clock_gettime(CLOCK_REALTIME, &Now);
    std::tm Fields;
    ::localtime_r(&Now.tv_sec, &Fields);
    System_Time T;
    T.Year = static_cast<std::uint16_t>(Fields.tm_year + 1900);
    T.Month = static_cast<std::uint16_t>(Fields.tm_mon + 1);
    T.Day_Of_Week = static_cast<std::uint16_t>(Fields.tm_wday);
    T.Day = static_cast<std::uint16_t>(Fields.tm_mday);
    T.Hour = static_cast<std::uint16_t>(Fields.tm_hour);
    T.Minute = static_cast<std::uint16_t>(Fields.tm_min);
    T.Second = static_cast<std::uint16_t>(Fields.tm_sec > 59 ? 59 : Fields.tm_sec);
    T.Milliseconds = static_cast<std::uint16_t>(Now.tv_nsec / 1000000);
    return T;
}

std::string Date_Time_Image(const System_Time& Time)
{
    std::string Date = Valid_Date(Time) ? Format("%x", Time) : std::string();
    std::string Clock = Valid_Time(Time) ? Format("%X", Time) : std::string();
    return Date + " " + Clock;
}

std::uint32_t Thread_Id() { return static_cast<std::uint32_t>(::syscall(SYS_gettid)); }

Module_Information Main_Module_Info(std::uint32_t Process_Id)
{
    if (Process_Id != 0 && Process_Id != static_cast<std::uint32_t>(::getpid())) return Program_Of(Process_Id);
    Lookup L;
    L.First_Only = true;
    ::dl_iterate_phdr(Visit, &L);
    if (!L.Found) throw No_Module_Information();
    return L.Info;
}

Module_Information Module_Info_At(const void* Address)
{
    Lookup L;
    L.Address = reinterpret_cast<std::uintptr_t>(Address);
    ::dl_iterate_phdr(Visit, &L);
    if (!L.Found) throw No_Module_Information();
    return L.Info;
}

void Set_Idle_Priority()
{
    // Linux keeps the nice value per thread: lower every thread of the
    // process; threads made later inherit it from their maker.
    if (DIR* Tasks = ::opendir("/proc/self/task")) {
        while (const dirent* Task = ::readdir(Tasks)) {
            int Id = std::atoi(Task->d_name);
            if (Id > 0) ::setpriority(PRIO_PROCESS, static_cast<id_t>(Id), 19);
        }
        ::closedir(Tasks);
    }
    ::setpriority(PRIO_PROCESS, 0, 19);
}

bool Is_Non_Interactive()
{
    // An interactive user's process has a terminal or a display; a service
    // (or a job started by the system) has neither.
    const char* Display = std::getenv("DISPLAY");
    const char* Wayland = std::getenv("WAYLAND_DISPLAY");
    if ((Display && *Display) || (Wayland && *Wayland)) return false;
    int Terminal = ::open("/dev/tty", O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (Terminal >= 0) {
        ::close(Terminal);
        return false;
    }
    return true;
}

} // namespace Windows
