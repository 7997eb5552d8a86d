// Windows backend of the operating-system helpers.

#include "foundation/windows.hpp"

#include <windows.h>
#include <tlhelp32.h>

#include <cstring>
#include <vector>

namespace Windows {

namespace {

Module_Information Info_Of(const MODULEENTRY32& Entry)
{
    Module_Information Info;
    Info.Base_Address = reinterpret_cast<std::uintptr_t>(Entry.modBaseAddr);
    Info.Size = Entry.modBaseSize;
    Info.Module_Handle = reinterpret_cast<std::uintptr_t>(Entry.hModule);
    // The copy is bounded by the array, so it ends at the first NUL or at the array's end,
    // whichever comes first.
    Info.Module.assign(Entry.szModule, strnlen(Entry.szModule, sizeof Entry.szModule));
    Info.Exe_Path.assign(Entry.szExePath, strnlen(Entry.szExePath, sizeof Entry.szExePath));
    return Info;
}

// A module snapshot that is closed in every case.
class Snapshot {
public:
    // A Process_Id of 0 means the calling process.
    explicit Snapshot(DWORD Process_Id) : Handle(CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, Process_Id)) {}
    ~Snapshot()
    {
        // A failed snapshot is INVALID_HANDLE_VALUE, not null, and must not be closed.
        if (Valid()) CloseHandle(Handle);
    }
    // A copy would close the same handle a second time.
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;
    bool Valid() const { return Handle != INVALID_HANDLE_VALUE; }
    HANDLE Handle;
};

// Length is what the format functions return: it counts the terminating NUL, so 11 gives 10
// characters, and 0 means failure and gives an empty part.
std::string Part(int Length, const char* Buffer) { return Length > 0 ? std::string(Buffer, Length - 1) : ""; }

} // namespace

bool Is_Windows_NT()
{
    OSVERSIONINFOA Version;
    std::memset(&Version, 0, sizeof Version);
    // GetVersionExA fails unless the structure states its own size first.
    Version.dwOSVersionInfoSize = sizeof Version;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (!GetVersionExA(&Version)) return false;
#pragma GCC diagnostic pop
    return Version.dwPlatformId == VER_PLATFORM_WIN32_NT && Version.dwMajorVersion >= 4;
}

System_Time Local_Time()
{
    SYSTEMTIME Now;
    GetLocalTime(&Now);
    System_Time T;
    T.Year = Now.wYear;
    T.Month = Now.wMonth;
    T.Day_Of_Week = Now.wDayOfWeek;
    T.Day = Now.wDay;
    T.Hour = Now.wHour;
    T.Minute = Now.wMinute;
    T.Second = Now.wSecond;
    T.Milliseconds = Now.wMilliseconds;
    return T;
}

// The two halves are formatted separately in the user's locale, so one can fail alone: a valid
// date with hour 25 gives the date, a blank and nothing more. A half that does not fit its 50-byte
// buffer is empty too.
std::string Date_Time_Image(const System_Time& Time)
{
    SYSTEMTIME T;
    T.wYear = Time.Year;
    T.wMonth = Time.Month;
    T.wDayOfWeek = Time.Day_Of_Week;
    T.wDay = Time.Day;
    T.wHour = Time.Hour;
    T.wMinute = Time.Minute;
    T.wSecond = Time.Second;
    T.wMilliseconds = Time.Milliseconds;
    char Date[50], Clock[50];
    int Date_Length = GetDateFormatA(LOCALE_USER_DEFAULT, 0, &T, nullptr, Date, sizeof Date);
    int Clock_Length = GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &T, nullptr, Clock, sizeof Clock);
    return Part(Date_Length, Date) + " " + Part(Clock_Length, Clock);
}

std::uint32_t Thread_Id() { return GetCurrentThreadId(); }

Module_Information Main_Module_Info(std::uint32_t Process_Id)
{
    Snapshot Modules(Process_Id);
    if (!Modules.Valid()) throw No_Module_Information();
    MODULEENTRY32 Entry;
    // Module32First fails unless dwSize is set beforehand.
    Entry.dwSize = sizeof Entry;
    if (!Module32First(Modules.Handle, &Entry)) throw No_Module_Information();
    // The first module listed for a process is its executable, so no search is needed.
    return Info_Of(Entry);
}

// Walks the modules of the calling process until one covers Address. A failed snapshot and an
// address in no module, such as null, end in the same exception.
Module_Information Module_Info_At(const void* Address)
{
    Snapshot Modules(0);
    if (Modules.Valid()) {
        std::uintptr_t A = reinterpret_cast<std::uintptr_t>(Address);
        MODULEENTRY32 Entry;
        Entry.dwSize = sizeof Entry;
        for (BOOL More = Module32First(Modules.Handle, &Entry); More; More = Module32Next(Modules.Handle, &Entry)) {
            std::uintptr_t Base = reinterpret_cast<std::uintptr_t>(Entry.modBaseAddr);
            // Base <= A comes first so that the unsigned difference cannot wrap, and subtracting
            // avoids an overflow of base plus size. With base 0x1000 and size 0x200, 0x11FF is
            // inside and 0x1200 is not.
            if (Base <= A && A - Base < Entry.modBaseSize) return Info_Of(Entry);
        }
    }
    throw No_Module_Information();
}

// Applies to the whole process, not just the calling thread.
void Set_Idle_Priority() { SetPriorityClass(GetCurrentProcess(), IDLE_PRIORITY_CLASS); }

// Decides by the groups in the process token. If the token or its groups cannot be read, or a SID
// cannot be made, the answer is false.
bool Is_Non_Interactive()
{
    HANDLE Token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &Token)) return false;
    bool Result = false;
    DWORD Size = 0;
    // This first call has no buffer and is expected to fail; it only delivers the size needed.
    if (!GetTokenInformation(Token, TokenGroups, nullptr, 0, &Size) && GetLastError() == ERROR_INSUFFICIENT_BUFFER) {
        std::vector<unsigned char> Buffer(Size);
        PSID Interactive = nullptr, Service = nullptr;
        SID_IDENTIFIER_AUTHORITY Nt_Authority = SECURITY_NT_AUTHORITY;
        if (GetTokenInformation(Token, TokenGroups, Buffer.data(), Size, &Size)
            && AllocateAndInitializeSid(&Nt_Authority, 1, SECURITY_INTERACTIVE_RID, 0, 0, 0, 0, 0, 0, 0, &Interactive)
            && AllocateAndInitializeSid(&Nt_Authority, 1, SECURITY_SERVICE_RID, 0, 0, 0, 0, 0, 0, 0, &Service)) {
            const TOKEN_GROUPS* Groups = reinterpret_cast<const TOKEN_GROUPS*>(Buffer.data());
            // A token with neither group counts as non-interactive. Otherwise the first of the two
            // in list order decides, since both matches leave the loop.
            Result = true;
            for (DWORD I = 0; I < Groups->GroupCount; ++I) {
                if (EqualSid(Groups->Groups[I].Sid, Interactive)) {
                    Result = false;
                    break;
                }
                if (EqualSid(Groups->Groups[I].Sid, Service)) {
                    Result = true;
                    break;
                }
            }
        }
        // The && chain may stop before either SID is allocated, so each is freed only if it was
        // made.
        if (Interactive) FreeSid(Interactive);
        if (Service) FreeSid(Service);
    }
    CloseHandle(Token);
    return Result;
}

} // namespace Windows
