// The console program run as a user runs it: its messages for bad
// arguments, the specification search, the finding lines, the success line
// and the exit status, over a fixture tree written for the tests.

#include "foundation/testing/test_support.hpp"
#include "tests/console/program_runner.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using End_To_End::Finding_Line;
using End_To_End::Run_Program;

#ifdef _WIN32
// Expected messages and names built by hand must use the platform's own separator, because vorn
// repeats names as they were typed: "..\src\alone.adb" here, "../src/alone.adb" in the other
// branch.
const std::string Sep = "\\";
// Output is compared byte for byte, so the expected text needs the carriage return that ends each
// of the program's lines on this platform.
const std::string Line_End = "\r\n";
#else
const std::string Sep = "/";
const std::string Line_End = "\n";
#endif

// VORN_PROGRAM has to be defined by the build, as nothing in this file gives it a value.
const std::string Vorn = End_To_End::Platform_Name(VORN_PROGRAM);

// The word Clean stands here only as the unit name, twice, so that Renamed can turn the text into
// the specification of another package. Other text containing "Clean" would be replaced too.
const char* const Clean_Spec = "package Clean is\n   procedure Run;\nend Clean;\n";
// Matches Clean_Spec: one procedure Run, whose body is a lone null statement. A pair made from the
// two gives no finding, so a case that uses it depends only on whether the specification is found.
const char* const Clean_Body = "package body Clean is\n"
                               "   procedure Run is\n"
                               "   begin\n"
                               "      null;\n"
                               "   end Run;\n"
                               "end Clean;\n";

// Makes a fixture source for another unit by replacing every "Clean" in its own copy of Source.
// Renamed(Clean_Spec, "Rec") gives "package Rec is ... end Rec;".
std::string Renamed(std::string Source, const std::string& Name)
{
    // Each round searches again from the start and ends when find returns npos, so a Name that
    // itself contains "Clean" would loop for ever. The 5 is the length of "Clean" and must change
    // with it. The search is case-sensitive.
    for (std::size_t At; (At = Source.find("Clean")) != std::string::npos;) Source.replace(At, 5, Name);
    return Source;
}

// One fixture tree serves all the tests of the suite: SetUpTestSuite writes the common files once,
// and some tests add their own below alone, subs, sublib, deep or lib. Files stay there for the
// tests that follow, in whatever order these run, so a new file must not supply a specification
// that another test expects to be absent, such as one for Lonely in lib or for Alone in src.
class Vorn_Program : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The order matters: Root is taken from Scratch,
    // and Write dereferences Root, so both must exist before the first file is written.
    static void SetUpTestSuite()
    {
        Scratch = new Test_Support::Scratch_Folder;
        Root = new fs::path(Scratch->Native_Path());
        Write("src/clean.ads", Clean_Spec);
        Write("src/clean.adb", Clean_Body);
        // The specification's file name is in capitals and the body's is not, so on a
        // case-sensitive file system the pair is found only by a search that ignores case.
        Write("src/CASED.ADS", Renamed(Clean_Spec, "Cased"));
        Write("src/cased.adb", Renamed(Clean_Body, "Cased"));
        // The body is in src and its specification only in lib, so the result depends on the path
        // argument, or on the current folder when the path has an empty element.
        Write("src/alone.adb", Renamed(Clean_Body, "Alone"));
        Write("lib/alone.ads", Renamed(Clean_Spec, "Alone"));
        Write("src/rec.adb", Renamed(Clean_Body, "Rec"));
        // The specification lies two levels below tree, so naming tree itself on the path does not
        // reach it, while tree followed by a separator and "*" does.
        Write("tree/a/b/rec.ads", Renamed(Clean_Spec, "Rec"));
        Write("src/old.adb", Renamed(Clean_Body, "Old"));
        // The other spelling of a specification's file name: the unit name, an underscore and the
        // extension .ada.
        Write("src/old_.ada", Renamed(Clean_Spec, "Old"));
        // No specification of Lonely is written anywhere in the tree, so every search for it must
        // fail.
        Write("src/lonely.adb", "package body Lonely is\nend Lonely;\n");
        Write("src/main.adb", "procedure Main is\nbegin\n   null;\nend Main;\n");
        // The content is a correct main procedure, so the message expected for this file can only
        // come from its name.
        Write("src/noext", "procedure Noext is\nbegin\n   null;\nend Noext;\n");
        Write("src/notes.txt", "not Ada\n");
        Write("src/findings.ads", "package Findings is\n"
                                  "   Counter : Integer := 0;\n"
                                  "   procedure Run;\n"
                                  "end Findings;\n");
        Write("src/findings.adb", "package body Findings is\n"
                                  "   procedure Run is\n"
                                  "   begin\n"
                                  "      <<Again>>\n"
                                  "      goto Again;\n"
                                  "   end Run;\n"
                                  "end Findings;\n");
        Write("src/long.adb", "procedure Long is\nbegin\n   null;" + std::string(394, ' ') + "--\n   X\nend Long;\n");
        Write("src/broken.adb", "procedure Broken is\nbegin\n   null\nend Broken;\n");
        Write("src/bodied.ads", "package body Bodied is\n"
                                "   Count : Integer;\n"
                                "   procedure Run is\n"
                                "   begin\n"
                                "      return;\n"
                                "      null;\n"
                                "   end Run;\n"
                                "end Bodied;\n");
        // A marked unit that uses a name its child-unit dependency declares
        // with irregular casing.
        Write("lib/parent-child.ads", "package Parent.Child is\n   Max_count : Integer := 0;\nend Parent.Child;\n");
        Write("src/marked.adb", "--> STYLE : TORVANE\n"
                                "with Parent.Child;\n"
                                "procedure Marked is\n"
                                "begin\n"
                                "   Parent.Child.Max_count := Parent.Child.Max_count + 1;\n"
                                "end Marked;\n");
    }
    // Runs once after the last test of the suite. Both objects were made with new in
    // SetUpTestSuite and are owned by the fixture class, so nothing else may delete them.
    static void TearDownTestSuite()
    {
        delete Root;
        delete Scratch;
    }
    // Name is relative to the root and written with forward slashes on every platform;
    // make_preferred turns them into the native separator. Static, since SetUpTestSuite calls it
    // before any fixture object exists.
    static void Write(const std::string& Name, const std::string& Content)
    {
        Test_Support::Write_Bytes(*Root / fs::path(Name).make_preferred(), Content);
    }
    // A name below the fixture root as the user types it on this platform.
    static std::string At(const std::string& Name) { return (*Root / fs::path(Name).make_preferred()).string(); }

    // Runs vorn in Folder (the root's src folder by default) and checks
    // that it wrote nothing on standard error.
    static End_To_End::Run_Result Vorn_In(const std::string& Folder, const std::vector<std::string>& Arguments)
    {
        // EXPECT_EQ and not ASSERT_EQ, because the fatal form can only leave a function that
        // returns void. The result therefore reaches the caller even when something was written on
        // standard error, and its output and status are still compared.
        End_To_End::Run_Result R = Run_Program(Vorn, Arguments, Folder);
        EXPECT_EQ(R.Errors, "");
        return R;
    }
    // Joins expected lines into the text that standard output must equal. The last line gets its
    // line end too, and an empty list gives an empty text, which means no output at all.
    static std::string Lines(const std::vector<std::string>& L)
    {
        std::string S;
        for (const std::string& Line : L) S += Line + Line_End;
        return S;
    }

    // Pointers rather than objects, so that the folder is made when the suite starts and not
    // during static initialization. They are null until then, and At and Write must not be called
    // earlier.
    static Test_Support::Scratch_Folder* Scratch;
    static fs::path* Root;
};

Test_Support::Scratch_Folder* Vorn_Program::Scratch = nullptr;
fs::path* Vorn_Program::Root = nullptr;

// A folder 45 levels deep below the root, whose paths are longer than the
// 260 characters of the system's short names.
std::string Deep_Folder()
{
    // The result is relative to the root and keeps forward slashes, on which the clean-up in
    // Long_Paths relies. Callers pass it through At or Write to get a native path.
    std::string Folder = "deep";
    // Levels 1 to 9 add 7 characters each and levels 10 to 45 add 8, so with "deep" the text is 4
    // + 63 + 288 = 355 characters long, over 260 even before the root is put in front. Each single
    // name stays short.
    for (int Level = 1; Level <= 45; ++Level) Folder += "/level" + std::to_string(Level);
    return Folder;
}

// One run of the program and all that it must give. Expected holds the lines of standard output in
// order and without line ends, which Lines adds; Status is the exit status.
struct Run_Case {
    std::vector<std::string> Arguments;
    std::vector<std::string> Expected;
    int Status;
};

// Runs every case in Folder as the current folder. Run and Lines come in as function pointers
// because the fixture's Vorn_In and Lines are protected: a test body, being a member of a derived
// class, may name them, but this free function may not.
void Expect_Runs(const std::string& Folder, const std::vector<Run_Case>& Cases,
                 End_To_End::Run_Result (*Run)(const std::string&, const std::vector<std::string>&),
                 std::string (*Lines)(const std::vector<std::string>&))
{
    for (const Run_Case& C : Cases) {
        std::string Shown;
        // The brackets make an empty argument visible in a failure message: "clean.adb" with an
        // empty path is shown as [clean.adb] [].
        for (const std::string& A : C.Arguments) Shown += " [" + A + "]";
        const End_To_End::Run_Result R = Run(Folder, C.Arguments);
        // The whole output is compared as one text, so a missing, additional, repeated or
        // reordered line fails the case. A failure does not stop the loop, and the remaining cases
        // still run.
        EXPECT_EQ(R.Output, Lines(C.Expected)) << "vorn" << Shown;
        EXPECT_EQ(R.Status, C.Status) << "vorn" << Shown;
    }
}

// Each case ends with one message and status 1, before any finding. Two arguments are required,
// the file and the path, and the path may be empty but not left out: "clean.adb" alone is refused
// although the file is there. Messages repeat the file name as typed, in its own letter case and
// with its folder if one was given.
TEST_F(Vorn_Program, Messages_For_Bad_Arguments)
{
    Expect_Runs(At("src"),
                {
                    {{}, {"VORN: Parameter missing!"}, 1},
                    {{"clean.adb"}, {"VORN: Parameter missing!"}, 1},
                    {{"noext", ""}, {"VORN: Missing file extension for noext"}, 1},
                    {{"missing.adb", ""}, {"VORN: File \"missing.adb\" not found!"}, 1},
                    {{"notes.txt", ""}, {"VORN: Unknown file extension for notes.txt"}, 1},
                    {{"NOTES.TXT", ""}, {"VORN: Unknown file extension for NOTES.TXT"}, 1},
                    {{"lonely.adb", At("lib")}, {"VORN: Specification for \"lonely.adb\" not found!"}, 1},
                    {{At("src/lonely.adb"), ""},
                     {"VORN: Specification for \"" + At("src/lonely.adb") + "\" not found!"}, 1},
                },
                Vorn_In, Lines);
}

TEST_F(Vorn_Program, Specification_Search)
{
    // The bodies themselves give no finding, so success here means that a specification was found
    // or, for main.adb, not needed. Each failing case is the counterpart of a passing one:
    // alone.adb needs lib on the path, and rec.adb needs the "*" after tree. The folder "nowhere"
    // is never created, so a path element that does not exist must be passed over without a
    // message. A third argument has no effect.
    Expect_Runs(At("src"),
                {
                    // Beside the file, named without a folder or with one.
                    {{"clean.adb", ""}, {"VORN completed successfully."}, 0},
                    {{At("src/clean.adb"), ""}, {"VORN completed successfully."}, 0},
                    {{"clean.adb", "", "ignored"}, {"VORN completed successfully."}, 0},
                    // Along the path, which an empty element or blanks do not disturb.
                    {{"alone.adb", ";  " + At("nowhere") + " ; " + At("lib") + " "}, {"VORN completed successfully."}, 0},
                    {{"alone.adb", ""}, {"VORN: Specification for \"alone.adb\" not found!"}, 1},
                    // Through a folder tree.
                    {{"rec.adb", At("tree") + Sep + "*"}, {"VORN completed successfully."}, 0},
                    {{"rec.adb", At("tree")}, {"VORN: Specification for \"rec.adb\" not found!"}, 1},
                    // X_.ada, and a file spelled in other letters.
                    {{"old.adb", ""}, {"VORN completed successfully."}, 0},
                    {{"cased.adb", ""}, {"VORN completed successfully."}, 0},
                    {{"CLEAN.ADB", ""}, {"VORN completed successfully."}, 0},
                    // A parameterless main procedure is checked alone.
                    {{"main.adb", ""}, {"VORN completed successfully."}, 0},
                },
                Vorn_In, Lines);
    // An empty element of the path is the current folder.
    const std::string Alone = ".." + Sep + "src" + Sep + "alone.adb";
    // Run from lib, where alone.ads is. An empty path finds it there. With src as the only element
    // the current folder is not searched, and since src holds no alone.ads the same body fails.
    // The last case finds clean.ads in src, which is both the folder of the file and the element
    // of the path.
    Expect_Runs(At("lib"), {{{Alone, ""}, {"VORN completed successfully."}, 0},
                            {{Alone, At("src")}, {"VORN: Specification for \"" + Alone + "\" not found!"}, 1},
                            {{".." + Sep + "src" + Sep + "clean.adb", At("src")}, {"VORN completed successfully."}, 0}},
                Vorn_In, Lines);
}

// A file that the search finds no specification for is checked alone,
// unless it ends with a library package body whose specification it does
// not hold.
TEST_F(Vorn_Program, Files_That_Need_No_Specification_Are_Checked_Alone)
{
    // A main procedure that holds a package body and a function.
    Write("alone/nested_main.adb", "procedure Nested_Main is\n"
                                   "   package Counter is\n"
                                   "      procedure Bump;\n"
                                   "   end Counter;\n"
                                   "   package body Counter is\n"
                                   "      procedure Bump is\n"
                                   "      begin\n"
                                   "         null;\n"
                                   "      end Bump;\n"
                                   "   end Counter;\n"
                                   "   function Twice (X : Integer) return Integer is\n"
                                   "   begin\n"
                                   "      return 2 * X;\n"
                                   "   end Twice;\n"
                                   "begin\n"
                                   "   if Twice (1) = 2 then\n"
                                   "      Counter.Bump;\n"
                                   "   end if;\n"
                                   "end Nested_Main;\n");
    // A procedure with a formal part that holds a task body.
    Write("alone/nested_task.adb", "procedure Nested_Task (Count : Integer) is\n"
                                   "   task Worker;\n"
                                   "   task body Worker is\n"
                                   "   begin\n"
                                   "      null;\n"
                                   "   end Worker;\n"
                                   "begin\n"
                                   "   null;\n"
                                   "end Nested_Task;\n");
    // Subunits: one holds a package body, one is a package body.
    Write("alone/p-q.adb", "separate (P)\n"
                           "procedure Q is\n"
                           "   package Inner is\n"
                           "      procedure Run;\n"
                           "   end Inner;\n"
                           "   package body Inner is\n"
                           "      procedure Run is\n"
                           "      begin\n"
                           "         <<Again>>\n"
                           "         goto Again;\n"
                           "      end Run;\n"
                           "   end Inner;\n"
                           "begin\n"
                           "   Inner.Run;\n"
                           "end Q;\n");
    // This file ends with a package body that has no specification in it, yet none is asked for:
    // the "separate" clause makes it a subunit, whose declaration is the stub in its parent.
    Write("alone/p-r.adb", "separate (P)\npackage body R is\n   Unused : Integer;\nend R;\n");
    // The specification before its body, and a body after another package's.
    Write("alone/held.adb", "package Held is\n"
                            "   Counter : Integer := 0;\n"
                            "   procedure Run;\n"
                            "end Held;\n"
                            "package body Held is\n"
                            "   procedure Run is\n"
                            "   begin\n"
                            "      Counter := Counter + 1;\n"
                            "   end Run;\n"
                            "end Held;\n");
    // A child unit's file is named with a hyphen for the dot, Top.Held in top-held.adb, while the
    // text keeps the dotted name. The specification must be matched with the body by that whole
    // name.
    Write("alone/top-held.adb", "package Top.Held is\n"
                                "   procedure Run;\n"
                                "end Top.Held;\n"
                                "package body Top.Held is\n"
                                "   procedure Run is\n"
                                "   begin\n"
                                "      null;\n"
                                "   end Run;\n"
                                "end Top.Held;\n");
    // The file does hold a specification, but that of Other. The package body at its end is Stray,
    // so the search failure is reported for it just as for a file with a body alone.
    Write("alone/stray.adb", "package Other is\n   procedure Run;\nend Other;\npackage body Stray is\nend Stray;\n");
    Write("alone/top-lonely.adb", "package body Top.Lonely is\nend Top.Lonely;\n");
    // A child's specification that declares nothing the checks note, and a
    // generic one of formals alone, before their bodies.
    Write("alone/a-b.adb", "package A.B is\n"
                           "   pragma Elaborate_Body;\n"
                           "end A.B;\n"
                           "package body A.B is\n"
                           "   Spare : Integer := 0;\n"
                           "end A.B;\n");
    // A specification with nothing between "is" and "end" still counts as the body's
    // specification.
    Write("alone/top-empty.adb", "package Top.Empty is\nend Top.Empty;\npackage body Top.Empty is\nend Top.Empty;\n");
    Write("alone/top-uses.adb", "with Top.Kinds;\n"
                                "package Top.Uses is\n"
                                "   use Top.Kinds;\n"
                                "   use type Top.Kinds.Count;\n"
                                "end Top.Uses;\n"
                                "package body Top.Uses is\n"
                                "end Top.Uses;\n");
    Write("alone/top-tasks.adb", "package Top.Tasks is\n"
                                 "   task Worker;\n"
                                 "end Top.Tasks;\n"
                                 "package body Top.Tasks is\n"
                                 "   task body Worker is\n"
                                 "   begin\n"
                                 "      null;\n"
                                 "   exception\n"
                                 "      when others => null;\n"
                                 "   end Worker;\n"
                                 "end Top.Tasks;\n");
    // The word "private" before "package" must not hide the specification from the search within
    // the file.
    Write("alone/top-hidden.adb", "private package Top.Hidden is\nend Top.Hidden;\npackage body Top.Hidden is\nend Top.Hidden;\n");
    Write("alone/top-gen.adb", "generic\n"
                               "   type T is private;\n"
                               "package Top.Gen is\n"
                               "end Top.Gen;\n"
                               "package body Top.Gen is\n"
                               "end Top.Gen;\n");
    // Another unit's item of the body's name is no specification of it.
    Write("alone/b.adb", "package A is\n"
                         "   procedure B;\n"
                         "end A;\n"
                         "package body B is\n"
                         "   Count : Integer := 0;\n"
                         "begin\n"
                         "   Count := Count + 1;\n"
                         "end B;\n");
    // Here the item of the same name is even a package. It is nested in A, so it declares A.C and
    // not the library package C whose body follows.
    Write("alone/c.adb", "package A is\n"
                         "   package C is\n"
                         "   end C;\n"
                         "end A;\n"
                         "package body C is\n"
                         "end C;\n");
    // A specification of its own on the path makes the file the body of a pair.
    Write("lib/held.ads", "package Held is\n   procedure Run;\n   Total : Integer := 0;\nend Held;\n");
    Expect_Runs(At("alone"),
                {
                    {{"nested_main.adb", ""}, {"VORN completed successfully."}, 0},
                    {{"nested_task.adb", ""}, {Finding_Line("nested_task.adb", 6, 4, "Handle Task Exceptions")}, 1},
                    {{"p-q.adb", At("lib")}, {Finding_Line("p-q.adb", 10, 10, "No Goto Statements")}, 1},
                    {{"p-r.adb", ""}, {Finding_Line("p-r.adb", 3, 4, "Unused Declaration")}, 1},
                    {{"held.adb", ""}, {Finding_Line("held.adb", 2, 14, "No Variable In Specification")}, 1},
                    {{"top-held.adb", ""}, {"VORN completed successfully."}, 0},
                    {{"held.adb", At("lib")},
                     {Finding_Line(At("lib/held.ads"), 3, 12, "No Variable In Specification"),
                      Finding_Line("held.adb", 2, 14, "No Variable In Specification")},
                     1},
                    {{"stray.adb", ""}, {"VORN: Specification for \"stray.adb\" not found!"}, 1},
                    {{"top-lonely.adb", ""}, {"VORN: Specification for \"top-lonely.adb\" not found!"}, 1},
                    {{"a-b.adb", ""}, {Finding_Line("a-b.adb", 5, 4, "Unused Declaration")}, 1},
                    {{"top-gen.adb", ""}, {"VORN completed successfully."}, 0},
                    {{"top-empty.adb", ""}, {"VORN completed successfully."}, 0},
                    {{"top-uses.adb", ""}, {Finding_Line("top-uses.adb", 3, 4, "No Package Use Clause")}, 1},
                    {{"top-tasks.adb", ""}, {"VORN completed successfully."}, 0},
                    {{"top-hidden.adb", ""}, {"VORN completed successfully."}, 0},
                    {{"b.adb", ""}, {"VORN: Specification for \"b.adb\" not found!"}, 1},
                    {{"c.adb", ""}, {"VORN: Specification for \"c.adb\" not found!"}, 1},
                },
                Vorn_In, Lines);
}

TEST_F(Vorn_Program, Finding_Lines_In_The_Order_Of_The_Check)
{
    // Full names of the same pair that the first case names without a folder. Naming the body with
    // its folder must give the specification's lines that folder too.
    const std::string Spec = At("src/findings.ads"), Body = At("src/findings.adb");
    // Findings in the specification come before those in the body. The last two files show checks
    // that break off: each gives a single line, at column 400 of the long line and at the "end"
    // that follows the missing semicolon.
    Expect_Runs(At("src"),
                {
                    {{"findings.adb", ""},
                     {Finding_Line("findings.ads", 2, 14, "No Variable In Specification"),
                      Finding_Line("findings.adb", 5, 7, "No Goto Statements")},
                     1},
                    {{Body, ""},
                     {Finding_Line(Spec, 2, 14, "No Variable In Specification"),
                      Finding_Line(Body, 5, 7, "No Goto Statements")},
                     1},
                    // A line over 400 characters ends the check.
                    {{"long.adb", ""}, {Finding_Line("long.adb", 3, 400, "Line Too Long")}, 1},
                    {{"broken.adb", ""}, {Finding_Line("broken.adb", 4, 1, "Syntax Error")}, 1},
                },
                Vorn_In, Lines);
}

// A package body saved as X.ads is the first file that the search for its
// specification finds: it is checked once, alone, and each finding is
// printed once under the name as given.
TEST_F(Vorn_Program, A_Body_Saved_As_A_Specification_Is_Checked_Once)
{
    auto Findings = [](const std::string& File) {
        return std::vector<std::string>{Finding_Line(File, 6, 7, "Code Not Reachable"),
                                        Finding_Line(File, 2, 4, "Unused Declaration")};
    };
    // Were the file taken both as the body and as its own specification, the two findings would
    // appear twice and the comparison of the whole output would fail. The file on disk is in small
    // letters; the last case must find it and still print the capitals that were typed.
    Expect_Runs(At("src"),
                {
                    {{"bodied.ads", ""}, Findings("bodied.ads"), 1},
                    {{At("src/bodied.ads"), At("lib")}, Findings(At("src/bodied.ads")), 1},
                    {{"BODIED.ADS", ""}, Findings("BODIED.ADS"), 1},
                },
                Vorn_In, Lines);
}

TEST_F(Vorn_Program, Long_Paths)
{
    // Kept with forward slashes for the loop that removes the folders at the end; At converts a
    // copy for each use.
    const std::string Deep = Deep_Folder();
    Write(Deep + "/findings.ads", "package Findings is\n   Counter : Integer := 0;\n   procedure Run;\nend Findings;\n");
    Write(Deep + "/findings.adb", "package body Findings is\n   procedure Run is\n   begin\n      <<Again>>\n"
                                  "      goto Again;\n   end Run;\nend Findings;\n");
    Write(Deep + "/rec.ads", Renamed(Clean_Spec, "Rec"));
    const std::string Spec = At(Deep + "/findings.ads"), Body = At(Deep + "/findings.adb");
    // Makes sure that the test still deals with long paths if Deep_Folder or the file name is
    // changed. The relative part alone is 355 + 13 = 368 characters for "/findings.adb".
    ASSERT_GT(Body.size(), 300u);
    // The last case starts at deep and has to walk down all 45 levels before it meets rec.ads, the
    // only specification of Rec below that folder.
    Expect_Runs(At("src"),
                {
                    // The file and its specification beside it.
                    {{Body, ""},
                     {Finding_Line(Spec, 2, 14, "No Variable In Specification"),
                      Finding_Line(Body, 5, 7, "No Goto Statements")},
                     1},
                    // A specification found in a long folder of the path, and down a tree to it.
                    {{"rec.adb", At(Deep)}, {"VORN completed successfully."}, 0},
                    {{"rec.adb", At("deep") + Sep + "*"}, {"VORN completed successfully."}, 0},
                },
                Vorn_In, Lines);
    // Removed from the bottom, file by file: a walk of the fixture by the
    // standard library may stop at long names.
    std::error_code Ignored;
    // The files go first, since fs::remove deletes a folder only when it is empty. With the error
    // code passed in, a failed removal is not thrown and does not fail the test.
    for (const char* File : {"/findings.ads", "/findings.adb", "/rec.ads"}) fs::remove(At(Deep + File), Ignored);
    // Starts at level45 and cuts off the last "/levelN" after each removal. The loop ends when no
    // slash is left, after 45 folders, so "deep" itself is not removed here.
    for (std::string Folder = Deep; Folder.find('/') != std::string::npos; Folder.erase(Folder.rfind('/')))
        fs::remove(At(Folder), Ignored);
}

TEST_F(Vorn_Program, Marked_Unit_Names_Excused_By_Its_Dependencies)
{
    Expect_Runs(At("src"),
                {
                    {{"marked.adb", At("lib")}, {"VORN completed successfully."}, 0},
                    // Without the dependency on the path nothing excuses the name.
                    {{"marked.adb", ""},
                     {Finding_Line("marked.adb", 5, 17, "Bad Identifier"),
                      Finding_Line("marked.adb", 5, 43, "Bad Identifier")},
                     1},
                },
                Vorn_In, Lines);
}

// A body stub's subunit is read for what it uses, found under its standard
// name beside its parent, along the path or later in the same file: of
// what is visible at the stub only the declarations and units it names are
// used. A stub whose subunit is not found takes everything visible at it
// as used, but what a body closed before it declared.
TEST_F(Vorn_Program, Subunits_Read_For_Their_Uses)
{
    // In P the subunit Bump names Counter, Log, Helper and Lost. What remains unused is Spare,
    // Quiet and the with clause for Other, and those are the three findings expected for p.adb.
    Write("subs/p.ads", "package P is\n   procedure Run;\nend P;\n");
    Write("subs/p.adb", "with Helper;\n"
                        "with Other;\n"
                        "package body P is\n"
                        "   Counter : Integer := 0;\n"
                        "   Spare : Integer := 0;\n"
                        "   Lost : exception;\n"
                        "   procedure Log is\n"
                        "   begin\n"
                        "      null;\n"
                        "   end Log;\n"
                        "   procedure Quiet is\n"
                        "   begin\n"
                        "      null;\n"
                        "   end Quiet;\n"
                        "   procedure Bump is separate;\n"
                        "   procedure Run is\n"
                        "   begin\n"
                        "      Bump;\n"
                        "   end Run;\n"
                        "end P;\n");
    // Stands beside p.adb, so it is found with an empty path. Its name is the parent's, a hyphen
    // and the subunit's.
    Write("subs/p-bump.adb", "separate (P)\n"
                             "procedure Bump is\n"
                             "begin\n"
                             "   Counter := Counter + 1;\n"
                             "   Log;\n"
                             "   Helper.Go;\n"
                             "   raise Lost;\n"
                             "end Bump;\n");
    // Along the path only.
    Write("subs/q.ads", "package Q is\n   procedure Run;\nend Q;\n");
    // The same file is checked twice. With sublib on the path the subunit shows that Ticks is used
    // and Idle is not; with an empty path the subunit is not found, both count as used and the
    // check succeeds.
    Write("subs/q.adb", "package body Q is\n"
                        "   Ticks : Integer := 0;\n"
                        "   Idle : Integer := 0;\n"
                        "   procedure Tick is separate;\n"
                        "   procedure Run is\n"
                        "   begin\n"
                        "      Tick;\n"
                        "   end Run;\n"
                        "end Q;\n");
    // In a folder of its own, so that only the path argument decides whether it is found. Moving
    // it to subs would make the second case of q.adb report Idle as well.
    Write("sublib/q-tick.adb", "separate (Q)\nprocedure Tick is\nbegin\n   Ticks := Ticks + 1;\nend Tick;\n");
    // A subunit with a stub of its own: what the inner one uses is the
    // outer one's too.
    Write("subs/r.ads", "package R is\n   procedure Run;\nend R;\n");
    // Shared is used only two stubs down: r.adb has the stub of Inner, and the body of Inner has
    // the stub of Deep, which reads Shared. Were the reading to stop at the first subunit, Shared
    // would be reported along with Idle.
    Write("subs/r.adb", "package body R is\n"
                        "   Shared : Integer := 0;\n"
                        "   Idle : Integer := 0;\n"
                        "   package Inner is\n"
                        "      procedure Deep;\n"
                        "   end Inner;\n"
                        "   package body Inner is separate;\n"
                        "   procedure Run is\n"
                        "   begin\n"
                        "      Inner.Deep;\n"
                        "   end Run;\n"
                        "end R;\n");
    Write("subs/r-inner.adb", "separate (R)\n"
                              "package body Inner is\n"
                              "   Used : Integer := 0;\n"
                              "   Unused_Here : Integer := 0;\n"
                              "   procedure Deep is separate;\n"
                              "end Inner;\n");
    // The parent in the "separate" clause is the full name R.Inner, and the file name joins all
    // three names with hyphens.
    Write("subs/r-inner-deep.adb", "separate (R.Inner)\n"
                                   "procedure Deep is\n"
                                   "begin\n"
                                   "   Used := Shared;\n"
                                   "end Deep;\n");
    // The subunit later in the same file.
    Write("subs/s.adb", "package S is\n"
                        "   procedure Run;\n"
                        "end S;\n"
                        "package body S is\n"
                        "   Kept : Integer := 0;\n"
                        "   Dropped : Integer := 0;\n"
                        "   procedure Tick is separate;\n"
                        "   procedure Run is\n"
                        "   begin\n"
                        "      Tick;\n"
                        "   end Run;\n"
                        "end S;\n"
                        "separate (S)\n"
                        "procedure Tick is\n"
                        "begin\n"
                        "   Kept := 1;\n"
                        "end Tick;\n");
    // No subunit anywhere, after a body that has closed.
    Write("subs/t.ads", "package T is\n   procedure Run;\n   procedure Tail;\nend T;\n");
    Write("subs/t.adb", "package body T is\n"
                        "   Count : Integer := 0;\n"
                        "   procedure Run is\n"
                        "      procedure Local_Only is\n"
                        "      begin\n"
                        "         null;\n"
                        "      end Local_Only;\n"
                        "   begin\n"
                        "      null;\n"
                        "   end Run;\n"
                        "   procedure Tail is separate;\n"
                        "end T;\n");
    Expect_Runs(At("subs"),
                {
                    {{"p.adb", ""},
                     {Finding_Line("p.adb", 5, 4, "Unused Declaration"), Finding_Line("p.adb", 11, 14, "Unused Unit"),
                      Finding_Line("p.adb", 2, 6, "Unused Unit")},
                     1},
                    {{"q.adb", At("sublib")}, {Finding_Line("q.adb", 3, 4, "Unused Declaration")}, 1},
                    {{"q.adb", ""}, {"VORN completed successfully."}, 0},
                    {{"r.adb", ""}, {Finding_Line("r.adb", 3, 4, "Unused Declaration")}, 1},
                    {{"r-inner.adb", ""}, {Finding_Line("r-inner.adb", 4, 4, "Unused Declaration")}, 1},
                    {{"s.adb", ""}, {Finding_Line("s.adb", 6, 4, "Unused Declaration")}, 1},
                    {{"t.adb", ""}, {Finding_Line("t.adb", 4, 17, "Unused Unit")}, 1},
                },
                Vorn_In, Lines);
}

} // namespace
