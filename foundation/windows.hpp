#pragma once
// Questions about the running system and process: the operating-system
// family, the local time and its text in the user's form, the calling
// thread's id, which loaded module (program or library) holds an address,
// and the process's priority and kind of session. No state.

#include "foundation/named_error.hpp"

#include <cstdint>
#include <string>

namespace Windows {

SCRUTOR_NAMED_ERROR(No_Module_Information, "WINDOWS.NO_MODULE_INFORMATION");

// A date and time of day, field for field like the Win32 SYSTEMTIME.
struct System_Time {
    std::uint16_t Year = 0;
    std::uint16_t Month = 0;       // 1 .. 12
    std::uint16_t Day_Of_Week = 0; // 0 = Sunday
    std::uint16_t Day = 0;         // 1 .. 31
    std::uint16_t Hour = 0;
    std::uint16_t Minute = 0;
    std::uint16_t Second = 0;
    std::uint16_t Milliseconds = 0;
};

// A loaded module of a process. The handle of a module is its base address.
struct Module_Information {
    std::uintptr_t Base_Address = 0; // first byte of the module in memory
    std::uintptr_t Size = 0;         // bytes of the module in memory
    std::uintptr_t Module_Handle = 0;
    std::string Module;              // file name without folder
    std::string Exe_Path;            // full path of the module's file
};

// True on the NT family from version 4 on (never on Linux).
bool Is_Windows_NT();

// Now, in local time.
System_Time Local_Time();

// The user's short date, one blank, the user's time of day. A part that
// cannot be formed (a field out of range, for instance) is empty; the blank
// is always there.
std::string Date_Time_Image(const System_Time& Time);

// The id of the calling thread.
std::uint32_t Thread_Id();

// The first module of the process (0 = this process): its program.
Module_Information Main_Module_Info(std::uint32_t Process_Id);

// The module of this process whose memory holds Address;
// No_Module_Information when none does.
Module_Information Module_Info_At(const void* Address);

// True when Module is not the handle of this process's program.
bool Is_Dll(std::uintptr_t Module);

// The module's file name without the part from its last "." on.
std::string Module_Name(const Module_Information& Info);

// The full path of the module's file.
std::string Module_Path(const Module_Information& Info);

// Lowers the whole process to idle priority; a failure is ignored.
void Set_Idle_Priority();

// True when the process does not belong to an interactive user's session (a
// service); such a process keeps its settings for the whole machine.
bool Is_Non_Interactive();

} // namespace Windows
