// Windows only: what the real system answers.

#include "foundation/windows.hpp"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

TEST(Windows_Win32, The_Nt_Family) { EXPECT_TRUE(Windows::Is_Windows_NT()); }

TEST(Windows_Win32, Libraries_Are_Dlls)
{
    HMODULE Kernel = GetModuleHandleA("kernel32.dll");
    // GetProcAddress gives the address inside the library, whereas taking the function's address
    // directly could give an import stub in this program.
    const void* Function = reinterpret_cast<const void*>(GetProcAddress(Kernel, "GetTickCount"));
    Windows::Module_Information Library = Windows::Module_Info_At(Function);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(Kernel), Library.Module_Handle);
    EXPECT_TRUE(Windows::Is_Dll(Library.Module_Handle));
    // Case is ignored because the system may report the file name in capitals.
    EXPECT_EQ(0, _stricmp("kernel32", Windows::Module_Name(Library).c_str()));
}

TEST(Windows_Win32, The_Thread_Id_Is_The_Systems) { EXPECT_EQ(GetCurrentThreadId(), Windows::Thread_Id()); }

TEST(Windows_Win32, Idle_Priority)
{
    DWORD Saved = GetPriorityClass(GetCurrentProcess());
    Windows::Set_Idle_Priority();
    EXPECT_EQ(static_cast<DWORD>(IDLE_PRIORITY_CLASS), GetPriorityClass(GetCurrentProcess()));
    // The priority class belongs to the process, so the remaining tests would otherwise run at
    // idle priority.
    SetPriorityClass(GetCurrentProcess(), Saved);
}

// Depends on where it runs: started without the interactive group in its token, the process fails
// this test.
TEST(Windows_Win32, An_Interactive_Process_Is_Not_A_Service) { EXPECT_FALSE(Windows::Is_Non_Interactive()); }

} // namespace
