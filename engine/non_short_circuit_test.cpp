#include "engine/non_short_circuit.hpp"

#include "engine/testing/check_script.hpp"

namespace {

using Non_Short_Circuit = Engine_Testing::Check_Script_Test;

// The events are those the parser gives for the expression in the comment;
// only the ones the check reads are played ({ and } stand for the start and
// end of the checked expression, [ and ] for a name's parameter list).
TEST_F(Non_Short_Circuit, A_Bound_Tested_On_The_Left_Used_Inside_A_List_On_The_Right)
{
    // I <= A'Last and A (I) = 0
    Expect_Script("{ op:I rel:<= and op:A [ op:I!NSC ] rel:= }");
    // ... and then: nothing.
    Expect_Script("{ op:I rel:<= andthen op:A [ op:I ] rel:= }");
    // I = 0 and A (I) = 0: an equality guards nothing.
    Expect_Script("{ op:I rel:= and op:A [ op:I ] rel:= }");
    // I < N and B and A (I) = 0: I is still on the left of the second AND.
    Expect_Script("{ op:I rel:< op:N and op:B and op:A [ op:I!NSC ] rel:= }");
    // A (I) > 0 and I < N: only a later, deeper use counts.
    Expect_Script("{ op:A [ op:I ] rel:> and op:I rel:< op:N }");
    // I < N and A (J) + B (I) > 0
    Expect_Script("{ op:I rel:< op:N and op:A [ op:J ] op:B [ op:I!NSC ] rel:> }");
    // i < N and A (I) = 0: names compare ignoring case.
    Expect_Script("{ op:i rel:< op:N and op:A [ op:I!NSC ] rel:= }");
    // A relation right of the AND does not start the bookkeeping.
    Expect_Script("{ op:I and op:J rel:< op:A [ op:J ] }");
    // One finding per operand: the first matching left operand reports.
    Expect_Script("{ op:I rel:< op:I and op:A [ op:I!NSC ] [ op:I!NSC ] }");
}

TEST_F(Non_Short_Circuit, A_Name_Compared_With_Null_Dereferenced_Later)
{
    // X /= null and X.all > 0
    Expect_Script("{ op:X acc:X rel:/= /=null:X and op:X acc:X.!NSC rel:> }");
    // X = null or X.Count = 0
    Expect_Script("{ op:X acc:X rel:= =null:X or op:X.Count acc:X.Count!NSC rel:= }");
    // X /= null and then X.all > 0; X = null or else X.Count = 0
    Expect_Script("{ op:X rel:/= /=null:X andthen op:X acc:X. rel:> }");
    Expect_Script("{ op:X rel:= =null:X orelse op:X.Count acc:X.Count rel:= }");
    // X = null and then X.all > 0: AND THEN forgets only the "/=" names.
    Expect_Script("{ op:X rel:= =null:X andthen op:X acc:X.!NSC rel:> }");
    // X /= null or else X.all: OR ELSE forgets only the "=" names.
    Expect_Script("{ op:X rel:/= /=null:X orelse op:X acc:X.!NSC }");
}

TEST_F(Non_Short_Circuit, Only_Checked_Expressions_Are_Examined)
{
    // An object's initial value is no checked expression.
    Expect_Script("op:I rel:< and op:A [ op:I ] =null:X acc:X.");
    // After the end of the expression nothing is recorded or reported.
    Expect_Script("{ op:X rel:/= /=null:X } and acc:X.");
    Expect_Script("{ } =null:X { acc:X. }");
    // Each expression starts afresh.
    Expect_Script("{ op:I rel:< } { and op:A [ op:I ] }");
}

TEST_F(Non_Short_Circuit, Long_Expressions_Stay_Within_The_Operand_Table)
{
    std::string script = "{ op:I rel:<";
    for (int i = 0; i < 150; ++i) script += " and op:B" + std::to_string(i);
    // Past 100 operands nothing more is stored; the last stored is compared.
    Expect_Script(script + " [ op:I ] ] ] }");
    // A later expression is checked normally.
    Expect_Script("{ op:I rel:<= and op:A [ op:I!NSC ] }");
}

} // namespace
