// The parser's word set: exact and case-blind lookups over words that share
// a lower-case form, added as a list or one by one.

#include "parser/casing.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ada95::Word_Set;

TEST(Word_Set, Exact_Lookup_Finds_Each_Spelling_Of_A_Form)
{
    // Both names have 72 characters, more than the 64-byte buffer of a lookup, so they take the
    // path through long_key. They share one lower-case form, but only Long_A is added.
    const std::string Long_A = std::string(70, 'a') + "_X";
    const std::string Long_B = std::string(70, 'A') + "_x";
    Word_Set S(std::vector<std::string>{"Foo_bar", "FOO_bar", "Zed", "alpha", "FOO_BAR_2", Long_A});
    // Add puts the word beside Foo_bar and FOO_bar, so an exact lookup may have to step over
    // several spellings.
    S.Add("foo_BAR");
    S.Add("Alpha_x");
    struct Case {
        std::string Word;
        bool Exactly, Ignoring_Case;
    };
    // For "Foo_ba" the search stops at foo_bar, the first form not below it, and must still reject
    // it.
    const Case Cases[] = {
        {"Foo_bar", true, true}, {"FOO_bar", true, true},   {"foo_BAR", true, true},
        {"FOO_BAR", false, true}, {"foo_bar", false, true}, {"Foo_ba", false, false},
        {"Zed", true, true},      {"zed", false, true},     {"alpha", true, true},
        {"Alpha", false, true},   {"Alpha_x", true, true},  {"alpha_X", false, true},
        {"FOO_BAR_2", true, true}, {"", false, false},      {Long_A, true, true},
        {Long_B, false, true},
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(C.Exactly, S.Contains_Exactly(C.Word)) << C.Word;
        EXPECT_EQ(C.Ignoring_Case, S.Contains_Ignoring_Case(C.Word)) << C.Word;
    }
    S.Clear();
    EXPECT_TRUE(S.Empty());
    EXPECT_FALSE(S.Contains_Exactly("Zed"));
}

} // namespace
