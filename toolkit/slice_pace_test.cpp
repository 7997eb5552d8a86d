#include "toolkit/slice_pace.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Gui::Slice_Pace;

// From a slice given Steps that took Work and Layout, the next one's steps.
TEST(Slice_Pace, The_Next_Slice_Follows_What_The_Last_Took)
{
    struct Case {
        const char* what;
        double steps, work, layout, next;
    };
    const Case cases[] = {
        {"a quick slice grows by half at most", 15, 15, 5, 22.5},
        {"the steps take the slice's share the layout leaves", 80, 80, 40, 100},
        {"a share past Most_Steps: Most_Steps", 100, 100, 20, 120},
        {"steps that overran give the next less", 100, 200, 20, 100 * 150 / 220.0},
        {"a long layout: the steps as long as it", 100, 100, 110, 110},
        {"a longer layout than Most_Steps: Most_Steps", 100, 100, 140, 120},
        {"from Least_Steps they grow by half", 10, 10, 200, 15},
        {"a slow slice ends at Least_Steps", 20, 1000, 1, 10},
        {"never past Most_Steps", 120, 500, 500, 120},
        {"a clock that went nowhere", 15, 0, 0, 22.5},
    };
    for (const Case& c : cases) {
        Slice_Pace pace(c.steps);
        pace.Slice_Took(c.work, c.layout);
        EXPECT_DOUBLE_EQ(c.next, pace.Steps()) << c.what;
    }
}

// Slices whose steps take what they are given, after a layout of a fixed
// time: once settled, the steps have at least half of each slice, up to
// Most_Steps, and a slice lasts no longer than Slice or twice the layout.
TEST(Slice_Pace, However_Long_The_Layout_The_Work_Keeps_Its_Share)
{
    struct Case {
        double layout, settled;
    };
    const Case cases[] = {{5, 120}, {20, 120}, {50, 100}, {75, 75}, {100, 100}, {140, 120}, {400, 120}};
    for (const Case& c : cases) {
        Slice_Pace pace;
        for (int slice = 0; slice < 40; ++slice) pace.Slice_Took(pace.Steps(), c.layout);
        EXPECT_NEAR(c.settled, pace.Steps(), 0.01) << c.layout;
        if (c.layout <= Slice_Pace::Most_Steps) {
            EXPECT_GE(pace.Steps(), c.layout) << c.layout;
            EXPECT_LE(pace.Steps() + c.layout, std::max(Slice_Pace::Slice, 2 * c.layout) + 0.01) << c.layout;
        }
    }
}

// A layout that grows with each slice, as the rows do, leaves the steps
// never shorter than the one before them took, up to Most_Steps; a new
// key begins again with the first steps.
TEST(Slice_Pace, A_Growing_Layout_Does_Not_Starve_The_Steps)
{
    Slice_Pace pace;
    for (double layout = 5; layout < 300; layout += 5) {
        const double given = pace.Steps();
        pace.Slice_Took(given, layout);
        EXPECT_GE(pace.Steps(), std::min({layout, Slice_Pace::Most_Steps, given * Slice_Pace::Most_Growth})) << layout;
    }
    pace.Begin();
    EXPECT_EQ(Slice_Pace::First_Steps, pace.Steps());
}

} // namespace
