#include "engine/reporting.hpp"

#include "engine/comment_commands.hpp"
#include "engine/engine_state.hpp"
#include "engine/testing/test_fixtures.hpp"

#include <string>

namespace {

using namespace Scrutor::Vorn;
using Scrutor::Defect_Kind;
using Scrutor::Style_Kind;
using Engine_Testing::Engine_Test;

class Reporting : public Engine_Test {
protected:
    // A check in progress: marks made by the given commands, on their lines.
    void Start_Check(int Limit, bool Report_Marks)
    {
        Scrutor::Start(Limit, Sink);
        State().Style_Checks = true;
        State().Report_Marks = Report_Marks;
        State().Mark_List_Of_File.Clear();
    }
    void Command_On(int Line, const char* Text)
    {
        State().Line_Count = Line;
        Process_Comment_Command(Text);
    }
    std::string Take()
    {
        std::string t = Sink.Trace;
        Sink.Trace.clear();
        return t;
    }
};

TEST_F(Reporting, Each_Mark_Silences_One_Defect_Of_Its_Kind_On_Its_Line)
{
    Start_Check(0, true);
    Command_On(30, "NP: checked");
    Report_Defect(Defect_Kind::NULL_POINTER, 30, 9, "P.all := 1;");
    Report_Defect(Defect_Kind::NULL_POINTER, 30, 20, "P.all := 1;");
    Report_Unused_Marks(Mark_File::Checked);
    EXPECT_EQ(Take(), "defect NULL_POINTER 30:20 |P.all := 1;|\n");
}

TEST_F(Reporting, A_Mark_On_Another_Line_Or_Of_Another_Kind_Silences_Nothing)
{
    Start_Check(0, true);
    Command_On(30, "NP, UD:");
    Report_Defect(Defect_Kind::NULL_POINTER, 31, 4, "");
    Report_Defect(Defect_Kind::NON_SHORT_CIRCUIT, 30, 4, "");
    Report_Defect(Defect_Kind::SYNTAX_ERROR, 30, 4, "");
    Report_Unused_Marks(Mark_File::Checked);
    EXPECT_EQ(Take(), "defect NULL_POINTER 31:4\n"
                      "defect NON_SHORT_CIRCUIT 30:4\n"
                      "defect SYNTAX_ERROR 30:4\n"
                      "style SUPERFLUOUS_CODE_MARK 30:-\n"
                      "style SUPERFLUOUS_CODE_MARK 30:-\n");
    // Marks stay until the next check; the report does not empty them.
    Report_Unused_Marks(Mark_File::Checked);
    EXPECT_EQ(Take(), "style SUPERFLUOUS_CODE_MARK 30:-\nstyle SUPERFLUOUS_CODE_MARK 30:-\n");
}

TEST_F(Reporting, The_Nth_Counted_Finding_Reaches_The_Sink_Then_The_Check_Stops)
{
    Start_Check(3, true);
    Command_On(5, "NP:");
    Report_Defect(Defect_Kind::NULL_POINTER, 5, 1, ""); // silenced: not counted
    Report_Defect(Defect_Kind::NULL_POINTER, 5, 2, "");
    Report_Defect(Defect_Kind::UNUSED_UNIT, 6, 2, "");
    Report_Unused_Marks(Mark_File::Checked); // not counted
    EXPECT_THROW(Report_Defect(Defect_Kind::UNUSED_UNIT, 7, 2, ""), Stop);
    EXPECT_EQ(Take(), "defect NULL_POINTER 5:2\ndefect UNUSED_UNIT 6:2\ndefect UNUSED_UNIT 7:2\n");

    // With limit 0 the count never stops a check.
    Start_Check(0, false);
    for (int i = 0; i < 5000; ++i) Report_Defect(Defect_Kind::UNUSED_UNIT, i, 1, "");
    EXPECT_EQ(State().Finding_Count, 5000);
}

TEST_F(Reporting, Problem_Codes_Map_To_Their_Kinds)
{
    using P = Ada95::Parser_Problem;
    const struct {
        P code;
        bool defect;
        int kind;
    } cases[] = {
        {P::Bad_Attribute_Case, false, int(Style_Kind::BAD_ATTRIBUTE)},
        {P::Wrong_Statement_End_Name, true, int(Defect_Kind::SYNTAX_ERROR)},
        {P::Missing_Statement_End_Name, false, int(Style_Kind::IDENTIFIER_MISSING)},
        {P::Wrong_Unit_End_Name, true, int(Defect_Kind::SYNTAX_ERROR)},
        {P::Missing_Unit_End_Name, false, int(Style_Kind::IDENTIFIER_MISSING)},
        {P::End_Expected, true, int(Defect_Kind::SYNTAX_ERROR)},
        {P::Operator_Rename_Mismatch, true, int(Defect_Kind::ILLOGICAL_OPERATOR_RENAME)},
        {P::Long_Line, false, int(Style_Kind::LINE_TOO_LONG)},
        {P::Syntax_Error_Found, true, int(Defect_Kind::SYNTAX_ERROR)},
        {P::Unknown_Attribute, true, int(Defect_Kind::SYNTAX_ERROR)},
        {P::Wrong_Parameter_Mode, false, int(Style_Kind::WRONG_MODE)},
    };
    for (const auto& c : cases) {
        Problem_Mapping m = Map_Problem(c.code);
        EXPECT_EQ(m.Is_Defect, c.defect) << Ada95::Image(c.code);
        EXPECT_EQ(m.Is_Defect ? int(m.Defect) : int(m.Style), c.kind) << Ada95::Image(c.code);
    }
}

} // namespace

namespace {

class Reporting_Positions : public Engine_Test {};

TEST_F(Reporting_Positions, Style_Findings_About_A_Name_Stand_At_The_Name)
{
    // The prefix problem of type Rec is found only when its definition has
    // been read, on the next line; the finding stands at the name, with the
    // name's line as its text. The use clause is reported at USE.
    const std::string file = Write("p.ads", "-->Style: Torvane\n"
                                            "with Text_IO; use Text_IO;\n"
                                            "package P is\n"
                                            "   type Rec is\n"
                                            "  (E_A,\n"
                                            "   E_B);\n"
                                            "end P;\n");
    Scrutor::Start(0, Sink);
    Scrutor::Check_File(file, Text::List(), Scrutor::Check_Switches{});
    EXPECT_EQ(Sink.Trace, "file p.ads\n"
                          "style NO_PACKAGE_USE_CLAUSE 2:15 |with Text_IO; use Text_IO;|\n"
                          "style BAD_PREFIX 4:9 |   type Rec is|\n"
                          "note\n");
}

TEST_F(Reporting_Positions, After_A_Wrong_End_Name_A_Declaration_Finding_Stands_At_The_Last_Name)
{
    // The declaration check's findings take their place from the problem
    // the parser signalled last: after a wrong END name of a unit or of a
    // statement (a SYNTAX_ERROR at the token) the variable of the
    // specification is reported at the name recorded last, as after a
    // casing problem; after a keyword's casing problem at the current token.
    const char* const Wrong_End = "package Q is\n"
                                  "end R;\n";
    const char* const Bad_Keyword = "package Q IS\n"
                                    "end Q;\n";
    const char* const Wrong_Loop_End = "procedure R is\n"
                                       "begin\n"
                                       "   Outer :\n"
                                       "   loop\n"
                                       "      exit;\n"
                                       "   end loop Inner;\n"
                                       "end R;\n";
    const struct {
        const char* before;
        const char* inner;
        const char* trace;
    } cases[] = {
        {"", Wrong_End, "defect SYNTAX_ERROR 4:5 |end R;|\n"
                        "style NO_VARIABLE_IN_SPECIFICATION 5:4 |   COUNT : Integer;|\n"},
        {"", Bad_Keyword, "style BAD_KEYWORD 3:11 |package Q IS|\n"
                          "style NO_VARIABLE_IN_SPECIFICATION 5:12 |   COUNT : Integer;|\n"},
        {Wrong_Loop_End, "", "defect SYNTAX_ERROR 7:13 |   end loop Inner;|\n"
                             "style NO_VARIABLE_IN_SPECIFICATION 10:4 |   COUNT : Integer;|\n"},
    };
    for (const auto& c : cases) {
        const std::string file = Write("p.ads", std::string("-->Style: Ossory\n") + c.before + "package P is\n" +
                                                    c.inner + "   COUNT : Integer;\nend P;\n");
        Sink.Trace.clear();
        Scrutor::Start(0, Sink);
        Scrutor::Check_File(file, Text::List(), Scrutor::Check_Switches{});
        EXPECT_EQ(Sink.Trace, std::string("file p.ads\n") + c.trace + "note\n") << c.before << c.inner;
    }
}

TEST_F(Reporting_Positions, A_Finding_Made_Far_From_Its_Line_Carries_That_Lines_Text)
{
    // Each finding is made more than ten lines after its own line: at the
    // end of a long record (its type's prefix), at the type mark of an
    // identifier list (its first name's prefix), or at a token that comment
    // lines separate from the next one.
    std::string components;
    for (int i = 1; i <= 11; ++i) components += "      Part_" + std::to_string(i) + " : INTEGER;\n";
    std::string comments;
    for (int i = 0; i < 11; ++i) comments += "   -- note\n";
    const struct {
        std::string source;
        const char* trace;
    } cases[] = {
        {"package P is\n   type Chunk_List is record\n" + components + "   end record;\nend P;\n",
         "style BAD_PREFIX 3:9 |   type Chunk_List is record|\n"},
        {"procedure P is\n   C_First,\n" + comments + "   Second : INTEGER;\nbegin\n   null;\nend P;\n",
         "style BAD_PREFIX 3:4 |   C_First,|\n"
         "defect UNUSED_DECLARATION 3:4 |   C_First,|\n"
         "defect UNUSED_DECLARATION 15:4 |   Second : INTEGER;|\n"},
        {"procedure P is\nBegin\n" + comments + "   null;\nend P;\n", "style BAD_KEYWORD 3:1 |Begin|\n"},
        {"procedure P is\n   function \"+\" (L, R : INTEGER) return INTEGER renames \"-\"\n" + comments +
             ";\nbegin\n   null;\nend P;\n",
         "defect ILLOGICAL_OPERATOR_RENAME 3:60 |   function \"+\" (L, R : INTEGER) return INTEGER renames \"-\"|\n"},
    };
    for (const auto& c : cases) {
        const std::string file = Write("p.adb", "-->Style: Torvane\n" + c.source);
        Sink.Trace.clear();
        Scrutor::Start(0, Sink);
        Scrutor::Check_File(file, Text::List(), Scrutor::Check_Switches{});
        EXPECT_EQ(Sink.Trace, std::string("file p.adb\n") + c.trace + "note\n") << c.source;
    }
}

} // namespace
