#include "foundation/posix_names.hpp"

#include "foundation/test_support.hpp"

#include <gtest/gtest.h>

namespace {

using Test_Support::Scratch_Folder;
using Test_Support::Write_File;

TEST(Posix_Names, ResolvesEachComponentIgnoringCase)
{
    Scratch_Folder Scratch;
    const std::string Root = Scratch.Path();
    std::filesystem::create_directories(Root + "/Src/Lib");
    Write_File(Root + "/Src/Lib/unit.ads", "");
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
    for (const Case& C : Cases) EXPECT_EQ(Root + C.Expected, Posix_Names::Resolve(Root + C.Name)) << C.Name;
}

TEST(Posix_Names, ComparesLatin1LettersIgnoringCase)
{
    EXPECT_TRUE(Posix_Names::Equal_Ignoring_Case("Pkg-Util.ADS", "pkg-util.ads"));
    EXPECT_TRUE(Posix_Names::Equal_Ignoring_Case("\xC9T\xC9", "\xE9t\xE9"));
    EXPECT_FALSE(Posix_Names::Equal_Ignoring_Case("\xD7", "\xF7")); // the multiplication and division signs
    EXPECT_FALSE(Posix_Names::Equal_Ignoring_Case("a", "ab"));
    EXPECT_TRUE(Posix_Names::Name_Before("a", "B"));
    EXPECT_TRUE(Posix_Names::Name_Before("B", "b"));
    EXPECT_FALSE(Posix_Names::Name_Before("b", "B"));
}

} // namespace
