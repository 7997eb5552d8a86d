// Windows only: what the real system answers.

#include "foundation/windows.hpp"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

TEST(Windows_Win32, TheNtFamily) { EXPECT_TRUE(Windows::Is_Windows_NT()); }

TEST(Windows_Win32, LibrariesAreDlls)
{
    HMODULE Kernel = GetModuleHandleA("kernel32.dll");
    const void* Function = reinterpret_cast<const void*>(GetProcAddress(Kernel, "GetTickCount"));
    Windows::Module_Information Library = Windows::Module_Info_At(Function);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(Kernel), Library.Module_Handle);
    EXPECT_TRUE(Windows::Is_Dll(Library.Module_Handle));
    EXPECT_EQ(0, _stricmp("kernel32", Windows::Module_Name(Library).c_str()));
}

TEST(Windows_Win32, TheThreadIdIsTheSystems) { EXPECT_EQ(GetCurrentThreadId(), Windows::Thread_Id()); }

TEST(Windows_Win32, IdlePriority)
{
    DWORD Saved = GetPriorityClass(GetCurrentProcess());
    Windows::Set_Idle_Priority();
    EXPECT_EQ(static_cast<DWORD>(IDLE_PRIORITY_CLASS), GetPriorityClass(GetCurrentProcess()));
    SetPriorityClass(GetCurrentProcess(), Saved);
}

TEST(Windows_Win32, AnInteractiveProcessIsNotAService) { EXPECT_FALSE(Windows::Is_Non_Interactive()); }

} // namespace
