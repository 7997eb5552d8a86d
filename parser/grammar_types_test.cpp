/*
 * Feeds Ada declarations, chiefly those of types and subtypes, to the parser and compares the
 * events it reports with an expected trace, written as one space-separated string. A recorder
 * chooses which events enter the trace, a style decides which naming rules apply, and tables of
 * source and trace pairs go through Expect_Traces. Single comparisons call Trace directly on text
 * wrapped by In_Package. Syntax comes first, then naming rules, then the events raised for
 * brackets, commas, ranges and uses of types.
 */
#include "parser/testing/focused_recorder.hpp"

#include <gtest/gtest.h>

using namespace Ada95;
using namespace Ada95::Testing;

namespace {

// One prefix letter per type kind and one for enumeration literals, none of
// them upper case.
Style_Options Type_Prefixes()
{
    Style_Options s = Type_Kind_Prefixes();
    // The literal prefix is set on top of the type kinds' prefixes, so that type Colour is (Red)
    // draws two problems: one for the type at 2:6 and one for Red at 2:17.
    s.Enumeration_Literal_Prefix = {'E', false};
    return s;
}

} // namespace

TEST(Types, Type_Definitions_Parse)
{
    Focused_Recorder r({"Problem"});
    const Case cases[] = {
        {"type T is range <>;", ""},
        {"type T is range -5 .. 5;", ""},
        {"type T is mod 2 ** 8;", ""},
        {"type T is digits 6 range 0.0 .. 1.0;", ""},
        {"type T is delta 0.01 range 0.0 .. 1.0;", ""},
        {"type T is delta 0.01 digits 10;", ""},
        {"type T is (A, B, 'C');", ""},
        {"type A is array (Integer range <>, 1 .. 3) of T;", ""},
        {"type A is array (Index) of aliased T;", ""},
        {"type R is record null; end record;", ""},
        {"type R is null record;", ""},
        {"type R is record X, Y : Integer := 0; Z : T (1 .. 3); end record;", ""},
        {"type R (D : Boolean) is record case D is when True => X : T; when False => null; "
         "end case; end record;",
         ""},
        {"type R (D : K) is record X : T; pragma Pack (X); case D is when A | B => Y : T; "
         "when others => case D is when C => null; when others => Z : T; end case; "
         "end case; end record;",
         ""},
        {"type R is record end record;", "Problem(Syntax_Error_Found@2:18) [Syntax error]"},
        {"type R is record pragma P; X : T; end record;", ""},
        {"type R is record null; pragma P; end record;", ""},
        {"type R (D : K) is record case D is when A => pragma P; X : T; when others => "
         "pragma Q; null; end case; end record;",
         ""},
        {"type R is record pragma P; end record;", "Problem(Syntax_Error_Found@2:28) [Syntax error]"},
        // A pragma after a variant part, in a variant or at the record's end.
        {"type R (D, E : Boolean) is record case D is when True => case E is when True => null; "
         "when False => null; end case; pragma Page; when False => null; end case; end record;",
         ""},
        {"type R (D, E : Boolean) is record case D is when True => null; when False => case E is "
         "when True => null; when False => null; end case; pragma Page; end case; end record;",
         ""},
        {"type R (D : Boolean) is record X : T; case D is when True => null; when False => null; "
         "end case; pragma Page; pragma List (On); end record;",
         ""},
        {"type R (D : Boolean) is record case D is when True => null; when False => null; "
         "end case; pragma Page; X : T; end record;",
         "Problem(Syntax_Error_Found@2:104) [end expected]"},
        {"type T is abstract tagged null record;", ""},
        {"type T is abstract tagged limited private;", ""},
        {"type T is tagged limited record X : T; end record;", ""},
        {"type T is limited record X : T; end record;", ""},
        {"type T is abstract limited private;", "Problem(Syntax_Error_Found@2:20) [tagged expected]"},
        {"type D is new T with private;", ""},
        {"type D is abstract new T with null record;", ""},
        {"type D is new T with record X : Integer; end record;", ""},
        {"type D is new T range 1 .. 10;", ""},
        {"type P is access T;", ""},
        {"type P is access all T'Class;", ""},
        {"type P is access constant T;", ""},
        {"type F is access procedure (X : in out T);", ""},
        {"type F is access function (X : T) return Boolean;", ""},
        {"type F is access protected procedure;", ""},
        {"type F is access protected;", "Problem(Syntax_Error_Found@2:27) [Syntax error]"},
        {"subtype S is T range A .. B;", ""},
        {"subtype S is T (A | B => 1);", ""},
        {"subtype S is T (1 .. 3, X => 2);", ""},
        {"subtype S is Float digits 4;", ""},
        {"subtype S is T'Base range 1 .. 2;", ""},
        {"subtype S is T'(1);", "Problem(Syntax_Error_Found@2:15) [Syntax error]"},
    };
    // No style is passed, and the default has to leave names such as R and D alone: a naming
    // problem would enter the same trace as a syntax error and break the empty expectations.
    Expect_Traces(r, cases);
}

// A problem points at the offending name. In type T_Colour is (E_Red, Green) the type and its
// first literal pass, and Green is reported at column 26. Derived types are judged when they are
// extensions, with a record or with private; a plain type Child is new T_Parent passes under any
// name.
TEST(Types, Each_Type_Kind_Checks_Its_Prefix)
{
    Focused_Recorder r({"Problem"});
    const Case cases[] = {
        {"type Colour is (Red);", "Problem(Bad_Name_Prefix@2:6) Problem(Bad_Name_Prefix@2:17)"},
        {"type T_Colour is (E_Red, Green);", "Problem(Bad_Name_Prefix@2:26)"},
        {"type Vector is array (T_Index) of T_Item;", "Problem(Bad_Name_Prefix@2:6)"},
        {"type Rec is record null; end record;", "Problem(Bad_Name_Prefix@2:6)"},
        {"type Rec is tagged private;", "Problem(Bad_Name_Prefix@2:6)"},
        {"type Rec is limited private;", "Problem(Bad_Name_Prefix@2:6)"},
        {"type J_Rec is limited private;", ""}, // any type prefix will do
        {"type Real is digits 6;", "Problem(Bad_Name_Prefix@2:6)"},
        {"type Count is range 1 .. 10;", ""}, // integer types have no rule
        {"type Byte is mod 256;", ""},
        {"type Node_Ptr is access T_Node;", "Problem(Bad_Name_Prefix@2:6)"},
        {"type P_Node is access T_Node;", ""},
        {"type Action is access procedure;", "Problem(Bad_Name_Prefix@2:6)"},
        {"type F_Action is access procedure;", ""},
        {"type Child is new T_Parent with record X : T_Int; end record;", "Problem(Bad_Name_Prefix@2:6)"},
        {"type Child is new T_Parent with private;", "Problem(Bad_Name_Prefix@2:6)"},
        {"type Child is new T_Parent;", ""},
        // Record components, like objects, carry no prefix.
        {"type T_Rec is record T_X : T_Int; end record;", "Problem(Bad_Name_Prefix@2:22)"},
    };
    Expect_Traces(r, cases, Type_Prefixes());
}

// Suffix and designated type must agree in both directions: _class without 'Class and 'Class
// without _class each give Bad_Access_Type_Name, placed at the type's own name.
TEST(Types, The_Class_Wide_Access_Rule)
{
    Focused_Recorder r({"Problem"});
    Style_Options s = NONE;
    s.Extended_Type_Naming = true;
    s.Access_Type_Prefix = {'P', false};
    const Case cases[] = {
        {"type P_Node_class is access Node;", "Problem(Bad_Access_Type_Name@2:6)"},
        {"type P_Node is access Node'Class;", "Problem(Bad_Access_Type_Name@2:6)"},
        {"type P_Node_class is access Node'Class;", ""},
        {"type P_Node is access all Node;", ""},
        {"type T_PTR is access Node;", ""}, // the pointer form of the prefix
    };
    Expect_Traces(r, cases, s);

    // The access prefix stays set while the extended rule is switched off. P_Node_class then
    // passes on its prefix alone, whereas T_PTR loses its exemption and gets the ordinary
    // Bad_Name_Prefix instead.
    s.Extended_Type_Naming = false;
    EXPECT_EQ("", r.Trace(In_Package("type P_Node_class is access Node;"), s));
    EXPECT_EQ("Problem(Bad_Name_Prefix@2:6)", r.Trace(In_Package("type T_PTR is access Node;"), s));
}

// A bracket pair is expected as Enter and Leave, a comma inside it as Check, and a range as
// Other_Content. For (1 .. 2, Index) that makes Enter, Other_Content, Check, Leave; neither Index
// nor the named association D => 3 adds an event of its own here.
TEST(Types, Brackets_And_Ranges_Reach_The_Granularity_Actions)
{
    Focused_Recorder r({"Granularity_Enter", "Granularity_Leave", "Granularity_Check",
                        "Other_Content"});
    EXPECT_EQ("Granularity_Enter Granularity_Check Granularity_Leave",
              r.Trace(In_Package("type T is (A, B);")));
    EXPECT_EQ("Granularity_Enter Other_Content Granularity_Check Granularity_Leave",
              r.Trace(In_Package("type A is array (1 .. 2, Index) of T;")));
    EXPECT_EQ("Granularity_Enter Granularity_Check Granularity_Leave",
              r.Trace(In_Package("type R (A, B : Integer) is null record;")));
    EXPECT_EQ("Granularity_Enter Other_Content Granularity_Check Granularity_Leave",
              r.Trace(In_Package("X : T (1 .. 2, D => 3);")));
}

// A subtype mark, as a function's result and in a use type clause, is a use
// of a type; the commas of the clause's list reach the granularity check.
TEST(Types, Each_Subtype_Mark_Is_A_Use)
{
    Focused_Recorder r({"Use_Name", "Granularity_Check", "Problem"});
    // Marks appear in source order, parameters before the result. For a selected name the last
    // part alone is expected, so Lists.T gives Use_Name(T).
    const Case cases[] = {
        {"function F return T;", "Use_Name(T)"},
        {"function F (A : Integer) return Lists.T;", "Use_Name(Integer) Use_Name(T)"},
        {"use type T, U;", "Use_Name(T) Granularity_Check Use_Name(U)"},
    };
    Expect_Traces(r, cases);
}
