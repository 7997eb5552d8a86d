// Linux only: module lookup through the dynamic loader, priority, session.

#include "foundation/windows.hpp"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

TEST(Windows_Posix, Not_The_Nt_Family) { EXPECT_FALSE(Windows::Is_Windows_NT()); }

TEST(Windows_Posix, Libraries_Are_Dlls)
{
    // The C library's own fopen, looked up in it: a program built with a
    // sanitizer has an fopen of the sanitizer's library in front of it.
    void* c_library = ::dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(nullptr, c_library);
    const void* own_fopen = ::dlsym(c_library, "fopen");
    ::dlclose(c_library);
    Windows::Module_Information Library = Windows::Module_Info_At(own_fopen);
    EXPECT_TRUE(Windows::Is_Dll(Library.Module_Handle));
    EXPECT_NE(std::string::npos, Library.Module.find("libc"));
    EXPECT_EQ('/', Library.Exe_Path[0]);
}

TEST(Windows_Posix, The_Thread_Id_Is_The_Kernels)
{
    EXPECT_EQ(static_cast<std::uint32_t>(::getpid()), Windows::Thread_Id()); // the main thread of gtest
}

TEST(Windows_Posix, Another_Processs_Program)
{
    Windows::Module_Information Own = Windows::Main_Module_Info(static_cast<std::uint32_t>(::getpid()));
    EXPECT_EQ(Windows::Main_Module_Info(0).Exe_Path, Own.Exe_Path);
    EXPECT_THROW(Windows::Main_Module_Info(0x7FFFFFF0u), Windows::No_Module_Information);
}

TEST(Windows_Posix, Idle_Priority)
{
    EXPECT_EXIT(
        {
            Windows::Set_Idle_Priority();
            std::exit(::getpriority(PRIO_PROCESS, 0) == 19 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(Windows_Posix, A_Display_Means_An_Interactive_User)
{
    const char* Saved = std::getenv("DISPLAY");
    std::string Old = Saved ? Saved : "";
    ::setenv("DISPLAY", ":0", 1);
    EXPECT_FALSE(Windows::Is_Non_Interactive());
    if (Saved)
        ::setenv("DISPLAY", Old.c_str(), 1);
    else
        ::unsetenv("DISPLAY");
}

} // namespace
