// The specification search on Linux: "\" separates folders as "/" does,
// names resolve ignoring letter case, and links cannot make a tree walk
// loop. A FIFO or a device of a candidate's name is no specification.

#include "unit_analysis/spec_search.hpp"

#include "unit_analysis/testing/test_tree.hpp"
#include "unit_analysis/torvane_unit.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace {

using namespace Torvane_Unit;
using Unit_Tests::Test_Tree;

TEST(Spec_Search_Posix, Backslashes_And_Letter_Case_In_Folders)
{
    Initialise();
    Test_Tree T;
    T.Write("Lib/Sub/Pkg.ADS");
    T.Write("Tree/Deep/Child-Unit.ads");
    const std::string Root = T.Root();
    EXPECT_EQ(Find_Spec_On_Path("pkg", Root + "\\lib\\sub", ""), Root + "\\lib\\sub/pkg.ads");
    EXPECT_EQ(Find_Spec_On_Path("pkg", "", Root + "/LIB/SUB"), Root + "/LIB/SUB/pkg.ads");
    EXPECT_EQ(Find_Spec_On_Path("Child.Unit", "", Root + "\\tree\\*"), Root + "\\tree/Deep/Child-Unit.ads");
    EXPECT_EQ(Find_Spec_On_Path("Child.Unit", "", Root + "/tree/*"), Root + "/tree/Deep/Child-Unit.ads");
}

TEST(Spec_Search_Posix, Link_Loops_End_The_Walk)
{
    Initialise();
    Test_Tree T;
    T.Write("tree/a/b/c/deep.ads");
    T.Write("other/far.ads");
    namespace fs = std::filesystem;
    // Two links back to the top on every level: without a record of the
    // folders entered, the walk would branch until the names grow too long.
    fs::create_directory_symlink("..", T / "tree/a/up");
    fs::create_directory_symlink("../..", T / "tree/a/b/top");
    fs::create_directory_symlink(T / "tree", T / "tree/a/b/c/again");
    fs::create_directory_symlink(T / "other", T / "tree/a/b/c/link_to_other");
    const std::string Tree = T / "tree" + "/*";
    EXPECT_EQ(Find_Spec_On_Path("missing", "", Tree), "");
    EXPECT_EQ(Find_Spec_On_Path("deep", "", Tree), T / "tree/a/b/c/deep.ads");
    // A link to a folder not visited yet is followed.
    EXPECT_EQ(Find_Spec_On_Path("far", "", Tree), T / "tree/a/b/c/link_to_other/far.ads");
}

TEST(Spec_Search_Posix, Depth_Of_The_Walk_Is_Bounded)
{
    Initialise();
    Test_Tree T;
    std::string Deep = "tree";
    for (int Level = 0; Level < Max_Tree_Depth + 2; ++Level) Deep += "/d";
    T.Write(Deep + "/too_deep.ads");
    std::string Reachable = "tree";
    for (int Level = 0; Level < Max_Tree_Depth; ++Level) Reachable += "/d";
    T.Write(Reachable + "/just_deep.ads");
    EXPECT_EQ(Find_Spec_On_Path("just_deep", "", T / "tree/*"), T / Reachable + "/just_deep.ads");
    EXPECT_EQ(Find_Spec_On_Path("too_deep", "", T / "tree/*"), "");
}

// The search goes on past a FIFO, a link to a device or a link to a FIFO:
// to the next suffix in the folder, then to the next folder of the path.
TEST(Spec_Search_Posix, Fifos_And_Devices_Are_Passed_Over)
{
    Initialise();
    Test_Tree T;
    namespace fs = std::filesystem;
    T.Folder("src");
    ASSERT_EQ(0, ::mkfifo((T / "src/pk.ads").c_str(), 0600));
    T.Write("src/pk_.ada");
    fs::create_symlink("/dev/zero", T / "src/dev.ads");
    fs::create_symlink(T / "src/pk.ads", T / "src/piped.ads");
    T.Write("lib/dev.ads");
    T.Write("lib/piped.ads");
    const std::string Src = T / "src", Lib = T / "lib";
    EXPECT_EQ(Find_Spec_On_Path("pk", Src, ""), T / "src/pk_.ada");
    EXPECT_EQ(Find_Spec_On_Path("dev", Src, Lib), T / "lib/dev.ads");
    EXPECT_EQ(Find_Spec_On_Path("piped", Src, Lib), T / "lib/piped.ads");
    EXPECT_EQ(Find_Spec_On_Path("dev", "", T.Root() + "/*"), T / "lib/dev.ads");
    EXPECT_EQ(Find_Spec_On_Path("dev", Src, ""), "");
}

} // namespace
