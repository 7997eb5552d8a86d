// Every problem code is signalled by a small source when the rule it
// belongs to is on, and a problem of a rule only then.

#include "foundation/enum_rows.hpp"
#include "parser/testing/recording_actions.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace Ada95;
using namespace Ada95::Testing;

namespace {

using P = Parser_Problem;

struct Problem_Sample {
    Parser_Problem Key;
    // The source (null: the parser never signals the code itself), the
    // style that signals it, and whether a rule of the style must be on for
    // it (the NONE style then does not signal it).
    const char* Source;
    const Style_Options* Style;
    bool Needs_Rule;
};

constexpr Problem_Sample Problem_Samples[] = {
    {P::Bad_Attribute_Case, "procedure A is\n   X : Integer := Integer'FIRST;\nbegin\n   null;\nend A;\n", &TORVANE, true},
    {P::Bad_Identifier_Case, "procedure A is\n   my_var : Integer;\nbegin\n   null;\nend A;\n", &TORVANE, true},
    {P::Bad_Keyword_Case, "procedure A IS\nbegin\n   null;\nend A;\n", &TORVANE, true},
    {P::Bad_Pragma_Case, "package A is\n   pragma pure;\nend A;\n", &TORVANE, true},
    {P::Bad_Name_Prefix, "package A is\n   Max : constant Integer := 1;\nend A;\n", &TORVANE, true},
    {P::Bad_Access_Type_Name,
     "package A is\n   type T_ITEM is tagged null record;\n   type P_ITEM is access T_ITEM'class;\nend A;\n",
     &TORVANE_95, true},
    {P::Wrong_Statement_End_Name, "procedure A is\nbegin\n   L : loop\n      null;\n   end loop M;\nend A;\n", &NONE,
     false},
    // A named statement must repeat its name, whatever the style.
    {P::Missing_Statement_End_Name, "procedure A is\nbegin\n   L : loop\n      null;\n   end loop;\nend A;\n", &NONE,
     false},
    {P::Non_Portable_Character, "package Caf\xe9 is\nend Caf\xe9;\n", &TORVANE, true},
    {P::Wrong_Unit_End_Name, "procedure A is\nbegin\n   null;\nend B;\n", &TORVANE, true},
    {P::Missing_Unit_End_Name, "procedure A is\nbegin\n   null;\nend;\n", &TORVANE, true},
    // Raised by the actions that read the source (End_Expected_Exception).
    {P::End_Expected, nullptr, &NONE, false},
    {P::Goto_Statement_Used, "procedure A is\nbegin\n   <<L>> goto L;\nend A;\n", &TORVANE, true},
    {P::Operator_Rename_Mismatch,
     "package A is\n   function \"+\" (L, R : Integer) return Integer renames \"-\";\nend A;\n", &NONE, false},
    {P::Mixed_Parameter_Association, "procedure A is\nbegin\n   B (1, C => 2);\nend A;\n", &TORVANE, true},
    {P::Package_Name_Case_Differs, "with Text_IO;\nprocedure A is\nbegin\n   TEXT_IO.Put (\"x\");\nend A;\n", &TORVANE,
     true},
    // A long line is the line reader's finding.
    {P::Long_Line, nullptr, &NONE, true},
    {P::Task_Body_Without_Handler,
     "procedure A is\n   task B;\n   task body B is\n   begin\n      null;\n   end B;\nbegin\n   null;\nend A;\n", &TORVANE,
     true},
    {P::Not_Upper_Case, "package A is\n   type T_COLOUR is (E_Red);\nend A;\n", &TORVANE, true},
    {P::Syntax_Error_Found, "procedure A is\nbegin\n   null\nend A;\n", &NONE, false},
    {P::Unknown_Attribute, "procedure A is\n   X : Integer := Integer'Nothing;\nbegin\n   null;\nend A;\n", &NONE,
     false},
    {P::Package_Use_Clause_Used, "with Text_IO;\nuse Text_IO;\nprocedure A is\nbegin\n   null;\nend A;\n", &TORVANE,
     true},
    {P::Wrong_Parameter_Mode, "package A is\n   procedure B (X : in Integer; Y : Integer);\nend A;\n", &TORVANE, true},
};
static_assert(Enum_Rows::In_Order(Problem_Samples, Parser_Problem_Count), "one sample per problem code, in its order");

bool Signals(const std::string& Trace, Parser_Problem Code)
{
    return Trace.find(std::string("Problem(") + Image(Code) + "@") != std::string::npos;
}

} // namespace

TEST(Problem_Codes, Each_Code_Is_Signalled_When_Its_Rule_Is_On_And_Only_Then)
{
    std::string expected, found;
    for (const Problem_Sample& S : Problem_Samples) {
        if (S.Source == nullptr) continue;
        Recorder r;
        const std::string head = std::string(Image(S.Key)) + ": ";
        expected += head + "signalled, " + (S.Needs_Rule ? "not without its rule" : "also without a style") + "\n";
        found += head + (Signals(r.Parse(S.Source, *S.Style), S.Key) ? "signalled, " : "not signalled, ");
        found += Signals(r.Parse(S.Source, NONE), S.Key) ? "also without a style\n" : "not without its rule\n";
    }
    EXPECT_EQ(expected, found);
}
