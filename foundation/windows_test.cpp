/*
 * Tests the operating-system helpers mostly by comparing their answers with each other, since
 * addresses, thread ids and the clock differ from run to run. The name and path checks use records
 * filled by hand; the module checks query the running process itself.
 */
#include "foundation/windows.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(Windows, Module_Name_Drops_The_Extension)
{
    struct Case {
        const char* Module;
        // The name is cut at the last dot only, so "A.B.DLL" gives "A.B", and a name that starts
        // with its only dot gives an empty name.
        const char* Name;
    } Cases[] = {{"CHECKER.EXE", "CHECKER"}, {"checker", "checker"}, {"A.B.DLL", "A.B"}, {".hidden", ""}, {"", ""}};
    for (const Case& C : Cases) {
        Windows::Module_Information Info;
        Info.Module = C.Module;
        Info.Exe_Path = std::string("D:\\bin\\") + C.Module;
        EXPECT_EQ(C.Name, Windows::Module_Name(Info)) << C.Module;
        EXPECT_EQ(Info.Exe_Path, Windows::Module_Path(Info));
    }
}

TEST(Windows, The_Module_That_Holds_An_Address)
{
    Windows::Module_Information Main = Windows::Main_Module_Info(0);
    // Both lookups agree only while the helpers are linked into the program itself; in a shared
    // library this address would belong to another module.
    Windows::Module_Information Here = Windows::Module_Info_At(reinterpret_cast<const void*>(&Windows::Thread_Id));
    EXPECT_EQ(Main.Base_Address, Here.Base_Address);
    EXPECT_EQ(Main.Exe_Path, Here.Exe_Path);
    EXPECT_FALSE(Main.Module.empty());
    EXPECT_NE(std::string::npos, Main.Exe_Path.find(Main.Module));
    EXPECT_FALSE(Windows::Is_Dll(Main.Module_Handle));
    // One past the last byte belongs to another module or to none.
    const void* Past = reinterpret_cast<const void*>(Main.Base_Address + Main.Size);
    try {
        EXPECT_NE(Main.Base_Address, Windows::Module_Info_At(Past).Base_Address);
    } catch (const Windows::No_Module_Information&) {
    }
    EXPECT_THROW(Windows::Module_Info_At(nullptr), Windows::No_Module_Information);
}

TEST(Windows, Thread_Ids_Differ_Between_Threads)
{
    std::uint32_t Mine = Windows::Thread_Id();
    EXPECT_EQ(Mine, Windows::Thread_Id());
    std::uint32_t Other = 0;
    // The join makes Other readable without a lock. The first thread is still running, so its id
    // cannot have been reused.
    std::thread([&] { Other = Windows::Thread_Id(); }).join();
    EXPECT_NE(Mine, Other);
}

TEST(Windows, Local_Time_And_Its_Image)
{
    Windows::System_Time Now = Windows::Local_Time();
    EXPECT_GE(Now.Year, 2020);
    EXPECT_TRUE(Now.Month >= 1 && Now.Month <= 12 && Now.Day >= 1 && Now.Day <= 31);
    EXPECT_TRUE(Now.Hour < 24 && Now.Minute < 60 && Now.Second < 60 && Now.Milliseconds < 1000);
    EXPECT_LT(Now.Day_Of_Week, 7);
    std::string Image = Windows::Date_Time_Image(Now);
    // A locale's formats may hold further blanks, so only text on both sides of the first is
    // required.
    std::size_t Blank = Image.find(' ');
    ASSERT_NE(std::string::npos, Blank);
    EXPECT_GT(Blank, 0u);
    EXPECT_LT(Blank + 1, Image.size());

    // Date and time are both out of range, so each half comes out empty and only the separator is
    // left.
    Windows::System_Time Invalid;
    Invalid.Year = 2024;
    Invalid.Month = 13;
    Invalid.Day = 40;
    Invalid.Hour = 25;
    EXPECT_EQ(" ", Windows::Date_Time_Image(Invalid));
}

} // namespace
