#include "engine/units.hpp"

#include "engine/testing/check_script.hpp"

namespace {

using Units = Engine_Testing::Check_Script_Test;

// A pair as the driver runs it: file (specification) ... endspec file (body)
// ... reportbody reportspec.
TEST_F(Units, Units_Declared_Or_Withed_In_A_Body_And_Never_Referenced)
{
    // A procedure of the body never called; a with'ed unit never referenced.
    Expect_Script("file unit:Pkg endspec file unit:Pkg unit:P with:Text_IO reportbody!UU(P)!UU(Text_IO) reportspec");
    // Completing a declaration of the specification: no finding.
    Expect_Script("file unit:Pkg unit:P endspec file unit:Pkg unit:P reportbody reportspec");
    // Referenced in the body, in any letter case.
    Expect_Script("file endspec file unit:P with:Text_IO refer:p refer:TEXT_IO reportbody reportspec");
    // A reference in the specification does not help the body's with.
    Expect_Script("file refer:Text_IO endspec file with:Text_IO reportbody!UU(Text_IO) reportspec");
    // A with'ed unit of the same name as a declared unit is listed once.
    Expect_Script("file endspec file with:P unit:P unit:P reportbody!UU(P) reportspec");
}

TEST_F(Units, Specification_Withs_Referenced_In_Neither_File)
{
    Expect_Script("file with:A with:B with:C refer:A endspec file refer:B reportbody reportspec!UU(C)");
    // Withed in both and referenced in neither: the body's finding first.
    Expect_Script("file with:A endspec file with:A reportbody!UU(A) reportspec!UU(A)");
    // System is never reported, in any letter case.
    Expect_Script("file with:SYSTEM endspec file with:system reportbody reportspec");
}

// A body stub's subunit may refer to every unit named or declared before
// the stub, but the stub's own unit.
TEST_F(Units, A_Body_Stub_Refers_To_What_Its_Subunit_May_Use)
{
    Expect_Script("file with:A with:B endspec file with:C unit:P unit:Q stub:Q unit:R reportbody!UU(Q)!UU(R) "
                  "reportspec");
    // The own name in any letter case; a later stub refers to an earlier one.
    Expect_Script("file endspec file unit:Q stub:q reportbody!UU(Q)");
    Expect_Script("file endspec file unit:Q stub:Q unit:S stub:S reportbody!UU(S)");
}

// A body whose specification could not be read is judged without it: its
// own unit and those it declares, which may complete the specification, are
// not reported; its with'ed units are.
TEST_F(Units, A_Body_Whose_Specification_Could_Not_Be_Read_Reports_Only_Its_Withs)
{
    Expect_Script("file unreadspec file unit:Pkg unit:Run unit:Helper with:Text_IO with:Calendar refer:Calendar "
                  "reportbody!UU(Text_IO) reportspec");
    // The next pair is judged against its specification again.
    Expect_Script("file unreadspec file unit:Pkg reportbody reportspec "
                  "file endspec file unit:Pkg reportbody!UU(Pkg) reportspec");
}

// What was declared in a body closed before the stub is no longer visible
// there, and is not referenced for it.
TEST_F(Units, A_Body_Stub_Does_Not_Refer_To_The_Units_Of_A_Closed_Body)
{
    Expect_Script("file endspec file unit:P open unit:Run open unit:Local_Only open close close unit:Tail stub:Tail "
                  "close reportbody!UU(Local_Only)!UU(Tail)");
    // A region closed and another opened at its depth.
    Expect_Script("file endspec file unit:P open unit:A open unit:X close unit:B open stub:Y close close "
                  "reportbody!UU(X)");
}

// A body stub whose subunit was read: only the units it refers to, of
// those visible at the stub, are referenced.
TEST_F(Units, A_Subunit_Read_Refers_To_What_It_Names)
{
    Expect_Script("file unit:P with:A with:B endspec file with:C with:D unit:P open unit:Q unit:R unit:S sub:r=b,r=D,r=q,r=Late "
                  "unit:Late close reportbody!UU(R)!UU(S)!UU(Late)!UU(C) reportspec!UU(A)");
    // A closed body's units stay unreferenced.
    Expect_Script("file unit:P endspec file unit:P open unit:Run open unit:Local_Only close sub:r=Local_Only close "
                  "reportbody!UU(Run)!UU(Local_Only)");
}

TEST_F(Units, Names_Of_The_Preparation_Pass_Are_Exempt_With_Exact_Case)
{
    Expect_Script("box:Image box:Image file endspec file unit:Image reportbody reportspec "
                  "file endspec file unit:IMAGE reportbody!UU(IMAGE)");
    Scrutor::Vorn::Units::Clear_Exempt_Names();
    Expect_Script("file endspec file unit:Image reportbody!UU(Image)");
}

} // namespace
