#include "parser/testing/focused_recorder.hpp"

#include <gtest/gtest.h>

using namespace Ada95;
using namespace Ada95::Testing;

TEST(Subprograms, An_Operator_Renamed_As_Another_Operator_Is_Reported)
{
    // The problem is placed at the semicolon after the renamed name. In the first row "-" fills
    // columns 42 to 44 and the report is at 45; the prefix P. shifts it to 47.
    Focused_Recorder r({"Problem"});
    // A mismatch needs an operator symbol on both sides, so Add and Sub pass. Letter case does not
    // count, as "and" with "AND" shows, and the default expression "+" in a profile must not be
    // taken for the renamed operator.
    const Case cases[] = {
        {"function \"+\" (L, R : T) return T renames \"-\";", "Problem(Operator_Rename_Mismatch@2:45)"},
        {"function \"+\" (L, R : T) return T renames P.\"-\";", "Problem(Operator_Rename_Mismatch@2:47)"},
        {"function \"+\" (L, R : T) return T renames \"+\";", ""},
        {"function \"+\" (L, R : T) return T renames P.\"+\";", ""},
        {"function \"+\" (L, R : T) return T renames Add;", ""},
        {"function \"and\" (L, R : T) return T renames \"AND\";", ""},
        {"function Add (L, R : T) return T renames \"-\";", ""},
        {"function \"-\" (L : T; R : T := \"+\") return T renames Sub;", ""},
        {"generic function \"+\" renames \"-\";", "Problem(Operator_Rename_Mismatch@2:33)"},
        {"generic function \"+\" renames \"+\";", ""},
    };
    Expect_Traces(r, cases);
}

TEST(Subprograms, Declarations_Bodies_Stubs_And_Renamings)
{
    Focused_Recorder r({"Add_Declared_Unit", "Subprogram_Body_Scope", "Problem"});
    // A syntax error points at the token where parsing gives up: IS at column 13 for a stub in a
    // package specification, the apostrophe at 20 in T'(X), the colon at 15 for an OUT parameter
    // of a function. The unit's name has been declared by then, so its event still comes first.
    const Case cases[] = {
        {"procedure P is abstract;", "Add_Declared_Unit(P)"},
        {"function F (X : T) return T is abstract;", "Add_Declared_Unit(F)"},
        {"procedure P renames Q.R;", "Add_Declared_Unit(P)"},
        {"procedure P is separate;", "Add_Declared_Unit(P) Problem(Syntax_Error_Found@2:13) [Syntax error]"},
        {"function F return T'Class;", "Add_Declared_Unit(F)"},
        {"function F return T'(X);", "Add_Declared_Unit(F) Problem(Syntax_Error_Found@2:20) [Syntax error]"},
        {"function F (X : out T) return T;", "Add_Declared_Unit(F) Problem(Syntax_Error_Found@2:15) [Syntax error]"},
        {"procedure P (X : access T; Y : in out T := Z);", "Add_Declared_Unit(P)"},
    };
    // The leading P is the wrapper package, so a fragment that declares its own P shows the name
    // twice.
    for (const Case& c : cases)
        EXPECT_EQ(std::string("Add_Declared_Unit(P) ") + c.trace, r.Trace(In_Package(c.source)))
            << c.source;

    // In a declarative part a subprogram body or stub follows the specification.
    EXPECT_EQ("Add_Declared_Unit(M) Subprogram_Body_Scope{ Add_Declared_Unit(P) "
              "Add_Declared_Unit(Q) Subprogram_Body_Scope{ } }",
              r.Trace("procedure M is\n procedure P is separate;\n"
                      " function Q (X : T) return T is begin null; end Q;\n"
                      "begin null; end M;"));
    // An instantiation has no formal part: with one, IS begins a body.
    EXPECT_EQ("Add_Declared_Unit(M) Subprogram_Body_Scope{ Add_Declared_Unit(P) "
              "Subprogram_Body_Scope{ Problem(Syntax_Error_Found@2:25) [begin expected]",
              r.Trace("procedure M is\n procedure P (X : T) is new G;\nbegin null; end M;"));
}

TEST(Subprograms, Library_Units_And_The_Unit_Flags)
{
    Focused_Recorder r({"Problem"});
    // Flag 2 is true in the rows whose unit is a subprogram, a subunit or a failed parse included,
    // and false in the package rows. Flag 1 is true in two rows: the library procedure without
    // declarations of its own and the library instantiation.
    struct Flag_Case {
        const char* source;
        const char* trace;
        bool flag_1, flag_2;
    } cases[] = {
        {"procedure Main is begin null; end Main;", "", true, true},
        {"procedure Main is\n function F return Boolean;\n function F return Boolean is separate;\n"
         "begin null; end Main;",
         "", false, true},
        {"procedure Main is\n procedure Q (X : T) renames R;\nbegin null; end Main;", "", false, true},
        {"procedure Swap_Int is new Swap (Integer);", "", true, true},
        {"function F return T renames G;", "Problem(Syntax_Error_Found@1:21) [is expected]", false, true},
        {"private function F return T renames G;", "", false, true},
        {"private procedure P is abstract;", "", false, true},
        {"package body P is end P;", "", false, false},
        {"package P is end P;\npackage body P is\nbegin\n null;\nend P;", "", false, false},
        {"separate (Q) package body P is end P;", "", false, false},
        {"separate (Q) procedure P is begin null; end P;", "", false, true},
    };
    for (const Flag_Case& c : cases) {
        EXPECT_EQ(c.trace, r.Trace(c.source)) << c.source;
        // The flags describe the source parsed last, so they are read after Trace. One recorder
        // serves all rows, and a flag carried over from an earlier row would fail where the
        // expected value changes.
        EXPECT_EQ(c.flag_1, r.parser.Unit_Flag_1()) << c.source;
        EXPECT_EQ(c.flag_2, r.parser.Unit_Flag_2()) << c.source;
    }
}

TEST(Subprograms, A_Function_Instantiation_Is_No_Proper_Body)
{
    // The parse stops at NEW, column 28.
    Focused_Recorder r({"Problem"});
    EXPECT_EQ("Problem(Syntax_Error_Found@1:28) [Syntax error]", r.Trace("separate (P) function F is new G;"));
}

TEST(Subprograms, Packages_Their_Names_And_Their_Ends)
{
    Style_Options s = NONE;
    s.Check_End_Names = true;
    Focused_Recorder r({"Add_Declared_Unit", "At_Private_Part", "Private_Part_Scope", "Package_Body_Scope",
                        "Subprogram_Body_Scope", "Renaming_Start", "Renaming_End", "Problem"});
    // END R is reported at the wrong name, column 18, but a bare END at the word itself, column
    // 14, as there is no name to point at. A package is declared once its name is read, so
    // "package 1" gives no Add_Declared_Unit.
    const Case cases[] = {
        {"package Q is end Q;", "Add_Declared_Unit(Q)"},
        {"package Q is end R;", "Add_Declared_Unit(Q) Problem(Wrong_Unit_End_Name@2:18)"},
        {"package Q is end;", "Add_Declared_Unit(Q) Problem(Missing_Unit_End_Name@2:14)"},
        {"package Q is private end Q;", "Add_Declared_Unit(Q) At_Private_Part Private_Part_Scope{ }"},
        // A private part ends at its package's END.
        {"package Q is\n private\n package R is private X : T; end R;\n Y : T;\n end Q;",
         "Add_Declared_Unit(Q) At_Private_Part Private_Part_Scope{ Add_Declared_Unit(R) At_Private_Part "
         "Private_Part_Scope{ } }"},
        // A body among its declarations leaves it, as it leaves a visible part.
        {"package Q is private procedure X is begin null; end X; end Q;",
         "Add_Declared_Unit(Q) At_Private_Part Private_Part_Scope{ Add_Declared_Unit(X) } "
         "Problem(Syntax_Error_Found@2:34) [Syntax error]"},
        {"package Q renames R.S;", "Add_Declared_Unit(Q) Renaming_Start Renaming_End"},
        {"package 1 is end;", "Problem(Syntax_Error_Found@2:9) [Syntax error]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::string("Add_Declared_Unit(P) ") + c.trace, r.Trace(In_Package(c.source), s))
            << c.source;
    }
    // A library package body declares its name and opens a scope, a stub declares its name without
    // a scope, and a subunit opens a scope without declaring its name.
    EXPECT_EQ("Add_Declared_Unit(P) Package_Body_Scope{ }",
              r.Trace("package body P is end P;", s));
    EXPECT_EQ("Add_Declared_Unit(P) Package_Body_Scope{ Add_Declared_Unit(Q) }",
              r.Trace("package body P is\n package body Q is separate;\nend P;", s));
    EXPECT_EQ("Package_Body_Scope{ }", r.Trace("separate (Q) package body P is end P;", s));
}

TEST(Subprograms, A_Package_Name_Is_Checked_Once_And_Renamings_Join_The_Known_Packages)
{
    // Two rules that can judge a package's name are on together, yet bad_name must give one
    // problem for each place it stands, columns 9 and 25.
    Style_Options s = NONE;
    s.Identifier_Casing = Casing_Mode::Regular_Case;
    s.Check_Package_Names = true;
    s.Check_Portable_Characters = true;
    Focused_Recorder r({"Problem"});
    // The byte \xe9 counts as one column, which puts the second Caf at 21. A hexadecimal escape
    // takes in every hex digit behind it, so another character, here a space or a semicolon, must
    // follow.
    const Case cases[] = {
        {"package bad_name is end bad_name;", "Problem(Bad_Identifier_Case@2:9) Problem(Bad_Identifier_Case@2:25)"},
        {"package bad_name renames Q;", "Problem(Bad_Identifier_Case@2:9)"},
        {"package bad_name is new Q;", "Problem(Bad_Identifier_Case@2:9)"},
        {"package Caf\xe9 is end Caf\xe9;", "Problem(Non_Portable_Character@2:9) Problem(Non_Portable_Character@2:21)"},
        // A renaming makes its name a known package, whose casing a prefix
        // must repeat.
        {"package Io renames Ada.Text_IO;\nX : IO.T;", "Problem(Package_Name_Case_Differs@3:5)"},
        {"package Io is new G;\nX : Io.T;", ""},
    };
    Expect_Traces(r, cases, s);

    // Set after the table, which expects the strict results. The relaxed rule exempts the names of
    // renamings and instantiations, but not that of a package declared in full.
    s.Relaxed_Package_Casing = true;
    EXPECT_EQ("", r.Trace(In_Package("package bad_name renames Q;"), s));
    EXPECT_EQ("", r.Trace(In_Package("package bad_name is new Q;"), s));
    EXPECT_EQ("Problem(Bad_Identifier_Case@2:9) Problem(Bad_Identifier_Case@2:25)",
              r.Trace(In_Package("package bad_name is end bad_name;"), s));
}

TEST(Subprograms, Parameter_Modes_Follow_The_Profile_Kind)
{
    Style_Options s = NONE;
    s.Procedure_Parameter_Modes = Mode_Rule::Explicit_In;
    s.Function_Parameter_Modes = Mode_Rule::Implicit_In;
    Focused_Recorder r({"Problem"});
    // An absent mode is reported at the colon, column 16 in the first row, and an unwanted one at
    // the word IN, column 17 in the third. An access-to-subprogram type follows the rule of the
    // kind of subprogram it names.
    const Case cases[] = {
        {"procedure P (X : T);", "Problem(Wrong_Parameter_Mode@2:16)"},
        {"procedure P (X : in T; Y : out T; Z : in out T);", ""},
        {"function F (X : in T) return T;", "Problem(Wrong_Parameter_Mode@2:17)"},
        {"function F (X : T) return T;", ""},
        {"function \"+\" (X : in T) return T;", ""}, // operators are not checked
        {"type F is access function (X : in T) return T;", "Problem(Wrong_Parameter_Mode@2:32)"},
        {"type P is access procedure (X : T);", "Problem(Wrong_Parameter_Mode@2:31)"},
        {"procedure P (X : access T);", ""},
    };
    Expect_Traces(r, cases, s);

    s.Operator_Parameter_Modes = true;
    EXPECT_EQ("Problem(Wrong_Parameter_Mode@2:19)", r.Trace(In_Package("function \"+\" (X : in T) return T;"), s));
}

// A formal part is a bracketed list of the granularity check.
TEST(Subprograms, A_Formal_Part_Reaches_The_Granularity_Actions)
{
    Focused_Recorder r({"Granularity_Enter", "Granularity_Leave", "Granularity_Check", "Problem"});
    // Brackets give Enter and Leave, and a comma gives Check. The semicolon before C gives
    // nothing, hence one Check for three names.
    const Case cases[] = {
        {"procedure P (A : Integer);", "Granularity_Enter Granularity_Leave"},
        {"procedure P (A, B : Integer; C : T);", "Granularity_Enter Granularity_Check Granularity_Leave"},
        {"function F (A : Integer) return T;", "Granularity_Enter Granularity_Leave"},
    };
    Expect_Traces(r, cases);
}
