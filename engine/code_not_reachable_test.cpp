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
    Expect_Script("seq st:18 st:2!CNR end");
    Expect_Script("seq st:16 st:2!CNR st:2 end");
    // raise E; return 0;       raise E; null; return 0;
    Expect_Script("seq st:16 st:18 end");
    Expect_Script("seq st:16 st:14!CNR st:18 end");
    // return; return;          return; X := 1; return;
    Expect_Script("seq st:18 st:18!CNR end");
    Expect_Script("seq st:18 st:2!CNR st:18!CNR end");
    // exit; X := 1;            exit when Done; X := 1;
    Expect_Script("seq st:8 st:2!CNR end");
    Expect_Script("seq st:5 st:2 end");
    // goto L; X := 1;          return; <<L>> X := 1;
    Expect_Script("seq st:10 st:2 end");
    Expect_Script("seq st:18 st:12 st:2 end");
}

TEST_F(Code_Not_Reachable, Each_Sequence_Starts_Reachable_And_Leaves_The_Outer_One_Alone)
{
    // if Done then return; end if; X := 1;
    Expect_Script("seq st:11 seq st:18 end st:2 end");
    // return; if Done then X := 1; end if;  (the if statement is reported)
    Expect_Script("seq st:18 st:11!CNR seq st:2 end end");
    // raise E; inside a branch that follows an unreachable if statement.
    Expect_Script("seq st:16 st:11!CNR seq st:16 end st:2 end");
}

TEST_F(Code_Not_Reachable, A_Sequence_Restores_The_Outer_Flags_However_Its_Parse_Ends)
{
    namespace CNR = Scrutor::Vorn::Code_Not_Reachable;
    // An empty sequence (the parser finds no statement): nothing inside.
    Expect_Script("seq st:18 seq end st:2!CNR end");
    // A sequence whose parse ends with an exception.
    Expect_Script("seq st:18");
    EXPECT_THROW(CNR::Exempt_Statements([] { throw std::runtime_error("syntax error"); }), std::runtime_error);
    Expect_More("st:2!CNR end");
}

} // namespace
