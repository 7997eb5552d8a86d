#include "engine/check_driver.hpp"

#include "engine/testing/test_fixtures.hpp"

#include <stdexcept>
#include <string>

namespace {

using Engine_Testing::Engine_Test;

class Check_Driver : public Engine_Test {
protected:
    std::string File(const std::string& Name, const std::string& Content = "") { return Write(Name, Content); }

    std::string Check_File(const std::string& Path, bool Style_Checks = true, bool Report_Marks = false,
                           int Limit = 0)
    {
        Scrutor::Start(Limit, Sink);
        Scrutor::Check_File(Path, Text::List(), Switches(Style_Checks, Report_Marks));
        return Take();
    }

    std::string Check_Pair(const std::string& Spec, const std::string& Impl, bool Style_Checks = true,
                           bool Report_Marks = false, int Limit = 0)
    {
        Scrutor::Start(Limit, Sink);
        Scrutor::Check_Pair(Spec, Impl, Text::List(), Text::List(), Switches(Style_Checks, Report_Marks));
        return Take();
    }

    static Scrutor::Check_Switches Switches(bool Style_Checks, bool Report_Marks)
    {
        Scrutor::Check_Switches S;
        S.Style_Checks = Style_Checks;
        S.Report_Marks = Report_Marks;
        return S;
    }

    std::string Take()
    {
        std::string t = Sink.Trace;
        Sink.Trace.clear();
        return t;
    }
};

TEST_F(Check_Driver, A_File_Without_Style_Command_Gets_No_Style_Checks_At_Line_0)
{
    EXPECT_EQ(Check_File(File("a.adb", "-- nothing but a comment\n")),
              "file a.adb\n"
              "file a.adb\nstyle NO_STYLE_CHECKS 0:-\n");
    EXPECT_EQ(Check_File(File("e.adb")), "file e.adb\nfile e.adb\nstyle NO_STYLE_CHECKS 0:-\n");
}

TEST_F(Check_Driver, A_Style_Command_Is_Noted_After_Its_File)
{
    EXPECT_EQ(Check_File(File("a.adb", "\n-->Style: Torvane\n")), "file a.adb\nnote\n");
    // An indented command takes effect too (for its line).
    EXPECT_EQ(Check_File(File("b.adb", "  -->Style: Ossory\n")), "file b.adb\nnote\n");
    // Without style checks style commands are ignored.
    EXPECT_EQ(Check_File(File("c.adb", "-->Style: Torvane\n"), false),
              "file c.adb\nfile c.adb\nstyle NO_STYLE_CHECKS 0:-\n");
}

TEST_F(Check_Driver, Order_Of_Sink_Calls_For_A_Pair)
{
    EXPECT_EQ(Check_Pair(File("p.ads", "-- spec\n"), File("p.adb", "-->Style: Torvane_95\n")),
              "file p.ads\n"
              "file p.ads\nstyle NO_STYLE_CHECKS 0:-\n" // before anything of the body
              "file p.adb\nnote\n"
              "file p.ads\n"); // the closing reports belong to the specification
}

TEST_F(Check_Driver, A_Long_Line_In_The_Specification_Ends_The_Whole_Pair)
{
    const std::string long_line(401, 'x');
    EXPECT_EQ(Check_Pair(File("p.ads", "--\n" + long_line + "\n"), File("p.adb", "-- body\n")),
              "file p.ads\nstyle LINE_TOO_LONG 2:400 |" + long_line + "|\n");
}

TEST_F(Check_Driver, Without_Style_Checks_Long_Code_Is_An_Internal_Error_At_Its_Line)
{
    const std::string code(401, 'x');
    EXPECT_EQ(Check_Pair(File("p.ads", "--\n--\n" + code + "\n"), File("p.adb", "--\n"), false),
              "file p.ads\ndefect INTERNAL_ERROR 3:-\n"
              "file p.adb\n"
              "file p.adb\nstyle NO_STYLE_CHECKS 0:-\n"
              "file p.ads\n");
}

TEST_F(Check_Driver, A_File_That_Cannot_Be_Opened_Gets_Its_Error_Under_Its_Own_Name)
{
    EXPECT_EQ(Check_Pair((Folder / "missing.ads").string(), File("p.adb", "--\n")),
              "file missing.ads\ndefect INTERNAL_ERROR 0:-\n"
              "file p.adb\n"
              "file p.adb\nstyle NO_STYLE_CHECKS 0:-\n"
              "file missing.ads\n");
    EXPECT_EQ(Check_File(Folder.string()), "file " + Folder.filename().string() + "\ndefect INTERNAL_ERROR 0:-\n");
}

// A pair whose specification cannot be opened, checked after another file:
// besides the specification's error, the body gets only what it gives of
// its own (its unused with'ed unit), nothing judged against the
// specification (its own unit, its subprogram) and nothing of the file
// before (its with'ed unit under the specification's name, or its with
// clause's package name in the body's parse).
TEST_F(Check_Driver, A_Pair_Whose_Specification_Cannot_Be_Opened_Judges_The_Body_Alone)
{
    const std::string before = File("a.adb", "with Interfaces;\nwith Text_IO;\nprocedure A is\nbegin\n   null;\nend A;\n");
    const std::string body = File("p.adb", "with Calendar;\npackage body P is\n   procedure Run is\n   begin\n"
                                           "      TEXT_IO.Put_Line (\"x\");\n   end Run;\nend P;\n");
    Scrutor::Check_Switches switches = Switches(true, false);
    switches.Options.Check_Package_Names = true;
    Scrutor::Start(0, Sink);
    Scrutor::Check_File(before, Text::List(), switches);
    Scrutor::Check_Pair((Folder / "missing.ads").string(), body, Text::List(), Text::List(), switches);
    EXPECT_EQ(Take(), "file a.adb\nfile a.adb\nstyle NO_STYLE_CHECKS 0:-\n"
                      "file missing.ads\ndefect INTERNAL_ERROR 0:-\n"
                      "file p.adb\nfile p.adb\nstyle NO_STYLE_CHECKS 0:-\n"
                      "defect UNUSED_UNIT 1:6 |with Calendar;|\n"
                      "file missing.ads\n");
}

TEST_F(Check_Driver, An_Exception_Inside_The_Parse_Is_One_Internal_Error_At_The_Line_Being_Read)
{
    // A sink that fails on the reader's long-line finding plays a check that
    // fails while line 3 is read.
    bool failed = false;
    Sink.Before_Finding = [&](const std::string& Line) {
        if (!failed && Line.rfind("style LINE_TOO_LONG", 0) == 0) {
            failed = true;
            throw std::runtime_error("check failed");
        }
    };
    EXPECT_EQ(Check_Pair(File("p.ads", "--\n--\n" + std::string(401, 'x') + "\n"), File("p.adb", "--\n")),
              "file p.ads\ndefect INTERNAL_ERROR 3:-\n"
              "file p.adb\nfile p.adb\nstyle NO_STYLE_CHECKS 0:-\n"
              "file p.ads\n");
}

TEST_F(Check_Driver, Unused_Marks_Are_Reported_Under_The_File_They_Stand_In)
{
    const std::string spec = File("p.ads", "--\n-->NP: spec mark\n");
    const std::string body = File("p.adb", "--\n--\n  --> UD, WG: body marks\n");
    // The body's at the end of its findings, while it is the current file;
    // the specification's after the pair has made it current again.
    EXPECT_EQ(Check_Pair(spec, body, true, true),
              "file p.ads\nfile p.ads\nstyle NO_STYLE_CHECKS 0:-\n"
              "file p.adb\nfile p.adb\nstyle NO_STYLE_CHECKS 0:-\n"
              "style SUPERFLUOUS_CODE_MARK 3:-\n"
              "style SUPERFLUOUS_CODE_MARK 3:-\n"
              "file p.ads\n"
              "style SUPERFLUOUS_CODE_MARK 2:-\n");
    // Without the switch they are not reported.
    EXPECT_EQ(Check_Pair(spec, body, true, false),
              "file p.ads\nfile p.ads\nstyle NO_STYLE_CHECKS 0:-\n"
              "file p.adb\nfile p.adb\nstyle NO_STYLE_CHECKS 0:-\n"
              "file p.ads\n");
    // A single file reports its own.
    EXPECT_EQ(Check_File(body, true, true),
              "file p.adb\nfile p.adb\nstyle NO_STYLE_CHECKS 0:-\n"
              "style SUPERFLUOUS_CODE_MARK 3:-\nstyle SUPERFLUOUS_CODE_MARK 3:-\n");
}

TEST_F(Check_Driver, A_Mark_Of_The_Body_Silences_No_Closing_Finding_Of_The_Specification)
{
    // The specification's unused unit stands on line 1, as the body's mark.
    const std::string plain = File("p.ads", "with Text_IO;\npackage P is\n   procedure Run;\nend P;\n");
    const std::string marked = File("q.ads", "with Text_IO; --> UU: kept for later\npackage P is\n   procedure Run;\nend P;\n");
    const std::string body = File("p.adb", "package body P is --> UU: not here\n"
                                           "   procedure Run is\n   begin\n      null;\n   end Run;\nend P;\n");
    const std::string body_head = "file p.adb\nfile p.adb\nstyle NO_STYLE_CHECKS 0:-\n";
    const struct {
        std::string Spec;
        bool Report_Marks;
        std::string Expected;
    } cases[] = {
        {plain, true,
         "file p.ads\nfile p.ads\nstyle NO_STYLE_CHECKS 0:-\n" + body_head +
             "style SUPERFLUOUS_CODE_MARK 1:-\n"
             "file p.ads\ndefect UNUSED_UNIT 1:6 |with Text_IO;|\n"},
        {plain, false,
         "file p.ads\nfile p.ads\nstyle NO_STYLE_CHECKS 0:-\n" + body_head +
             "file p.ads\ndefect UNUSED_UNIT 1:6 |with Text_IO;|\n"},
        // The specification's own mark silences it.
        {marked, true,
         "file q.ads\nfile q.ads\nstyle NO_STYLE_CHECKS 0:-\n" + body_head +
             "style SUPERFLUOUS_CODE_MARK 1:-\n"
             "file q.ads\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(Check_Pair(c.Spec, body, true, c.Report_Marks), c.Expected) << c.Spec;
}

// A finding takes a mark of its own file first: with marks of its kind on
// the same line of both files, each file's finding is silenced by its own
// file's mark, whether the body's is made while the body is read or at the
// end of the pair, and the specification's at the end. Only a finding of the
// body that finds no mark there takes the specification's.
TEST_F(Check_Driver, A_Finding_Takes_A_Mark_Of_Its_Own_File_First)
{
    const std::string spec_head = "file p.ads\nfile p.ads\nstyle NO_STYLE_CHECKS 0:-\n";
    const std::string body_head = "file p.adb\nfile p.adb\nstyle NO_STYLE_CHECKS 0:-\n";
    const std::string run_body = "   procedure Run is\n   begin\n      null;\n   end Run;\nend P;\n";
    const struct {
        const char* What;
        std::string Spec;
        std::string Body;
        std::string Expected;
    } cases[] = {
        {"unused units on line 1 of both",
         "with Text_IO; --> UU: for the clients\npackage P is\n   procedure Run;\nend P;\n",
         "with Calendar; --> UU: kept\npackage body P is\n" + run_body, spec_head + body_head + "file p.ads\n"},
        {"exceptions not raised on line 3 of both",
         "package P is\n   procedure Run;\n   Lost : exception; --> ENR: raised by the clients\nend P;\n",
         "package body P is\n   procedure Run is\n      Local_Error : exception; --> ENR: kept\n   begin\n"
         "      null;\n   end Run;\nend P;\n",
         spec_head + body_head + "file p.ads\n"},
        {"an unused declaration of the body, marks on line 3 of both",
         "package P is\n   procedure Run;\n   --> UD: nothing here\nend P;\n",
         "package body P is\n   procedure Run is\n      Spare : Integer; --> UD: kept\n   begin\n      null;\n"
         "   end Run;\nend P;\n",
         spec_head + body_head + "file p.ads\nstyle SUPERFLUOUS_CODE_MARK 3:-\n"},
        {"an unused declaration of the body, the specification's mark alone",
         "package P is\n   procedure Run;\n   --> UD: for the body\nend P;\n",
         "package body P is\n   procedure Run is\n      Spare : Integer;\n   begin\n      null;\n   end Run;\nend P;\n",
         spec_head + body_head + "file p.ads\n"},
        {"an exception not raised of the specification, the body's mark alone",
         "package P is\n   procedure Run;\n   Lost : exception;\nend P;\n",
         "package body P is\n   procedure Run is --> ENR: not for the specification\n   begin\n      null;\n"
         "   end Run;\nend P;\n",
         spec_head + body_head + "style SUPERFLUOUS_CODE_MARK 2:-\n"
             "file p.ads\ndefect EXCEPTION_NOT_RAISED 3:4 |   Lost : exception;|\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Check_Pair(File("p.ads", c.Spec), File("p.adb", c.Body), true, true), c.Expected) << c.What;
}

TEST_F(Check_Driver, Marks_Live_For_One_Check)
{
    const std::string marked = File("m.adb", "-->NP: x\n");
    const std::string plain = File("n.adb", "--\n");
    Check_File(marked, true, true);
    EXPECT_EQ(Check_File(plain, true, true), "file n.adb\nfile n.adb\nstyle NO_STYLE_CHECKS 0:-\n");
    // Also after a check that ended early, by an over-long line or by the
    // finding limit, without its closing reports: its mark silences nothing
    // of the next check on the same line.
    const std::string too_long = File("e.adb", "procedure E is\n   X : Integer; --> UD: kept\nbegin\n   null; -- " +
                                                   std::string(400, 'x') + "\nend E;\n");
    const std::string limited = File("l.adb", "procedure L is\n   X : Integer; --> UD: kept\nbegin\n   garbage;\nend L;\n");
    const std::string unused = File("u.adb", "procedure U is\n   Y : Integer;\nbegin\n   null;\nend U;\n");
    for (const std::string& Ended : {too_long, limited}) {
        EXPECT_EQ(Check_File(Ended, true, true, 1).find("UNUSED_DECLARATION"), std::string::npos) << Ended;
        EXPECT_NE(Check_File(unused).find("defect UNUSED_DECLARATION 2:4"), std::string::npos) << Ended;
    }
}

} // namespace

namespace {

class Check_Driver_Limit : public Check_Driver {};

TEST_F(Check_Driver_Limit, The_Nth_Counted_Finding_Reaches_The_Sink_Then_The_Check_Ends)
{
    const std::string spec = File("p.ads", "--\ngarbage; -- c\n");
    const std::string body = File("p.adb", "garbage;\n");
    const std::string spec_error = "file p.ads\ndefect SYNTAX_ERROR 2:1 |garbage;  |\n";
    const std::string body_error = "file p.adb\ndefect SYNTAX_ERROR 1:1 |garbage;|\n";
    const std::string spec_note = "file p.ads\nstyle NO_STYLE_CHECKS 0:-\n";
    const std::string body_note = "file p.adb\nstyle NO_STYLE_CHECKS 0:-\n";
    // Limit 0: no limit.
    EXPECT_EQ(Check_Pair(spec, body), spec_error + spec_note + body_error + body_note + "file p.ads\n");
    // The first counted finding ends the check: neither the note nor the body follow.
    EXPECT_EQ(Check_Pair(spec, body, true, false, 1), spec_error);
    // The notes are not counted; the second counted finding ends it.
    EXPECT_EQ(Check_Pair(spec, body, true, false, 2), spec_error + spec_note + body_error);
    // The count runs for the whole run, across checks.
    Scrutor::Start(3, Sink);
    Scrutor::Check_File(spec, Text::List(), Scrutor::Check_Switches{});
    Scrutor::Check_File(spec, Text::List(), Scrutor::Check_Switches{});
    Scrutor::Check_File(body, Text::List(), Scrutor::Check_Switches{});
    EXPECT_EQ(Take(), spec_error + spec_note + spec_error + spec_note + body_error);
}

} // namespace

namespace {

TEST_F(Check_Driver, An_Exception_In_The_Closing_Reports_Is_An_Internal_Error_At_Line_0)
{
    Sink.Before_Finding = [](const std::string& Line) {
        if (Line.rfind("style SUPERFLUOUS_CODE_MARK", 0) == 0) throw std::runtime_error("report failed");
    };
    EXPECT_EQ(Check_Pair(File("p.ads", "-->NP: x\n"), File("p.adb", "--\n"), true, true),
              "file p.ads\nfile p.ads\nstyle NO_STYLE_CHECKS 0:-\n"
              "file p.adb\nfile p.adb\nstyle NO_STYLE_CHECKS 0:-\n"
              "file p.ads\ndefect INTERNAL_ERROR 0:-\n");
    EXPECT_EQ(Check_File(File("q.adb", "-->NP: x\n"), true, true),
              "file q.adb\nfile q.adb\nstyle NO_STYLE_CHECKS 0:-\ndefect INTERNAL_ERROR 0:-\n");
}

} // namespace

namespace {

TEST_F(Check_Driver, A_Mark_In_The_Specification_Also_Silences_The_Same_Line_Of_The_Body)
{
    const std::string spec_marked = File("p.ads", "package P is\n   --> IOR: on purpose\nend P;\n");
    // The same package without the mark (a package Q would leave the body's
    // P an unused unit).
    const std::string spec_plain = File("q.ads", "package P is\n   --\nend P;\n");
    const std::string body = File("p.adb", "package body P is\n"
                                           "   function \"*\" (L, R : Integer) return Integer renames \"/\";\n"
                                           "end P;\n");
    const std::string tail = "file p.adb\nstyle NO_STYLE_CHECKS 0:-\n";
    EXPECT_EQ(Check_Pair(spec_marked, body, true, true),
              "file p.ads\nfile p.ads\nstyle NO_STYLE_CHECKS 0:-\nfile p.adb\n" + tail + "file p.ads\n");
    EXPECT_EQ(Check_Pair(spec_plain, body, true, true),
              "file q.ads\nfile q.ads\nstyle NO_STYLE_CHECKS 0:-\nfile p.adb\n"
              "defect ILLOGICAL_OPERATOR_RENAME 2:60 |   function \"*\" (L, R : Integer) return Integer renames \"/\";|\n" +
                  tail + "file q.ads\n");
}

} // namespace

TEST_F(Check_Driver, Each_File_Starts_The_Flow_Checks_Afresh)
{
    // A first file whose check a line over 400 characters ends inside a
    // construct leaves none of it to the next file of the run.
    const std::string Head = "-->Style: Torvane\nprocedure P is\nbegin\n";
    const std::string Long_Line = "      " + std::string(400, 'B') + "\n";
    const char* const Dereference = "procedure Q is\n   V : Integer := X.all;\nbegin\n   null;\nend Q;\n";
    const struct {
        std::string first;
        const char* second;
    } cases[] = {
        // Inside a condition: X compared with null, then a plain AND.
        {Head + "   if X = null and\n" + Long_Line, Dereference},
        // Inside an if statement whose condition says that X is null.
        {Head + "   if X = null then\n      Y :=\n" + Long_Line, Dereference},
        // Inside a parameter list.
        {Head + "   Copy (A,\n" + Long_Line, "procedure Q is\nbegin\n   Copy (A, B'Size);\nend Q;\n"},
    };
    for (const auto& c : cases) {
        const std::string second = File("q.adb", c.second);
        const std::string alone = Check_File(second);
        Scrutor::Start(0, Sink);
        Scrutor::Check_File(File("p.adb", c.first), Text::List(), Switches(true, false));
        Sink.Trace.clear();
        Scrutor::Check_File(second, Text::List(), Switches(true, false));
        EXPECT_EQ(Take(), alone) << c.first;
    }
}
