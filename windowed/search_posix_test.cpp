// Whole searches through the program's packages, the checking engine and
// unit analysis, with the stand-in of the window toolkit, over the fixture
// folder of the windowed tests (tests/windowed/make_fixture.sh).

#include "windowed/testing/program_fixture.hpp"

#include "unit_analysis/spec_search.hpp"
#include "windowed/findings_store.hpp"
#include "windowed/options.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

using namespace Windowed_Test;
namespace Stand_In = Gui_Stand_In;

class Searches : public Program {
protected:
    Scratch_Folder Scratch;
    std::string Root;

    void SetUp() override
    {
        Program::SetUp();
        Root = Scratch / "fixture";
        const std::string Command = std::string("sh '") + SCRUTOR_SOURCE_DIR + "/tests/windowed/make_fixture.sh' '" +
                                    Native(Root).string() + "'";
        ASSERT_EQ(0, std::system(Command.c_str()));
        Before_Start();
        Control::Start();
    }

    // The settings a test stores before the program starts.
    virtual void Before_Start() {}

    std::string Expected(const std::string& Name)
    {
        std::string Text = Read_File(std::string(SCRUTOR_SOURCE_DIR) + "/tests/windowed/" + Name);
        for (size_t At; (At = Text.find("@ROOT@")) != std::string::npos;) Text.replace(At, 6, Root);
        return Text;
    }
};

// The findings of the fixture, as the tree shows them.
const char* const Fixture_Tree =
    "Code Not Reachable (1)\n"
    "  @ROOT@\\main.adb [5]\n"
    "    Line 6 at position 10 [5]\n"
    "      Count := 2;\n"
    "Null Pointer (1)\n"
    "  @ROOT@\\pair.adb [6]\n"
    "    Line 8 at position 12 [6]\n"
    "      P.all := 1;\n"
    "Style Violations (3)\n"
    "  Bad Keyword (1)\n"
    "    @ROOT@\\styled.adb [9]\n"
    "      Line 4 at position 1 [9]\n"
    "        Begin\n"
    "  Line Too Long (1)\n"
    "    @ROOT@\\long.adb [4]\n"
    "      Line 4 at position 400 [4]\n";

TEST_F(Searches, A_Search_Shows_Its_Findings_And_Summary)
{
    Stand_In::Choose("Skip Read Only Files");
    Search(Root);
    EXPECT_EQ(" 11 potential bugs found in search of 13 files ( 1 Read-Only file skipped )", Stand_In::Status_Text());
    const std::vector<std::string> History = Stand_In::Status_History();
    ASSERT_LE(3u, History.size());
    EXPECT_EQ("Searching...", History[0]);
    // The first progress: broken.adb, calc.ada with nothing of its own, the calc pair.
    EXPECT_EQ("Searching... 3 files processed.", History[1]);
    std::string Top = Stand_In::Tree_Image();
    Top = Top.substr(0, Top.find("        X := X + 1;"));
    std::string Tree_Start = Fixture_Tree;
    for (size_t At; (At = Tree_Start.find("@ROOT@")) != std::string::npos;) Tree_Start.replace(At, 6, Root);
    EXPECT_EQ(Tree_Start, Top.substr(0, Tree_Start.size())) << Top;

    // Idle again: the button, the menu bar, the reports.
    EXPECT_EQ("Search", Stand_In::Button_Caption());
    EXPECT_TRUE(Stand_In::Button_Enabled());
    EXPECT_FALSE(Stand_In::Menu_Bar_Grayed());
    EXPECT_FALSE(Stand_In::Item_Grayed("Save As..."));
    // The style command made the "List Unchecked Style" item, and with it
    // the rule book came after the search.
    EXPECT_TRUE(Stand_In::Item_Checked("List Unchecked Style"));
    EXPECT_TRUE(Stand_In::Has_Item("Relaxed Styles"));
    EXPECT_TRUE(Stand_In::Has_Item("Torvane 95"));
    EXPECT_TRUE(Stand_In::Has_Control("Reference Path:"));
    EXPECT_EQ(Root, String_Value(Root::Current_User, "", "Search Root"));

    Stand_In::Answer_Save_Dialog(Scratch / "report.txt");
    Stand_In::Answer_Save_Dialog(Scratch / "report.csv");
    Stand_In::Choose("Save As...");
    Stand_In::Choose("Save As...");
    std::string Text = Read_File(Scratch / "report.txt");
    Text = Text.substr(Text.find("\r\n") + 2);
    EXPECT_EQ("Copyright Ossory, tests of the windowed program", Text.substr(0, Text.find("\r\n")));
    EXPECT_EQ(Expected("expected_report.txt"), Text.substr(Text.find("\r\n") + 2));
    EXPECT_EQ(Expected("expected_report.csv"), Read_File(Scratch / "report.csv"));
}

TEST_F(Searches, A_Pattern_Checks_The_Matching_Files_And_Their_Partners)
{
    Stand_In::Choose("Search Subfolders");
    Search(Root + "\\p*.ads");
    EXPECT_EQ(" 2 potential bugs found in search of 2 files", Stand_In::Status_Text());
    // One file checked alone: the progress waits for a second file.
    Search(Root + "\\main.adb");
    const std::vector<std::string> History = Stand_In::Status_History();
    EXPECT_EQ((std::vector<std::string>{"Searching...", " 1 potential bug found in search of 1 file"}),
              std::vector<std::string>(History.end() - 2, History.end()));
    // The body of a pair is not checked alone.
    Search(Root + "\\pair.adb");
    EXPECT_EQ(" 0 potential bugs found in search of 0 files", Stand_In::Status_Text());
    EXPECT_TRUE(Stand_In::Item_Grayed("Save As..."));
}

TEST_F(Searches, An_Unacceptable_Folder_Or_Reference_Path_Searches_Nothing)
{
    for (const std::string& Look_In : {Root + "\\Prog", std::string("Prog*.adb"), Root + "\\missing\\"}) {
        Search("  " + Look_In + " ");
        EXPECT_EQ("File or Root Directory not found", Stand_In::Status_Text()) << Look_In;
        EXPECT_EQ("", Stand_In::Tree_Image());
    }
    EXPECT_EQ("Search", Stand_In::Button_Caption());
    EXPECT_TRUE(Stand_In::Button_Enabled());
}

class Rule_Book_Searches : public Searches {
protected:
    void Before_Start() override
    {
        Put_Dword(Root::Current_User, "Options", "Default Rule Book", 1);
        Put_Dword(Root::Current_User, "Options", "Relaxed Styles", 1);
    }
};

TEST_F(Rule_Book_Searches, An_Invalid_Reference_Path_Is_Reported)
{
    Stand_In::Set_Text("Reference Path:", Root + ";;" + Root + "\\sub");
    Search(Root);
    EXPECT_EQ("Invalid directory found in reference path", Stand_In::Status_Text());
    EXPECT_EQ("", Stand_In::Tree_Image());
    Stand_In::Set_Text("Reference Path:", " " + Root + "\\sub ; " + Root + "\\* ");
    Search(Root + "\\main.adb");
    EXPECT_EQ(" 1 potential bug found in search of 1 file", Stand_In::Status_Text());
}

// With relaxed styles, unit analysis finds the specification of a body
// that is alone in its folder along the reference folders: the two are
// checked as a pair.
TEST_F(Rule_Book_Searches, A_Body_Meets_Its_Specification_In_A_Reference_Folder)
{
    Scratch.Write("lib\\far.ads", {"with Text_IO;", "package Far is", "   procedure Go;", "end Far;"});
    // Unit analysis names the file it found as this platform joins names.
    const std::string Lib = Torvane_Unit::Joined(Scratch / "lib", "far.ads");
    Scratch.Write("app\\far.adb", {"package body Far is", "   procedure Go is", "   begin", "      null;", "   end Go;",
                                   "end Far;"});
    Stand_In::Set_Text("Reference Path:", Scratch / "lib");
    Search(Scratch / "app");
    EXPECT_EQ(" 1 potential bug found in search of 1 file", Stand_In::Status_Text());
    const std::string Tree = Stand_In::Tree_Image();
    EXPECT_NE(std::string::npos, Tree.find("Unused Unit (1)\n  " + Lib + " [1]\n    Line 1 at position 6 [1]\n")) << Tree;
    // Without relaxed styles the body is checked alone.
    Stand_In::Choose("Relaxed Styles");
    Search(Scratch / "app");
    EXPECT_EQ(" 0 potential bugs found in search of 1 file", Stand_In::Status_Text());
}

// With relaxed styles a file that needs no specification is checked with
// the names its with'ed units excuse, as the console checks it alone; only
// a library package body without its specification is checked without
// them. Each file is marked and uses a name that a unit of the reference
// folder declares irregularly cased.
TEST_F(Rule_Book_Searches, A_File_That_Needs_No_Specification_Gets_Its_Excused_Names)
{
    Scratch.Write("names\\parent-child.ads", {"package Parent.Child is", "   Max_count : Integer := 0;", "end Parent.Child;"});
    const std::vector<std::string> Head = {"--> STYLE : TORVANE", "with Parent.Child;"};
    const auto Source = [&](std::vector<std::string> Lines) {
        Lines.insert(Lines.begin(), Head.begin(), Head.end());
        return Lines;
    };
    const std::vector<std::string> Use = {"   V_COUNT : INTEGER := Parent.Child.Max_count;"};
    const struct {
        const char* File;
        std::vector<std::string> Lines;
        bool Excused;
    } Cases[] = {
        // A main program that holds a function and a package body.
        {"main.adb",
         Source({"procedure Main is", "   package Inner is", "      procedure Run;", "   end Inner;",
                 "   package body Inner is", "      procedure Run is", "      begin", "         null;", "      end Run;",
                 "   end Inner;", "   function Twice (X : INTEGER) return INTEGER is", "   begin", "      return 2 * X;",
                 "   end Twice;", "begin", "   Inner.Run;", "   if Twice (Parent.Child.Max_count) = 0 then",
                 "      null;", "   end if;", "end Main;"}),
         true},
        // A child's specification that declares nothing, before its body.
        {"a-b.adb",
         Source({"package A.B is", "   pragma Elaborate_Body;", "end A.B;", "package body A.B is", Use[0], "end A.B;"}),
         true},
        // Library package bodies without their specifications.
        {"b.adb",
         Source({"package A is", "   procedure B;", "end A;", "package body B is", Use[0], "end B;"}), false},
        {"lonely.adb", Source({"package body Lonely is", Use[0], "end Lonely;"}), false},
    };
    Stand_In::Set_Text("Reference Path:", Scratch / "names");
    for (const auto& C : Cases) {
        const std::string Folder = std::string("relaxed_") + C.File;
        Scratch.Write(Folder + "\\" + C.File, C.Lines);
        Search(Scratch / Folder);
        const std::string Tree = Stand_In::Tree_Image();
        EXPECT_EQ(C.Excused, Tree.find("Bad Identifier") == std::string::npos) << C.File << "\n" << Tree;
    }
}

// An internal error of the preparation pass belongs to the prepared file.
TEST_F(Searches, A_Preparation_Failure_Is_Filed_Under_The_Prepared_File)
{
    const std::string Wide = Scratch.Write(
        "prep\\wide.ads", {"package Wide is", "   X : constant String := \"" + std::string(420, 'w') + "\";", "end Wide;"});
    Stand_In::Choose("Preparation Phase");
    Search(Scratch / "prep");
    const std::string Tree = Stand_In::Tree_Image();
    EXPECT_EQ(0u, Tree.find("Internal Error (1)\n  " + Wide + " [1]\n    At line 2 [1]\n")) << Tree;
    EXPECT_EQ(" 2 potential bugs found in search of 1 file", Stand_In::Status_Text());
}

// A specification of 4 GB, mostly unwritten (NULs without a line end),
// is prepared, analysed and checked without holding it: the check ends at
// its long line, and the search holds no more memory than before.
TEST_F(Searches, A_Sparse_Specification_Of_Gigabytes_Is_Read_In_Bounded_Memory)
{
    const std::string Spec = Scratch.Write("big\\s.ads", {"package S is", "   procedure P;", "end S;"});
    Scratch.Write("big\\s.adb",
                  {"package body S is", "   procedure P is", "   begin", "      null;", "   end P;", "end S;"});
    const int Fd = ::open(Native(Spec).c_str(), O_WRONLY);
    const bool Made = Fd >= 0 && ::ftruncate(Fd, off_t{4} << 30) == 0;
    if (Fd >= 0) ::close(Fd);
    if (!Made) GTEST_SKIP() << "the file system makes no file of 4 GB";
    const auto Peak_Kb = [] {
        struct rusage Usage {};
        ::getrusage(RUSAGE_SELF, &Usage);
        return Usage.ru_maxrss;
    };
    const long Before = Peak_Kb();
    Stand_In::Choose("Preparation Phase");
    Stand_In::Choose("Relaxed Styles");
    Search(Scratch / "big");
    const std::string Tree = Stand_In::Tree_Image();
    EXPECT_NE(std::string::npos,
              Tree.find("Line Too Long (1)\n    " + Spec + " [1]\n      Line 4 at position 400 [1]\n"))
        << Tree;
    EXPECT_LT(Peak_Kb() - Before, 64 * 1024);
}

// Stop ends the search between two files; the job then restores the
// window.
TEST_F(Searches, Stop_Ends_The_Search_Between_Files)
{
    bool Stopped = false;
    Stand_In::On_Status_Text([&](const std::string& Text) {
        if (Text != "Searching... 3 files processed." || Stopped) return;
        Stopped = true;
        EXPECT_EQ("Stop", Stand_In::Button_Caption());
        EXPECT_TRUE(Stand_In::Menu_Bar_Grayed());
        Stand_In::Click_Button();
        EXPECT_FALSE(Stand_In::Button_Enabled());
        Stand_In::Click_Button(); // a disabled button takes no click
    });
    Search(Root);
    EXPECT_TRUE(Stopped);
    EXPECT_EQ("Search aborted by user", Stand_In::Status_Text());
    EXPECT_EQ("Searching... 3 files processed.", Stand_In::Status_History().end()[-2]);
    EXPECT_EQ(2, Error::Total_Count()); // broken.adb and calc.ada
    EXPECT_EQ("Search", Stand_In::Button_Caption());
    EXPECT_TRUE(Stand_In::Button_Enabled());
    EXPECT_FALSE(Stand_In::Menu_Bar_Grayed());
}

// Links that lead back into the searched tree, to itself or to a folder
// above, are passed over; a link to a folder outside it is followed once.
TEST_F(Searches, Every_Folder_Is_Entered_Once_Whatever_Links_Lead_To_It)
{
    namespace fs = std::filesystem;
    auto Unit = [](const std::string& Name) {
        return std::vector<std::string>{"procedure " + Name + " is", "   Spare : Integer;", "begin", "   null;",
                                        "end " + Name + ";"};
    };
    Scratch.Write("loop\\twice.adb", Unit("Twice"));
    Scratch.Write("loop\\sub\\inner.adb", Unit("Inner"));
    Scratch.Write("outside\\extra.adb", Unit("Extra"));
    const fs::path Loop = Scratch.Native_Path("loop");
    fs::create_directory_symlink(".", Loop / "a");
    fs::create_directory_symlink(".", Loop / "b");
    fs::create_directory_symlink("..", Loop / "sub" / "up");
    fs::create_directory_symlink("../outside", Loop / "out");
    fs::create_directory_symlink("../../outside", Loop / "sub" / "out");
    Search(Scratch / "loop");
    EXPECT_EQ(" 3 potential bugs found in search of 3 files", Stand_In::Status_Text());
    const std::string Tree = Stand_In::Tree_Image();
    for (const char* File : {"twice.adb", "inner.adb", "extra.adb"}) {
        size_t Count = 0;
        for (size_t At = Tree.find(File); At != std::string::npos; At = Tree.find(File, At + 1)) ++Count;
        EXPECT_EQ(1u, Count) << File << " in\n" << Tree;
    }
}

// A folder of many small bodies with one finding each.
class Many_Findings : public Searches {
protected:
    static constexpr int Files = 1500;
    std::string Many;

    void Before_Start() override
    {
        for (int I = 1; I <= Files; ++I) {
            const std::string Unit = "M" + std::to_string(I);
            const std::string Name = "many\\f" + std::to_string(I % 10) + "\\" + Unit + ".adb";
            Scratch.Write(Name, {"procedure " + Unit + " is", "   Spare : Integer;", "begin", "   null;", "end " + Unit + ";"});
        }
        Many = Scratch / "many";
        Put_Dword(Root::Current_User, "Options", "Search Subfolders", 1);
    }

    // The lines of Text that begin with Prefix, in their order.
    static std::vector<std::string> Lines_Starting(const std::string& Text, const std::string& Prefix)
    {
        std::vector<std::string> Found;
        std::istringstream Lines(Text);
        for (std::string Line; std::getline(Lines, Line);)
            if (Line.rfind(Prefix, 0) == 0) Found.push_back(Line);
        return Found;
    }

    // The file items of the tree: "  D:\many\f1\M1.adb [1]".
    static std::vector<std::string> File_Items(const std::string& Tree)
    {
        std::vector<std::string> Files;
        for (const std::string& Line : Lines_Starting(Tree, "  "))
            if (Line[2] != ' ') Files.push_back(Line.substr(2, Line.find(" [") - 2));
        return Files;
    }
};

// With each progress the tree holds the findings of every file counted so
// far; it changes only then and once at the end, a batch each time.
TEST_F(Many_Findings, The_Tree_Follows_The_Progress_In_Batches)
{
    int Progress = 0;
    int Calls_Before = -1;
    Stand_In::On_Status_Text([&](const std::string& Text) {
        if (Text == "Searching...") Calls_Before = Stand_In::Tree_Calls();
        if (Text.rfind("Searching... ", 0) != 0) return;
        ++Progress;
        const int Counted = std::atoi(Text.c_str() + 13);
        const std::string Tree = Stand_In::Tree_Image();
        EXPECT_EQ(0u, Tree.find("Unused Declaration (" + std::to_string(Counted) + ")\n")) << Text;
        EXPECT_EQ(static_cast<size_t>(Counted), File_Items(Tree).size()) << Text;
        EXPECT_EQ(Progress, Stand_In::Tree_Calls() - Calls_Before) << Text;
    });
    Search(Many);
    EXPECT_EQ(" 1500 potential bugs found in search of 1500 files", Stand_In::Status_Text());
    const std::string Tree = Stand_In::Tree_Image();
    EXPECT_EQ(0u, Tree.find("Unused Declaration (1500)\n"));
    EXPECT_EQ(static_cast<size_t>(Files), File_Items(Tree).size());
    EXPECT_EQ(static_cast<size_t>(Files), Lines_Starting(Tree, "    Line 2 at position 4 [").size());
    EXPECT_LE(1, Progress);
    EXPECT_GE(Progress + 1, Stand_In::Tree_Calls() - Calls_Before);
}

// After a Stop the tree holds exactly the findings of the files checked,
// those the report lists.
TEST_F(Many_Findings, A_Stopped_Search_Shows_The_Findings_Of_The_Files_Checked)
{
    int Counted = 0;
    Stand_In::On_Status_Text([&](const std::string& Text) {
        if (Counted > 0 || Text.rfind("Searching... ", 0) != 0) return;
        Counted = std::atoi(Text.c_str() + 13);
        Stand_In::Click_Button(); // Stop: no further file
    });
    Search(Many);
    EXPECT_EQ("Search aborted by user", Stand_In::Status_Text());
    ASSERT_LT(1, Counted);
    ASSERT_GT(Files, Counted);
    EXPECT_EQ(Counted, Error::Total_Count());
    const std::string Tree = Stand_In::Tree_Image();
    EXPECT_EQ(0u, Tree.find("Unused Declaration (" + std::to_string(Counted) + ")\n")) << Tree;
    std::vector<std::string> In_Tree = File_Items(Tree);
    EXPECT_EQ(static_cast<size_t>(Counted), In_Tree.size());

    Stand_In::Answer_Save_Dialog(Scratch / "stopped.csv");
    Stand_In::Choose("Save As...");
    std::vector<std::string> In_Report;
    for (const std::string& Row : Lines_Starting(Read_File(Scratch / "stopped.csv"), "M")) {
        const size_t Name_End = Row.find(',');
        const size_t Path_End = Row.find(',', Name_End + 1);
        In_Report.push_back(Row.substr(Name_End + 1, Path_End - Name_End - 1) + "\\" + Row.substr(0, Name_End));
    }
    std::sort(In_Tree.begin(), In_Tree.end());
    std::sort(In_Report.begin(), In_Report.end());
    EXPECT_EQ(In_Report, In_Tree);
}

// A Stop that arrives as the search ends neither starts a new search nor
// leaves the button disabled.
TEST_F(Searches, A_Stop_Meeting_The_End_Of_A_Search_Leaves_The_Window_Ready)
{
    Stand_In::On_Status_Text([&](const std::string& Text) {
        if (Text.find(" potential bug") != std::string::npos) Stand_In::Click_Button();
    });
    Search(Root);
    Stand_In::On_Status_Text(nullptr);
    const std::vector<std::string> History = Stand_In::Status_History();
    EXPECT_EQ(1, std::count(History.begin(), History.end(), "Searching..."));
    EXPECT_EQ(" 12 potential bugs found in search of 14 files", History.back());
    EXPECT_EQ("Search", Stand_In::Button_Caption());
    EXPECT_TRUE(Stand_In::Button_Enabled());
    EXPECT_EQ(12, Error::Total_Count());
    Search(Root);
    const std::vector<std::string> After = Stand_In::Status_History();
    EXPECT_EQ(2, std::count(After.begin(), After.end(), "Searching..."));
}

// Closing the window during a search: the search ends without further
// work, the metrics are stored and the job ends.
TEST_F(Searches, Closing_The_Window_Ends_A_Search)
{
    std::thread Closing;
    std::promise<void> Closed;
    Stand_In::Set_Geometry(10, 20, 640, 480, false, false);
    Stand_In::On_Status_Text([&](const std::string& Text) {
        if (Text != "Searching... 3 files processed." || Closing.joinable()) return;
        Closing = std::thread(Stand_In::Close); // on the toolkit's termination task
        while (Control::Running()) std::this_thread::yield();
        Closed.set_value();
    });
    Gui_Stand_In::Set_Text("Look in:", Root);
    Gui_Stand_In::Click_Button();
    // The limit only keeps a broken run from hanging.
    ASSERT_EQ(std::future_status::ready, Closed.get_future().wait_for(std::chrono::minutes(2)));
    Closing.join(); // returns once the job has ended
    EXPECT_EQ("Search aborted by user", Stand_In::Status_Text());
    EXPECT_EQ("Search", Stand_In::Button_Caption());
    EXPECT_EQ(640, Dword_Value(Root::Current_User, "Metrics", "Width"));
    EXPECT_EQ(20, Dword_Value(Root::Current_User, "Metrics", "Y-Position"));
    Control::Job().Start(); // the job has ended: no further search
    EXPECT_EQ("Search aborted by user", Stand_In::Status_Text());
}

// An exception inside a search ends it with a message; the window stays
// usable for the next search.
TEST_F(Searches, An_Exception_Ends_The_Search_And_The_Window_Stays_Usable)
{
    Stand_In::On_Status_Text([&](const std::string& Text) {
        if (Text == "Searching... 3 files processed.") throw std::runtime_error("broken window");
    });
    Search(Root);
    EXPECT_EQ("Search aborted by an internal error", Stand_In::Status_Text());
    EXPECT_EQ("Search", Stand_In::Button_Caption());
    EXPECT_TRUE(Stand_In::Button_Enabled());
    EXPECT_FALSE(Stand_In::Menu_Bar_Grayed());
    Stand_In::On_Status_Text(nullptr);
    Search(Root);
    EXPECT_EQ(" 12 potential bugs found in search of 14 files", Stand_In::Status_Text());
}

} // namespace

// Each file of a search starts as a console run starts: nothing of the file
// checked before it reaches it, whichever of two files comes first. The
// marked one has its last problem at a name (the casing of TRUE), which
// once placed a later No Variable In Specification at the name recorded
// last instead of at its declaration's type.
class Two_Files : public Program {
protected:
    Scratch_Folder Scratch;

    void SetUp() override
    {
        Program::SetUp();
        Control::Start();
    }

    // The rows of the comma-separated report of a search of Folder, each
    // file's in their order without its name and folder.
    std::map<std::string, std::string> Report_Rows(const std::string& Folder)
    {
        Search(Scratch / Folder);
        const std::string Report = Scratch / (Folder + ".csv");
        Stand_In::Answer_Save_Dialog(Report);
        Stand_In::Choose("Save As...");
        std::map<std::string, std::string> Rows;
        std::istringstream Lines(Read_File(Report));
        std::string Line;
        std::getline(Lines, Line);
        const std::string Place = "," + (Scratch / Folder) + ",";
        while (std::getline(Lines, Line)) {
            const size_t At = Line.find(Place);
            if (At == std::string::npos) {
                ADD_FAILURE() << Line;
                continue;
            }
            Rows[Line.substr(0, At)] += Line.substr(At + Place.size()) + "\n";
        }
        return Rows;
    }
};

TEST_F(Two_Files, Each_File_Of_A_Search_Gives_The_Findings_Of_Its_Console_Run)
{
    const auto Marked = [](const std::string& Unit) {
        return std::vector<std::string>{"-->Style: Torvane", "package " + Unit + " is",
                                        "   C_FLAG : constant BOOLEAN := True;", "end " + Unit + ";"};
    };
    const auto Variable = [](const std::string& Unit) {
        return std::vector<std::string>{"package " + Unit + " is", "   Count : Integer;", "end " + Unit + ";"};
    };
    // The marked file first, then the other way round, and each alone.
    Scratch.Write("first\\alpha.ads", Marked("Alpha"));
    Scratch.Write("first\\beta.ads", Variable("Beta"));
    Scratch.Write("second\\alpha.ads", Variable("Alpha"));
    Scratch.Write("second\\beta.ads", Marked("Beta"));
    Scratch.Write("marked\\beta.ads", Marked("Beta"));
    Scratch.Write("variable\\beta.ads", Variable("Beta"));
    Stand_In::Choose("No Variable In Specification");

    // Alone, each gives what the console gives: "beta.ads/3/33" Not
    // Uppercase and "beta.ads/2/12" No Variable In Specification.
    const std::string Marked_Rows = Report_Rows("marked")["beta.ads"];
    const std::string Variable_Rows = Report_Rows("variable")["beta.ads"];
    EXPECT_EQ("Style: Not Uppercase, 3, 33\r\n", Marked_Rows);
    EXPECT_EQ(0u, Variable_Rows.find("Style: No Variable In Specification, 2, 12\r\n")) << Variable_Rows;

    auto First = Report_Rows("first");
    EXPECT_EQ(Marked_Rows, First["alpha.ads"]);
    EXPECT_EQ(Variable_Rows, First["beta.ads"]);
    auto Second = Report_Rows("second");
    EXPECT_EQ(Variable_Rows, Second["alpha.ads"]);
    EXPECT_EQ(Marked_Rows, Second["beta.ads"]);
}

namespace {

// Searches of a small folder of a test's own: what the tree and both
// reports say of each finding.
class Report_Places : public Program {
protected:
    Scratch_Folder Scratch;

    void SetUp() override
    {
        Program::SetUp();
        Control::Start();
    }

    // The plain-text report of the last search without its two head
    // lines, and the comma-separated one.
    std::string Text_Report()
    {
        const std::string Name = Scratch / "report.txt";
        Stand_In::Answer_Save_Dialog(Name);
        Stand_In::Choose("Save As...");
        const std::string Text = Read_File(Name);
        const size_t Second_Line = Text.find("\r\n") + 2;
        return Text.substr(Text.find("\r\n", Second_Line) + 2);
    }
    std::string Csv_Report()
    {
        const std::string Name = Scratch / "report.csv";
        Stand_In::Answer_Save_Dialog(Name);
        Stand_In::Choose("Save As...");
        return Read_File(Name);
    }
};

// An unused mark stands under the file that holds it, in a pair too: the
// body's while the body's findings are listed, the specification's after.
TEST_F(Report_Places, An_Unused_Mark_Stands_Under_Its_Own_File)
{
    Scratch.Write("pair\\p.ads", {"package P is", "   procedure Run; --> NP: nor here", "end P;"});
    Scratch.Write("pair\\p.adb", {"package body P is", "   procedure Run is", "   begin", "      null; --> NP: nothing here",
                                  "   end Run;", "end P;"});
    const std::string Folder = Scratch / "pair";
    Stand_In::Choose("Superfluous Code Mark");
    Search(Folder);
    EXPECT_EQ(" 2 potential bugs found in search of 2 files", Stand_In::Status_Text());
    EXPECT_EQ("Style Violations (2)\n"
              "  Superfluous Code Mark (2)\n"
              "    " + Folder + "\\p.adb [1]\n"
              "      At line 4 [1]\n"
              "    " + Folder + "\\p.ads [2]\n"
              "      At line 2 [2]\n",
              Stand_In::Tree_Image());
    EXPECT_EQ("\r\n\r\nStyle violations\r\n\r\nSuperfluous Code Mark\r\n\r\n"
              "    " + Folder + "\\p.adb\r\n"
              "        At line 4\r\n"
              "    " + Folder + "\\p.ads\r\n"
              "        At line 2\r\n",
              Text_Report());
    EXPECT_EQ("Filename,Path,Reason,Line,Column\r\n"
              "p.adb," + Folder + ",Style: Superfluous Code Mark, 4\r\n"
              "p.ads," + Folder + ",Style: Superfluous Code Mark, 2\r\n",
              Csv_Report());
}

// Marks of one kind on one line of both files of a pair: each file's
// finding there takes its own file's mark, and none is left unused.
TEST_F(Report_Places, Marks_On_One_Line_Of_Both_Files_Silence_Each_Files_Own_Finding)
{
    Scratch.Write("both\\p.ads", {"with Text_IO; --> UU: for the clients", "package P is", "   procedure Run;",
                                  "   Lost : exception; --> ENR: raised by the clients", "end P;"});
    Scratch.Write("both\\p.adb", {"with Calendar; --> UU: kept", "package body P is", "   procedure Run is",
                                  "      Local_Error : exception; --> ENR: kept", "   begin", "      null;", "   end Run;",
                                  "end P;"});
    Stand_In::Choose("Superfluous Code Mark");
    Search(Scratch / "both");
    EXPECT_EQ(" 0 potential bugs found in search of 2 files", Stand_In::Status_Text());
    EXPECT_EQ("", Stand_In::Tree_Image());
}

// A finding made at the end of a long record shows the line of its type,
// not the record's last component.
TEST_F(Report_Places, A_Finding_Made_Far_From_Its_Line_Shows_That_Line)
{
    std::vector<std::string> Lines = {"-->Style: Torvane", "package Chunks is", "   type Chunk_List is record"};
    for (int I = 1; I <= 11; ++I) Lines.push_back("      Part_" + std::to_string(I) + " : INTEGER;");
    Lines.insert(Lines.end(), {"   end record;", "end Chunks;"});
    const std::string Spec = Scratch.Write("far\\chunks.ads", Lines);
    Search(Scratch / "far");
    EXPECT_EQ(" 1 potential bug found in search of 1 file", Stand_In::Status_Text());
    EXPECT_EQ("Style Violations (1)\n"
              "  Bad Prefix (1)\n"
              "    " + Spec + " [1]\n"
              "      Line 3 at position 9 [1]\n"
              "        type Chunk_List is record\n",
              Stand_In::Tree_Image());
    EXPECT_EQ("\r\n\r\nStyle violations\r\n\r\nBad Prefix\r\n\r\n"
              "    " + Spec + "\r\n"
              "        At line 3 at position 9\r\n"
              "            type Chunk_List is record\r\n",
              Text_Report());
}

// A body beside a specification that is no regular file (a FIFO) is
// checked once, alone, as the console checks it; the FIFO is passed over.
// Alone, such a specification is still a file that cannot be read.
TEST_F(Report_Places, A_Body_Beside_A_Fifo_Specification_Is_Checked_Once_Alone)
{
    const std::string Body =
        Scratch.Write("odd\\q.adb", {"procedure Q is", "   Spare : Integer;", "begin", "   null;", "end Q;"});
    ASSERT_EQ(0, ::mkfifo(Scratch.Native_Path("odd/q.ads").c_str(), 0600));
    ASSERT_EQ(0, ::mkfifo(Scratch.Native_Path("odd/r.ads").c_str(), 0600));
    const std::string Lone = Scratch / "odd\\r.ads";
    Search(Scratch / "odd");
    EXPECT_EQ(" 2 potential bugs found in search of 2 files", Stand_In::Status_Text());
    EXPECT_EQ("Internal Error (1)\n"
              "  " + Lone + " [2]\n"
              "    At line 0 [2]\n"
              "Unused Declaration (1)\n"
              "  " + Body + " [1]\n"
              "    Line 2 at position 4 [1]\n"
              "      Spare : Integer;\n",
              Stand_In::Tree_Image());
}

// A pair whose specification is there but cannot be opened (no read
// permission) gives the specification's error alone: nothing of its body
// judged against it, and nothing of the file checked before under its name.
TEST_F(Report_Places, A_Pair_Whose_Specification_Cannot_Be_Opened_Gives_Its_Error_Alone)
{
    Scratch.Write("unread\\a.adb", {"with Interfaces;", "procedure A is", "   Spare : Integer;", "begin", "   null;",
                                    "end A;"});
    Scratch.Write("unread\\p.adb",
                  {"package body P is", "   procedure Run is", "   begin", "      null;", "   end Run;", "end P;"});
    const std::string Spec = Scratch.Write("unread\\p.ads", {"package P is", "   procedure Run;", "end P;"});
    const std::string Path = Scratch.Native_Path("unread/p.ads");
    if (!Test_Support::Make_Unopenable(Path)) GTEST_SKIP() << "no file here that cannot be opened";
    Search(Scratch / "unread");
    EXPECT_EQ(" 2 potential bugs found in search of 3 files", Stand_In::Status_Text());
    EXPECT_EQ("Internal Error (1)\n"
              "  " + Spec + " [2]\n"
              "    At line 0 [2]\n"
              "Unused Declaration (1)\n"
              "  " + Scratch / "unread\\a.adb" + " [1]\n"
              "    Line 3 at position 4 [1]\n"
              "      Spare : Integer;\n",
              Stand_In::Tree_Image());
}

// The subunits of a body's stubs are read as by the console: beside their
// parent or later in the same file; a stub whose subunit is missing takes
// everything visible at it as used. Relaxed styles, which analyse each
// file, read them the same way.
const std::vector<std::pair<std::string, std::vector<std::string>>> Subunit_Sources = {
    {"p.ads", {"package P is", "   procedure Run;", "end P;"}},
    {"p.adb", {"package body P is", "   Counter : Integer := 0;", "   Spare : Integer := 0;", "   procedure Bump is separate;",
               "   procedure Run is", "   begin", "      Bump;", "   end Run;", "end P;"}},
    {"p-bump.adb", {"separate (P)", "procedure Bump is", "begin", "   Counter := Counter + 1;", "end Bump;"}},
    {"s.adb", {"procedure S is", "   Kept : Integer := 0;", "   Dropped : Integer := 0;", "   procedure Tick is separate;",
               "begin", "   Tick;", "end S;", "separate (S)", "procedure Tick is", "begin", "   Kept := 1;", "end Tick;"}},
    {"t.adb", {"procedure T is", "   Hidden : Integer := 0;", "   procedure Gone is separate;", "begin", "   Gone;",
               "end T;"}},
};
const char* const Subunit_Report = "p.adb,@,Unused Declaration, 3, 4\r\n"
                                   "s.adb,@,Unused Declaration, 3, 4\r\n";

std::string Subunit_Rows(const std::string& Report, const std::string& Folder)
{
    std::string Rows = Report.substr(Report.find("\r\n") + 2);
    for (size_t At; (At = Rows.find(Folder)) != std::string::npos;) Rows.replace(At, Folder.size(), "@");
    return Rows;
}

TEST_F(Report_Places, A_Stubs_Subunit_Is_Read_For_Its_Uses)
{
    for (const auto& [Name, Lines] : Subunit_Sources) Scratch.Write("subs\\" + Name, Lines);
    Search(Scratch / "subs");
    EXPECT_EQ(Subunit_Report, Subunit_Rows(Csv_Report(), Scratch / "subs"));
}

TEST_F(Rule_Book_Searches, A_Stubs_Subunit_Is_Read_For_Its_Uses)
{
    for (const auto& [Name, Lines] : Subunit_Sources) Scratch.Write("subs\\" + Name, Lines);
    Search(Scratch / "subs");
    const std::string Report = Scratch / "subs.csv";
    Stand_In::Answer_Save_Dialog(Report);
    Stand_In::Choose("Save As...");
    EXPECT_EQ(Subunit_Report, Subunit_Rows(Read_File(Report), Scratch / "subs"));
}

} // namespace
