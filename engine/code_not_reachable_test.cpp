#include "engine/code_not_reachable.hpp"

#include "engine/testing/check_script.hpp"

#include <stdexcept>

namespace {

using Code_Not_Reachable = Engine_Testing::Check_Script_Test;

// Statement events: 2 assignment, 8 exit without WHEN, 5 exit with WHEN,
// 10 goto, 11 if, 12 label, 14 null, 15 call, 16 raise, 18 return.
TEST_F(Code_Not_Reachable, The_First_Statement_After_Raise_Exit_Or_Return)
{
    // return; X := 1;          raise E; X := 1; Y := 2;
    Expect_Script("seq st:Return st:Assignment!CNR end");
    Expect_Script("seq st:Raise st:Assignment!CNR st:Assignment end");
    // raise E; return 0;       raise E; null; return 0;
    Expect_Script("seq st:Raise st:Return end");
    Expect_Script("seq st:Raise st:Null!CNR st:Return end");
    // return; return;          return; X := 1; return;
    Expect_Script("seq st:Return st:Return!CNR end");
    Expect_Script("seq st:Return st:Assignment!CNR st:Return!CNR end");
    // exit; X := 1;            exit when Done; X := 1;
    Expect_Script("seq st:Exit st:Assignment!CNR end");
    Expect_Script("seq st:Exit_When st:Assignment end");
    // goto L; X := 1;          return; <<L>> X := 1;
    Expect_Script("seq st:Goto st:Assignment end");
    Expect_Script("seq st:Return st:Label st:Assignment end");
}

TEST_F(Code_Not_Reachable, Each_Sequence_Starts_Reachable_And_Leaves_The_Outer_One_Alone)
{
    // if Done then return; end if; X := 1;
    Expect_Script("seq st:If seq st:Return end st:Assignment end");
    // return; if Done then X := 1; end if;  (the if statement is reported)
    Expect_Script("seq st:Return st:If!CNR seq st:Assignment end end");
    // raise E; inside a branch that follows an unreachable if statement.
    Expect_Script("seq st:Raise st:If!CNR seq st:Raise end st:Assignment end");
}

TEST_F(Code_Not_Reachable, A_Sequence_Restores_The_Outer_Flags_However_Its_Parse_Ends)
{
    namespace CNR = Scrutor::Vorn::Code_Not_Reachable;
    // An empty sequence (the parser finds no statement): nothing inside.
    Expect_Script("seq st:Return seq end st:Assignment!CNR end");
    // A sequence whose parse ends with an exception.
    Expect_Script("seq st:Return");
    EXPECT_THROW(CNR::Exempt_Statements([] { throw std::runtime_error("syntax error"); }), std::runtime_error);
    Expect_More("st:Assignment!CNR end");
}

} // namespace
