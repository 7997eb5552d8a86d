#include "parser/testing/grammar_test_support.hpp"

#include "parser/event_codes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Ada95;
using namespace Ada95::Testing;

namespace {

// The statement events: names, operands and references muted.
struct Statement_Recorder : Grammar_Recorder {
    Statement_Recorder()
    {
        // What stays audible is statements, conditions, scopes, calls, exception uses and
        // problems. A later Mute adds to this list instead of replacing it, which the test of if
        // statements relies on.
        Mute({"Add_Reference", "Use_Object", "Use_Name", "At_Operand", "At_Access",
              "At_Name_Reference", "Granularity_Enter", "Granularity_Leave", "Granularity_Check",
              "Open_Parenthesis", "Close_Parenthesis", "Other_Content"});
    }
};

} // namespace

// A statement event precedes the condition and the inner statements of its statement, so a
// listener knows the kind before it sees the contents. Condition events also bracket the value of
// an assignment or a return, and a bare return still gives an empty pair.
TEST(Statements, Each_Form_Signals_Its_Statement_Event)
{
    Statement_Recorder r;
    const Case cases[] = {
        {"null;", "At_Statement(Null)"},
        {"X := 1;", "At_Statement(Assignment) Start_Condition End_Condition"},
        {"P;", "At_Call(P:) At_Statement(Call)"},
        {"P.Q (1);", "At_Statement(Call)"},
        {"goto L;", "At_Statement(Goto)"},
        {"exit;", "At_Statement(Exit)"},
        {"exit Outer;", "At_Statement(Exit)"},
        {"exit when Done;", "At_Statement(Exit_When) Start_Condition End_Condition"},
        {"exit Outer when Done;", "At_Statement(Exit_When) Start_Condition End_Condition"},
        {"return;", "At_Return At_Statement(Return) Start_Condition End_Condition"},
        {"return X + 1;", "At_Return At_Statement(Return) Start_Condition At_Adding_Operator "
                          "End_Condition"},
        {"raise;", "At_Statement(Raise)"},
        {"raise E;", "At_Statement(Raise) Use_Exception(E)"},
        {"raise P.E;", "At_Statement(Raise)"},
        {"<<L1>> <<L2>> null;", "At_Statement(Label) At_Statement(Label) At_Statement(Null)"},
        {"while X loop null; end loop;", "At_Statement(While_Loop) Start_Condition End_Condition "
                                         "Statements_Scope{ At_Statement(Null) }"},
        {"loop exit; end loop;", "At_Statement(Loop) Statements_Scope{ At_Statement(Exit) }"},
        {"for I in 1 .. 10 loop null; end loop;",
         "At_Statement(For_Loop) Loop_Scope{ Declare_Loop_Parameter(I) Statements_Scope{ "
         "At_Statement(Null) } }"},
        {"for I in reverse A'Range loop null; end loop;",
         "At_Statement(For_Loop) Loop_Scope{ Declare_Loop_Parameter(I) Statements_Scope{ "
         "At_Statement(Null) } }"},
        {"case X is when 1 | 2 => null; when others => P; end case;",
         "At_Statement(Case) Statements_Scope{ At_Statement(Null) } Statements_Scope{ At_Call(P:) "
         "At_Statement(Call) }"},
        {"begin null; end;",
         "At_Statement(Block) Block_Scope{ At_Statements Statements_Scope{ At_Statement(Null) } }"},
        {"declare begin null; end;",
         "At_Statement(Block) Block_Scope{ At_Statements Statements_Scope{ At_Statement(Null) } }"},
    };
    Expect_Statements(r, cases);
}

TEST(Statements, If_Statements_Signal_Their_Parts_In_Order_And_Nest)
{
    Statement_Recorder r;
    r.Mute({"Start_Condition", "End_Condition"});
    // Each elsif gives Elsif and then a Then of its own, while Else has no Then. In the nested
    // case the inner If to End_If run lies wholly inside the Statements_Scope of the outer Then,
    // so a listener that pairs If with End_If has to keep a stack.
    const Case cases[] = {
        {"if X then null; end if;",
         "At_Statement(If) At_If(If) At_If(Then) Statements_Scope{ At_Statement(Null) } At_If(End_If)"},
        {"if X then null; elsif Y then null; elsif Z then null; else null; end if;",
         "At_Statement(If) At_If(If) At_If(Then) Statements_Scope{ At_Statement(Null) } "
         "At_If(Elsif) At_If(Then) Statements_Scope{ At_Statement(Null) } "
         "At_If(Elsif) At_If(Then) Statements_Scope{ At_Statement(Null) } "
         "At_If(Else) Statements_Scope{ At_Statement(Null) } At_If(End_If)"},
        {"if X then if Y then null; end if; else null; end if;",
         "At_Statement(If) At_If(If) At_If(Then) Statements_Scope{ At_Statement(If) At_If(If) "
         "At_If(Then) Statements_Scope{ At_Statement(Null) } At_If(End_If) } At_If(Else) "
         "Statements_Scope{ At_Statement(Null) } At_If(End_If)"},
    };
    Expect_Statements(r, cases);
}

TEST(Statements, Conditions_Are_Bracketed_By_The_Condition_Actions)
{
    // The plain recorder is used because At_Operand, which Statement_Recorder mutes, is what shows
    // whether a name lies inside or outside the brackets.
    Grammar_Recorder r;
    r.Mute({"Add_Reference", "Use_Object", "Use_Name", "At_Access", "At_Statement", "At_If",
            "Statements_Scope", "At_Name_Reference"});
    // In "X := C" the target X is traced before Start_Condition and only C lies within the pair.
    // The conditions of if, elsif and while each get a pair of their own.
    EXPECT_EQ("Start_Condition At_Operand(A) End_Condition Start_Condition At_Operand(B) "
              "End_Condition At_Operand(X) Start_Condition At_Operand(C) End_Condition "
              "Start_Condition At_Operand(D) End_Condition",
              r.Statements("if A then null; elsif B then X := C; end if;\n"
                           "while D loop null; end loop;"));
    // A case expression is no condition.
    EXPECT_EQ("At_Operand(E)", r.Statements("case E is when others => null; end case;"));
}

TEST(Statements, Named_Loops_And_Blocks_Check_Their_End_Name)
{
    Statement_Recorder r;
    // A wrong name is reported where it stands, a missing one at the last word before its place.
    // In "L : loop null; end loop M;" M is column 25; without it the problem moves to the second
    // loop, column 20, and for a block to end, column 17. Names are compared without regard to
    // case, so l matches L. The problem comes after the scopes have closed.
    const Case cases[] = {
        {"L : loop null; end loop M;",
         "At_Statement(Loop) Statements_Scope{ At_Statement(Null) } Problem(Wrong_Statement_End_Name@2:25)"},
        {"L : loop null; end loop;",
         "At_Statement(Loop) Statements_Scope{ At_Statement(Null) } Problem(Missing_Statement_End_Name@2:20)"},
        {"l : loop null; end loop L;", "At_Statement(Loop) Statements_Scope{ At_Statement(Null) }"},
        {"L : while X loop null; end loop L;",
         "At_Statement(While_Loop) Start_Condition End_Condition Statements_Scope{ At_Statement(Null) }"},
        {"B : declare begin null; end B;",
         "At_Statement(Block) Block_Scope{ At_Statements Statements_Scope{ At_Statement(Null) } }"},
        {"B : begin null; end C;",
         "At_Statement(Block) Block_Scope{ At_Statements Statements_Scope{ At_Statement(Null) } } "
         "Problem(Wrong_Statement_End_Name@2:21)"},
        {"B : begin null; end;",
         "At_Statement(Block) Block_Scope{ At_Statements Statements_Scope{ At_Statement(Null) } } "
         "Problem(Missing_Statement_End_Name@2:17)"},
    };
    Expect_Statements(r, cases);
    // The check does not depend on the end-name switch.
    Style_Options unchecked = NONE;
    unchecked.Check_End_Names = false;
    EXPECT_EQ("Problem(Wrong_Statement_End_Name@2:25)",
              Problems_Of(r.Statements("L : loop null; end loop M;", unchecked)));
    // A problem carries the label as its text.
    r.Statements("Outer : loop null; end loop Inner;");
    // The text is the label that was expected, not Inner, the name that was found.
    EXPECT_EQ("Outer", r.parser.Problem_Text());
    // An unlabelled block followed by a name fails at the ";" it expects.
    r.Statements("begin null; end B;");
    EXPECT_EQ("Symbol ; expected", r.parser.Syntax_Error_Message());
}

TEST(Statements, Goto_Is_Reported_When_Forbidden)
{
    Statement_Recorder r;
    Style_Options no_goto = NONE;
    no_goto.No_Goto_Statements = true;
    EXPECT_EQ("At_Statement(Goto)", r.Statements("goto L;"));
    // The style belongs to the call, so the same recorder gives the trace without and with the
    // rule. The problem comes first, at the goto itself, and does not suppress the statement
    // event.
    EXPECT_EQ("Problem(Goto_Statement_Used@2:1) At_Statement(Goto)", r.Statements("goto L;", no_goto));
}

TEST(Statements, Assignments_And_Calls_Report_Their_Target)
{
    Grammar_Recorder r;
    r.Mute({"Use_Name", "Granularity_Enter", "Granularity_Leave", "Open_Parenthesis",
            "Close_Parenthesis"});
    EXPECT_EQ("Add_Reference(A) Use_Object(A) At_Operand(A) At_Access(A) Add_Reference(I) "
              "Use_Object(I) At_Operand(I) At_Name_Reference(I) At_Call(A:) At_Statement(Assignment) "
              "Start_Condition End_Condition",
              r.Statements("A (I) := 0;"));
    // P and Q each get a reference and a use, but operand and access are signalled once, with the
    // whole name.
    EXPECT_EQ("Add_Reference(P) Use_Object(P) Add_Reference(Q) Use_Object(Q) At_Operand(P.Q) "
              "At_Access(P.Q) At_Statement(Call)",
              r.Statements("P.Q;"));
    // A statement identifier is no reference.
    EXPECT_EQ("At_Statement(Loop) Statements_Scope{ At_Statement(Null) }",
              r.Statements("L : loop null; end loop L;"));
    // The raise statement references the prefix of an expanded name only.
    EXPECT_EQ("At_Statement(Raise) Add_Reference(P) Add_Reference(E) Use_Object(E) At_Operand(E) "
              "At_Access(E)",
              r.Statements("raise P.E;"));
}

TEST(Statements, Exception_Handlers_And_Their_Choices)
{
    Grammar_Recorder r;
    r.Mute({"Use_Object", "At_Access", "At_Statements"});
    // Choices are traced before the At_Exception_Handler of their handler, and its statements
    // after it. Constraint_Error and P.E therefore stand behind the closed scope of the first
    // handler although they belong to the second. The choice parameter E and others leave no
    // event. At_Exception_Part comes once, and the handlers lie inside Block_Scope.
    EXPECT_EQ("At_Statement(Block) Block_Scope{ Statements_Scope{ At_Statement(Null) } "
              "At_Exception_Part At_Exception_Handler Statements_Scope{ At_Statement(Null) } "
              "Add_Reference(Constraint_Error) At_Operand(Constraint_Error) Add_Reference(P) "
              "At_Operand(P.E) At_Exception_Handler Statements_Scope{ At_Statement(Null) } }",
              r.Statements("begin null;\nexception\n when E : others => null;\n"
                           " when Constraint_Error | P.E => null;\nend;"));
    // A choice parameter may stand before any choice.
    EXPECT_EQ("At_Statement(Block) Block_Scope{ Statements_Scope{ At_Statement(Null) } "
              "At_Exception_Part Add_Reference(A) At_Operand(A) At_Operand(B) "
              "At_Exception_Handler Statements_Scope{ At_Statement(Null) } }",
              r.Statements("begin null; exception when A | E : B => null; end;"));
    r.Statements("begin null; exception when => null; end;");
    // With no choice at all the message names only others, though an exception name would be
    // accepted there too.
    EXPECT_EQ("others expected", r.parser.Syntax_Error_Message());
    r.Statements("begin null; exception end;");
    EXPECT_EQ("Syntax error", r.parser.Syntax_Error_Message()) << "one handler is required";
}

TEST(Statements, A_Statement_Sequence_Must_Hold_A_Statement)
{
    Statement_Recorder r;
    for (const char* source :
         {"if X then end if;", "if X then null; else end if;", "loop end loop;",
          "case X is when 1 => end case;", "begin end;", "case X is end case;"}) {
        // The comparison stops at the @ because the position differs from source to source; the
        // message, which is the same for them all, is checked separately.
        const std::string head = "Problem(Syntax_Error_Found@";
        EXPECT_EQ(head, Problems_Of(r.Statements(source)).substr(0, head.size())) << source;
        EXPECT_EQ("Syntax error", r.parser.Syntax_Error_Message()) << source;
    }
    // The error falls on end, at 2:1, where the first statement should be. It stops the parse
    // inside the body, so Subprogram_Body_Scope has no closing brace, while the empty
    // Statements_Scope has already closed. A fresh recorder with nothing muted shows this in full.
    EXPECT_EQ("Subprogram_Body_Scope{ At_Statements Statements_Scope{ } Problem(Syntax_Error_Found@2:1)",
              Grammar_Recorder().Parse("procedure T is begin\nend T;\n"))
        << "a body needs a statement";
}

TEST(Statements, Exec_Is_An_Ordinary_Name_Outside_Embedded_Sql)
{
    Statement_Recorder r;
    EXPECT_EQ("At_Call(exec:) At_Statement(Call)", r.Statements("exec;"));
}

TEST(Statements, A_Declare_Block_Without_Begin_Needs_It)
{
    Statement_Recorder r;
    // The declarative part may be empty, as "declare begin null; end;" shows above, but begin
    // itself may not be left out.
    r.Statements("declare end;");
    EXPECT_EQ("begin expected", r.parser.Syntax_Error_Message());
}

TEST(Statements, Each_Event_Is_Signalled_After_The_Tokens_Its_Statement_Names)
{
    // For every statement event, the event and the token accepted last when
    // it is signalled: where the unreachable-code check reports.
    Recorder r;
    std::string events;
    // The callback runs in the middle of the parse, so Token_Text gives the token accepted at that
    // moment. It appends to events by reference, which ties the string's lifetime to the parses
    // that follow.
    r.actions.on_statement = [&](Recording_Parser& p) {
        if (!events.empty()) events += ' ';
        events += std::string(Name_Of(p.Statement_Event())) + ":" + std::string(p.Token_Text());
    };
    // "P;" gives Call:P because the semicolon is not yet accepted, and "P (A);" gives the closing
    // parenthesis. A block that starts with begin is signalled before that word is accepted, so
    // after "return;" its token is the semicolon of the return; with declare it is declare. A
    // label comes before its >>, and a goto before its target name. Signalling an event one token
    // earlier or later changes these pairs.
    const Case cases[] = {
        {"return; X := 1;", "Return:return Assignment::="},
        {"P (A);", "Call:)"},
        {"P;", "Call:P"},
        {"return; begin null; end;", "Return:return Block:; Null:null"},
        {"declare begin null; end;", "Block:declare Null:null"},
        {"if X then null; end if;", "If:if Null:null"},
        {"case X is when others => null; end case;", "Case:case Null:null"},
        {"<<L>> null;", "Label:L Null:null"},
        {"loop exit; end loop;", "Loop:loop Exit:exit"},
        {"loop exit Outer; end loop;", "Loop:loop Exit:Outer"},
        {"loop exit when X; end loop;", "Loop:loop Exit_When:when"},
        {"while X loop null; end loop;", "While_Loop:while Null:null"},
        {"for I in T loop null; end loop;", "For_Loop:for Null:null"},
        {"goto L;", "Goto:goto"},
        {"raise E;", "Raise:raise"},
    };
    for (const Case& c : cases) {
        // The callback only appends, and one recorder serves all cases; without this, a case would
        // begin with the events of the one before.
        events.clear();
        // The returned trace is dropped on purpose: what is compared is the string the callback
        // has filled by the time Parse returns.
        r.Parse(std::string("procedure T is begin\n") + c.source + "\nend T;\n");
        EXPECT_EQ(c.trace, events) << c.source;
    }
}
