#include "parser/testing/grammar_test_support.hpp"

#include <gtest/gtest.h>

using namespace Ada95;
using namespace Ada95::Testing;

TEST(Names, Selectors_Build_One_Operand_And_Dot_All_Hands_Its_Prefix)
{
    Expression_Recorder r;
    // A name at the head of an expression gets no Use_Name here, while one after "1 + " does. For
    // a character literal that use comes last, after At_Access. For an operator symbol with a
    // list, Use_Name(P) comes before At_Access(P), and the use at the end of the primary then
    // reports A, the last identifier read.
    const Case cases[] = {
        {"A.B.C", "At_Operand(A.B.C) At_Access(A.B.C)"},
        // .all: the prefix with a "." goes to the name-use action, and the
        // selectors after it start a new name.
        {"P.all.X", "At_Operand(P) At_Access(P.) At_Operand(X) At_Access(X)"},
        {"1 + P.all.X", "At_Adding_Operator At_Operand(P) At_Access(P.) At_Operand(X) "
                        "At_Access(X) Use_Name(X)"},
        {"P.all", "At_Operand(P) At_Access(P.)"},
        // The selector of a character literal or an operator symbol ends
        // the dotted part.
        {"1 + P.'x'", "At_Adding_Operator At_Operand(P) At_Access(P) Use_Name(P)"},
        {"1 + P.\"+\" (A)", "At_Adding_Operator At_Operand(P) Use_Name(P) At_Access(P) "
                            "Granularity_Enter Open_Parenthesis At_Operand(A) "
                            "At_Name_Reference(A) Granularity_Leave Close_Parenthesis "
                            "Use_Name(A)"},
    };
    Expect_Expressions(r, cases);
}

TEST(Names, A_Name_Before_Assign_Comma_Or_Parenthesis_Is_A_Reference)
{
    Expression_Recorder r;
    r.Mute({"Granularity_Enter", "Granularity_Leave", "Granularity_Check", "Open_Parenthesis",
            "Close_Parenthesis", "Use_Name"});
    // The token after the name picks the action. A.B before ":=", P before the comma and Q.R
    // before the closing parenthesis give At_Name_Reference, while F, followed by an opening
    // parenthesis, gives At_Access.
    EXPECT_EQ("At_Operand(A.B) At_Name_Reference(A.B) At_Statement(Assignment) Start_Condition "
              "At_Operand(F) At_Access(F) At_Operand(P) At_Name_Reference(P) At_Operand(Q.R) "
              "At_Name_Reference(Q.R) End_Condition",
              r.Statements("A.B := F (P, Q.R);"));
}

TEST(Names, Calls_Record_The_Formal_Names_Of_Their_Outermost_List)
{
    Grammar_Recorder r;
    // Empties the set the recorder starts with, so that the names inserted below are all that is
    // muted.
    r.actions.muted.clear();
    for (const char* n : {"Declared_In_Specification", "Add_Declared_Unit", "Add_Reference",
                          "Use_Object", "Use_Name", "At_Operand", "At_Access",
                          "At_Name_Reference", "Granularity_Enter", "Granularity_Leave",
                          "Granularity_Check", "Open_Parenthesis", "Close_Parenthesis"})
        r.actions.muted.insert(n);
    struct Call {
        const char* source;
        const char* events;
        // The number of recorded parameters, counting positional ones, whose place holds an empty
        // name. At_Call cannot show this alone: "E (1) (Y => 2);" prints nothing after the colon,
        // just as "E;" does, yet their counts are 1 and 0.
        int count;
    } cases[] = {
        {"E (A, B => V);", "At_Call(E:,B) At_Statement(Call)", 2},
        {"E;", "At_Call(E:) At_Statement(Call)", 0},
        {"E (X => 1);", "At_Call(E:X) At_Statement(Call)", 1},
        // Lists inside the parameters record nothing.
        {"E (F (Y => 1), B => V);", "At_Call(E:,B) At_Statement(Call)", 2},
        // Only the first list of the name counts.
        {"E (1) (Y => 2);", "At_Call(E:) At_Statement(Call)", 1},
        // An indexed assignment target is judged like a call.
        {"A (I) := 0;", "At_Call(A:) At_Statement(Assignment) Start_Condition End_Condition", 1},
        // Calls through dotted names and names in expressions are no calls.
        {"P.Q (X => 1);", "At_Statement(Call)", 1},
        {"X := F (Y => 1);", "At_Statement(Assignment) Start_Condition End_Condition", 1},
    };
    for (const Call& c : cases) {
        EXPECT_EQ(c.events, r.Statements(c.source)) << c.source;
        // The count is checked even where no At_Call is raised: "P.Q (X => 1);" and the assignment
        // from F record their parameter all the same.
        EXPECT_EQ(c.count, r.parser.Entry_Parameter_Names().Count()) << c.source;
    }
}

TEST(Names, A_Parameter_List_Longer_Than_255_Is_Parsed_And_Recorded_Up_To_255)
{
    Grammar_Recorder r;
    r.Mute({"Add_Reference", "Use_Object", "Use_Name", "At_Operand", "At_Access",
            "At_Name_Reference", "Granularity_Enter", "Granularity_Leave", "Granularity_Check",
            "Open_Parenthesis", "Close_Parenthesis", "At_Call"});
    std::string call = "E (P1 => 0";
    // Every twentieth parameter starts a new line, so 20 gives a comma, a line break and "P20 =>
    // 0". With at most 11 characters for a parameter, as in ", P299 => 0", a line stays at about
    // 220 characters.
    for (int i = 2; i <= 300; ++i) call += (i % 20 == 0 ? ",\n P" : ", P") + std::to_string(i) + " => 0";
    call += ");";
    EXPECT_EQ("At_Statement(Call)", r.Statements(call));
    const Entry_Names& names = r.parser.Entry_Parameter_Names();
    // The source has 300 parameters and the call must still parse to its end, so the ones past the
    // limit are read but not stored. The assertion stops the test here because the lookups below
    // need a full list. Entries are numbered from 1, which makes 255 the last valid index.
    ASSERT_EQ(255, names.Count());
    EXPECT_EQ("P1", names[1]);
    EXPECT_EQ("P255", names[255]);

    std::string positional = "E (0";
    for (int i = 2; i <= 300; ++i) positional += i % 20 == 0 ? ",\n 0" : ", 0";
    positional += ");";
    EXPECT_EQ("At_Statement(Call)", r.Statements(positional));
    // Positional parameters fill places too, so the limit holds for a list without a single name.
    EXPECT_EQ(255, r.parser.Entry_Parameter_Names().Count());
}

TEST(Names, Mixed_Parameter_Associations_Are_Reported_When_Checked)
{
    Style_Options checked = NONE;
    checked.Check_Parameter_Associations = true;
    struct Association {
        const char* call;
        const char* problems;
    } cases[] = {
        {"A (1, X => 2);", "Problem(Mixed_Parameter_Association@2:9)"},  // at "=>"
        {"A (X => 1, 2);", "Problem(Mixed_Parameter_Association@2:12)"}, // at the element
        {"A (X => 1, Y => 2);", ""},
        {"A (1, 2, 3);", ""},
        {"A (1, X => 2, Y => 3);", "Problem(Mixed_Parameter_Association@2:9) "
                                   "Problem(Mixed_Parameter_Association@2:17)"},
        // Each list is judged on its own.
        {"A (X => F (1), Y => 2);", ""},
        {"A (F (X => 1), 2);", ""},
        // A range whose low bound is a name or a number is not judged.
        {"A (X => 1, 2 .. 3);", ""},
        {"A (X => 1, B .. C);", ""},
    };
    Grammar_Recorder r;
    for (const Association& c : cases) {
        EXPECT_EQ(c.problems, Problems_Of(r.Statements(c.call, checked))) << c.call;
        // The same call is parsed again without the option and must report nothing, which ties the
        // problem to the switch and not to the syntax.
        EXPECT_EQ(std::string::npos, r.Statements(c.call).find("Problem")) << "unchecked: " << c.call;
    }
}

// Every form of a parameter with all its events, and the formal names a
// call statement records from them.
TEST(Names, Each_Form_Of_Parameter_Gives_Its_Events)
{
    Grammar_Recorder r;
    // Building blocks for the expected traces. Each ends in a space so that another can follow,
    // except close, which ends a trace or has its space added where it is joined.
    const std::string f = "Add_Reference(F) Use_Object(F) At_Operand(F) At_Access(F) Use_Name(F) "
                          "Granularity_Enter Open_Parenthesis ";
    const std::string a = "Add_Reference(A) Use_Object(A) At_Operand(A) ";
    const std::string b = "Add_Reference(B) Use_Object(B) At_Operand(B) ";
    const std::string c = "Add_Reference(C) Use_Object(C) At_Operand(C) ";
    const std::string close = "Granularity_Leave Close_Parenthesis";
    const struct {
        const char* source;
        std::string trace;
    } expressions[] = {
        {"F (A, B => C)", f + a + "At_Name_Reference(A) Granularity_Check " + c + "At_Name_Reference(C) " + close},
        {"F (1, 2 .. 3)", f + "Granularity_Check Other_Content " + close},
        {"F (A .. B, 1 => C)", f + a + "At_Access(A) Other_Content " + b + "At_Name_Reference(B) Use_Name(B) "
                                   "Granularity_Check " + c + "At_Name_Reference(C) " + close},
        {"F (A + 1, B range 1 .. 2)", f + a + "At_Access(A) At_Adding_Operator Granularity_Check " + b +
                                          "At_Access(B) Other_Content " + close},
        {"F (A + 1 .. B)", f + a + "At_Access(A) At_Adding_Operator Other_Content " + b +
                               "At_Name_Reference(B) Use_Name(B) " + close},
        {"F ((A), not B, -1 .. C)", f + "Granularity_Enter " + a + "At_Name_Reference(A) Granularity_Leave "
                                    "Granularity_Check " + b + "At_Name_Reference(B) Use_Name(B) Granularity_Check Other_Content " +
                                    c + "At_Name_Reference(C) " + close},
        // A range after an element that starts with no name ends the list.
        {"F (-1 .. B, C)", f + "Other_Content " + b + "At_Name_Reference(B) Problem(Syntax_Error_Found@2:16)"},
        // An empty expression is one (an empty actual too).
        {"F (A => )", f + close},
        {"F ()", f + close},
    };
    for (const auto& e : expressions) EXPECT_EQ(e.trace, r.Expression(e.source)) << e.source;
    EXPECT_EQ("Add_Reference(E) Use_Object(E) Use_Name(E) At_Operand(E) At_Access(E) Granularity_Enter "
              "Open_Parenthesis Granularity_Check " + a + "At_Access(A) Other_Content " + c +
              "At_Name_Reference(C) Use_Name(C) Granularity_Check Add_Reference(D) Use_Object(D) Use_Name(D) "
              "At_Operand(D) At_Access(D) Granularity_Enter Open_Parenthesis Granularity_Leave "
              "Close_Parenthesis " + close + " At_Call(E:B,,) At_Statement(Call)",
              r.Statements("E (B => 1, A .. C, D (I => 2));"));
}

TEST(Names, Slices_And_Ranges_In_A_Parameter_List)
{
    Expression_Recorder r;
    r.Mute({"At_Operand", "At_Access", "At_Name_Reference", "Use_Name"});
    // Other_Content is raised at the "..", so an operator in the low bound comes before it, as in
    // "A + 1 .. B". A range behind "X =>" gives the same events as one alone, and brackets and
    // commas are reported alike for calls and slices.
    const Case cases[] = {
        {"F (1 .. 3)", "Granularity_Enter Open_Parenthesis Other_Content Granularity_Leave "
                       "Close_Parenthesis"},
        {"F (A .. B)", "Granularity_Enter Open_Parenthesis Other_Content Granularity_Leave "
                       "Close_Parenthesis"},
        {"F (A + 1 .. B)", "Granularity_Enter Open_Parenthesis At_Adding_Operator Other_Content "
                           "Granularity_Leave Close_Parenthesis"},
        {"F (-1 .. B)", "Granularity_Enter Open_Parenthesis Other_Content Granularity_Leave "
                        "Close_Parenthesis"},
        {"F (X => 1 .. 2)", "Granularity_Enter Open_Parenthesis Other_Content Granularity_Leave "
                            "Close_Parenthesis"},
        {"F (A, B)", "Granularity_Enter Open_Parenthesis Granularity_Check Granularity_Leave "
                     "Close_Parenthesis"},
    };
    Expect_Expressions(r, cases);
}

TEST(Names, Attributes_And_Qualified_Expressions)
{
    Expression_Recorder r;
    r.Mute({"At_Operand", "At_Access"});
    // The apostrophe reports the prefix as used, and the end of the primary reports the last
    // identifier read. An attribute designator does not count as one, so "1 + T'First" says T
    // twice, while "1 + T'Max (A, B)" ends with B. "T'Class'Size" has two apostrophes and
    // therefore three reports of T. A qualified expression raises the granularity pair without the
    // parenthesis events.
    const Case cases[] = {
        {"1 + T'First", "At_Adding_Operator Use_Name(T) Use_Name(T)"},
        {"1 + T'Range (2)", "At_Adding_Operator Use_Name(T) Granularity_Enter Open_Parenthesis "
                            "Granularity_Leave Close_Parenthesis Use_Name(T)"},
        {"1 + T'Max (A, B)", "At_Adding_Operator Use_Name(T) Granularity_Enter Open_Parenthesis "
                             "At_Name_Reference(A) Granularity_Check At_Name_Reference(B) "
                             "Granularity_Leave Close_Parenthesis Use_Name(B)"},
        {"1 + T'(1, 2)", "At_Adding_Operator Use_Name(T) Granularity_Enter Granularity_Check "
                         "Granularity_Leave Use_Name(T)"},
        {"1 + X'Size", "At_Adding_Operator Use_Name(X) At_Size_Attribute Use_Name(X)"},
        {"1 + T'Class'Size", "At_Adding_Operator Use_Name(T) Use_Name(T) At_Size_Attribute "
                             "Use_Name(T)"},
        {"1 + X'Access", "At_Adding_Operator Use_Name(X) Use_Name(X)"},
        {"1 + E'Identity", "At_Adding_Operator Use_Name(E) Use_Exception(E) Use_Name(E)"},
        // No designator: Unknown_Attribute, and the name ends (the word was the
        // last identifier).
        {"1 + X'Foo", "At_Adding_Operator Use_Name(X) Problem(Unknown_Attribute@2:12) Use_Name(Foo)"},
        {"1 + X'Img", "At_Adding_Operator Use_Name(X) Problem(Unknown_Attribute@2:12) Use_Name(Img)"},
    };
    Expect_Expressions(r, cases);

    // The last case above left an Unknown_Attribute problem in the trace, and the search below
    // would find it, so the trace is cleared first. The parse is started by hand in order to hand
    // over the switches.
    r.actions.trace.clear();
    r.actions.Set_Source("procedure T is begin\nX := 1 + X'Img;\nend T;\n");
    Parse_Switches gnat;
    gnat.Gnat_Extensions = true;
    r.parser.Parse(Parse_Mode::Single_File, NONE, gnat);
    // The same X'Img that was a problem in the table is accepted once Gnat_Extensions is set.
    EXPECT_EQ(std::string::npos, r.actions.trace.find("Problem")) << "with the extended attributes";
}

TEST(Names, Aggregates_Of_Every_Form)
{
    Expression_Recorder r;
    r.Mute({"At_Operand", "At_Access", "At_Name_Reference", "Use_Name"});
    // Commas between components raise Granularity_Check, but the "|" between choices does not. "1
    // .. 3 | 5" therefore shows one Other_Content for its range and nothing for the 5. The part
    // before WITH adds no event of its own, so an extension aggregate reads like the list of
    // components behind it.
    const Case cases[] = {
        {"(null record)", "Granularity_Enter Granularity_Leave"},
        {"(null)", "Granularity_Enter Granularity_Leave"},
        {"(null, X)", "Granularity_Enter Granularity_Check Granularity_Leave"},
        {"(others => 0)", "Granularity_Enter Granularity_Leave"},
        {"(1 .. 3 | 5 => 0)", "Granularity_Enter Other_Content Granularity_Leave"},
        {"(A | B => 1, others => 0)", "Granularity_Enter Granularity_Check Granularity_Leave"},
        {"(X => 1, Y => 2)", "Granularity_Enter Granularity_Check Granularity_Leave"},
        {"(1, 2, 3)", "Granularity_Enter Granularity_Check Granularity_Check Granularity_Leave"},
        {"(Parent with null record)", "Granularity_Enter Granularity_Leave"},
        {"(Parent with X => 1, Y => 2)", "Granularity_Enter Granularity_Check Granularity_Leave"},
        {"(Parent with null, X => 1)", "Granularity_Enter Granularity_Check Granularity_Leave"},
        {"(1 .. 2 => (others => ' '))", "Granularity_Enter Other_Content Granularity_Enter "
                                         "Granularity_Leave Granularity_Leave"},
    };
    Expect_Expressions(r, cases);
    r.Expression("(1, 2");
    // The two components are accepted, and the failure comes where the closing parenthesis is due.
    EXPECT_EQ("Symbol ) expected", r.parser.Syntax_Error_Message());
}

// A discrete choice may be a subtype indication with a range constraint,
// wherever it stands; it reads as the choice of a case alternative.
TEST(Names, A_Choice_Of_An_Aggregate_May_Be_A_Subtype_Indication)
{
    Expression_Recorder r;
    r.Mute({"At_Operand", "At_Access", "At_Name_Reference", "Use_Name"});
    // The subtype name and the word RANGE add nothing, and a ".." gives one Other_Content. The
    // case with P.Day has two ranges among its choices and so two of them. The nested aggregates
    // show that a choice of this form works at an inner level too, with the comma of the inner
    // list reported before the inner leave.
    const Case cases[] = {
        {"(Mid range Tue .. Wed => True, others => False)",
         "Granularity_Enter Other_Content Granularity_Check Granularity_Leave"},
        {"(Day range Mon .. Tue | Thu => 1)", "Granularity_Enter Other_Content Granularity_Leave"},
        {"(Thu | Day range Mon .. Tue => 1)", "Granularity_Enter Other_Content Granularity_Leave"},
        {"(P.Day range P.Mon .. P.Tue | 1 .. 2 => 0)",
         "Granularity_Enter Other_Content Other_Content Granularity_Leave"},
        {"(Day range Mon .. Tue => (Day range Wed .. Thu => True, others => False), "
         "others => (others => False))",
         "Granularity_Enter Other_Content Granularity_Enter Other_Content Granularity_Check "
         "Granularity_Leave Granularity_Check Granularity_Enter Granularity_Leave Granularity_Leave"},
        {"T'(Day range Mon .. Tue => 0, others => 1)",
         "Granularity_Enter Other_Content Granularity_Check Granularity_Leave"},
    };
    Expect_Expressions(r, cases);
    // The same choice in a case alternative.
    EXPECT_EQ("At_Statement(Case) Other_Content Statements_Scope{ At_Statement(Null) }",
              r.Statements("case D is when Day range Mon .. Tue => null; end case;"));
    // A real error after such a choice is reported at its own token, the 2.
    EXPECT_EQ("Granularity_Enter Other_Content Problem(Syntax_Error_Found@2:33)",
              r.Expression("(Day range Mon .. Tue => 1 2)"));
}

// The discrete range of a slice may be a subtype indication with a range
// constraint: it reads as the range alone, in an expression as in the
// target of an assignment. Only a range constraint: a digits or delta
// constraint stays an error there.
TEST(Names, A_Slice_May_Be_A_Subtype_Indication_With_A_Range)
{
    Expression_Recorder r;
    r.Mute({"At_Operand", "At_Access", "At_Name_Reference", "Use_Name"});
    // The trace of a slice with one range and no operator, which has to be the same whether the
    // bounds are numbers, dotted names or attributes.
    const char* const slice = "Granularity_Enter Open_Parenthesis Other_Content Granularity_Leave Close_Parenthesis";
    // Other_Content comes from the "..", so the constraint T'Range gives none. In "F (X) (Index
    // range 1 .. 2)" the first list is an ordinary one and the second holds the slice. The errors
    // for DIGITS and DELTA are at columns 15 and 18, the constraint words themselves, so the
    // subtype name in front has already been accepted.
    const Case cases[] = {
        {"S (Positive range 2 .. 3)", slice},
        {"S (P.Index range P.Low .. P.High)", slice},
        {"S (Integer'Base range 1 .. N + 1)",
         "Granularity_Enter Open_Parenthesis Other_Content At_Adding_Operator Granularity_Leave Close_Parenthesis"},
        {"S (Positive range T'Range)", "Granularity_Enter Open_Parenthesis Granularity_Leave Close_Parenthesis"},
        {"S (Positive range T'First .. T'Last)", slice},
        {"R.S (Positive range 1 .. 2) & F (X) (Index range 1 .. 2)",
         "Granularity_Enter Open_Parenthesis Other_Content Granularity_Leave Close_Parenthesis At_Adding_Operator "
         "Granularity_Enter Open_Parenthesis Granularity_Leave Close_Parenthesis "
         "Granularity_Enter Open_Parenthesis Other_Content Granularity_Leave Close_Parenthesis"},
        // A real error after such a range is reported at its own token, the 3.
        {"S (Positive range 1 .. 2 3)",
         "Granularity_Enter Open_Parenthesis Other_Content Problem(Syntax_Error_Found@2:31)"},
        {"S (Float digits 3)", "Granularity_Enter Open_Parenthesis Problem(Syntax_Error_Found@2:15)"},
        {"S (Duration delta 0.1)", "Granularity_Enter Open_Parenthesis Problem(Syntax_Error_Found@2:18)"},
    };
    Expect_Expressions(r, cases);
    // The target of an assignment: the same slice, and the call's name.
    EXPECT_EQ("Granularity_Enter Open_Parenthesis Other_Content Granularity_Leave Close_Parenthesis At_Call(S:) "
              "At_Statement(Assignment) Start_Condition End_Condition",
              r.Statements("S (Positive range 1 .. 2) := T;"));
}

// Both bounds of a slice's range are operands, whether the range stands
// alone or constrains a subtype: the low bound's name ends before the "..".
TEST(Names, Both_Bounds_Of_A_Slice_Are_Operands)
{
    Expression_Recorder r;
    r.Mute({"Use_Name", "Granularity_Enter", "Granularity_Leave", "Open_Parenthesis", "Close_Parenthesis"});
    // What follows a bound decides its second event: Lo stands before ".." and gets At_Access,
    // while Hi stands before the closing parenthesis and gets At_Name_Reference. The subtype
    // Positive is reported like an operand as well. In "Lo + 1 .. Hi" the operator comes after Lo
    // is complete and before the range event. Numbers give no operand.
    const Case cases[] = {
        {"Buf (Lo .. Hi)", "At_Operand(Buf) At_Access(Buf) At_Operand(Lo) At_Access(Lo) Other_Content "
                           "At_Operand(Hi) At_Name_Reference(Hi)"},
        {"Buf (Positive range Lo .. Hi)",
         "At_Operand(Buf) At_Access(Buf) At_Operand(Positive) At_Access(Positive) At_Operand(Lo) At_Access(Lo) "
         "Other_Content At_Operand(Hi) At_Name_Reference(Hi)"},
        {"Buf (R.Lo .. Hi)", "At_Operand(Buf) At_Access(Buf) At_Operand(R.Lo) At_Access(R.Lo) Other_Content "
                             "At_Operand(Hi) At_Name_Reference(Hi)"},
        {"Buf (Lo + 1 .. Hi)", "At_Operand(Buf) At_Access(Buf) At_Operand(Lo) At_Access(Lo) At_Adding_Operator "
                               "Other_Content At_Operand(Hi) At_Name_Reference(Hi)"},
        {"Buf (1 .. Hi)", "At_Operand(Buf) At_Access(Buf) Other_Content At_Operand(Hi) At_Name_Reference(Hi)"},
        {"Buf (Lo .. 3)", "At_Operand(Buf) At_Access(Buf) At_Operand(Lo) At_Access(Lo) Other_Content"},
    };
    Expect_Expressions(r, cases);
}

TEST(Names, Allocators)
{
    Expression_Recorder r;
    r.Mute({"At_Operand", "At_Access", "At_Name_Reference", "Use_Name"});
    // Neither the qualified form nor the constraint in "new T (10)" raises Open_Parenthesis,
    // although the latter looks like a call. The range constraint gives the same Other_Content as
    // a range elsewhere.
    const Case cases[] = {
        {"new T", ""},
        {"new P.T", ""},
        {"new T'(others => 0)", "Granularity_Enter Granularity_Leave"},
        {"new T'Class'(X)", "Granularity_Enter Granularity_Leave"},
        {"new T (10)", "Granularity_Enter Granularity_Leave"},
        {"new T range 1 .. 2", "Other_Content"},
        // The attribute is taken by the type mark.
        {"new T'Size", "At_Size_Attribute"},
    };
    Expect_Expressions(r, cases);
    // The type mark takes one attribute, here 'Class. A second apostrophe is accepted when a
    // parenthesis follows it, as in "new T'Class'(X)" above, but not before another attribute.
    // Column 17 is that second apostrophe, with NEW starting at column 6.
    EXPECT_EQ("Problem(Syntax_Error_Found@2:17)", r.Expression("new T'Class'Size")) << "at the second apostrophe";
    EXPECT_EQ("Syntax error", r.parser.Syntax_Error_Message());
}

TEST(Names, Operator_Symbols_And_Character_Literals_Start_Names)
{
    Expression_Recorder r;
    r.Mute({"At_Operand", "At_Access", "At_Name_Reference", "Granularity_Enter",
            "Granularity_Leave", "Granularity_Check", "Open_Parenthesis", "Close_Parenthesis"});
    // A call of an operator by its symbol is a call statement without a
    // call event (it has no identifier).
    EXPECT_EQ("Use_Name(T) At_Statement(Call)", r.Statements("\"+\" (A, B);"));
    // An operator symbol leaves no identifier to report, so Use_Name carries the last one read
    // before it. Here that is X, the target of the assignment.
    EXPECT_EQ("At_Statement(Assignment) Start_Condition Use_Name(X) End_Condition",
              r.Statements("X := \"*\" (A, B);"));
    EXPECT_EQ("Use_Name(Put) At_Call(Put:) At_Statement(Call)", r.Statements("Put ('x');"));
    EXPECT_EQ("At_Statement(Assignment) Start_Condition Other_Content End_Condition",
              r.Statements("X := C in 'a' .. 'z';"));
}

TEST(Names, A_Failed_Alternative_Inside_A_Name_Is_A_Syntax_Error)
{
    Expression_Recorder r;
    struct Error_Case {
        const char* statement;
        const char* message;
        const char* token;
    } cases[] = {
        {"F (A.);", "Syntax error", "."},      // no selector
        {"F (A => );", "", ""},                  // an empty expression is no failure
        {"X.Y.;", "Syntax error", "."},
        {"F (1, X.);", "Syntax error", "."},
        {"F (1;", "Symbol ) expected", ";"},
    };
    for (const Error_Case& c : cases) {
        std::string trace = r.Statements(c.statement);
        const bool failed = Failed(trace);
        EXPECT_EQ(*c.message != '\0', failed) << c.statement << ": " << trace;
        if (failed) {
            EXPECT_EQ(c.message, r.parser.Syntax_Error_Message()) << c.statement;
            EXPECT_EQ(c.token, r.parser.Token_Text()) << c.statement;
        }
    }
}

namespace {

// An assignment whose expression is Open, Depth times, then Middle, then
// Close, Depth times, over lines of at most about 200 characters.
std::string Nested(const std::string& open, const std::string& close, int depth,
                   const std::string& middle = "1")
{
    std::string source = "procedure A is begin\nX := ";
    // Characters on the current line, counted from after the "X := ", which is why the first line
    // can be a little longer than the others.
    std::size_t line = 0;
    // Breaks the line in front of a piece and never inside it, so a token cannot be split. With "F
    // (" as the piece, 66 of them make 198 characters; the next would make 201 and goes to a new
    // line.
    auto add = [&](const std::string& text) {
        if (line + text.size() > 200) {
            source += '\n';
            line = 0;
        }
        source += text;
        line += text.size();
    };
    for (int i = 0; i < depth; ++i) add(open);
    add(middle);
    for (int i = 0; i < depth; ++i) add(close);
    source += ";\nend A;\n";
    return source;
}

} // namespace

TEST(Names, Hostile_Nesting_Inside_Names_Ends_The_Parse_Without_A_Crash)
{
    Recorder r;
    // Replaces the whole set with the events these sources raise when they parse, so a successful
    // run returns an empty string and a reported problem stands out.
    r.actions.muted = {"Add_Reference", "Use_Object", "Use_Name", "Declared_In_Specification",
                       "Add_Declared_Unit", "At_Statement", "At_Statements", "Granularity_Enter",
                       "Granularity_Leave", "Granularity_Check", "Start_Condition",
                       "End_Condition", "At_Operand", "At_Access", "At_Name_Reference",
                       "Open_Parenthesis", "Close_Parenthesis", "Other_Content",
                       "Statements_Scope", "Subprogram_Body_Scope", "At_Size_Attribute",
                       "At_Adding_Operator"};
    const struct {
        const char* open;
        const char* close;
    } forms[] = {
        {"F (", ")"},            // calls
        {"F (1 .. ", ")"},       // slices whose bound is a call
        {"X'Max (", ", 1)"},     // attribute arguments
        {"T'(", ")"},            // qualified expressions
        {"new T'(", ")"},        // allocators
        {"(1 => ", ")"},         // aggregates
        {"F (A => ", ")"},       // named parameters
    };
    for (const auto& f : forms) {
        // Ten levels below the limit the source must parse without any report, so the limit does
        // not cut off nesting that is still allowed.
        EXPECT_EQ("", r.Parse(Nested(f.open, f.close, Max_Nesting_Depth - 10))) << f.open;
        // At 50000 levels the parser gives up by an exception instead of reporting a syntax error.
        // The next form is parsed with the same recorder, so a parse must be able to start afresh
        // after the exception has left the last one half done.
        EXPECT_THROW(r.Parse(Nested(f.open, f.close, 50000)), Nesting_Too_Deep) << f.open;
    }
    // Suffix chains and operator chains do not nest.
    EXPECT_EQ("", r.Parse(Nested("A.", "", 20000, "B")));
    // Each .all ends one name and starts another, and this restart must not add a level.
    EXPECT_EQ("", r.Parse(Nested("P.all.", "", 20000, "B")));
    // Gives "- 1 + - 1 + " and so on up to a final 1, a chain in which a sign follows each plus.
    EXPECT_EQ("", r.Parse(Nested("- 1 + ", "", 20000)));
    // The opening text is empty here, so the 20000 attributes all follow the single X. The line
    // below does the same with parameter lists, each closed before the next one opens.
    EXPECT_EQ("", r.Parse(Nested("", "'First", 20000, "X")));
    EXPECT_EQ("", r.Parse(Nested("", " (1)", 20000, "X")));
}

TEST(Names, Pragma_Arguments_Are_Argument_Associations)
{
    Grammar_Recorder r;
    r.Mute({"Use_Object", "Use_Name", "Granularity_Enter", "Granularity_Leave"});
    const Case cases[] = {
        {"pragma Assert (Check => X > 0, Message => \"m\");",
         "Add_Reference(X) At_Operand(X) At_Access(X) At_Relation(>) Granularity_Check"},
        // A leading identifier without "=>" is referenced but is no operand.
        {"pragma Suppress (Range_Check, On => X);",
         "Add_Reference(Range_Check) Granularity_Check Add_Reference(X) At_Operand(X) "
         "At_Name_Reference(X)"},
        {"pragma Debug (Put (1) + 2);",
         "Add_Reference(Put) Open_Parenthesis Close_Parenthesis At_Adding_Operator"},
    };
    Expect_Statements(r, cases);
}
