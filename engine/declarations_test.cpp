#include "engine/declarations.hpp"

#include "engine/testing/check_script.hpp"

#include <stdexcept>

namespace {

using Declarations = Engine_Testing::Check_Script_Test;
namespace D = Scrutor::Vorn::Declarations;

// open/close are a region (a subprogram body, a block ...); decl:N then
// class:C an object or exception declaration; findings at a close name the
// declaration they are about.
TEST_F(Declarations, What_Is_Left_Unused_Is_Reported_When_Its_Region_Closes)
{
    Expect_Script("open decl:A class:var close!UD(A)");
    // A, B : Integer with only B used.
    Expect_Script("open decl:A decl:B class:var useo:B close!UD(A)");
    // Count used as COUNT.
    Expect_Script("open decl:Count class:const useo:COUNT close");
    // Objects, then types, then exceptions, each in declaration order.
    Expect_Script("open decl:E class:exc type:T decl:B class:var decl:A class:var close!UD(B)!UD(A)!UD(T)!ENR(E)");
    // An incomplete type and its completion: one use strikes off the first.
    Expect_Script("open type:T type:T uset:T close!UD(T)");
    Expect_Script("open type:T type:T uset:T uset:t close");
    // A use of another category strikes off nothing.
    Expect_Script("open decl:X class:var uset:X usee:X close!UD(X)");
}

TEST_F(Declarations, An_Inner_Declaration_Hides_An_Outer_One)
{
    Expect_Script("open decl:X class:var open decl:X class:var useo:X close close!UD(X)");
    // Also once the inner one has been struck off.
    Expect_Script("open decl:X class:var open decl:X class:var useo:X useo:X close close!UD(X)");
    // An outer name is found from an inner region.
    Expect_Script("open decl:X class:var open useo:X close close");
}

TEST_F(Declarations, Exceptions_Are_Struck_Off_When_Raised)
{
    Expect_Script("open decl:E class:exc usee:E close");
    Expect_Script("open decl:E class:exc useo:E close!ENR(E)");
    // A renaming in a body is filed like an exception ...
    Expect_Script("open decl:R class:ren close!ENR(R)");
    // ... at library level it is not filed at all.
    Expect_Script("decl:R class:ren decl:E class:exc libexc!ENR(E)");
}

TEST_F(Declarations, Library_Level_Exceptions_Wait_For_Their_Report)
{
    // Raised in the body of the pair: struck off from the inner region.
    Expect_Script("decl:E class:exc decl:F class:exc open usee:E close libexc!ENR(F)");
    // Library-level objects and types are never reported.
    Expect_Script("decl:V class:var type:T libexc");
}

TEST_F(Declarations, Loop_Parameters_Only_Declare)
{
    Expect_Script("open open loop:I close close");
    Expect_Script("open decl:I class:var open loop:I useo:I close close!UD(I)");
    // At library level (no region open) nothing happens.
    Expect_Script("loop:I");
}

TEST_F(Declarations, Overloading_Is_Found_Against_Every_Enclosing_Depth)
{
    // A local object named like objects of two enclosing regions.
    Expect_Script("overloading decl:X class:const open decl:X!NDO class:var useo:X open decl:X!NDO!NDO class:var "
                  "useo:X close close");
    // Types against types only.
    Expect_Script("overloading type:T open type:T!NDO uset:T decl:T class:const useo:T close");
    // A loop parameter against the enclosing bodies, not the library level.
    Expect_Script("overloading decl:I class:var open decl:J class:var useo:J open loop:I loop:J!NDO close close");
    // Without the switch: no finding.
    Expect_Script("decl:X class:var open decl:X class:var useo:X close");
}

TEST_F(Declarations, Variables_In_A_Library_Specification)
{
    Expect_Script("variables decl:V class:var!NVS decl:C class:const decl:E class:exc open decl:L class:var useo:L "
                  "close private decl:W class:var");
    // Once per declaration, whatever its number of names.
    Expect_Script("variables decl:A decl:B class:var!NVS");
    Expect_Script("decl:A class:var");
}

TEST_F(Declarations, Nothing_Of_A_Private_Part_Is_Filed)
{
    // A nested package specification with a private part inside a body:
    // its private declarations are not filed, the body's after its END are.
    Expect_Script("open decl:A class:var useo:A private decl:B class:var type:T endprivate decl:C class:var "
                  "close!UD(C)");
    // At library level: an exception after a nested package's private part
    // is reported with the others.
    Expect_Script("decl:E class:exc private decl:P class:exc endprivate decl:F class:exc libexc!ENR(E)!ENR(F)");
    // A package in the private part of another: the outer part goes on.
    Expect_Script("private private endprivate decl:P class:exc endprivate decl:F class:exc libexc!ENR(F)");
    // The next region at that depth starts outside any private part.
    Expect_Script("open private close open decl:D class:var close!UD(D)");
    // A type completed in the body whose name stands in the private part.
    Expect_Script("private type:T endprivate open type:T close");
}

TEST_F(Declarations, A_Private_Part_Whose_Parse_Ends_Early_Ends_There)
{
    EXPECT_THROW(D::In_Private_Part([&] {
        Play("decl:P class:exc");
        throw std::runtime_error("syntax error");
    }),
                 std::runtime_error);
    Expect_More("decl:E class:exc libexc!ENR(E)");
}

// A body stub's subunit may use every declaration visible at the stub:
// those of every open region, not those declared after it.
TEST_F(Declarations, A_Body_Stub_Uses_What_Is_Visible_There)
{
    Expect_Script("decl:E class:exc type:T open decl:A class:var decl:X class:exc open decl:B class:var stub:S "
                  "decl:C class:var close!UD(C) decl:D class:var close!UD(D) decl:F class:exc libexc!ENR(F)");
    // Also a hidden one, which an expanded name reaches.
    Expect_Script("open decl:A class:var open decl:A class:var stub:S close close");
}

// A body stub whose subunit was read: each use of the subunit strikes off
// what the same use at the stub would, in its own category, and nothing
// else is struck.
TEST_F(Declarations, A_Subunit_Read_Uses_What_It_Names)
{
    Expect_Script("decl:E class:exc decl:L class:exc type:T type:U open decl:A class:var decl:B class:var "
                  "decl:X class:exc decl:Y class:exc sub:o=a,t=T,e=X,o=Y,e=b decl:C class:var close!UD(B)!UD(C)!ENR(Y) "
                  "libexc!ENR(E)!ENR(L)");
    // The innermost declaration first; a name used twice strikes off two.
    Expect_Script("open decl:A class:var open decl:A class:var sub:o=A close close!UD(A)");
    Expect_Script("open type:T type:T sub:t=T close!UD(T)");
    Expect_Script("open type:T type:T sub:t=T,t=T close");
}

TEST_F(Declarations, Regions_Nested_Past_The_Limit_Close_In_Step)
{
    // 35 regions: the innermost five share the deepest depth. Their closes
    // report nothing early, and the library-level lists stay.
    std::string script = "decl:L class:exc open decl:A class:var";
    for (int i = 0; i < 34; ++i) script += " open";
    script += " decl:B class:var";
    for (int i = 0; i < 5; ++i) script += " close";
    script += " close!UD(B)";
    for (int i = 0; i < 28; ++i) script += " close";
    script += " close!UD(A) libexc!ENR(L)";
    Expect_Script(script);
    EXPECT_EQ(D::Depth(), 0);
}

TEST_F(Declarations, A_Region_Whose_Parse_Ends_Early_Is_Forgotten)
{
    Expect_Script("open decl:A class:var");
    EXPECT_THROW(D::In_Scope([&] {
        Play("decl:B class:var");
        throw std::runtime_error("syntax error");
    }),
                 std::runtime_error);
    EXPECT_EQ(D::Depth(), 1);
    // The next region at that depth does not inherit B.
    D::In_Scope([] {});
    Expect_More("close!UD(A)");
    EXPECT_EQ(Sink.Trace.find("|B|"), std::string::npos);
}

} // namespace
