/*
 * Checks keys against a plain character-by-character lower-casing, then drives the table through
 * insertion, lookup, growth, ordered traversal and emptying, and last uses it as a set. A key's
 * text lies in the buffer it was made in, so it is read before the next key overwrites that
 * buffer.
 */
#include "engine/name_table.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Scrutor::Vorn::Hashed_Key_Of;
using Scrutor::Vorn::Key_Of_Lower;
using Scrutor::Vorn::Name_Key;
using Scrutor::Vorn::Name_Set;
using Scrutor::Vorn::Name_Table;

TEST(Name_Table, Keys_Ignore_Letter_Case)
{
    std::string buffer;
    const Name_Key upper = Hashed_Key_Of("Text_IO", buffer);
    EXPECT_EQ(upper.Text, "text_io");
    const std::uint64_t hash = upper.Hash;
    EXPECT_EQ(Hashed_Key_Of("TEXT_io", buffer).Hash, hash);
    EXPECT_EQ(Key_Of_Lower("text_io").Hash, hash);
    // Latin-1 letters too.
    EXPECT_EQ(Hashed_Key_Of("\xC4pfel", buffer).Text, "\xE4pfel");
    // Every character, at every place of keys of every length up to 40.
    for (int c = 0; c < 256; ++c)
        for (std::size_t n = 1; n <= 40; ++n)
            for (std::size_t at = 0; at < n; at += 3) {
                // Steps of 3 bring the character to each offset of an eight-character block: 0, 3,
                // 6, then 9 (offset 1), 12 (4), 15 (7), 18 (2) and 21 (5).
                std::string name(n, 'Q');
                name[at] = static_cast<char>(c);
                std::string lower;
                for (const char ch : name) lower += Text::Lower_Of(ch);
                const Name_Key key = Hashed_Key_Of(name, buffer);
                ASSERT_EQ(key.Text, lower) << c << " " << n << " " << at;
                ASSERT_EQ(key.Hash, Key_Of_Lower(lower).Hash);
            }
}

TEST(Name_Table, Finds_What_Was_Inserted_And_Only_That)
{
    Name_Table<int> table;
    std::string buffer;
    // A table with no entries answers before it computes a slot, as it has no slots yet.
    EXPECT_EQ(table.Find(Hashed_Key_Of("A", buffer)), nullptr);
    auto [value, made] = table.Insert(Hashed_Key_Of("Alpha", buffer));
    EXPECT_TRUE(made);
    EXPECT_EQ(*value, 0);
    *value = 7;
    auto again = table.Insert(Hashed_Key_Of("ALPHA", buffer));
    EXPECT_FALSE(again.second);
    EXPECT_EQ(*again.first, 7);
    ASSERT_NE(table.Find(Hashed_Key_Of("alpha", buffer)), nullptr);
    EXPECT_EQ(*table.Find(Hashed_Key_Of("alpha", buffer)), 7);
    EXPECT_EQ(table.Find(Hashed_Key_Of("alph", buffer)), nullptr);
    EXPECT_EQ(table.Find(Hashed_Key_Of("", buffer)), nullptr);
    EXPECT_EQ(table.Size(), 1u);
}

TEST(Name_Table, Holds_Many_Names_In_Their_Order_And_Empties)
{
    Name_Table<int> table;
    std::string buffer;
    std::vector<std::string> names;
    // 10007 is prime, so the 5000 names are distinct, as the size check needs; they start 0, 7919,
    // 5831, so insertion order differs from sorted order.
    for (int i = 0; i < 5000; ++i) names.push_back("Name_" + std::to_string(i * 7919 % 10007));
    // The first round grows the slots from 16 to 16384; the later ones insert into the slots that
    // Clear has reset.
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = 0; i < names.size(); ++i) *table.Insert(Hashed_Key_Of(names[i], buffer)).first = static_cast<int>(i);
        ASSERT_EQ(table.Size(), names.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            const int* found = table.Find(Hashed_Key_Of(names[i], buffer));
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(*found, static_cast<int>(i));
        }
        std::size_t at = 0;
        // Key views the table's own text, so reusing buffer inside the action leaves it intact.
        table.For_Each([&](std::string_view Key, int& Value) {
            EXPECT_EQ(Value, static_cast<int>(at));
            EXPECT_EQ(Key, Hashed_Key_Of(names[at], buffer).Text);
            ++at;
        });
        EXPECT_EQ(at, names.size());
        table.Clear();
        EXPECT_TRUE(table.Is_Empty());
        for (const std::string& n : names) EXPECT_EQ(table.Find(Hashed_Key_Of(n, buffer)), nullptr);
    }
}

TEST(Name_Table, Serves_As_A_Set_Of_Lower_Case_Keys)
{
    Name_Set set;
    EXPECT_TRUE(set.insert("system"));
    EXPECT_FALSE(set.insert("system"));
    EXPECT_EQ(set.count("system"), 1u);
    EXPECT_EQ(set.count("System"), 0u); // given keys are taken as they are
    std::string buffer;
    EXPECT_TRUE(set.Contains(Hashed_Key_Of("SYSTEM", buffer)));
    // Entries refer to their keys by offset, not by pointer, so the copy stays valid when the
    // original is emptied.
    const Name_Set copy = set;
    set.Clear();
    EXPECT_EQ(copy.count("system"), 1u);
    EXPECT_EQ(set.count("system"), 0u);
}

} // namespace
