// Linux only: what the POSIX backend adds to make the Windows results.

#include "foundation/windows_files.hpp"

#include "foundation/testing/test_support.hpp"

#include <gtest/gtest.h>

namespace {

namespace Files = Windows::Files;

TEST(Windows_Files_Posix, Listings_Come_In_Name_Order)
{
    Test_Support::Scratch_Folder Scratch;
    // "b.ads" and "B.ads" can stand side by side only where the file system tells letter case
    // apart.
    for (const char* Name : {"b.ads", "C.ads", "a.ads", "B.ads", "_x.ads"}) Test_Support::Write_File(Scratch / Name, "");
    std::string Order;
    Files::Search Search(Scratch / "*");
    Files::Find_Entry Entry;
    while (Search.Next(Entry)) Order += Files::Entry_Name(Entry) + " ";
    // Case is ignored first and then breaks the tie, with "B.ads" before "b.ads". The underscore
    // comes after the letters, as it does when names are compared in upper case.
    EXPECT_EQ(". .. a.ads B.ads b.ads C.ads _x.ads ", Order);
}

TEST(Windows_Files_Posix, Backslashes_And_Slashes_Both_Separate)
{
    Test_Support::Scratch_Folder Scratch;
    std::filesystem::create_directories(Scratch.Path() + "/Pkg");
    Test_Support::Write_File(Scratch.Path() + "/Pkg/pkg-util.ads", "");
    EXPECT_TRUE(Files::File_Exists(Scratch.Path() + "\\pkg\\PKG-UTIL.ADS", false));
    EXPECT_TRUE(Files::File_Exists(Scratch.Path() + "/pkg/Pkg-Util.ads", false));
    // The folder is found as "Pkg" under both spellings, while the new file name, which matches
    // nothing stored, is taken as given.
    Files::Rename(Scratch.Path() + "\\PKG\\Pkg-Util.ADS", Scratch.Path() + "\\pkg\\moved.ads");
    EXPECT_TRUE(Test_Support::Exists(Scratch.Path() + "/Pkg/moved.ads"));
}

TEST(Windows_Files_Posix, Rename_Onto_Another_Case_Replaces_That_File)
{
    Test_Support::Scratch_Folder Scratch;
    Test_Support::Write_File(Scratch / "Check.log", "old");
    Test_Support::Write_File(Scratch / "new.log", "new");
    // The target resolves to the stored "Check.log", so that file is replaced and keeps its
    // spelling.
    Files::Rename(Scratch / "new.log", Scratch / "CHECK.LOG");
    EXPECT_EQ("new", Test_Support::Read_File(Scratch / "Check.log"));
    EXPECT_FALSE(Test_Support::Exists(Scratch / "CHECK.LOG"));
}

} // namespace
