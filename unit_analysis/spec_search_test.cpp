// The specification search over a fixture tree: the three probes, the
// order of folders and path elements, folder trees, unit names of child
// units and the letter case of what is found.

#include "unit_analysis/spec_search.hpp"

#include "unit_analysis/folder_identity.hpp"
#include "unit_analysis/testing/test_tree.hpp"
#include "unit_analysis/torvane_unit.hpp"

#include "foundation/windows_files.hpp"

#include <gtest/gtest.h>

namespace {

using namespace Torvane_Unit;
using Unit_Tests::In_Folder;
using Unit_Tests::Test_Tree;

// Expected names are built with the separator that Joined inserts, so the same cases hold on
// Windows and Linux.
const std::string Sep(1, Folder_Separator);

// Gives each test a file tree and an empty list of reference folders. That list outlives a test,
// and Find_On_Path ignores the search path as soon as it holds an element, so one left over would
// change the results of the next test; it is therefore emptied both before and after.
class Spec_Search : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Initialise(); }
    void SetUp() override { Reference_Folders().Clear(); }
    void TearDown() override { Reference_Folders().Clear(); }
    Test_Tree T;
};

TEST_F(Spec_Search, Probes_And_Path_Elements_In_Order)
{
    T.Write("src/pkg.adb");
    T.Write("src/pkg.ads");
    T.Write("lib/pkg.ads"); // the file's own folder comes first
    // A body in the file's own folder does not end the search, as .adb is no suffix of a
    // specification; the unit is found in whichever of lib and more the path names first.
    T.Write("src/alone.adb");
    T.Write("lib/alone.ads");
    T.Write("more/alone.ads");
    T.Write("src/old_.ada");
    T.Write("src/sql_.adq");
    T.Write("src/both.ads");
    T.Write("src/both_.ada");
    T.Write("src/both_.adq");
    T.Write("src/ada_.ada");
    T.Write("src/ada_.adq");
    T.Write("lib/Parent-Child.ads");
    T.Write("lib/Parent-Child_.ada");
    T.Write("more/late.ads");
    T.Folder("lib/fake.ads"); // a folder is no specification
    // Lies below src only, so the plain element src misses it and the tree element finds it,
    // though src itself was probed before.
    T.Write("src/sub/inner.ads");

    const std::string Src = T / "src", Lib = T / "lib", More = T / "more";
    const std::string Path = Lib + ";" + More;
    // The path ";;more;" has the elements "", "", more and "": the first probes the current
    // folder, the second is skipped as already probed, and the third finds late.ads before the
    // last is reached.
    struct Case {
        const char* Unit;
        std::string Folder, Search_Path, Expected;
    } Cases[] = {
        {"pkg", Src, Path, Src + Sep + "pkg.ads"},
        {"alone", Src, Path, Lib + Sep + "alone.ads"},
        {"alone", Src, More + ";" + Lib, More + Sep + "alone.ads"},
        {"old", Src, "", Src + Sep + "old_.ada"},
        {"sql", Src, "", Src + Sep + "sql_.adq"},
        {"both", Src, "", Src + Sep + "both.ads"},
        {"ada", Src, "", Src + Sep + "ada_.ada"},
        {"Parent.Child", Src, Path, Lib + Sep + "Parent-Child.ads"},
        {"late", Src, "  " + Lib + "  ;  " + More + "  ", More + Sep + "late.ads"},
        {"late", Src, ";;" + More + ";", More + Sep + "late.ads"},
        {"late", Src, Lib, ""},
        // A folder probed before is not probed again; the tree of one is
        // still searched below it.
        {"late", Src, Src + ";" + Src + ";" + Lib + ";" + Lib + ";" + More, More + Sep + "late.ads"},
        {"inner", Src, Src + ";" + Src + Sep + "*", Src + Sep + "sub" + Sep + "inner.ads"},
        {"fake", Src, Path, ""},
        {"none", Src, Path, ""},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(Find_Spec_On_Path(C.Unit, C.Folder, C.Search_Path), C.Expected)
            << C.Unit << " in " << C.Folder << " along " << C.Search_Path;
}

// A subunit's file: its full name in lower case with "-" for "." and
// ".adb", in the parent's folder and then along the path, a tree element
// too, or the reference folders instead of the path.
TEST_F(Spec_Search, Subunit_Files_Along_The_Path)
{
    T.Write("src/p-bump.adb");
    T.Write("src/p-bump.ads"); // a specification is no subunit
    T.Write("src/p-spec.ads");
    T.Write("lib/p-bump.adb");
    T.Write("lib/p-q-r.adb");
    T.Write("tree/deep/p-deep.adb");
    T.Write("refs/p-refs.adb");
    T.Folder("src/p-fake.adb");
    const std::string Src = T / "src", Lib = T / "lib", Tree = T / "tree", Refs = T / "refs";
    struct Case {
        const char* Unit;
        std::string Search_Path, Expected;
    } Cases[] = {
        {"P.Bump", Lib, Src + Sep + "p-bump.adb"},
        {"p.bump", "", Src + Sep + "p-bump.adb"},
        {"P.Q.R", Lib, Lib + Sep + "p-q-r.adb"},
        {"P.Q.R", "", ""},
        {"P.Deep", Tree + Sep + "*", Tree + Sep + "deep" + Sep + "p-deep.adb"},
        {"P.Deep", Tree, ""},
        {"P.Spec", Lib, ""},
        {"P.Fake", Lib, ""},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(Find_Subunit_On_Path(C.Unit, Src, C.Search_Path), C.Expected) << C.Unit << " along " << C.Search_Path;
    Set_Reference_Path(Refs);
    EXPECT_EQ(Find_Subunit_On_Path("P.Refs", Src, Lib), Refs + Sep + "p-refs.adb");
    // The same unit and path found lib/p-q-r.adb in the cases above; with a reference folder set,
    // lib is no longer searched.
    EXPECT_EQ(Find_Subunit_On_Path("P.Q.R", Src, Lib), "");
}

// The result is the probed name itself, put together from folder, unit and suffix, not the name
// stored on the disk. For OTHER the probe OTHER.ads fails and OTHER_.ada matches the stored
// Other_.Ada, so the caller's capitals and the suffix's small letters come back.
TEST_F(Spec_Search, Found_Name_Keeps_The_Probed_Spelling)
{
    T.Write("lib/MIXED.ADS");
    T.Write("lib/Other_.Ada");
    const std::string Lib = T / "lib";
    EXPECT_EQ(Find_Spec_In_Folder("mixed", Lib), Lib + Sep + "mixed.ads");
    EXPECT_EQ(Find_Spec_In_Folder("OTHER", Lib), Lib + Sep + "OTHER_.ada");
}

TEST_F(Spec_Search, Empty_Folder_Is_The_Current_Folder)
{
    T.Write("src/pkg.ads");
    T.Write("lib/dep.ads");
    In_Folder Here(T / "src");
    EXPECT_EQ(Find_Spec_On_Path("pkg", "", ""), "pkg.ads");
    EXPECT_EQ(Find_Spec_On_Path("dep", "", ".." + Sep + "lib"), ".." + Sep + "lib" + Sep + "dep.ads");
    EXPECT_EQ(Find_Spec_On_Path("dep", "", ""), "");
    // An empty element of the path is the current folder too.
    In_Folder Lib(T / "lib");
    // The path has two elements, the folder nowhere and the empty text after the semicolon.
    // Neither src nor nowhere holds dep.ads, so the empty element finds it in lib, now the current
    // folder, and the name comes back without a folder.
    EXPECT_EQ(Find_Spec_On_Path("dep", T / "src", T / "nowhere" + ";"), "dep.ads");
}

TEST_F(Spec_Search, Tree_Elements_Search_Depth_First)
{
    T.Write("tree/top.ads");
    T.Write("tree/a/top.ads");
    T.Write("tree/a/deep/er/t.ads");
    T.Write("tree/b/t.ads");
    T.Write("tree/.git/hidden.ads");
    T.Write("tree/a/x/only.ads");
    const std::string Tree = T / "tree";
    // A folder's own files are probed before its subfolders are entered, so tree/a/top.ads cannot
    // win.
    EXPECT_EQ(Find_Spec_On_Path("top", "", Tree + Sep + "*"), Tree + Sep + "top.ads");
    EXPECT_EQ(Find_Spec_On_Path("hidden", "", Tree + Sep + "*"), Tree + Sep + ".git" + Sep + "hidden.ads");
    EXPECT_EQ(Find_Spec_On_Path("only", "", Tree + Sep + "*"),
              Tree + Sep + "a" + Sep + "x" + Sep + "only.ads");
    // Without "*" the element is the one folder.
    EXPECT_EQ(Find_Spec_On_Path("only", "", Tree), "");

    // Of the two subfolders the one the file system lists first wins, with
    // a file deep inside it before a file directly in the other.
    Windows::Files::Search Entries(Tree + Sep + "*.*", true);
    Windows::Files::Find_Entry Entry;
    std::string First;
    // The listing order is up to the file system, so the test reads it with the same pattern as
    // the walk and takes whichever of a and b comes first, passing over other entries such as
    // .git.
    while (First.empty() && Entries.Next(Entry))
        if (Entry.Name == "a" || Entry.Name == "b") First = Entry.Name;
    const std::string Expected = First == "a" ? Tree + Sep + "a" + Sep + "deep" + Sep + "er" + Sep + "t.ads"
                                              : Tree + Sep + "b" + Sep + "t.ads";
    EXPECT_EQ(Find_Spec_On_Path("t", "", Tree + Sep + "*"), Expected);
}

TEST_F(Spec_Search, Short_Star_Element_Is_A_Folder_Name)
{
    T.Write("x/sub/s.ads");
    In_Folder Here(T.Root());
    // This element has three characters, and a tree element needs more than three, so it is probed
    // as a folder named * inside x.
    EXPECT_EQ(Find_Spec_On_Path("s", "", "x" + Sep + "*"), "");
    EXPECT_EQ(Find_Spec_On_Path("s", "", "x" + Sep + "sub"), "x" + Sep + "sub" + Sep + "s.ads");
    // Five characters make this a tree element, but there is no folder x/s to walk.
    EXPECT_EQ(Find_Spec_On_Path("s", "", "x" + Sep + "s" + Sep + "*"), "");
    EXPECT_EQ(Find_Spec_On_Path("s", "", "." + Sep + "x" + Sep + "*"),
              "." + Sep + "x" + Sep + "sub" + Sep + "s.ads");
}

TEST_F(Spec_Search, Reference_Folders_Replace_The_Search_Path)
{
    T.Write("src/own.ads");
    T.Write("lib/only_on_path.ads");
    T.Write("ref/sub/in_ref.ads");
    Reference_Folders().Append(T / "ref" + Sep + "*");
    // The reference folders are no addition to the path: even when they yield nothing, lib is not
    // tried.
    EXPECT_EQ(Find_Spec_On_Path("only_on_path", T / "src", T / "lib"), "");
    EXPECT_EQ(Find_Spec_On_Path("in_ref", T / "src", T / "lib"),
              T / "ref" + Sep + "sub" + Sep + "in_ref.ads");
    EXPECT_EQ(Find_Spec_On_Path("own", T / "src", ""), T / "src" + Sep + "own.ads");
}

TEST(File_Names, Extensions_And_Units)
{
    // Both "a\b.c\d" and "dir.adb\x" have a separator after the last dot, so the dot belongs to a
    // folder name and the extension is empty; "x." gives an empty one because nothing follows its
    // dot.
    struct Case {
        const char* Name;
        const char* Extension;
        bool Ada, Adq;
    } Cases[] = {
        {"x.adb", "adb", true, false},   {"X.AdB", "adb", true, false}, {"x.ADQ", "adq", true, true},
        {"x.ads", "ads", true, false},   {"x.ada", "ada", true, false}, {"x.a", "a", false, false},
        {"x.adsx", "adsx", false, false}, {"x.txt", "txt", false, false}, {"x", "", false, false},
        {"a\\b.c\\d", "", false, false}, {"x.", "", false, false},      {"dir.adb\\x", "", false, false},
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(File_Extension(C.Name), C.Extension) << C.Name;
        EXPECT_EQ(Is_Ada_Source(C.Name), C.Ada) << C.Name;
        EXPECT_EQ(Is_Adq_File(C.Name), C.Adq) << C.Name;
    }
    EXPECT_EQ(Unit_File_Name("Ada.Text_IO"), "Ada-Text_IO");
    EXPECT_EQ(Unit_File_Name("Plain"), "Plain");
    EXPECT_EQ(Joined("", "p.ads"), "p.ads");
    EXPECT_EQ(Joined("d" + Sep, "p.ads"), "d" + Sep + "p.ads");
    EXPECT_EQ(Joined("d", "p.ads"), "d" + Sep + "p.ads");
    EXPECT_EQ(Folder_Of("p.adb"), "");
    EXPECT_EQ(Folder_Of("src\\p.adb"), "src");
    // The text before the last separator is empty here, so Folder_Of gives back the leading
    // separator; an empty result would mean the current folder instead of the root.
    EXPECT_EQ(Folder_Of("\\p.adb"), "\\");
}

} // namespace
