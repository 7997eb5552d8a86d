/*
 * Checks version lookups against the block built into the test program, then against files that
 * have none. The expected strings must match those the build gives this program. The tests share
 * the process-wide translation, so one that changes it has to put it back before it ends.
 */
#include "foundation/windows_version.hpp"

#include "foundation/testing/test_support.hpp"
#include "foundation/windows.hpp"

#include <gtest/gtest.h>

namespace {

namespace Version = Windows::Version;

// The test program's block comes from scrutor_version_block in
// foundation/CMakeLists.txt.
TEST(Windows_Version, Reads_The_Programs_Own_Block)
{
    EXPECT_EQ("Foundation Tests", Version::Product_Name());
    EXPECT_EQ("1.0.0", Version::Product_Version());
    EXPECT_EQ("Copyright Ossory", Version::Legal_Notice());
    EXPECT_EQ("Ossory", Version::Value("CompanyName"));
    // A key with an empty value counts as found and returns "", whereas an unknown key throws.
    EXPECT_EQ("", Version::Value("Comments"));
    EXPECT_EQ("Foundation Tests", Version::Value("productname")); // keys ignore case
    EXPECT_THROW(Version::Value("NoSuchKey"), Version::No_Version_Info);
    EXPECT_EQ(Windows::Module_Path(Windows::Main_Module_Info(0)), Version::Module_File());
    EXPECT_EQ("Foundation Tests", Version::Value("ProductName", Version::Module_File()));
}

#ifndef _WIN32
// The block read in memory is the one of the program file (read there
// through another name of the same file).
TEST(Windows_Version, The_Block_In_Memory_Is_The_Files_Block)
{
    // Read_Block compares path texts, so "/proc/self/exe" does not match Module_File and the
    // lookup goes through the section reader instead of the block in memory.
    for (const char* Key : {"ProductName", "ProductVersion", "LegalCopyright", "CompanyName", "Comments",
                            "FileVersion", "InternalName", "OriginalFilename"})
        EXPECT_EQ(Version::Value(Key), Version::Value(Key, "/proc/self/exe")) << Key;
    EXPECT_THROW(Version::Value("NoSuchKey", "/proc/self/exe"), Version::No_Version_Info);
}
#endif

TEST(Windows_Version, Files_Without_A_Block)
{
    Test_Support::Scratch_Folder Scratch;
    Test_Support::Write_File(Scratch / "plain.txt", "no version block here");
    // The text file is not an executable image and the other file does not exist; callers get the
    // same exception for both.
    EXPECT_THROW(Version::Value("ProductName", Scratch / "plain.txt"), Version::No_Version_Info);
    EXPECT_THROW(Version::Value("ProductName", Scratch / "missing.exe"), Version::No_Version_Info);
}

TEST(Windows_Version, Only_The_Current_Translation_Is_Read)
{
    // This holds only if no earlier test left another translation set.
    EXPECT_EQ(0x040904E4u, Version::Translation());
    EXPECT_EQ("\\StringFileInfo\\040904E4\\ProductName", Version::Query_Path("ProductName"));
    Version::Set_Translation(0x040704B0); // German: the block has no such table
    EXPECT_EQ("\\StringFileInfo\\040704B0\\ProductName", Version::Query_Path("ProductName"));
    EXPECT_THROW(Version::Product_Name(), Version::No_Version_Info);
    // Without this reset, later lookups in the same process would keep asking for the missing
    // table and throw.
    Version::Set_Translation(Version::Initial_Translation);
    EXPECT_EQ("Foundation Tests", Version::Product_Name());
}

} // namespace
