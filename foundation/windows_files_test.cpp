/*
 * Checks lookup, attributes, deletion, renaming and searching against real files, with the results
 * Windows gives expected on every platform. Most tests start from a small tree that the fixture
 * builds and then ask for it under other spellings, because names are found whatever their letter
 * case. The questions about existence answer false for something missing, while reading attributes
 * throws, and a probing variant covers callers that want no exception. Names are joined with
 * backslashes throughout, and Native converts them where the standard library is called directly.
 */
#include "foundation/windows_files.hpp"

#include "foundation/testing/test_support.hpp"
#include "foundation/windows_files_io.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

namespace Files = Windows::Files;
using Test_Support::Scratch_Folder;
using Test_Support::Write_File;

// A folder src holding unit.ads and a folder whose name looks like a file.
class Windows_Files : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Creating the inner folder creates src as well, so the next line can write into it.
        std::filesystem::create_directories(Test_Support::Native(Scratch / "src" + "\\folder.ads"));
        // The text is 26 bytes long with its line feed, and the tests of attributes count on that
        // size.
        Write_File(Scratch / "src" + "\\unit.ads", "package Unit is end Unit;\n");
    }
    std::string In_Src(const std::string& Name) const { return Scratch / "src" + "\\" + Name; }
    Scratch_Folder Scratch;
};

// A value passes only if it has all bits of the mask: 0x01 against 0x11 has one of two and fails.
// A mask of 0 asks for nothing, so any value passes.
TEST(Windows_Files_Flags, Test_Every_Bit_Of_The_Mask)
{
    struct Case {
        std::uint32_t Value, Mask;
        bool Expected;
    } Cases[] = {
        {0, 0, true}, {0xFFFFFFFF, 0, true}, {0x11, 0x10, true}, {0x01, 0x11, false}, {0x10, 0x10, true}, {0, 1, false},
    };
    for (const Case& C : Cases) EXPECT_EQ(C.Expected, Files::Flags_Set(C.Value, C.Mask)) << C.Value << " " << C.Mask;
    EXPECT_TRUE(Files::Has_Directory_Flag(0x11));
    EXPECT_FALSE(Files::Has_Directory_Flag(0x01));
    // 0x21 is 0x20 + 0x01, and the read-only bit 0x01 counts whatever other bits are set.
    EXPECT_TRUE(Files::Is_Read_Only(0x21));
}

// A wrong kind, a missing folder and an empty name all give false and no exception. The folder
// named like a source file shows that the kind is decided by the file system and not by the
// extension.
TEST_F(Windows_Files, File_Exists_With_And_Without_Exact_Case)
{
    struct Case {
        std::string Name;
        bool Exact_Case, Expected;
    } Cases[] = {
        {In_Src("unit.ads"), false, true},
        {In_Src("unit.ads"), true, true},
        {In_Src("UNIT.ADS"), false, true},
        {In_Src("UNIT.ADS"), true, false}, // the stored name differs in case
        {Scratch / "SRC\\unit.ads", true, true}, // folders may differ in case
        {Scratch / "SRC\\unit.ads", false, true},
        {In_Src("missing.ads"), false, false},
        {In_Src("missing.ads"), true, false},
        {Scratch / "src", false, false}, // a directory is no file
        {Scratch / "src", true, false},
        {In_Src("folder.ads"), false, false},
        {In_Src("FOLDER.ADS"), true, false},
        {Scratch / "nowhere\\unit.ads", false, false},
        {"", false, false},
    };
    for (const Case& C : Cases) EXPECT_EQ(C.Expected, Files::File_Exists(C.Name, C.Exact_Case)) << C.Name << " " << C.Exact_Case;
}

// With exact case only the last component must be spelled as stored. A closing backslash is
// allowed, and a root has no component to compare, so it passes in both modes.
TEST_F(Windows_Files, Directory_Exists)
{
    struct Case {
        std::string Name;
        bool Exact_Case, Expected;
    } Cases[] = {
        {Scratch / "src", false, true},   {Scratch / "SRC", false, true},       {Scratch / "SRC", true, false},
        {Scratch / "src", true, true},    {Scratch / "src\\", false, true},      {In_Src("unit.ads"), false, false},
        {In_Src("missing"), false, false}, {In_Src("folder.ads"), true, true},
#ifdef _WIN32
        {"C:\\", false, true},            {"C:\\", true, true},
#else
        {"/", false, true},               {"/", true, true},
#endif
    };
    for (const Case& C : Cases)
        EXPECT_EQ(C.Expected, Files::Directory_Exists(C.Name, C.Exact_Case)) << C.Name << " " << C.Exact_Case;
}

TEST_F(Windows_Files, Attributes_Of_Files_And_Directories)
{
    Files::File_Attributes File = Files::Get_Attributes(In_Src("UNIT.ads"));
    EXPECT_FALSE(Files::Has_Directory_Flag(File.Attributes));
    EXPECT_FALSE(Files::Is_Read_Only(File.Attributes));
    EXPECT_EQ(26u, File.Size);
    EXPECT_NE(0u, File.Last_Write_Time);
    EXPECT_TRUE(Files::Is_Directory(Scratch / "src"));
    EXPECT_FALSE(Files::Is_Directory(In_Src("unit.ads")));
    // Unlike the existence questions, these two cannot answer for a missing name and throw.
    EXPECT_THROW(Files::Get_Attributes(In_Src("missing")), Files::File_Not_Found);
    EXPECT_THROW(Files::Is_Directory(In_Src("missing")), Files::File_Not_Found);
}

TEST_F(Windows_Files, Attributes_Are_Probed_Without_An_Exception)
{
    Files::File_Attributes Info;
    ASSERT_TRUE(Files::Try_Get_Attributes(In_Src("UNIT.ads"), Info));
    EXPECT_EQ(26u, Info.Size);
    EXPECT_FALSE(Files::Has_Directory_Flag(Info.Attributes));
    ASSERT_TRUE(Files::Try_Get_Attributes(In_Src("FOLDER.ADS"), Info));
    EXPECT_TRUE(Files::Has_Directory_Flag(Info.Attributes));
    // The four names miss in different ways: no such entry, a missing folder directly above, a
    // missing folder higher up, and no name at all.
    for (const std::string& Missing : {In_Src("missing"), In_Src("missing\\unit.ads"), Scratch / "nothing\\unit.ads",
                                       std::string()})
        EXPECT_FALSE(Files::Try_Get_Attributes(Missing, Info)) << Missing;
}

TEST_F(Windows_Files, Read_Only_Files_Are_Not_Deleted)
{
    std::string Name = In_Src("unit.ads");
    // Removing the owner's write permission is what makes the file read-only for both backends to
    // report.
    std::filesystem::permissions(Test_Support::Native(Name), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_TRUE(Files::Is_Read_Only(Files::Get_Attributes(Name).Attributes));
    // On Linux the permission of the folder decides whether a file can be unlinked, so the refusal
    // must come from Delete itself.
    EXPECT_THROW(Files::Delete(Name), Files::Access_Denied);
    EXPECT_TRUE(Files::File_Exists(Name, false));
}

TEST_F(Windows_Files, Delete_Ignores_Only_A_Missing_File)
{
    EXPECT_NO_THROW(Files::Delete(In_Src("missing.ads")));
    // Another spelling deletes the stored file; the next line asks for it under its own name.
    Files::Delete(In_Src("UNIT.ADS"));
    EXPECT_FALSE(Files::File_Exists(In_Src("unit.ads"), false));
    EXPECT_THROW(Files::Delete(Scratch / "src"), Files::Access_Denied);             // a directory
    EXPECT_THROW(Files::Delete(Scratch / "nowhere\\x.ads"), Files::Access_Denied); // the folder is missing
}

TEST_F(Windows_Files, Rename_Replaces_An_Existing_File)
{
    Write_File(In_Src("old.log"), "old generation");
    Write_File(In_Src("new.log"), "new generation");
    Files::Rename(In_Src("new.log"), In_Src("old.log"));
    EXPECT_FALSE(Files::File_Exists(In_Src("new.log"), false));
    EXPECT_EQ("new generation", Test_Support::Read_File(In_Src("old.log")));
    // The first rename has moved new.log away, so here the source is missing.
    EXPECT_THROW(Files::Rename(In_Src("new.log"), In_Src("other.log")), Files::File_Not_Found);
    // Here the source exists, but the target is a directory, which a rename must not replace.
    EXPECT_THROW(Files::Rename(In_Src("old.log"), Scratch / "src"), Files::File_Not_Found);
}

// Gathers names into a set, so the comparisons do not depend on the order in which a search
// delivers its entries.
std::set<std::string> Names_Found(const std::string& Pattern, bool Directories_Only = false)
{
    std::set<std::string> Names;
    Files::Search Search(Pattern, Directories_Only);
    Files::Find_Entry Entry;
    while (Search.Next(Entry)) {
        // Directories are filtered here again, so the result does not depend on how strictly the
        // search itself applies Directories_Only.
        if (!Directories_Only || Files::Is_Directory_Entry(Entry)) Names.insert(Files::Entry_Name(Entry));
    }
    return Names;
}

TEST_F(Windows_Files, Search_Matches_Patterns_Ignoring_Case)
{
    for (const char* Name : {"b.adb", "A.ads", "c.txt", "Prog", "prog.ads"}) Write_File(In_Src(Name), "x");
    using Names = std::set<std::string>;
    // The '?' stands for one character, so both "ads" and "adb" match. The folder is listed too,
    // since a search does not tell kinds apart unless asked.
    EXPECT_EQ((Names{"A.ads", "b.adb", "folder.ads", "prog.ads", "unit.ads"}), Names_Found(In_Src("*.AD?")));
    // "*.*" finds everything, even "Prog", which has no dot, and the two dot entries.
    EXPECT_EQ((Names{".", "..", "A.ads", "b.adb", "c.txt", "folder.ads", "Prog", "prog.ads", "unit.ads"}),
              Names_Found(In_Src("*.*")));
    EXPECT_EQ((Names{"Prog", "prog.ads"}), Names_Found(In_Src("prog*.*")));
    // A pattern without wildcards returns the name as stored and not as asked for.
    EXPECT_EQ((Names{"Prog"}), Names_Found(In_Src("PROG")));
    EXPECT_EQ((Names{".", "..", "folder.ads"}), Names_Found(In_Src("*.*"), true));
    // A plain folder name finds the folder itself and not what is in it.
    EXPECT_EQ((Names{"src"}), Names_Found(Scratch / "SRC"));
    // A missing folder is an empty result and no error.
    EXPECT_TRUE(Names_Found(Scratch / "nowhere\\*.*").empty());
    EXPECT_TRUE(Names_Found(In_Src("*.xyz")).empty());

    Files::Search Search(In_Src("c.txt"));
    Files::Find_Entry Entry;
    ASSERT_TRUE(Search.Next(Entry));
    EXPECT_FALSE(Files::Is_Directory_Entry(Entry));
    EXPECT_FALSE(Files::Is_Read_Only_Entry(Entry));
    EXPECT_EQ(1u, Entry.Info.Size);
    // A plain name gives one entry at most, so the second call reports the end.
    EXPECT_FALSE(Search.Next(Entry));
}

// Names longer than the 260 characters of the system's short names: every
// operation reaches the file 45 folders down, and a search lists its entries.
TEST_F(Windows_Files, Paths_Of_Any_Length)
{
    std::string Folder = Scratch.Path();
    // Levels 1 to 9 add 7 characters each and levels 10 to 45 add 8, together 63 + 288 = 351, so
    // the name is long enough wherever the scratch folder lies.
    for (int Level = 1; Level <= 45; ++Level) Folder += "\\level" + std::to_string(Level);
    std::filesystem::create_directories(Test_Support::Native(Folder));
    const std::string Name = Folder + "\\deep.adb";
    ASSERT_GT(Name.size(), 300u);
    {
        namespace Io = Windows::Files::Io;
        Io::Handle File = Io::Handle::Create(Name, Io::Existing_File::Empty, Io::Sharing::None);
        File.Put_Line("procedure Deep is");
        // The handle shares nothing, so it must be closed before the file is read below.
        File.Close();
    }
    EXPECT_EQ("procedure Deep is\r\n", Test_Support::Read_File(Name));
    EXPECT_EQ("procedure Deep is", Windows::Files::Io::Handle::Open(Name, false).Get_Line());
    EXPECT_TRUE(Files::File_Exists(Name, false));
    EXPECT_TRUE(Files::File_Exists(Name, true));
    EXPECT_TRUE(Files::Directory_Exists(Folder, false));
    EXPECT_TRUE(Files::Is_Directory(Folder));
    // 17 characters and the CR LF that Put_Line adds.
    EXPECT_EQ(19u, Files::Get_Attributes(Name).Size);
    EXPECT_EQ((std::set<std::string>{".", "..", "deep.adb"}), Names_Found(Folder + "\\*.*"));
    Files::Rename(Name, Folder + "\\renamed.adb");
    EXPECT_FALSE(Files::File_Exists(Name, false));
    // This also empties the deepest folder, which the removal below needs, as a folder that holds
    // something is not removed.
    Files::Delete(Folder + "\\renamed.adb");
    EXPECT_FALSE(Files::File_Exists(Folder + "\\renamed.adb", false));
    // The folders one by one from the bottom: a walk of the scratch folder
    // by the standard library may stop at long names.
    for (std::error_code Ignored; Folder.size() > Scratch.Path().size(); Folder.erase(Folder.rfind('\\')))
        std::filesystem::remove(Test_Support::Native(Folder), Ignored);
}

// Only the two exact names count; a longer run of dots or a hidden name such as ".git" is an
// ordinary entry, and so is an empty one.
TEST(Windows_Files_Entries, Dot_Entries)
{
    EXPECT_TRUE(Files::Is_Dot_Entry("."));
    EXPECT_TRUE(Files::Is_Dot_Entry(".."));
    EXPECT_FALSE(Files::Is_Dot_Entry("..."));
    EXPECT_FALSE(Files::Is_Dot_Entry(".git"));
    EXPECT_FALSE(Files::Is_Dot_Entry(""));
}

TEST(Windows_Files_Entries, Current_Directory)
{
    // The standard library serves as an independent source for the expected path.
    EXPECT_EQ(std::filesystem::current_path().string(), Files::Current_Directory());
}

} // namespace
