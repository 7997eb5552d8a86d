/*
 * Feeds short Ada sources to a parser through a recorder and compares the trace of reported
 * events, plus the flags, names and problem code the parser holds afterwards. In a trace, braces
 * enclose what was reported while a scope action ran its continuation, so a brace left open shows
 * that an exception ended the parse inside that scope. The recorder's hooks let a test step in as
 * the owner would: throw at a given line, switch the style, or call a continuation wrongly. A
 * trace starts over with the next parse, but muted events and hooks stay set.
 */
#include "parser/testing/recording_actions.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Ada95;
using namespace Ada95::Testing;

namespace {

// Parse catches only the syntax-error and end-expected exceptions, so this one passes through it
// to the caller.
SCRUTOR_NAMED_ERROR(Owner_Stop, "TEST.STOP");

// The parse events without the name references, which every identifier
// reports.
struct Quiet_Recorder : Recorder {
    Quiet_Recorder() { actions.muted = {"Add_Reference", "Use_Object", "Declared_In_Specification"}; }
};

} // namespace

TEST(Ada95_Parser, Parses_A_Procedure_Body_Through_Its_Scope_Actions)
{
    Recorder r;
    EXPECT_EQ("Declared_In_Specification(Main) Add_Declared_Unit(Main) Subprogram_Body_Scope{ "
              "At_Statements Statements_Scope{ At_Statement(Null) } }",
              r.Parse("procedure Main is\nbegin\n   null;\nend Main;\n"));
    EXPECT_TRUE(r.parser.Unit_Flag_1());
    EXPECT_TRUE(r.parser.Unit_Flag_2());
}

TEST(Ada95_Parser, A_File_Without_Tokens_Parses_No_Unit)
{
    Quiet_Recorder r;
    // A package body leaves both flags false, so a true flag after the second parse can only come
    // from that parse.
    r.Parse("package body P is\nend P;\n");
    EXPECT_FALSE(r.parser.Unit_Flag_1());
    EXPECT_FALSE(r.parser.Unit_Flag_2());
    EXPECT_EQ("", r.Parse("\n   -- only a comment\n\n"));
    EXPECT_TRUE(r.parser.Unit_Flag_1()) << "Parse sets it";
    EXPECT_FALSE(r.parser.Unit_Flag_2()) << "no compilation unit touched it";
}

TEST(Ada95_Parser, A_Syntax_Error_Is_Reported_And_Ends_The_Parse)
{
    Quiet_Recorder r;
    EXPECT_EQ("Add_Declared_Unit(A) Subprogram_Body_Scope{ At_Statements Statements_Scope{ "
              "At_Statement(Null) } } Add_Declared_Unit(B) Subprogram_Body_Scope{ At_Statements "
              "Statements_Scope{ At_Statement(Null) At_Statement(Null) Problem(Syntax_Error_Found@5:18)",
              r.Parse("procedure A is\nbegin null;\nend A;\nprocedure B is\nbegin null; null ) ;\n"
                      "end B;\nprocedure C is begin null; end C;\n"));
    EXPECT_EQ(Parser_Problem::Syntax_Error_Found, r.parser.Problem_Code());
    EXPECT_EQ("Symbol ; expected", r.parser.Syntax_Error_Message());
    EXPECT_EQ(")", r.parser.Token_Text()) << "the offending token";
}

TEST(Ada95_Parser, An_End_Expected_From_The_Kernel_Is_Reported_As_Its_Own_Problem)
{
    Quiet_Recorder r;
    r.actions.muted.insert("At_Statement");
    r.actions.on_line = [](Recording_Parser& p, int line) {
        if (line == 2) throw End_Expected_Exception(p.End_Expected_Name());
    };
    EXPECT_EQ("Add_Declared_Unit(A) Subprogram_Body_Scope{ At_Statements Statements_Scope{ "
              "Problem(End_Expected@1:26)",
              r.Parse("procedure A is begin null;\nnull; end A;\n"));
    EXPECT_EQ(Parser_Problem::End_Expected, r.parser.Problem_Code());
}

TEST(Ada95_Parser, Owner_Exceptions_Leave_Parse_Unchanged)
{
    Quiet_Recorder r;
    r.actions.on_line = [](Recording_Parser&, int line) {
        if (line == 2) throw Owner_Stop();
    };
    EXPECT_THROW(r.Parse("procedure A is begin\nnull; end A;\n"), Owner_Stop);
    EXPECT_EQ("Add_Declared_Unit(A) Subprogram_Body_Scope{", r.actions.trace)
        << "no problem is signalled for it";
    r.actions.on_line = nullptr;
    EXPECT_EQ("Add_Declared_Unit(B) Subprogram_Body_Scope{ At_Statements Statements_Scope{ "
              "At_Statement(Null) } }",
              r.Parse("procedure B is begin null; end B;\n"))
        << "the next parse starts afresh";
}

TEST(Ada95_Parser, Unit_Flag_One_Holds_Only_For_Parameterless_Library_Procedures)
{
    Quiet_Recorder r;
    // In these rows flag 2 follows the last unit: a specification followed by a body gives false,
    // a body followed by a procedure gives true. Flag 1, which Parse sets before the first unit,
    // does not come back once lost: the procedure in the last row would keep it if it stood alone.
    struct Case {
        const char* source;
        bool flag_1, flag_2;
    } cases[] = {
        {"procedure Main is begin null; end Main;", true, true},
        {"procedure Main (X : Integer) is begin null; end Main;", false, true},
        {"function F return Boolean is begin null; end F;", false, true},
        {"procedure Main is\n function F return Boolean is begin null; end F;\nbegin null; end Main;",
         false, true},
        {"package P is\nend P;", false, true},
        {"package P is\nend P;\npackage body P is\nend P;", false, false},
        {"private package P is\nend P;", false, true},
        {"package body P is\nend P;\nprocedure Main is begin null; end Main;", false, true},
    };
    for (const Case& c : cases) {
        r.Parse(c.source);
        EXPECT_EQ(c.flag_1, r.parser.Unit_Flag_1()) << c.source;
        EXPECT_EQ(c.flag_2, r.parser.Unit_Flag_2()) << c.source;
        // Flags from a source that failed to parse would prove nothing.
        EXPECT_EQ(r.actions.trace.find("Problem"), std::string::npos) << c.source << r.actions.trace;
    }
}

TEST(Ada95_Parser, Set_Parser_Style_Takes_Effect_For_The_Next_Token)
{
    Quiet_Recorder r;
    // The hook runs before the first token of the new line is checked, so the NULL at 2:1 already
    // falls under the new style.
    r.actions.on_line = [](Recording_Parser& p, int line) {
        p.Set_Parser_Style(line == 2 ? TORVANE : NONE);
    };
    EXPECT_EQ("Add_Declared_Unit(A) Subprogram_Body_Scope{ At_Statements Statements_Scope{ "
              "At_Statement(Null) Problem(Bad_Keyword_Case@2:1) At_Statement(Null) At_Statement(Null) } }",
              r.Parse("PROCEDURE A IS BEGIN NULL;\nNULL;\nNULL; END A;\n"))
        << "only the keyword on line 2 is checked";
}

TEST(Ada95_Parser, A_Body_Of_A_Pair_Continues_With_The_Specifications_Names)
{
    Quiet_Recorder r;
    Style_Options style = NONE;
    style.Check_Package_Names = true;
    const char* body = "with Text_IO;\nprocedure A is begin TEXT_IO.Put; end A;\n";
    // Leaves Text_IO in With_List, which a parse in Body_Of_Pair mode does not clear.
    r.Parse("with Text_IO;\npackage A is\nend A;\n", style, Parse_Mode::Specification_Of_Pair);
    r.actions.muted.insert("Add_With_Unit");
    r.actions.muted.insert("At_With_Clause_Name");
    r.actions.muted.insert("At_Statement");
    r.actions.muted.insert("At_Operand");
    r.actions.muted.insert("At_Access");
    EXPECT_EQ("Add_Declared_Unit(A) Subprogram_Body_Scope{ At_Statements Statements_Scope{ "
              "Problem(Package_Name_Case_Differs@2:22) } }",
              r.Parse(body, style, Parse_Mode::Body_Of_Pair));
    // This specification has no with clause and empties the list, so the next problem can stem
    // only from the clause in the body's own text.
    r.Parse("package B is\nend B;\n", style, Parse_Mode::Specification_Of_Pair);
    EXPECT_EQ("Add_Declared_Unit(A) Subprogram_Body_Scope{ At_Statements Statements_Scope{ "
              "Problem(Package_Name_Case_Differs@2:22) } }",
              r.Parse(body, style, Parse_Mode::Single_File))
        << "the body's own with clause";
    // The parse before left Text_IO in the list. Single_File clears it, so TEXT_IO has no spelling
    // to differ from.
    EXPECT_EQ("Add_Declared_Unit(C) Subprogram_Body_Scope{ At_Statements Statements_Scope{ } }",
              r.Parse("procedure C is begin TEXT_IO.Put; end C;\n", style, Parse_Mode::Single_File))
        << "a single file starts with an empty list";
}

TEST(Ada95_Parser, Scope_Actions_Must_Call_Their_Continuation_Once)
{
    // An owner that gets the block's or the statements' scope action wrong.
    const auto parse = [](bool skip_block, bool twice) {
        // A skipped continuation is found by Run_Scope, which sees its scope still uncalled when
        // the action returns; a second call is found by Enter_Continuation, which sees the scope
        // already called. Parse does not catch std::logic_error, so both reach the test.
        Recorder r;
        r.actions.on_scope = [&](const std::string& scope, const std::function<void()>& continuation) {
            if (scope == "Block_Scope" && skip_block) return;
            continuation();
            if (scope == "Statements_Scope" && twice) continuation();
        };
        r.Parse("procedure A is begin declare begin null; end; end A;");
    };
    EXPECT_NO_THROW(parse(false, false));
    EXPECT_THROW(parse(true, false), std::logic_error);
    EXPECT_THROW(parse(false, true), std::logic_error);
    Recorder r;
    // With no parse running there is no open scope, which Enter_Continuation rejects as well.
    EXPECT_THROW(r.parser.Block_Continuation(), std::logic_error) << "outside its scope action";
}

TEST(Ada95_Parser, Instance_Names_Its_Exceptions)
{
    Recorder r;
    // The kernel is constructed with ".AP" added to the instance name, while the parser's own
    // signals use the bare name.
    EXPECT_EQ("TEST.A95.AP.SYNTAX_ERROR", r.parser.Syntax_Error_Name());
    EXPECT_EQ("TEST.A95.AP.NOT_PARSED", r.parser.Not_Parsed_Name());
    EXPECT_EQ("TEST.A95.AP.END_EXPECTED", r.parser.End_Expected_Name());
    EXPECT_EQ("TEST.A95.HAS_PACKAGE_BODY", r.parser.Package_Body_Signal_Name());
    EXPECT_EQ("TEST.A95.HAS_GENERIC_INSTANTIATION", r.parser.Instantiation_Signal_Name());
    const std::string keywords = Recording_Parser::Build_Keyword_List();
    // The separator also opens and closes the list, so 70 of them enclose 69 words. "$separate$"
    // has 10 characters; found at size minus 10, it is the last entry.
    EXPECT_EQ(70, std::count(keywords.begin(), keywords.end(), '$'));
    EXPECT_EQ(0u, keywords.find("$end$if$then$"));
    EXPECT_EQ(keywords.size() - 10, keywords.find("$separate$"));
    EXPECT_EQ("$;$.$,$:=$=>$=$/=$>$>=$<$<=$&$+$-$*$/$($)$**$:$'$|$\"$..$<>$<<$>>$",
              Recording_Parser::Build_Symbol_List());
}

TEST(Ada95_Parser, An_Interrupted_Parse_Leaves_No_Transient_State_To_The_Next)
{
    Quiet_Recorder r;
    r.actions.on_line = [](Recording_Parser& p, int line) {
        if (line != 2) return;
        p.Save_Last_Name(); // as inside a type declaration
        throw Owner_Stop();
    };
    EXPECT_THROW(r.Parse("procedure Abc is begin\nnull; end Abc;\n", TORVANE), Owner_Stop);
    r.actions.on_line = nullptr;
    // Parses no unit; it is run for the reset of the transient state at the start of Parse.
    r.Parse("", TORVANE);
    r.parser.Set_Line("Node");
    r.parser.Skip_Identifier();
    // Drops whatever skipping the identifier reported, so that only Check_Type_Name can fill the
    // trace.
    r.actions.trace.clear();
    r.parser.Check_Type_Name();
    EXPECT_EQ("", r.actions.trace) << "no type name is saved any more";
}

// A file parsed alone or as a specification starts from the state of a new
// parser, whatever the file before it left; the body of a pair goes on
// from its specification. The file before ends at a problem of a name.
TEST(Ada95_Parser, Only_The_Body_Of_A_Pair_Goes_On_From_The_File_Before)
{
    const struct {
        Parse_Mode mode;
        bool goes_on;
    } cases[] = {
        {Parse_Mode::Single_File, false},
        {Parse_Mode::Specification_Of_Pair, false},
        {Parse_Mode::Body_Of_Pair, true},
    };
    for (const auto& c : cases) {
        // A new recorder for each mode, so that the state taken before its first parse is that of
        // an unused parser.
        Quiet_Recorder r;
        // The last problem, and the name recorded last.
        auto state = [&r] {
            return std::string(Image(r.parser.Problem_Code())) + " " + r.parser.Last_Name() + " " +
                   std::to_string(r.parser.Last_Name_Line()) + ":" + std::to_string(r.parser.Last_Name_Column());
        };
        const std::string fresh = state();
        r.Parse("package Abc is\n   Bad_name : Integer;\nend Abc;\n", TORVANE, Parse_Mode::Specification_Of_Pair);
        const std::string left = state();
        EXPECT_EQ("Not_Upper_Case Abc 3:5", left);
        // A file without tokens records no name and no problem of its own, so what is read
        // afterwards was either kept or reset by Parse.
        r.Parse("\n", TORVANE, c.mode);
        EXPECT_EQ(c.goes_on ? left : fresh, state()) << static_cast<int>(c.mode);
    }
}
