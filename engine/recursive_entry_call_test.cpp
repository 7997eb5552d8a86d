#include "engine/recursive_entry_call.hpp"

#include "engine/testing/check_script.hpp"

#include <stdexcept>

namespace {

using Recursive_Entry_Call = Engine_Testing::Check_Script_Test;

// open/close: a package body; task/endtask: a task body; begin: its BEGIN.
TEST_F(Recursive_Entry_Call, A_Task_Calling_An_Entry_Of_Its_Region)
{
    // task T is entry E (X : Integer); end T;  task body T is begin E (1); end T;
    Expect_Script("open entry:E(X) task begin call:E(_)!REC endtask close");
    // E (X => 1) reports; E (Y => 1) and E do not.
    Expect_Script("open entry:E(X) task begin call:E(X)!REC call:E(Y) call:E endtask close");
    // entry Stop; and Stop; or STOP; in the statements.
    Expect_Script("open entry:Stop task begin call:Stop!REC call:STOP!REC endtask close");
    // Two parameters: counts and named formals in order decide.
    Expect_Script("open entry:E(A,B) task begin call:E(_,B)!REC call:E(b,a) call:E(a,b)!REC call:E(_) endtask close");
    // Every entry of the region counts, whichever task declares it.
    Expect_Script("open entry:E entry:F task begin call:F!REC endtask close");
    // Entries of one name in any case, overloaded, among others: a call
    // meets each of them.
    Expect_Script("open entry:E(X) entry:G entry:e(A,B) entry:F(A,B) task begin call:E(_,B)!REC call:E(Y) "
                  "call:e(x)!REC call:H(_) call:f(a,b)!REC endtask close");
}

TEST_F(Recursive_Entry_Call, Only_The_Task_Bodys_Own_Statements_Are_Checked)
{
    // Before BEGIN, and inside a block or a nested body (they open depths).
    Expect_Script("open entry:E task call:E begin open call:E close call:E!REC endtask close");
    // After the task body.
    Expect_Script("open entry:E task begin endtask call:E close");
    // Entries of a library specification are at depth 0, the task body in
    // the package body looks at depth 1.
    Expect_Script("entry:E open task begin call:E endtask close");
    // Entries stay known after their region closes: a later task body at
    // the same depth finds them.
    Expect_Script("open entry:E close open task begin call:E!REC endtask close");
}

TEST_F(Recursive_Entry_Call, A_Task_Body_Whose_Parse_Ends_Early_Gives_Its_Depth_Back)
{
    namespace D = Scrutor::Vorn::Declarations;
    Expect_Script("open entry:E");
    EXPECT_THROW(D::In_Task_Body_Scope([&] {
        Play("begin");
        throw std::runtime_error("syntax error");
    }),
                 std::runtime_error);
    // A block at the same depth is no task body.
    Expect_More("open begin call:E close close");
}

} // namespace
