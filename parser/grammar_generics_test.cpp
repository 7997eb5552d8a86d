/*
 * Checks which actions the parser calls for generic declarations, their formal parts and
 * instantiations. A Focused_Recorder is built with the names of the events a test wants; Trace
 * parses one source and returns those events in order, with the message of a syntax error in
 * square brackets after its position. In_Package and Expect_Traces put a line in front of the
 * source, which moves reported positions down by one. Style checks take part when a Style_Options
 * value is passed along, so the tests about them start from NONE and switch on what they need.
 */
#include "parser/testing/focused_recorder.hpp"

#include <gtest/gtest.h>

using namespace Ada95;
using namespace Ada95::Testing;

TEST(Generics, Formal_Parts_Parse)
{
    Focused_Recorder r({"At_Box_Default", "Problem"});
    // An empty trace means that the source parsed and held no box default of a subprogram. The
    // boxes of formal types and of formal packages, as in "is (<>)" or "new G (<>)", raise no
    // At_Box_Default. Errors are placed at the token that does not fit: in "is (<);" that is the
    // lone "<" at column 13, and in the source that stops after its formal type it is column 20,
    // just past the semicolon, where the generic unit was due.
    const Case cases[] = {
        {"generic\n type T is private;\n with function \"<\" (L, R : T) return Boolean is <>;\n"
         "package Sorting is\n procedure Sort;\nend Sorting;",
         "At_Box_Default(<)"},
        {"generic\n type Item is (<>);\n type Index is range <>;\n type Real is digits <>;\n"
         " type Money is delta <> digits <>;\n type Fixed is delta <>;\n type Word is mod <>;\n"
         "package P is end P;",
         ""},
        {"generic\n type T is limited private;\n type D (<>) is abstract tagged limited private;\n"
         " type E is tagged private;\n type N is new T;\n type X is abstract new T with private;\n"
         " type A is array (Index range <>) of Item;\n type P is access all T;\n"
         " type Q is abstract access T;\npackage P is end P;",
         ""},
        {"generic\n X : Integer;\n Y, Z : in out T;\n W : in T := 0;\n pragma Elaborate_Body;\n"
         "procedure P;",
         ""},
        {"generic\n with procedure Process (Item : T);\n with function Default return T is Zero;\n"
         " with function Image (X : T) return String is <>;\n"
         " with package Q is new G (<>);\n with package R is new S.G (A => B, C => D);\n"
         "function F return T;",
         "At_Box_Default(Image)"},
        {"generic\n use Ada.Text_IO;\n use type Ada.Calendar.Time;\npackage P is end P;", ""},
        {"generic package P renames Q;", ""},
        {"generic\n type T is private;\nprocedure P renames Q;", ""},
        {"generic\n type T is private;\nprocedure P (X : T);", ""},
        {"generic\n type T is (<);\npackage P is end P;", "Problem(Syntax_Error_Found@2:13) [Symbol <> expected]"},
        {"generic\n type T is range;\npackage P is end P;", "Problem(Syntax_Error_Found@2:17) [Symbol <> expected]"},
        {"generic\n type T is abstract limited private;\npackage P is end P;",
         "Problem(Syntax_Error_Found@2:21) [Syntax error]"},
        {"generic\n X : out T;\npackage P is end P;", "Problem(Syntax_Error_Found@2:4) [Syntax error]"},
        {"generic\n X : T'(1);\npackage P is end P;", "Problem(Syntax_Error_Found@2:7) [Syntax error]"},
        {"generic\n with X;\npackage P is end P;", "Problem(Syntax_Error_Found@2:7) [Syntax error]"},
        {"generic\n type T is private;\n", "Problem(Syntax_Error_Found@2:20) [Syntax error]"},
    };
    // One recorder serves all the sources, so a trace matches only if nothing is left over from
    // the source before, even when that one failed.
    for (const Case& c : cases) EXPECT_EQ(c.trace, r.Trace(c.source)) << c.source;
}

TEST(Generics, A_Formal_Use_Clause_Is_No_Package_Use_Clause)
{
    Style_Options s = NONE;
    s.No_Package_Use_Clause = true;
    Focused_Recorder r({"Problem"});
    EXPECT_EQ("", r.Trace("generic\n use Ada.Text_IO;\npackage P is end P;", s));
    EXPECT_EQ("Problem(Package_Use_Clause_Used@2:2)", r.Trace("package P is\n use Ada.Text_IO;\nend P;", s));
}

TEST(Generics, Instantiations_Report_The_Unit_And_The_Actuals)
{
    Focused_Recorder r({"Add_Reference", "Use_Name", "Instantiation_Start", "Instantiation_End",
                        "Granularity_Enter", "Granularity_Check", "Granularity_Leave",
                        "Add_Declared_Unit", "Problem"});
    // The names of the generic unit lie between Instantiation_Start and Instantiation_End and are
    // referenced without a Use_Name. The actuals follow inside the granularity pair and get both
    // events. The leading Add_Declared_Unit(P) comes from the package that In_Package wraps around
    // the declaration.
    EXPECT_EQ("Add_Declared_Unit(P) Add_Declared_Unit(Int_IO) Instantiation_Start Add_Reference(Ada) "
              "Add_Reference(Text_IO) Add_Reference(Integer_IO) Instantiation_End "
              "Granularity_Enter Add_Reference(Integer) Use_Name(Integer) Granularity_Leave",
              r.Trace(In_Package("package Int_IO is new Ada.Text_IO.Integer_IO (Integer);")));
    EXPECT_EQ("Add_Declared_Unit(Swap_Int) Instantiation_Start Add_Reference(Swap) "
              "Instantiation_End Granularity_Enter Add_Reference(Integer) Use_Name(Integer) "
              "Granularity_Leave",
              r.Trace("procedure Swap_Int is new Swap (Integer);"));
    // The formal names before "=>", here Item and "=", leave no trace. Three actuals have two
    // commas between them and so give two Granularity_Check events.
    EXPECT_EQ("Add_Declared_Unit(P) Add_Declared_Unit(F) Instantiation_Start Add_Reference(G) "
              "Instantiation_End Granularity_Enter Add_Reference(X) Use_Name(X) Granularity_Check "
              "Add_Reference(Equal) Use_Name(Equal) Granularity_Check Add_Reference(Y) "
              "Use_Name(Y) Granularity_Leave",
              r.Trace(In_Package("function F is new G (Item => X, \"=\" => Equal, Y);")));
    // After the failure there is an Instantiation_Start without its end, so an action that pairs
    // the two must cope with a missing close. Column 17 is the semicolon, where the name of the
    // unit was due.
    EXPECT_EQ("Add_Declared_Unit(P) Add_Declared_Unit(Q) Instantiation_Start Problem(Syntax_Error_Found@2:17) "
              "[Syntax error]",
              r.Trace(In_Package("package Q is new;")));
}

TEST(Generics, A_Formal_Access_Type_Is_Judged_By_Its_Own_Name)
{
    Style_Options s = NONE;
    s.Extended_Type_Naming = true;
    // Every type name in the cases begins with P_, so the prefix is satisfied throughout and the
    // ending decides. The ending _class has to go with a designated 'Class type: P_Item_class for
    // plain Item is reported, and so is P_Item for Item'Class.
    s.Access_Type_Prefix = {'P', false};
    Focused_Recorder r({"Problem"});
    // The first two sources declare an ordinary access type of the opposite form just before the
    // generic. If the formal type were judged by what was remembered from that declaration, these
    // correct names would be reported.
    const Case cases[] = {
        {"type P_Node_class is access Node'Class;\n"
         "generic\n type P_Item is access Item;\npackage G is end G;",
         ""},
        {"type P_Node is access Node;\n"
         "generic\n type P_Item_class is access Item'Class;\npackage G is end G;",
         ""},
        {"generic\n type P_Item_class is access Item;\npackage G is end G;", "Problem(Bad_Access_Type_Name@3:7)"},
        {"generic\n type P_Item is access Item'Class;\npackage G is end G;", "Problem(Bad_Access_Type_Name@3:7)"},
    };
    Expect_Traces(r, cases, s);
}

TEST(Generics, The_Box_Default_Names_Its_Own_Formal_Subprogram)
{
    Focused_Recorder r({"At_Box_Default"});
    // Parameter names, type names and the defaults Zero and One are read between the subprogram's
    // name and its box. The event must still carry the name from before the parameters, so that
    // name has to be kept while they are parsed. An operator symbol is handed over without its
    // quotes.
    EXPECT_EQ("At_Box_Default(Image) At_Box_Default(*)",
              r.Trace("generic\n type T is private;\n"
                      " with function Image (X : T := Zero) return String is <>;\n"
                      " with function \"*\" (L : T; R : T := One) return T is <>;\n"
                      "package G is end G;"));
}

// The generic unit of a formal package and the default of a formal
// subprogram are names the unit uses; the formal's name before "=>" of a
// named association is none, and an actual that reads no name uses none.
TEST(Generics, Names_That_Formal_Parts_Use)
{
    Focused_Recorder r({"Add_Reference", "Use_Object", "Use_Name", "At_Box_Default", "Problem"});
    // The kinds of name differ in their events. The unit of a formal package gets Add_Reference
    // alone for each part, as in Lists.Gen. The default of a subprogram gets Add_Reference and
    // Use_Object for each part, and an actual such as Integer gets Use_Name as well.
    const Case cases[] = {
        {"generic\n with package L is new Gen_Lists (<>);\npackage P is end P;", "Add_Reference(Gen_Lists)"},
        {"generic\n with package L is new Lists.Gen (<>);\npackage P is end P;",
         "Add_Reference(Lists) Add_Reference(Gen)"},
        {"generic\n with package L is new Gen_Lists (Item => Integer, Size => 10);\npackage P is end P;",
         "Add_Reference(Gen_Lists) Add_Reference(Integer) Use_Object(Integer) Use_Name(Integer)"},
        {"generic\n with procedure Action (N : Integer) is Show;\npackage P is end P;",
         "Add_Reference(Integer) Use_Name(Integer) Add_Reference(Show) Use_Object(Show)"},
        {"generic\n with procedure Finish is Helper.Go;\npackage P is end P;",
         "Add_Reference(Helper) Use_Object(Helper) Add_Reference(Go) Use_Object(Go)"},
        {"generic\n with procedure Finish is <>;\npackage P is end P;", "At_Box_Default(Finish)"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.trace, r.Trace(c.source)) << c.source;
}

TEST(Generics, Only_The_Names_Of_An_Actual_Are_Used)
{
    Focused_Recorder r({"Add_Reference", "Use_Name"});
    // In "Size => 10" the identifier read last is the formal name Size, and it must not be
    // reported as used by the literal. "Max + 1" reports Max once although the expression goes on
    // after it. Operator symbols count as no name on either side of the arrow.
    const Case cases[] = {
        {"package Buf is new Buffers (Size => 10);", "Add_Reference(Buffers)"},
        {"package Buf is new Buffers (Size => Max + 1);", "Add_Reference(Buffers) Add_Reference(Max) Use_Name(Max)"},
        {"package Buf is new Buffers (Item => Integer, Size => 10);",
         "Add_Reference(Buffers) Add_Reference(Integer) Use_Name(Integer)"},
        {"package Buf is new Buffers (10);", "Add_Reference(Buffers)"},
        {"package Buf is new Buffers (Integer, 10);", "Add_Reference(Buffers) Add_Reference(Integer) Use_Name(Integer)"},
        {"function Less is new Compare (\"<\" => \"<\");", "Add_Reference(Compare)"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.trace, r.Trace(c.source)) << c.source;
}

// The brackets and commas of formal parts reach the granularity actions:
// the names of a formal object, the actuals of a formal package.
TEST(Generics, Formal_Parts_Reach_The_Granularity_Actions)
{
    Focused_Recorder r({"Granularity_Enter", "Granularity_Leave", "Granularity_Check", "Problem"});
    // A comma raises Granularity_Check with or without brackets around it: "A, B : Integer" gives
    // the check alone, while a box in brackets gives the pair without a check.
    const Case cases[] = {
        {"generic\n A, B : Integer;\npackage P is end P;", "Granularity_Check"},
        {"generic\n with package Q is new G (<>);\npackage P is end P;", "Granularity_Enter Granularity_Leave"},
        {"generic\n with package R is new S.G (A => B, C => D);\npackage P is end P;",
         "Granularity_Enter Granularity_Check Granularity_Leave"},
        {"package Buf is new Buffers (Item => Integer, Size => 10);",
         "Granularity_Enter Granularity_Check Granularity_Leave"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.trace, r.Trace(c.source)) << c.source;
}

// Each name after the first of an instantiation's generic unit is
// referenced and used as an object is.
TEST(Generics, The_Dotted_Name_Of_A_Generic_Unit_Is_Referenced)
{
    Focused_Recorder r({"Add_Reference", "Use_Object", "Problem"});
    // This differs from a formal package, where Gen in "new Lists.Gen (<>)" is referenced but gets
    // no Use_Object.
    const Case cases[] = {
        {"package L is new Lists.Gen;", "Add_Reference(Lists) Add_Reference(Gen) Use_Object(Gen)"},
        {"package L is new Ada.Lists.Gen (10);",
         "Add_Reference(Ada) Add_Reference(Lists) Use_Object(Lists) Add_Reference(Gen) Use_Object(Gen)"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.trace, r.Trace(c.source)) << c.source;
}
