// The names that the specifications of a parse declare, as their events
// leave them.

#include "unit_analysis/library_units.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using Torvane_Unit::Library_Units;

// A name is declared only as a whole, in any letter case, wherever it was
// noted among the others.
TEST(Library_Units, Declares_Whole_Names_In_Any_Case)
{
    Library_Units U;
    U.Unit_Declared("Alpha", true);
    U.Item_Declared("Top.Beta");
    U.Item_Declared("Top.Beta");
    U.Item_Declared("Plain"); // a simple name comes as a declared unit, not here
    U.Unit_Declared("Gamma", true);
    const struct {
        const char* Name;
        bool Declared;
    } Cases[] = {
        {"Alpha", true}, {"ALPHA", true}, {"top.beta", true}, {"Gamma", true},  {"Alph", false},
        {"Alphas", false}, {"Top", false}, {"Beta", false},   {"Plain", false}, {"", false},
    };
    for (const auto& C : Cases) EXPECT_EQ(U.Declares(C.Name), C.Declared) << C.Name;
    U.Clear();
    EXPECT_FALSE(U.Declares("Alpha"));
}

} // namespace
