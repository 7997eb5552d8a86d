#include "engine/granularity.hpp"

#include "engine/testing/check_script.hpp"

namespace {

using Granularity = Engine_Testing::Check_Script_Test;

// ( , ) are the brackets and commas of a bracketed construct; + * .. rel
// are the operators and ranges that make an element more than a bare Size.
TEST_F(Granularity, A_Bare_Size_As_An_Element_Of_The_Outermost_List)
{
    // Copy (Target, Source, Source'Size);
    Expect_Script("( , , size )!WG");
    // Copy (Source'Size, Target);
    Expect_Script("( size ,!WG )");
    // Copy (Target, Source, Source'Size / 8);   Copy (Target, Source'Size + 7);
    Expect_Script("( , , size * )");
    Expect_Script("( , size + )");
    // Copy (Count + 1, Source'Size): the operator is still remembered.
    Expect_Script("( + , size )");
    // F (G (X'Size)): judged once, at the outer ")".
    Expect_Script("( ( size ) )!WG");
    // F (X'Size, Y'Size)
    Expect_Script("( size ,!WG size )!WG");
    // pragma Assert (X'Size = 32);   A (1 .. X'Size)
    Expect_Script("( size rel:= )");
    Expect_Script("( .. size )");
    // X := Y'Size; outside a construct nothing is judged.
    Expect_Script("size , ( )");
    // A Size met before an inner construct opens is forgotten.
    Expect_Script("( size ( ) )");
}

TEST_F(Granularity, Unbalanced_Closes_Leave_The_Depth_At_Zero)
{
    Expect_Script(") ) ( size )!WG");
}

} // namespace
