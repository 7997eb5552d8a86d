/*
 * Checks name resolution against real files in a scratch folder, then the comparison rules on
 * plain strings, then the reuse of folder listings. The last test sets the folder's time back so
 * that a listing may be kept, and then changes the folder to see that the kept listing is dropped.
 */
#include "foundation/posix_names.hpp"

#include "foundation/testing/test_support.hpp"
#include "foundation/text.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>

namespace {

using Test_Support::Scratch_Folder;
using Test_Support::Write_File;

TEST(Posix_Names, Resolves_Each_Component_Ignoring_Case)
{
    Scratch_Folder Scratch;
    const std::string Root = Scratch.Path();
    std::filesystem::create_directories(Root + "/Src/Lib");
    Write_File(Root + "/Src/Lib/unit.ads", "");
    // Two entries that differ only in case need a case-sensitive file system below the scratch
    // folder.
    Write_File(Root + "/Src/Lib/Twin.ads", "");
    Write_File(Root + "/Src/Lib/twin.ads", "");

    struct Case {
        std::string Name, Expected;
    } Cases[] = {
        {"/Src/Lib/unit.ads", "/Src/Lib/unit.ads"},      // exact
        {"\\src\\LIB\\UNIT.ADS", "/Src/Lib/unit.ads"},   // backslashes, every component in another case
        {"/SRC/lib/", "/Src/Lib/"},                      // a folder, trailing separator kept
        {"/Src/Lib/twin.ads", "/Src/Lib/twin.ads"},      // the exact spelling wins
        {"/Src/Lib/Twin.ads", "/Src/Lib/Twin.ads"},
        {"/Src/Lib/TWIN.ADS", "/Src/Lib/Twin.ads"},      // else the first in name order
        {"/src/lib/missing.ads", "/Src/Lib/missing.ads"}, // a new file lands in the folder found
        {"/src/nothing/UNIT.ads", "/Src/nothing/UNIT.ads"},
        {"/src/./lib/../Lib/unit.ADS", "/Src/./Lib/../Lib/unit.ads"},
    };
    // Root exists as spelled, so its components pass through unchanged and only the part after it
    // is under test.
    for (const Case& C : Cases) EXPECT_EQ(Root + C.Expected, Posix_Names::Resolve(Root + C.Name)) << C.Name;

    // Whether an entry may stand at the result: not when a component
    // matched nothing.
    struct Probe {
        std::string Name;
        bool May_Exist;
    } Probes[] = {
        {"/Src/Lib/unit.ads", true}, {"/SRC/LIB/UNIT.ADS", true}, {"/src/lib/", true},
        {"/src/lib/missing.ads", false}, {"/src/nothing/UNIT.ads", false}, {"/src/./lib/../Lib/unit.ADS", true},
        {"/missing", false},
    };
    for (const Probe& P : Probes) {
        // Starts as the opposite of the expected answer, so a call that left it unset would fail
        // the check.
        bool May_Exist = !P.May_Exist;
        EXPECT_EQ(Posix_Names::Resolve(Root + P.Name), Posix_Names::Resolve(Root + P.Name, May_Exist)) << P.Name;
        EXPECT_EQ(P.May_Exist, May_Exist) << P.Name;
    }
}

TEST(Posix_Names, Compares_Latin_1_Letters_Ignoring_Case)
{
    EXPECT_TRUE(Text::Equal("Pkg-Util.ADS", "pkg-util.ads", false));
    // 0xC9 and 0xE9 are the upper and lower case of one accented letter.
    EXPECT_TRUE(Text::Equal("\xC9T\xC9", "\xE9t\xE9", false));
    // The codes differ by 0x20 just as letter pairs do, so a fold that merely added 0x20 over the
    // whole range would fail here.
    EXPECT_FALSE(Text::Equal("\xD7", "\xF7", false)); // the multiplication and division signs
    EXPECT_FALSE(Text::Equal("a", "ab", false));
    // By bytes "a" (0x61) would follow "B" (0x42); the upper-case forms put it first.
    EXPECT_TRUE(Posix_Names::Name_Before("a", "B"));
    // Equal ignoring case, so the bytes decide: 0x42 before 0x62.
    EXPECT_TRUE(Posix_Names::Name_Before("B", "b"));
    EXPECT_FALSE(Posix_Names::Name_Before("b", "B"));
}

} // namespace

namespace {

// Sets access and modification time one hour back, well beyond the two seconds a folder must have
// been unchanged before its listing is kept.
void Set_Old_Time(const std::string& Path)
{
    timespec Times[2];
    ::clock_gettime(CLOCK_REALTIME, &Times[0]);
    Times[0].tv_sec -= 3600;
    Times[1] = Times[0];
    ::utimensat(AT_FDCWD, Path.c_str(), Times, 0);
}

TEST(Posix_Names, A_Folder_That_Changes_Is_Read_Again)
{
    Scratch_Folder Scratch;
    const std::string Root = Scratch.Path();
    Write_File(Root + "/First.ads", "");
    // Has to follow the creation of the file, which sets the folder's time to the present.
    Set_Old_Time(Root);
    EXPECT_EQ(Root + "/First.ads", Posix_Names::Resolve(Root + "/FIRST.ADS")); // the listing may now be kept
    // Answers a miss while the folder is unchanged, so the next step can show that a miss is not
    // remembered too long.
    EXPECT_EQ(Root + "/SECOND.ADS", Posix_Names::Resolve(Root + "/SECOND.ADS"));
    // Creating the file moves the folder's time to the present, which no longer matches the kept
    // listing.
    Write_File(Root + "/Second.ads", "");
    EXPECT_EQ(Root + "/Second.ads", Posix_Names::Resolve(Root + "/SECOND.ADS"));
    std::filesystem::remove(Root + "/First.ads");
    Write_File(Root + "/first.ADS", "");
    EXPECT_EQ(Root + "/first.ADS", Posix_Names::Resolve(Root + "/FIRST.ads"));
}

} // namespace
