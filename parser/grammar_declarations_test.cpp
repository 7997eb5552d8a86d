#include "parser/testing/focused_recorder.hpp"

#include <gtest/gtest.h>

using namespace Ada95;
using namespace Ada95::Testing;

namespace {

// A style with the prefix letters of constants, exceptions and the type kinds.
Style_Options Prefixes()
{
    // The prefixes of the type kinds come first and the two for constants and exceptions are
    // added, so one style covers every rule used below.
    Style_Options s = Type_Kind_Prefixes();
    s.Constant_Prefix = {'C', false};
    s.Exception_Prefix = {'X', false};
    return s;
}

} // namespace

TEST(Declarations, Object_Number_And_Exception_Declarations_Are_Classified)
{
    Focused_Recorder r({"Declare_Name", "At_Declaration", "Granularity_Check", "Problem"});
    // At_Declaration comes once per declaration, after all its names, and Granularity_Check comes
    // between two names. Renaming takes a single name: after "E1, E2 : exception" the declaration
    // is already classified as Exception, and the word renames at column 20 is then the error.
    // With one name the same text gives Exception_Renaming.
    const Case cases[] = {
        {"X, Y : constant := 1;",
         "Declare_Name(X) Granularity_Check Declare_Name(Y) At_Declaration(Constant)"},
        {"X : constant;", "Declare_Name(X) At_Declaration(Constant)"},
        {"X : constant Integer := 1;", "Declare_Name(X) At_Declaration(Constant)"},
        {"X : aliased constant T := Y;", "Declare_Name(X) At_Declaration(Constant)"},
        {"E : exception;", "Declare_Name(E) At_Declaration(Exception)"},
        {"E : exception renames Other_E;", "Declare_Name(E) At_Declaration(Exception_Renaming)"},
        {"E1, E2 : exception renames X;",
         "Declare_Name(E1) Granularity_Check Declare_Name(E2) At_Declaration(Exception) "
         "Problem(Syntax_Error_Found@2:20) [Symbol ; expected]"},
        {"X : Integer;", "Declare_Name(X) At_Declaration(Variable)"},
        {"X : Integer renames Y;", "Declare_Name(X) At_Declaration(Variable)"},
        {"X, Y : Integer renames Z;",
         "Declare_Name(X) Granularity_Check Declare_Name(Y) At_Declaration(Variable) "
         "Problem(Syntax_Error_Found@2:16) [Symbol ; expected]"},
        {"X : T'Class := Y;", "Declare_Name(X) At_Declaration(Variable)"},
        {"X : T'Nothing;", "Declare_Name(X) At_Declaration(Variable) Problem(Syntax_Error_Found@2:6) [Syntax error]"},
        {"X : aliased T;", "Declare_Name(X) At_Declaration(Variable)"},
        {"X : Pkg.T := 0;", "Declare_Name(X) At_Declaration(Variable)"},
        {"X : array (1 .. 3) of Integer;", "Declare_Name(X) At_Declaration(Variable)"},
        {"X : constant array (Boolean) of T := (others => Y);", "Declare_Name(X) At_Declaration(Constant)"},
    };
    Expect_Traces(r, cases);
}

TEST(Declarations, The_Naming_Rule_Of_The_Declared_Kind_Is_Applied)
{
    Focused_Recorder r({"Problem"});
    // A rule works both ways: the constant Max lacks its C, and the variable C_Count wrongly has
    // one. The column shows which name of a list was checked. In "C_A, B : constant := 1;" it is
    // 6, the place of B, which lacks the prefix, while "A, C_B : T_Int;" passes because only A is
    // looked at.
    const Case cases[] = {
        {"Max : constant := 1;", "Problem(Bad_Name_Prefix@2:1)"},
        {"C_Max : constant := 1;", ""},
        {"C_Max : constant T_Int := 1;", ""},
        {"Error : exception;", "Problem(Bad_Name_Prefix@2:1)"},
        {"X_Error : exception renames Y;", ""},
        {"C_Count : T_Int;", "Problem(Bad_Name_Prefix@2:1)"},
        {"Count : T_Int;", ""},
        // A list of names: the subtype-mark form checks the first name,
        // the other forms the last.
        {"C_A, B : T_Int;", "Problem(Bad_Name_Prefix@2:1)"},
        {"A, C_B : T_Int;", ""},
        {"A, C_B : aliased T_Int;", "Problem(Bad_Name_Prefix@2:4)"},
        {"C_A, B : constant := 1;", "Problem(Bad_Name_Prefix@2:6)"},
        {"T_Colour : T_Int;", "Problem(Bad_Name_Prefix@2:1)"},
    };
    Expect_Traces(r, cases, Prefixes());
}

TEST(Declarations, Type_And_Subtype_Declarations)
{
    Focused_Recorder r({"Declare_Type", "Declared_In_Specification", "Problem"});
    // P is the unit around the fragment and is signalled before the declared name. A subtype is
    // declared in the specification but gives no Declare_Type. In the two incomplete declarations
    // the name is signalled before the error, so an owner has already seen it when the Problem
    // arrives.
    const Case cases[] = {
        {"type T;", "Declared_In_Specification(P) Declared_In_Specification(T) Declare_Type(T)"},
        {"type T (<>) is private;", "Declared_In_Specification(P) Declared_In_Specification(T) Declare_Type(T)"},
        {"type T (D : Integer := 0; E, F : access R) is limited private;",
         "Declared_In_Specification(P) Declared_In_Specification(T) Declare_Type(T)"},
        {"subtype S is T;", "Declared_In_Specification(P) Declared_In_Specification(S)"},
        {"type T is new Integer;", "Declared_In_Specification(P) Declared_In_Specification(T) Declare_Type(T)"},
        {"subtype S is;", "Declared_In_Specification(P) Declared_In_Specification(S) "
                          "Problem(Syntax_Error_Found@2:13) [Syntax error]"},
        {"type T is;", "Declared_In_Specification(P) Declared_In_Specification(T) Declare_Type(T) "
                       "Problem(Syntax_Error_Found@2:10) [Syntax error]"},
    };
    Expect_Traces(r, cases);

    Focused_Recorder prefixes({"Problem"});
    // Only these fragments run with the prefix style; the plain names T and S above are parsed
    // without it. Column 6 is the name after "type" and column 9 the name after "subtype".
    const Case named[] = {
        {"type T_Node;", ""},
        {"type Node;", "Problem(Bad_Name_Prefix@2:6)"},
        {"type Node (<>) is private;", "Problem(Bad_Name_Prefix@2:6)"},
        {"subtype Index is T_Count;", "Problem(Bad_Name_Prefix@2:9)"},
        {"subtype T_Index is T_Count;", ""},
        {"type Count is new T_Integer;", ""}, // a derived type has no rule
    };
    Expect_Traces(prefixes, named, Prefixes());
}

TEST(Declarations, Bodies_Stubs_And_Instantiations_Stand_Among_Declarations)
{
    Focused_Recorder r({"Declare_Name", "Add_Declared_Unit", "Subprogram_Body_Scope",
                        "Package_Body_Scope", "Task_Body_Scope", "Problem"});
    // Braces mark where a scope opens and closes, so the trace shows nesting as well as order. A
    // unit's name is added before its scope opens and thus belongs to the enclosing one. The
    // declaration Q, the stub S and the two instantiations add a name but open no scope; the task
    // body opens a scope but adds no name. B and C stand after bodies, which Ada 95 allows, and
    // must still be declared in M.
    EXPECT_EQ("Add_Declared_Unit(M) Subprogram_Body_Scope{ Declare_Name(A) "
              "Add_Declared_Unit(P) Subprogram_Body_Scope{ } Add_Declared_Unit(Q) "
              "Task_Body_Scope{ } Add_Declared_Unit(R) Package_Body_Scope{ } Declare_Name(B) Add_Declared_Unit(S) "
              "Add_Declared_Unit(Int_IO) Add_Declared_Unit(F) Declare_Name(C) }",
              r.Trace("procedure M is\n"
                      "   A : Integer;\n"
                      "   procedure P is begin null; end P;\n"
                      "   procedure Q;\n"
                      "   task body T is begin null; end T;\n"
                      "   package body R is end R;\n"
                      "   B : Integer;\n"
                      "   procedure S is separate;\n"
                      "   package Int_IO is new Ada.Text_IO.Integer_IO (Integer);\n"
                      "   function F is new G;\n"
                      "   C : Integer;\n"
                      "begin\n   null;\nend M;\n"));
}

TEST(Declarations, Representation_Clauses)
{
    Focused_Recorder r({"Other_Content", "Problem"});
    const Case cases[] = {
        {"for R use record A at 0 range 0 .. 7; B at 1; end record;", "Other_Content"},
        {"for R use record at mod 8; A at 0 range 0 .. 7; end record;", "Other_Content"},
        {"for R use record end record;", ""},
        {"for R use record pragma P; at mod 4; pragma Q; A at 0 range 0 .. 7; pragma Warnings (Off);\n"
         "B at 1; pragma Warnings (On); end record;",
         "Other_Content"},
        {"for T'Size use 32;", ""},
        {"for E use (A => 1, B => 2);", ""},
        {"for X use at 16#40#;", ""},
        {"for X'Address use Y'Address + 4;", ""},
        {"for R use record A at 0 range 0 7; end record;",
         "Problem(Syntax_Error_Found@2:33) [Symbol .. expected]"},
        // Components and representation clauses do not mix in a record.
        {"type R is record A : T; for A'Size use 8; end record;",
         "Problem(Syntax_Error_Found@2:25) [end expected]"},
    };
    Expect_Traces(r, cases);
}
