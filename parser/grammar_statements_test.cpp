#include "parser/testing/grammar_test_support.hpp"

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
        Mute({"Add_Reference", "Use_Object", "Use_Name", "At_Operand", "At_Access",
              "At_Name_Reference", "Granularity_Enter", "Granularity_Leave", "Granularity_Check",
              "Open_Parenthesis", "Close_Parenthesis", "Other_Content"});
    }
};

} // namespace

TEST(Statements, EachFormSignalsItsStatementEvent)
{
    Statement_Recorder r;
    const Case cases[] = {
        {"null;", "At_Statement(14)"},
        {"X := 1;", "At_Statement(2) Start_Condition End_Condition"},
        {"P;", "At_Call(P:) At_Statement(15)"},
        {"P.Q (1);", "At_Statement(15)"},
        {"goto L;", "At_Statement(10)"},
        {"exit;", "At_Statement(8)"},
        {"exit Outer;", "At_Statement(8)"},
        {"exit when Done;", "At_Statement(5) Start_Condition End_Condition"},
        {"exit Outer when Done;", "At_Statement(5) Start_Condition End_Condition"},
        {"return;", "At_Return At_Statement(18) Start_Condition End_Condition"},
        {"return X + 1;", "At_Return At_Statement(18) Start_Condition At_Adding_Operator "
                          "End_Condition"},
        {"raise;", "At_Statement(16)"},
        {"raise E;", "At_Statement(16) Use_Exception(E)"},
        {"raise P.E;", "At_Statement(16)"},
        {"<<L1>> <<L2>> null;", "At_Statement(12) At_Statement(12) At_Statement(14)"},
        {"while X loop null; end loop;", "At_Statement(20) Start_Condition End_Condition "
                                         "Statements_Scope{ At_Statement(14) }"},
        {"loop exit; end loop;", "At_Statement(13) Statements_Scope{ At_Statement(8) }"},
        {"for I in 1 .. 10 loop null; end loop;",
         "At_Statement(9) Loop_Scope{ Declare_Loop_Parameter(I) Statements_Scope{ "
         "At_Statement(14) } }"},
        {"for I in reverse A'Range loop null; end loop;",
         "At_Statement(9) Loop_Scope{ Declare_Loop_Parameter(I) Statements_Scope{ "
         "At_Statement(14) } }"},
        {"case X is when 1 | 2 => null; when others => P; end case;",
         "At_Statement(4) Statements_Scope{ At_Statement(14) } Statements_Scope{ At_Call(P:) "
         "At_Statement(15) }"},
        {"begin null; end;",
         "At_Statement(3) Block_Scope{ At_Statements Statements_Scope{ At_Statement(14) } }"},
        {"declare begin null; end;",
         "At_Statement(3) Block_Scope{ At_Statements Statements_Scope{ At_Statement(14) } }"},
    };
    Expect_Statements(r, cases);
}

TEST(Statements, IfStatementsSignalTheirPartsInOrderAndNest)
{
    Statement_Recorder r;
    r.Mute({"Start_Condition", "End_Condition"});
    const Case cases[] = {
        {"if X then null; end if;",
         "At_Statement(11) At_If(0) At_If(2) Statements_Scope{ At_Statement(14) } At_If(1)"},
        {"if X then null; elsif Y then null; elsif Z then null; else null; end if;",
         "At_Statement(11) At_If(0) At_If(2) Statements_Scope{ At_Statement(14) } "
         "At_If(3) At_If(2) Statements_Scope{ At_Statement(14) } "
         "At_If(3) At_If(2) Statements_Scope{ At_Statement(14) } "
         "At_If(4) Statements_Scope{ At_Statement(14) } At_If(1)"},
        {"if X then if Y then null; end if; else null; end if;",
         "At_Statement(11) At_If(0) At_If(2) Statements_Scope{ At_Statement(11) At_If(0) "
         "At_If(2) Statements_Scope{ At_Statement(14) } At_If(1) } At_If(4) "
         "Statements_Scope{ At_Statement(14) } At_If(1)"},
    };
    Expect_Statements(r, cases);
}

TEST(Statements, ConditionsAreBracketedByTheConditionActions)
{
    Grammar_Recorder r;
    r.Mute({"Add_Reference", "Use_Object", "Use_Name", "At_Access", "At_Statement", "At_If",
            "Statements_Scope", "At_Name_Reference"});
    EXPECT_EQ("Start_Condition At_Operand(A) End_Condition Start_Condition At_Operand(B) "
              "End_Condition At_Operand(X) Start_Condition At_Operand(C) End_Condition "
              "Start_Condition At_Operand(D) End_Condition",
              r.Statements("if A then null; elsif B then X := C; end if;\n"
                           "while D loop null; end loop;"));
    // A case expression is no condition.
    EXPECT_EQ("At_Operand(E)", r.Statements("case E is when others => null; end case;"));
}

TEST(Statements, NamedLoopsAndBlocksCheckTheirEndName)
{
    Statement_Recorder r;
    const Case cases[] = {
        {"L : loop null; end loop M;",
         "At_Statement(13) Statements_Scope{ At_Statement(14) } Problem(6@2:25)"},
        {"L : loop null; end loop;",
         "At_Statement(13) Statements_Scope{ At_Statement(14) } Problem(7@2:20)"},
        {"l : loop null; end loop L;", "At_Statement(13) Statements_Scope{ At_Statement(14) }"},
        {"L : while X loop null; end loop L;",
         "At_Statement(20) Start_Condition End_Condition Statements_Scope{ At_Statement(14) }"},
        {"B : declare begin null; end B;",
         "At_Statement(3) Block_Scope{ At_Statements Statements_Scope{ At_Statement(14) } }"},
        {"B : begin null; end C;",
         "At_Statement(3) Block_Scope{ At_Statements Statements_Scope{ At_Statement(14) } } "
         "Problem(6@2:21)"},
        {"B : begin null; end;",
         "At_Statement(3) Block_Scope{ At_Statements Statements_Scope{ At_Statement(14) } } "
         "Problem(7@2:17)"},
    };
    Expect_Statements(r, cases);
    // The check does not depend on the end-name switch.
    Style_Options unchecked = NONE;
    unchecked.Check_End_Names = false;
    EXPECT_EQ("Problem(6@2:25)", Problems_Of(r.Statements("L : loop null; end loop M;", unchecked)));
    // A problem carries the label as its text.
    r.Statements("Outer : loop null; end loop Inner;");
    EXPECT_EQ("Outer", r.parser.Problem_Text());
    // An unlabelled block followed by a name fails at the ";" it expects.
    r.Statements("begin null; end B;");
    EXPECT_EQ("Symbol ; expected", r.parser.Syntax_Error_Message());
}

TEST(Statements, GotoIsProblem12WhenForbidden)
{
    Statement_Recorder r;
    Style_Options no_goto = NONE;
    no_goto.No_Goto_Statements = true;
    EXPECT_EQ("At_Statement(10)", r.Statements("goto L;"));
    EXPECT_EQ("Problem(12@2:1) At_Statement(10)", r.Statements("goto L;", no_goto));
}

TEST(Statements, AssignmentsAndCallsReportTheirTarget)
{
    Grammar_Recorder r;
    r.Mute({"Use_Name", "Granularity_Enter", "Granularity_Leave", "Open_Parenthesis",
            "Close_Parenthesis"});
    EXPECT_EQ("Add_Reference(A) Use_Object(A) At_Operand(A) At_Access(A) Add_Reference(I) "
              "Use_Object(I) At_Operand(I) At_Name_Reference(I) At_Call(A:) At_Statement(2) "
              "Start_Condition End_Condition",
              r.Statements("A (I) := 0;"));
    EXPECT_EQ("Add_Reference(P) Use_Object(P) Add_Reference(Q) Use_Object(Q) At_Operand(P.Q) "
              "At_Access(P.Q) At_Statement(15)",
              r.Statements("P.Q;"));
    // A statement identifier is no reference.
    EXPECT_EQ("At_Statement(13) Statements_Scope{ At_Statement(14) }",
              r.Statements("L : loop null; end loop L;"));
    // The raise statement references the prefix of an expanded name only.
    EXPECT_EQ("At_Statement(16) Add_Reference(P) Add_Reference(E) Use_Object(E) At_Operand(E) "
              "At_Access(E)",
              r.Statements("raise P.E;"));
}

TEST(Statements, ExceptionHandlersAndTheirChoices)
{
    Grammar_Recorder r;
    r.Mute({"Use_Object", "At_Access", "At_Statements"});
    EXPECT_EQ("At_Statement(3) Block_Scope{ Statements_Scope{ At_Statement(14) } "
              "At_Exception_Part At_Exception_Handler Statements_Scope{ At_Statement(14) } "
              "Add_Reference(Constraint_Error) At_Operand(Constraint_Error) Add_Reference(P) "
              "At_Operand(P.E) At_Exception_Handler Statements_Scope{ At_Statement(14) } }",
              r.Statements("begin null;\nexception\n when E : others => null;\n"
                           " when Constraint_Error | P.E => null;\nend;"));
    // A choice parameter may stand before any choice.
    EXPECT_EQ("At_Statement(3) Block_Scope{ Statements_Scope{ At_Statement(14) } "
              "At_Exception_Part Add_Reference(A) At_Operand(A) At_Operand(B) "
              "At_Exception_Handler Statements_Scope{ At_Statement(14) } }",
              r.Statements("begin null; exception when A | E : B => null; end;"));
    r.Statements("begin null; exception when => null; end;");
    EXPECT_EQ("others expected", r.parser.Syntax_Error_Message());
    r.Statements("begin null; exception end;");
    EXPECT_EQ("Syntax error", r.parser.Syntax_Error_Message()) << "one handler is required";
}

TEST(Statements, AStatementSequenceMustHoldAStatement)
{
    Statement_Recorder r;
    for (const char* source :
         {"if X then end if;", "if X then null; else end if;", "loop end loop;",
          "case X is when 1 => end case;", "begin end;", "case X is end case;"}) {
        EXPECT_EQ("Problem(19", Problems_Of(r.Statements(source)).substr(0, 10)) << source;
        EXPECT_EQ("Syntax error", r.parser.Syntax_Error_Message()) << source;
    }
    EXPECT_EQ("Subprogram_Body_Scope{ At_Statements Statements_Scope{ } Problem(19@2:1)",
              Grammar_Recorder().Parse("procedure T is begin\nend T;\n"))
        << "a body needs a statement";
}

TEST(Statements, ExecIsAnOrdinaryNameOutsideEmbeddedSql)
{
    Statement_Recorder r;
    EXPECT_EQ("At_Call(exec:) At_Statement(15)", r.Statements("exec;"));
}

TEST(Statements, ADeclareBlockWithoutBeginNeedsIt)
{
    Statement_Recorder r;
    r.Statements("declare end;");
    EXPECT_EQ("begin expected", r.parser.Syntax_Error_Message());
}

namespace {

// Records, for every statement event, the event and the token accepted last
// when it is signalled: where the unreachable-code check reports.
struct Event_Token_Actions : Null_Actions {
    std::vector<std::string> lines;
    std::size_t next = 0;
    std::string trace;
    template <class P>
    void Read_Source_Line(P&, int, std::string_view, std::string& line, int& number)
    {
        if (next < lines.size()) {
            line = lines[next++];
            number = static_cast<int>(next);
        } else {
            line.clear();
        }
    }
    template <class P> void At_Statement(P& p)
    {
        if (!trace.empty()) trace += ' ';
        trace += std::to_string(p.Statement_Event()) + ":" + std::string(p.Token_Text());
    }
};

} // namespace

TEST(Statements, EachEventIsSignalledAfterTheTokensItsStatementNames)
{
    Event_Token_Actions actions;
    Ada95_Parser<Event_Token_Actions> parser(actions, Standard_Word_Lists(), "TEST.A95");
    const Case cases[] = {
        {"return; X := 1;", "18:return 2::="},
        {"P (A);", "15:)"},
        {"P;", "15:P"},
        {"return; begin null; end;", "18:return 3:; 14:null"},
        {"declare begin null; end;", "3:declare 14:null"},
        {"if X then null; end if;", "11:if 14:null"},
        {"case X is when others => null; end case;", "4:case 14:null"},
        {"<<L>> null;", "12:L 14:null"},
        {"loop exit; end loop;", "13:loop 8:exit"},
        {"loop exit Outer; end loop;", "13:loop 8:Outer"},
        {"loop exit when X; end loop;", "13:loop 5:when"},
        {"while X loop null; end loop;", "20:while 14:null"},
        {"for I in T loop null; end loop;", "9:for 14:null"},
        {"goto L;", "10:goto"},
        {"raise E;", "16:raise"},
    };
    for (const Case& c : cases) {
        actions.lines = {"procedure T is begin", c.source, "end T;"};
        actions.next = 0;
        actions.trace.clear();
        parser.Parse(2, NONE, false, Text::List(), false);
        EXPECT_EQ(c.trace, actions.trace) << c.source;
    }
}
