// The library units of a parse, as their events leave them.

#include "unit_analysis/library_units.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using Torvane_Unit::Library_Units;

// A package's specification is held only as a whole name, in any letter
// case, wherever it began among the others.
TEST(Library_Units, Holds_The_Specifications_Of_Whole_Names_In_Any_Case)
{
    Library_Units U;
    U.Specification_Begins("Alpha");
    U.Specification_Begins("Top.Beta");
    U.Specification_Begins("Gamma");
    const struct {
        const char* Name;
        bool Held;
    } Cases[] = {
        {"Alpha", true}, {"ALPHA", true},  {"top.beta", true}, {"Gamma", true}, {"Alph", false},
        {"Alphas", false}, {"Top", false}, {"Beta", false},    {"", false},
    };
    for (const auto& C : Cases) EXPECT_EQ(U.Holds_Specification_Of(C.Name), C.Held) << C.Name;
    U.Clear();
    EXPECT_FALSE(U.Holds_Specification_Of("Alpha"));
}

// The library package body the file ends with: one declared after a body
// began, or a child's; not a subunit's proper body, nor one that another
// body follows.
TEST(Library_Units, The_Last_Package_Body_Is_A_Library_Unit)
{
    Library_Units U;
    U.Unit_Declared_In_Body("P");
    U.Package_Body_Begins("P");
    EXPECT_EQ(U.Last_Package_Body(), "P");
    U.Package_Body_Begins("Q"); // a subunit's: no unit was declared for it
    EXPECT_EQ(U.Last_Package_Body(), "");
    U.Package_Body_Begins("Top.Child");
    EXPECT_EQ(U.Last_Package_Body(), "Top.Child");
    U.Other_Body_Begins();
    EXPECT_EQ(U.Last_Package_Body(), "");
    U.Unit_Declared_In_Body("Stub"); // package body Stub is separate;
    EXPECT_EQ(U.Last_Package_Body(), "Stub");
}

} // namespace
