// The name list of unit analysis: distinct names, newest first, deletions
// left behind until the list is read.

#include "unit_analysis/unit_state.hpp"

#include <gtest/gtest.h>

namespace {

using Torvane_Unit::Name_List;

std::string Joined(const Name_List& L)
{
    std::string S;
    for (const std::string& E : L.List()) S += (S.empty() ? "" : " ") + E;
    return S;
}

TEST(Name_List, Keeps_Each_Spelling_Once_Newest_First)
{
    Name_List L;
    EXPECT_TRUE(L.Is_Empty());
    for (const char* Name : {"A_x", "B_x", "A_x", "a_x", "C_x", "B_x"}) L.Prepend(Name);
    EXPECT_EQ(Joined(L), "C_x a_x B_x A_x");
    EXPECT_TRUE(L.Contains("a_x"));
    EXPECT_FALSE(L.Contains("A_X")) << "membership is exact";
}

TEST(Name_List, Deleted_Names_Leave_The_List_And_Can_Come_Back)
{
    Name_List L;
    for (const char* Name : {"A_x", "B_x", "C_x", "D_x"}) L.Prepend(Name);
    L.Delete("B_x");
    L.Delete("Nothing");
    EXPECT_FALSE(L.Contains("B_x"));
    EXPECT_EQ(Joined(L), "D_x C_x A_x");

    // Deleted and added again before the list is read: once, at the front.
    L.Delete("A_x");
    L.Prepend("A_x");
    L.Delete("C_x");
    EXPECT_EQ(Joined(L), "A_x D_x");

    // A copy has the same names, deletions included.
    Name_List Copy = L;
    L.Delete("D_x");
    EXPECT_EQ(Joined(Copy), "A_x D_x");
    EXPECT_EQ(Joined(L), "A_x");

    L.Delete("A_x");
    EXPECT_TRUE(L.Is_Empty());
    EXPECT_EQ(Joined(L), "");
    L.Prepend("E_x");
    L.Clear();
    EXPECT_TRUE(L.Is_Empty());
    EXPECT_EQ(Joined(L), "");
}

} // namespace
