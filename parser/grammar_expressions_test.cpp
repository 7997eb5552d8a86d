/*
 * Feeds short Ada expressions and a few whole statements to the parser and compares the actions it
 * calls, written as one space-separated string, with the expected sequence. Expression and
 * Statements run the parse and return that string, which stays readable in r.actions.trace, while
 * r.parser keeps the message of a syntax error. Mute takes events out of the string, so that a
 * test shows the ones it is about. Since the strings are compared whole, they fix the order of the
 * calls as well as their arguments.
 */
#include "parser/testing/grammar_test_support.hpp"

#include <gtest/gtest.h>

using namespace Ada95;
using namespace Ada95::Testing;

TEST(Expressions, A_Null_Test_Guarding_A_Dereference_Reports_Its_Events_In_Order)
{
    Grammar_Recorder r;
    // The identifiers of P.X are referenced one by one as they are read, and At_Operand follows
    // with the joined text once the name is complete. At_Not_Equal_Null comes after the relation
    // event because the parser must first see NULL behind the operator. End_Condition precedes
    // At_If(Then), so the condition is closed before the branch opens.
    EXPECT_EQ("At_Statement(If) At_If(If) Start_Condition Add_Reference(P) Use_Object(P) "
              "At_Operand(P) At_Access(P) At_Relation(/=) At_Not_Equal_Null(P) At_And_Then "
              "Add_Reference(P) Use_Object(P) Add_Reference(X) Use_Object(X) At_Operand(P.X) "
              "At_Access(P.X) At_Relation(>) End_Condition At_If(Then) Statements_Scope{ "
              "At_Statement(Null) } At_If(End_If)",
              r.Statements("if P /= null and then P.X > 0 then null; end if;"));
}

TEST(Expressions, Logical_Operators_Call_Their_Action_Before_The_Right_Relation)
{
    Expression_Recorder r;
    r.Mute({"At_Operand", "At_Access"});
    // In "A = B and C /= D" the At_And stands between Use_Name(B) and the second At_Relation,
    // which shows the action running before the right relation is read. B and D are reported as
    // used because they follow an operator; A and C head their relations and are not. XOR parses
    // without any event.
    Expect_Expressions(r, {
        {"A and then B and then C", "At_And_Then At_And_Then"},
        {"A or else B or else C", "At_Or_Else At_Or_Else"},
        {"A and B and C", "At_And At_And"},
        {"A or B or C", "At_Or At_Or"},
        {"A xor B xor C", ""},
        {"A = B and C /= D", "At_Relation(=) Use_Name(B) At_And At_Relation(/=) Use_Name(D)"},
    });
}

TEST(Expressions, Mixed_Logical_Operators_Need_Parentheses)
{
    Expression_Recorder r;
    r.Mute({"At_Operand", "At_Access"});
    struct Error_Case {
        const char* source;
        const char* message;
    } cases[] = {
        {"A and then B and C", "then expected"},
        {"A or else B or C", "else expected"},
        {"A and B or D", "Symbol ; expected"}, // the expression ends after B
        {"A < B < D", "Symbol ; expected"},    // one relational operator
        {"(A and B) or D", ""},
    };
    for (const Error_Case& c : cases) {
        r.Expression(c.source);
        const bool failed = Failed(r.actions.trace);
        EXPECT_EQ(*c.message != '\0', failed) << c.source << ": " << r.actions.trace;
        if (failed) {
            // The message is compared after a failure only, because a successful case has none to
            // offer.
            EXPECT_EQ(c.message, r.parser.Syntax_Error_Message()) << c.source;
        }
    }
}

TEST(Expressions, Null_Comparisons_Are_Signalled_For_Names_Of_Selectors_Only)
{
    Expression_Recorder r;
    Expect_Expressions(r, {
        {"P = null", "At_Operand(P) At_Access(P) At_Relation(=) At_Equal_Null(P)"},
        {"R.Next /= null", "At_Operand(R.Next) At_Access(R.Next) At_Relation(/=) "
                           "At_Not_Equal_Null(R.Next)"},
        // The prefix of .all is handed with its "." both times.
        {"P.Next.all = null", "At_Operand(P.Next) At_Access(P.Next.) At_Relation(=) "
                              "At_Equal_Null(P.Next.)"},
        // A name with parentheses reaches the relational tail.
        {"F (X) = null", "At_Operand(F) At_Access(F) Use_Name(F) Granularity_Enter "
                         "Open_Parenthesis At_Operand(X) At_Name_Reference(X) Granularity_Leave "
                         "Close_Parenthesis At_Relation(=)"},
        // Only NULL right after the operator counts.
        {"P = Q", "At_Operand(P) At_Access(P) At_Relation(=) At_Operand(Q) At_Access(Q) "
                  "Use_Name(Q)"},
        {"P < null", "At_Operand(P) At_Access(P) At_Relation(<)"},
        {"null = P", "At_Relation(=) At_Operand(P) At_Access(P) Use_Name(P)"},
    });
}

TEST(Expressions, Relations_And_Membership_Tests)
{
    Expression_Recorder r;
    r.Mute({"At_Operand", "At_Access"});
    // A range raises Other_Content at its "..", before the upper bound is read, so N in "1 .. N"
    // follows it. A type mark after IN is reported as used twice, and NOT IN gives the same events
    // as IN.
    Expect_Expressions(r, {
        {"A <= B", "At_Relation(<=) Use_Name(B)"},
        {"A >= 1", "At_Relation(>=)"},
        {"X in 1 .. 10", "Other_Content"},
        {"X in T", "Use_Name(T) Use_Name(T)"},
        {"X not in T", "Use_Name(T) Use_Name(T)"},
        {"X not in 1 .. N", "Other_Content Use_Name(N)"},
    });
}

TEST(Expressions, Adding_And_Multiplying_Operators)
{
    Expression_Recorder r;
    r.Mute({"At_Operand", "At_Access", "Use_Name"});
    // Signs in front of the first term and "**" raise no event. In "-A * B + C" the multiplying
    // event comes first, since the whole term is read before the "+" is met.
    Expect_Expressions(r, {
        {"-A & B", "At_Adding_Operator"},
        {"+A - B + C", "At_Adding_Operator At_Adding_Operator"},
        {"A * B mod D", "At_Multiplying_Operator At_Multiplying_Operator"},
        {"A / B rem 2", "At_Multiplying_Operator At_Multiplying_Operator"},
        {"A ** 2", ""},
        {"-A * B + C", "At_Multiplying_Operator At_Adding_Operator"},
    });
}

TEST(Expressions, The_Ladder_Is_Permissive_Where_No_Operand_Is_Required)
{
    Expression_Recorder r;
    r.Mute({"At_Operand", "At_Access", "Use_Name"});
    // Each of these parses as a whole.
    for (const char* source : {"", "A ** B", "abs A", "not A", "A abs B", "A not B", "** A",
                               "A +", "A and", "A * ", "- "}) {
        EXPECT_EQ(std::string::npos, r.Expression(source).find("Problem")) << source;
    }
    // NOT, ABS and "**" need their primary.
    for (const char* source : {"not", "abs", "A **", "not )"}) {
        r.Expression(source);
        // The searched text stops before the position, so the sources may fail at different
        // columns.
        EXPECT_NE(std::string::npos, r.actions.trace.find("Problem(Syntax_Error_Found")) << source;
        EXPECT_EQ("Syntax error", r.parser.Syntax_Error_Message()) << source;
    }
}

TEST(Expressions, A_Primary_Name_Reports_Its_Use_After_The_Whole_Name)
{
    Expression_Recorder r;
    // The use reported at the end takes the last identifier read, not the name called: "1 + F (A)"
    // gives Use_Name(F) at the parenthesis and Use_Name(A) at the end. In "1 + R.Ptr'Length" both
    // reports say Ptr, one at the apostrophe and one at the end; at the head of a relation the
    // second is absent.
    Expect_Expressions(r, {
        // Primaries after an operator: the operand is reported at the end of
        // the name, and the last identifier is the used name.
        {"1 + P.Q", "At_Adding_Operator At_Operand(P.Q) At_Access(P.Q) Use_Name(Q)"},
        {"1 + F (A)", "At_Adding_Operator Use_Name(F) At_Operand(F) At_Access(F) "
                      "Granularity_Enter Open_Parenthesis At_Operand(A) At_Name_Reference(A) "
                      "Granularity_Leave Close_Parenthesis Use_Name(A)"},
        // An attribute drops the name, in a primary as at the head of a
        // relation: an attribute's prefix is no operand.
        {"1 + R.Ptr'Length", "At_Adding_Operator Use_Name(Ptr) Use_Name(Ptr)"},
        {"R.Ptr'Length", "Use_Name(Ptr)"},
        {"S'Length > 0", "Use_Name(S) At_Relation(>)"},
        {"P.all'Size = 0", "At_Operand(P) At_Access(P.) Use_Name(P) At_Size_Attribute At_Relation(=)"},
        {"T'(X) = Y", "Use_Name(T) Granularity_Enter At_Operand(X) At_Name_Reference(X) "
                      "Granularity_Leave At_Relation(=) At_Operand(Y) At_Access(Y) Use_Name(Y)"},
        {"null", ""},
        {"\"text\" & 'c'", "At_Adding_Operator"},
        {"16#FF# + 1.0E3", "At_Adding_Operator"},
    });
}

TEST(Expressions, A_Parenthesised_Expression_Is_An_Aggregate)
{
    Expression_Recorder r;
    r.Mute({"At_Operand", "At_Access", "At_Name_Reference", "Use_Name"});
    // Parentheses that group raise the granularity pair without Open_Parenthesis and
    // Close_Parenthesis, which belong to the list after a name. Nested pairs are reported level by
    // level.
    Expect_Expressions(r, {
        {"(A)", "Granularity_Enter Granularity_Leave"},
        {"(A + B) * C", "Granularity_Enter At_Adding_Operator Granularity_Leave "
                        "At_Multiplying_Operator"},
        {"((A))", "Granularity_Enter Granularity_Enter Granularity_Leave Granularity_Leave"},
    });
}

TEST(Expressions, A_Selector_Missing_After_The_Leading_Name_Is_A_Syntax_Error)
{
    Expression_Recorder r;
    EXPECT_EQ("At_Operand(Y) Problem(Syntax_Error_Found@2:8)", r.Expression("Y.;"));
    EXPECT_EQ("Syntax error", r.parser.Syntax_Error_Message());
    // RETURN takes its expression optionally: the failed relation ends it.
    EXPECT_EQ("At_Return At_Statement(Return) Start_Condition At_Operand(Y) End_Condition",
              r.Statements("return Y.;"));
}
