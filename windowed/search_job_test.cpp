// The parts of the search job that need no window: the status texts, the
// "Look in:" text and the reference path, and the pairing of the files of
// a folder.

#include "windowed/search_job.hpp"

#include "windowed/testing/test_support.hpp"

#include <gtest/gtest.h>

namespace {

using namespace Windowed_Test;
using Control::Source_Work;

// Zero takes the plural and exactly 1 the singular, for the bugs, the files and the skipped files
// alike. Each number brings its own leading blank, so the summary and the skipped text begin with
// one.
TEST(Status_Texts, Keep_The_Blank_Of_The_Numbers_And_Count_In_The_Singular)
{
    EXPECT_EQ(" 3 potential bugs found in search of 12 files", Control::Summary_Text(3, 12, 0));
    EXPECT_EQ(" 1 potential bug found in search of 1 file", Control::Summary_Text(1, 1, 0));
    // A negative skipped count drops the parenthesis just as zero does, so the text never shows
    // "-1".
    EXPECT_EQ(" 0 potential bugs found in search of 0 files", Control::Summary_Text(0, 0, -1));
    EXPECT_EQ(" 0 potential bugs found in search of 2 files ( 2 Read-Only files skipped )",
              Control::Summary_Text(0, 2, 2));
    EXPECT_EQ(" ( 1 Read-Only file skipped )", Control::Skipped_Text(1));
    EXPECT_EQ("", Control::Skipped_Text(0));
    EXPECT_EQ("", Control::Skipped_Text(-1)); // a read-only specification checked with its body
    // The blank after "..." is the one the number carries: "Searching..." and " 2" give
    // "Searching... 2".
    EXPECT_EQ("Searching... 2 files processed.", Control::Progress_Text(false, 2, 0));
    EXPECT_EQ("Preparation... 5 files processed. ( 3 Read-Only files skipped )", Control::Progress_Text(true, 5, 3));
}

// Each test gets a fresh folder. "gen" holds no file of its own, just the folder "deep", so a
// reference element naming it is judged by the folder's existence and not by its contents.
class Folders : public ::testing::Test {
protected:
    Scratch_Folder Root;
    void SetUp() override
    {
        Root.Write("src\\Main.adb", {"procedure Main is begin null; end Main;"});
        Root.Write("gen\\deep\\P.ads", {"package P is end P;"});
    }
};

TEST_F(Folders, The_Look_In_Text_Names_A_Folder_Or_A_Pattern_In_One)
{
    struct Case {
        std::string Look_In;
        bool Acceptable;
        std::string Folder;
        std::string Pattern;
    };
    // S ends without a backslash, and so must the Folder of each accepted case, whether or not the
    // text had one.
    const std::string S = Root / "src";
    // A last part with a "." is kept as it stands, while one with "*" and no "." gets ".*" added:
    // "Prog*" becomes "Prog*.*", but "*.ad?" stays.
    const Case Cases[] = {
        {S + "\\", true, S, "*.*"},
        {S, true, S, "*.*"},
        {S + "\\Main.adb", true, S, "Main.adb"},
        {S + "\\Prog*", true, S, "Prog*.*"},
        {S + "\\*.ad?", true, S, "*.ad?"},
        {S + "\\Prog", false, "", ""},       // neither "*" nor "." and no folder
        {"Prog*.adb", false, "", ""},        // no "\"
        {"", false, "", ""},
        {Root / "missing\\*.adb", false, "", ""},
        {Root / "src\\Main.adb\\", false, "", ""}, // a file is no folder
    };
    for (const Case& C : Cases) {
        const Control::Search_Root R = Control::Split_Look_In(C.Look_In);
        EXPECT_EQ(C.Acceptable, R.Acceptable) << C.Look_In;
        // A rejected text promises nothing about Folder and Pattern, so they are compared just
        // when both sides accept.
        if (!C.Acceptable || !R.Acceptable) continue;
        EXPECT_EQ(C.Folder, R.Folder) << C.Look_In;
        EXPECT_EQ(C.Pattern, R.Pattern) << C.Look_In;
    }
}

TEST_F(Folders, A_Reference_Path_Is_Valid_When_Every_Element_Is_A_Folder)
{
    const std::string Src = Root / "src";
    const std::string Gen = Root / "gen";
    // Blanks around an element are dropped, so "   " counts as an empty path and "; ;" as an empty
    // element. A single ";" at the end adds no element. In the joined paths "/" binds tighter than
    // "+", so Root is put before its own element first.
    struct Case {
        std::string Path;
        bool Valid;
    } Cases[] = {
        {"", true},
        {"   ", true},
        {" " + Src + " ; " + Gen + "\\* ", true},
        {Src + ";", true},
        {Src + ";;" + Gen, false}, // an empty element between two ";"
        {Src + "; ;" + Gen, false},
        {Gen + "\\deep\\*", true},
        {Root / "missing", false},
        {Src + ";" + Root / "missing\\*", false},
        {Root / "src\\Main.adb", false},
    };
    for (const Case& C : Cases) EXPECT_EQ(C.Valid, Control::Check_Reference_Path(C.Path)) << C.Path;
}

// What each file of a folder asks for in the check pass and in the
// preparation pass.
TEST(Pairing, Specifications_Meet_Their_Bodies_By_Name)
{
    Scratch_Folder F;
    // The contents are a mere comment line, so the outcomes rest on the names and on which
    // partners exist. "UP.ADS" and "up.adb" differ in case and must still meet.
    for (const char* Name : {"a.ads", "a.adb", "lone.ads", "single.adb", "x_.ada", "x.ada", "y.ada", "z_.ada",
                             "b.ada", "b.adq", "q_.adq", "q.adq", "r.adq", "s_.adq", "c_.ada", "c.adq", "UP.ADS",
                             "up.adb", "notes.txt", "Makefile"})
        F.Write(Name, {"-- " + std::string(Name)});
    using Kind = Source_Work::Kind;
    // Check and Files belong to the check pass, Prepare to the preparation pass. Each pair is
    // counted at one entry: "a.ads" adds 2 and "a.adb" adds 0, so the walk counts 2 files, not 3.
    // The body's name is built from the specification's, hence "UP.adb" although the file was
    // written as "up.adb".
    struct Case {
        const char* Name;
        Kind Check;
        const char* File;
        const char* Body;
        bool Is_Adq;
        int Files;
        Kind Prepare;
    } Cases[] = {
        {"a.ads", Kind::Pair, "a.ads", "a.adb", false, 2, Kind::Prepare},
        {"a.adb", Kind::Nothing, "", "", false, 0, Kind::Nothing},
        {"lone.ads", Kind::Single, "lone.ads", "", false, 1, Kind::Prepare},
        {"single.adb", Kind::Single, "single.adb", "", false, 1, Kind::Nothing},
        {"x_.ada", Kind::Pair, "x_.ada", "x.ada", false, 2, Kind::Prepare},
        {"x.ada", Kind::Nothing, "", "", false, 0, Kind::Nothing},
        {"y.ada", Kind::Single, "y.ada", "", false, 1, Kind::Nothing},
        {"z_.ada", Kind::Single, "z_.ada", "", false, 1, Kind::Prepare},
        {"b.ada", Kind::Nothing, "", "", false, 0, Kind::Nothing}, // b.adq is checked instead
        {"b.adq", Kind::Single, "b.adq", "", true, 1, Kind::Nothing},
        {"q_.adq", Kind::Pair, "q_.adq", "q.adq", true, 2, Kind::Prepare},
        {"q.adq", Kind::Nothing, "", "", false, 0, Kind::Nothing},
        {"r.adq", Kind::Single, "r.adq", "", true, 1, Kind::Nothing},
        {"s_.adq", Kind::Single, "s_.adq", "", true, 1, Kind::Prepare},
        {"c_.ada", Kind::Single, "c_.ada", "", false, 1, Kind::Prepare}, // c_.adq does not exist
        {"UP.ADS", Kind::Pair, "UP.ADS", "UP.adb", false, 2, Kind::Prepare},
        {"notes.txt", Kind::Nothing, "", "", false, 0, Kind::Nothing},
        {"Makefile", Kind::Nothing, "", "", false, 0, Kind::Nothing},
    };
    for (const Case& C : Cases) {
        const std::string Name = F / C.Name;
        const Source_Work W = Control::Work_For(Name, false, true);
        EXPECT_EQ(C.Check, W.What) << C.Name;
        // An empty table entry stands for an empty field; joined to F it would become a path.
        EXPECT_EQ(*C.File ? F / C.File : "", W.File) << C.Name;
        EXPECT_EQ(*C.Body ? F / C.Body : "", W.Body) << C.Name;
        EXPECT_EQ(C.Is_Adq, W.Is_Adq) << C.Name;
        EXPECT_EQ(C.Files, W.Files_Added) << C.Name;
        EXPECT_EQ(0, W.Skipped_Change) << C.Name;
        // Preparation takes specifications alone: ".ads" and the names ending in "_" before ".ada"
        // or ".adq". Their bodies give Nothing, even a body without a specification.
        const Source_Work P = Control::Work_For(Name, true, true);
        EXPECT_EQ(C.Prepare, P.What) << C.Name;
        if (P.What == Kind::Prepare) {
            EXPECT_EQ(Name, P.File) << C.Name;
            EXPECT_EQ(1, P.Files_Added) << C.Name;
            EXPECT_EQ(std::string(C.Name).find("adq") != std::string::npos, P.Is_Adq) << C.Name;
        }
    }
}

// The walk skips a read-only specification; its body then checks the pair
// and takes the skipped file back.
TEST(Pairing, A_Body_Checks_The_Read_Only_Specification_That_Was_Skipped)
{
    Scratch_Folder F;
    F.Write("ro.ads", {"package Ro is end Ro;"});
    F.Write("ro.adb", {"package body Ro is end Ro;"});
    F.Write("rq_.adq", {"package Rq is end Rq;"});
    F.Write("rq.adq", {"package body Rq is end Rq;"});
    F.Make_Read_Only("ro.ads");
    F.Make_Read_Only("rq_.adq");
    // No walk has run before this call, so the -1 must come from the read-only state of "ro.ads"
    // itself, not from a remembered skip. In a walk, the specification's entry adds 1 to the
    // skipped files and this one takes it back, leaving 0 skipped and 2 checked.
    Source_Work W = Control::Work_For(F / "ro.adb", false, true);
    EXPECT_EQ(Source_Work::Kind::Pair, W.What);
    EXPECT_EQ(F / "ro.ads", W.File);
    EXPECT_EQ(F / "ro.adb", W.Body);
    EXPECT_EQ(2, W.Files_Added);
    EXPECT_EQ(-1, W.Skipped_Change);
    // The same rule holds for the ".adq" names, where the specification is the one with the "_".
    W = Control::Work_For(F / "rq.adq", false, true);
    EXPECT_EQ(Source_Work::Kind::Pair, W.What);
    EXPECT_EQ(F / "rq_.adq", W.File);
    EXPECT_TRUE(W.Is_Adq);
    // Without skipping, the specification's own entry checks the pair.
    EXPECT_EQ(Source_Work::Kind::Nothing, Control::Work_For(F / "ro.adb", false, false).What);
    // Exactly one of the two entries may yield the pair: if both did it would be checked twice, if
    // neither did it would be missed.
    EXPECT_EQ(Source_Work::Kind::Pair, Control::Work_For(F / "ro.ads", false, false).What);
}

} // namespace
