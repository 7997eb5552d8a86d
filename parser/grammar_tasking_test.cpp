#include "parser/testing/focused_recorder.hpp"

#include <gtest/gtest.h>

using namespace Ada95;
using namespace Ada95::Testing;

namespace {

// A copy of NONE with one rule turned on, so that the problems about END names in a trace come
// from this switch.
Style_Options End_Names()
{
    Style_Options s = NONE;
    s.Check_End_Names = true;
    return s;
}

} // namespace

TEST(Tasking, Task_And_Protected_Specifications)
{
    Focused_Recorder r({"At_Entry_Declaration", "Problem"});
    // At_Entry_Declaration shows the entry's name, a colon and its parameter names, so "A:" has no
    // parameters. END Wrong passes because the END-name rule is off here. A single task takes no
    // discriminants, hence the error at the bracket, column 8. A component such as X is accepted
    // in the private part of a protected unit, but in the visible part the parser wants END in its
    // place, at 3:2.
    const Case cases[] = {
        {"task T;", ""},
        {"task type T (D : Integer);", ""},
        {"task T is end;", ""},
        {"task T is end Wrong;", ""},
        {"task type T is\n pragma Priority (1);\n entry A;\n pragma Inline (A);\n entry B (X : T);\n"
         "private\n entry C;\n for A use at 16#40#;\nend T;",
         "At_Entry_Declaration(A:) At_Entry_Declaration(B:X) At_Entry_Declaration(C:)"},
        {"task T (D : Integer);", "Problem(Syntax_Error_Found@2:8) [Symbol ; expected]"},
        {"protected P is\n procedure Q;\n function F return T;\n entry E;\nprivate\n X : T := 0;\n"
         " entry G;\nend P;",
         "At_Entry_Declaration(E:) At_Entry_Declaration(G:)"},
        {"protected type P (D : Integer) is\n pragma Priority (1);\nend P;", ""},
        {"protected P (D : Integer) is end;", ""},
        {"protected P is\n X : T;\nend P;", "Problem(Syntax_Error_Found@3:2) [end expected]"},
    };
    Expect_Traces(r, cases);
}

TEST(Tasking, Entry_Declarations_Record_Their_Parameter_Names)
{
    Focused_Recorder r({"At_Entry_Declaration", "Granularity_Enter", "Granularity_Leave", "Granularity_Check",
                        "Other_Content", "Problem"});
    // A bracket without a colon holds the index of an entry family, whose names are not
    // parameters: (Index)(X : Integer) gives two pairs of Enter and Leave but records X alone. A
    // range inside the brackets shows as Other_Content, and a comma as Check, while the semicolon
    // before Z gives nothing.
    const Case cases[] = {
        {"entry E;", "At_Entry_Declaration(E:)"},
        {"entry E (A, B : Integer; Z : Float);",
         "Granularity_Enter Granularity_Check Granularity_Leave At_Entry_Declaration(E:A,B,Z)"},
        {"entry E (A : in out Integer := 0);",
         "Granularity_Enter Granularity_Leave At_Entry_Declaration(E:A)"},
        {"entry E (Index)(X : Integer);",
         "Granularity_Enter Granularity_Leave Granularity_Enter Granularity_Leave "
         "At_Entry_Declaration(E:X)"},
        {"entry E (Index);", "Granularity_Enter Granularity_Leave At_Entry_Declaration(E:)"},
        {"entry E (Low .. High);", "Granularity_Enter Other_Content Granularity_Leave At_Entry_Declaration(E:)"},
        {"entry E (Index range 1 .. 3);",
         "Granularity_Enter Other_Content Granularity_Leave At_Entry_Declaration(E:)"},
        {"entry E (1 .. 10);", "Granularity_Enter Problem(Syntax_Error_Found@3:10) [Identifier expected]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.trace, r.Trace(In_Package(std::string("task T is\n") + c.source + "\nend;")))
            << c.source;

    // Of the names P1 to P300 the parser keeps the first 255 and drops the rest without disturbing
    // those before them. The list counts from 1, so index 255 is the last name kept.
    std::string many = "task T is\nentry E (";
    for (int i = 1; i <= 300; ++i) many += (i > 1 ? ",\nP" : "P") + std::to_string(i);
    many += " : Integer);\nend;";
    // The trace is ignored here. The names are read from the parser after the parse, so the
    // recorder has to outlive the call.
    Focused_Recorder counting({});
    counting.Trace(In_Package(many));
    EXPECT_EQ(255, counting.parser.Entry_Parameter_Names().Count());
    EXPECT_EQ("P255", counting.parser.Entry_Parameter_Names()[255]);
}

// The index of an entry family names what it uses as any discrete range
// does: a subtype mark, constrained or not, or the bounds of a range.
TEST(Tasking, An_Entry_Family_Index_Uses_Its_Names)
{
    Focused_Recorder r({"Add_Reference", "Use_Object", "Use_Name", "Other_Content", "At_Entry_Declaration"});
    // Use_Name comes once for a whole name or a whole range, at its last part: after Index in
    // Kinds.Index and after Hi in Lo .. Hi. The type mark T of a parameter gives no Use_Object,
    // while the index subtype does.
    const Case cases[] = {
        {"entry E (Index);", "Add_Reference(Index) Use_Object(Index) Use_Name(Index) At_Entry_Declaration(E:)"},
        {"entry E (Index range 1 .. 3)(X : T);",
         "Add_Reference(Index) Use_Object(Index) Use_Name(Index) Other_Content Add_Reference(T) Use_Name(T) "
         "At_Entry_Declaration(E:X)"},
        {"entry E (Lo .. Hi);",
         "Add_Reference(Lo) Use_Object(Lo) Other_Content Add_Reference(Hi) Use_Object(Hi) Use_Name(Hi) "
         "At_Entry_Declaration(E:)"},
        {"entry E (Kinds.Index);",
         "Add_Reference(Kinds) Use_Object(Kinds) Add_Reference(Index) Use_Object(Index) Use_Name(Index) "
         "At_Entry_Declaration(E:)"},
        // A parameter's name is no use.
        {"entry E (A : T);", "Add_Reference(T) Use_Name(T) At_Entry_Declaration(E:A)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.trace, r.Trace(In_Package(std::string("task T is\n") + c.source + "\nend;")))
            << c.source;
}

TEST(Tasking, Bodies_And_Stubs)
{
    Focused_Recorder r({"Package_Body_Scope", "Task_Body_Scope", "Entry_Body_Scope",
                        "Subprogram_Body_Scope", "Problem"});
    // A stub opens no scope. For a protected body the list names no event, so its row shows the
    // scopes of its operations: one procedure and four entries give five in a row. A task's wrong
    // END name is reported inside the task's scope, which closes after that name has been read.
    const Case cases[] = {
        {"task body T is separate;", ""},
        {"task body T is begin null; end T;", "Task_Body_Scope{ }"},
        {"task body T is begin null; end U;", "Task_Body_Scope{ Problem(Wrong_Unit_End_Name@2:32) }"},
        {"protected body P is separate;", ""},
        {"protected body P is\n procedure Q is begin null; end Q;\n"
         " entry E when Ready is begin null; end E;\n entry F is begin null; end F;\n"
         " entry G (for I in 1 .. 3) (X : T) when True is begin null; end G;\n"
         " entry H (X : T) is begin null; end H;\nend P;",
         "Subprogram_Body_Scope{ } Entry_Body_Scope{ } Entry_Body_Scope{ } Entry_Body_Scope{ } "
         "Entry_Body_Scope{ }"},
        {"protected body P is\nend Q;", "Problem(Wrong_Unit_End_Name@3:5)"},
    };
    for (const Case& c : cases) {
        const std::string source = "package body Outer is\n" + std::string(c.source) + "\nend Outer;";
        // An empty trace must give "Package_Body_Scope{ }", with the one space already in the
        // prefix. Any other trace needs a space of its own before the closing brace.
        EXPECT_EQ(std::string("Package_Body_Scope{ ") + c.trace + (*c.trace ? " }" : "}"),
                  r.Trace(source, End_Names()))
            << c.source;
    }
}

TEST(Tasking, A_Task_Body_Names_Its_Task)
{
    Focused_Recorder r({"Subprogram_Body_Scope", "Package_Body_Scope", "Task_Body_Scope", "Problem"});
    // Column 11 is where the task's name belongs; BEGIN stands there in one row and IS in the
    // other.
    const Case cases[] = {
        {"procedure Main is\ntask body begin null; end Main;",
         "Subprogram_Body_Scope{ Problem(Syntax_Error_Found@2:11) [Syntax error]"},
        {"package body P is\ntask body is begin null; end; end P;",
         "Package_Body_Scope{ Problem(Syntax_Error_Found@2:11) [Syntax error]"},
        {"procedure Main is\ntask body T is begin null; end T;\nbegin null; end Main;",
         "Subprogram_Body_Scope{ Task_Body_Scope{ } }"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.trace, r.Trace(c.source)) << c.source;
}

TEST(Tasking, Accept_Statements_And_Their_End_Names)
{
    Focused_Recorder r({"At_Statement", "Problem"});
    // A wrong END name is reported where it stands, column 41, and an absent one at the word END,
    // column 19. END e closes accept E without a problem, since the comparison ignores letter
    // case.
    const Case cases[] = {
        {"accept E;", "At_Statement(Accept)"},
        {"accept E (I) (X : Integer) do null; end E;", "At_Statement(Accept) At_Statement(Null)"},
        {"accept E (I) (X : Integer) do null; end F;", "At_Statement(Accept) At_Statement(Null) "
                                                       "Problem(Wrong_Unit_End_Name@3:41)"},
        {"accept E do null; end;", "At_Statement(Accept) At_Statement(Null) Problem(Missing_Unit_End_Name@3:19)"},
        {"accept E (X, Y : in T; Z : out T) do null; end e;", "At_Statement(Accept) At_Statement(Null)"},
    };
    Expect_Traces(r, cases, End_Names(), In_Procedure);
    EXPECT_EQ("At_Statement(Accept) At_Statement(Null)",
              r.Trace(In_Procedure("accept E do null; end F;")))
        << "no END-name rule without the switch";
}

TEST(Tasking, Select_Statements)
{
    Focused_Recorder r({"At_Statement", "Problem"});
    // Guards, OR, ELSE, THEN ABORT, TERMINATE and REQUEUE leave no event. A call right after
    // SELECT is an Entry_Call, but Log after a delay is a plain Call. With nothing between SELECT
    // and OR the parse stops at OR, column 8.
    const Case cases[] = {
        {"select delay 1.0; then abort null; end select;",
         "At_Statement(Select) At_Statement(Delay) At_Statement(Null)"},
        // The delay trigger may be followed by statements before THEN ABORT.
        {"select delay 1.0; Log; then abort Work; end select;",
         "At_Statement(Select) At_Statement(Delay) At_Statement(Call) At_Statement(Call)"},
        {"select accept A; or terminate; end select;", "At_Statement(Select) At_Statement(Accept)"},
        // A pragma after a terminate alternative, as after any statement.
        {"select accept A; or terminate; pragma Page; end select;", "At_Statement(Select) At_Statement(Accept)"},
        {"select when Done => terminate; pragma Page; pragma List (On); or accept A; pragma Page; "
         "end select;",
         "At_Statement(Select) At_Statement(Accept)"},
        {"select when Ready => accept A do null; end A; X := 1; or delay 2.0; null; "
         "else null; end select;",
         "At_Statement(Select) At_Statement(Accept) At_Statement(Null) At_Statement(Assignment) At_Statement(Delay) "
         "At_Statement(Null) At_Statement(Null)"},
        {"select delay 1.0; null; or accept A; end select;",
         "At_Statement(Select) At_Statement(Delay) At_Statement(Null) At_Statement(Accept)"},
        {"select T.E (1); null; or delay 1.0; null; end select;",
         "At_Statement(Select) At_Statement(Entry_Call) At_Statement(Null) At_Statement(Delay) At_Statement(Null)"},
        {"select T.E; else null; end select;", "At_Statement(Select) At_Statement(Entry_Call) At_Statement(Null)"},
        {"select T.E; then abort null; end select;",
         "At_Statement(Select) At_Statement(Entry_Call) At_Statement(Null)"},
        {"select or terminate; end select;", "At_Statement(Select) Problem(Syntax_Error_Found@3:8) [Syntax error]"},
        {"abort T, U.all;", "At_Statement(Abort)"},
        {"requeue E with abort;", ""},
        {"delay until Next;", "At_Statement(Delay)"},
    };
    Expect_Traces(r, cases, NONE, In_Procedure);
}

// The "=>" after a guard ends its condition: the name before it is used as
// every name of a condition is. A formal of a named association, a block
// name or a label stays no use, inside the guard and after it.
TEST(Tasking, A_Guard_Of_One_Name_Is_A_Use)
{
    Focused_Recorder r({"Use_Object", "Problem"});
    // In F (Item => Ready) the arrow within the brackets belongs to the association, so Item is no
    // use and the guard runs on to the outer arrow. The rows that go on after the guard show that
    // its special treatment ends there: a later Item or the block name B gives no use.
    const Case cases[] = {
        {"select when Ready => accept A; end select;", "Use_Object(Ready)"},
        {"select accept A; or when Ready => delay 1.0; end select;", "Use_Object(Ready)"},
        {"select when Gate.Open => accept A; end select;", "Use_Object(Gate) Use_Object(Open)"},
        {"select when Busy and Ready => accept A; end select;", "Use_Object(Busy) Use_Object(Ready)"},
        {"select when Count > Limit => accept A; end select;", "Use_Object(Count) Use_Object(Limit)"},
        {"select when not Ready => accept A; end select;", "Use_Object(Ready)"},
        {"select when (Ready) => accept A; end select;", "Use_Object(Ready)"},
        {"select when F (Item => Ready) => accept A; end select;", "Use_Object(F) Use_Object(Ready)"},
        {"select when Ready => accept A do F (Item => X); end A; or terminate; end select;",
         "Use_Object(Ready) Use_Object(F) Use_Object(X)"},
        {"select when Ready => accept A; B : begin null; end B; end select;", "Use_Object(Ready)"},
        {"select when Ready => accept A; end select;\nF (Item => X);", "Use_Object(Ready) Use_Object(F) Use_Object(X)"},
        // Outside a guard the name before "=>" is still the formal.
        {"F (Ready => X);", "Use_Object(F) Use_Object(X)"},
    };
    Expect_Traces(r, cases, NONE, In_Procedure);
}

// The names after ABORT and REQUEUE reference what they name, each part of
// them, as the name of an entry call does.
TEST(Tasking, The_Names_After_Abort_And_Requeue_Are_Uses)
{
    Focused_Recorder r({"Add_Reference", "Use_Object", "At_Statement", "Problem"});
    // At_Statement(Abort) comes before the names, as the keyword alone settles the statement, but
    // At_Statement(Entry_Call) comes after the complete name. U.all counts as a use of U alone,
    // and "abort;" fails at the semicolon, column 6, where a name is needed.
    const Case cases[] = {
        {"abort Worker;", "At_Statement(Abort) Add_Reference(Worker) Use_Object(Worker)"},
        {"abort T, U.all, Pool (I);",
         "At_Statement(Abort) Add_Reference(T) Use_Object(T) Add_Reference(U) Use_Object(U) Add_Reference(Pool) "
         "Use_Object(Pool) Add_Reference(I) Use_Object(I)"},
        {"requeue Start;", "Add_Reference(Start) Use_Object(Start)"},
        {"requeue Jobs.Gate.Pass with abort;",
         "Add_Reference(Jobs) Use_Object(Jobs) Add_Reference(Gate) Use_Object(Gate) Add_Reference(Pass) "
         "Use_Object(Pass)"},
        {"select Jobs.Gate.Pass; else null; end select;",
         "At_Statement(Select) Add_Reference(Jobs) Use_Object(Jobs) Add_Reference(Gate) Use_Object(Gate) "
         "Add_Reference(Pass) Use_Object(Pass) At_Statement(Entry_Call) At_Statement(Null)"},
        {"abort;", "At_Statement(Abort) Problem(Syntax_Error_Found@3:6) [Syntax error]"},
    };
    Expect_Traces(r, cases, NONE, In_Procedure);
}

TEST(Tasking, Task_And_Protected_Type_Names_Carry_Their_Prefix)
{
    Style_Options s = NONE;
    // The two rules get different letters, so that a row tells which of them was applied. An
    // underscore stands between the letter and the rest of an accepted name, as in J_Worker.
    s.Task_Type_Prefix = {'J', false};
    s.Protected_Type_Prefix = {'K', false};
    Focused_Recorder r({"Problem"});
    const Case cases[] = {
        {"task type Worker;", "Problem(Bad_Name_Prefix@2:11)"},
        {"task type J_Worker;", ""},
        {"task Worker;", ""}, // a single task has no rule
        {"protected type Lock is end;", "Problem(Bad_Name_Prefix@2:16)"},
        {"protected type K_Lock is end;", ""},
        {"protected Lock is end;", ""},
    };
    Expect_Traces(r, cases, s);
}

// The brackets and commas of entry bodies and accept statements reach the
// granularity actions, and the last token of a guard is referenced.
TEST(Tasking, Entry_Bodies_Accepts_And_Guards_Reach_Their_Actions)
{
    Focused_Recorder r({"Granularity_Enter", "Granularity_Leave", "Granularity_Check", "Other_Content",
                        "Add_Reference", "Problem"});
    // Add_Reference(True) comes last, after the brackets are closed: the guard's final name must
    // still be referenced when IS ends the guard. In the second row the index and the formal part
    // each have their own pair of brackets, and only the formal part has a type mark to reference.
    const Case bodies[] = {
        {"protected body P is\n entry E (for I in 1 .. 3) when True is\n begin\n null;\n end E;\nend P;",
         "Granularity_Enter Other_Content Granularity_Leave Add_Reference(True)"},
        {"protected body P is\n entry E (for I in 1 .. 3)(X : T) when True is\n begin\n null;\n end E;\nend P;",
         "Granularity_Enter Other_Content Granularity_Leave Granularity_Enter Add_Reference(T) Granularity_Leave "
         "Add_Reference(True)"},
    };
    Expect_Traces(r, bodies);
    // Statements need the procedure wrapper, hence a second table. The two commas of A, B, C give
    // two Checks. In Count > 0 the literal is the last token before the arrow and is referenced as
    // a name would be.
    const Case statements[] = {
        {"accept E (I);", "Granularity_Enter Granularity_Leave"},
        {"accept E (I)(X : T) do\n null;\nend E;",
         "Granularity_Enter Granularity_Leave Granularity_Enter Add_Reference(T) Granularity_Leave"},
        {"accept E (A, B, C : T);",
         "Granularity_Enter Granularity_Check Granularity_Check Add_Reference(T) Granularity_Leave"},
        {"select when Count > 0 => accept A; end select;", "Add_Reference(Count) Add_Reference(0)"},
    };
    Expect_Traces(r, statements, NONE, In_Procedure);
}
