#include "engine/null_pointer.hpp"

#include "engine/testing/check_script.hpp"

namespace {

using Engine_Testing::Check_Script_Test;

TEST(Null_Pointer_Names, A_Name_Leads_To_Longer_Names_Through_A_Dot)
{
    using Scrutor::Vorn::Null_Pointer::Leads_To;
    EXPECT_TRUE(Leads_To("X", "X."));
    EXPECT_TRUE(Leads_To("X", "X.Next"));
    EXPECT_TRUE(Leads_To("R.Ptr", "R.Ptr.Len"));
    EXPECT_FALSE(Leads_To("X", "X"));
    EXPECT_FALSE(Leads_To("X", "XY.Next"));
    EXPECT_FALSE(Leads_To("R.Ptr", "R.Ptr_2.Len"));
    EXPECT_FALSE(Leads_To("X", "x.all")); // letters compare with their case
}

using Null_Pointer = Check_Script_Test;

// The events are those the parser gives for the source in the comment; only
// the ones the check reads are played.
TEST_F(Null_Pointer, Dereferences_In_The_Branch_Where_The_Name_Is_Null)
{
    // if X = null then Y := X.all; end if;
    Expect_Script("if =null:X then acc:X.!NP endif");
    // if X /= null then null; else X.Count := 0; end if;
    Expect_Script("if /=null:X then acc:X.Count else ref:X.Count!NP endif");
    // After the END IF nothing is known.
    Expect_Script("if =null:X then endif acc:X.");
    // Case matters in the comparison: x.all is not reported.
    Expect_Script("if =null:X then acc:x. endif");
    // X (1).all and X (I) are never reported: no "." after the name.
    Expect_Script("if =null:X then acc:X endif");
}

TEST_F(Null_Pointer, Assigning_Or_Passing_A_Name_Forgets_It)
{
    // if X = null then X := new T; X.all := 1; end if;
    Expect_Script("if =null:X then ref:X ref:X. endif");
    // if X = null then Free (X); end if;   and   P (X.all)
    Expect_Script("if =null:X then ref:X endif");
    Expect_Script("if =null:X then ref:X.!NP endif");
    // Deletion ignores case: x := ... forgets X.
    Expect_Script("if =null:X then ref:x acc:X. endif");
    // Only the first equal name is deleted.
    Expect_Script("if =null:X rel:= =null:X then ref:X acc:X.!NP endif");
}

TEST_F(Null_Pointer, Inside_The_Condition_The_First_Short_Circuit_Decides)
{
    // if X = null and then X.all = 0 then
    Expect_Script("if =null:X andthen acc:X.!NP then endif");
    Expect_Script("if /=null:X andthen acc:X. then endif");
    // or else
    Expect_Script("if /=null:X orelse acc:X.!NP then endif");
    Expect_Script("if =null:X orelse acc:X. then endif");
    // Without a short circuit both sides are evaluated.
    Expect_Script("if =null:X or acc:X.!NP then endif");
    Expect_Script("if /=null:X and acc:X.!NP then endif");
    // A relation after the first short circuit is not recorded:
    // if A /= null and then X = null then V := X.all;
    Expect_Script("if /=null:A andthen =null:X then acc:X. endif");
    // Later short circuits change nothing.
    Expect_Script("if =null:X andthen rel:< orelse then acc:X.!NP endif");
}

TEST_F(Null_Pointer, Elsif_Branches_Know_The_Earlier_Conditions_False)
{
    // if X = null then S; elsif Y = null then Z := X.all + Y.all; end if;
    Expect_Script("if =null:X then elsif =null:Y then acc:X. acc:Y.!NP endif");
    // The chained level closes with its if statement.
    Expect_Script("if =null:X then elsif =null:Y then endif acc:Y. acc:X.");
    // if X /= null then ... elsif ... else X.all
    Expect_Script("if /=null:X then elsif rel:< then else acc:X.!NP endif");
}

TEST_F(Null_Pointer, Nested_If_Statements_Look_Outward)
{
    // if X = null then if Y = null then X.Next := null; end if; end if;
    Expect_Script("if =null:X then if =null:Y then ref:X.Next!NP endif endif");
    // An inner level that knows the name decides before the outer one.
    Expect_Script("if =null:X then if /=null:X then acc:X. endif acc:X.!NP endif");
}

TEST_F(Null_Pointer, Relations_Outside_If_Conditions_Are_Not_Recorded)
{
    Expect_Script("=null:X if then acc:X. endif");
    Expect_Script("if =null:X then =null:Y acc:Y. endif");
}

TEST_F(Null_Pointer, If_Statements_Nested_Past_The_Table_Keep_Their_Ends_Matched)
{
    // 300 levels are recorded; the if statements nested deeper count, and
    // their END IFs close them, not the levels of the enclosing statements.
    std::string open = "if =null:X then";
    for (int i = 1; i < 305; ++i) open += " if then";
    std::string close;
    for (int i = 1; i < 305; ++i) close += " endif";
    Expect_Script(open + " acc:X.!NP" + close + " acc:X.!NP endif acc:X.");

    // An ELSIF chain that runs past the table.
    std::string chain = "if =null:X then";
    for (int i = 0; i < 400; ++i) chain += " elsif";
    Expect_Script(chain + " then acc:X. endif acc:X.");
    Expect_Script("if =null:X then acc:X.!NP endif");

    // More END IFs than IFs are harmless.
    Expect_Script("endif endif if =null:X then acc:X.!NP endif");
}

} // namespace
