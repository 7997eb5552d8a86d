/*
 * Checks that ids lead back to their records, first on one thread and then with one thread adding
 * while another looks up.
 */
#include "toolkit/menu_items.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(Menu_Items, Command_Ids_Count_From_A_Thousand_And_Find_Their_Items)
{
    Gui::Menu_Items items;
    int popup = 0;
    std::vector<Gui::Menu_Item> added;
    for (int tag = 10; tag < 15; ++tag) added.push_back(items.Add([](int) {}, tag, &popup));
    EXPECT_EQ(1000, added[0]->command_id);
    EXPECT_EQ(1004, added[4]->command_id);
    for (Gui::Menu_Item item : added) {
        EXPECT_EQ(item, items.Find(item->command_id));
        EXPECT_EQ(&popup, item->popup);
    }
    EXPECT_EQ(12, items.Find(1002)->tag);
    EXPECT_EQ(nullptr, items.Find(999));
    EXPECT_EQ(nullptr, items.Find(1005));

    // An empty routine still takes an id: after 1000 to 1004 this sixth item gets 1005.
    Gui::Menu_Item without_routine = items.Add(nullptr, 0, &popup);
    EXPECT_EQ(1005, without_routine->command_id);
    EXPECT_FALSE(items.Find(1005)->routine);
}

TEST(Menu_Items, Adding_While_The_Window_Task_Looks_Up)
{
    // Items added by one task are found by another while the list grows.
    Gui::Menu_Items items;
    constexpr int Count = 2000;
    std::thread adder([&] {
        for (int tag = 0; tag < Count; ++tag) items.Add([](int) {}, tag, nullptr);
    });
    int found = 0;
    while (found < Count) {
        // Null means not added yet, so the loop asks again. A single adder hands out tags and ids
        // in step: id 1007 must carry tag 7.
        if (Gui::Menu_Item item = items.Find(Gui::Menu_Items::First_Command_Id + found)) {
            ASSERT_EQ(found, item->tag);
            ++found;
        }
    }
    adder.join();
    EXPECT_EQ(Count, found);
}

} // namespace
