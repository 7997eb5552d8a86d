/*
 * Checks the batch on its own, with no window: changes are recorded, written out as text and
 * compared with the expected lines. Made-up item numbers stand in for what the insertions would
 * make, so that resolving targets can be checked too. The second test covers targets that must be
 * refused and the state of the batch afterwards.
 */
#include "toolkit/tree_batch.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Gui::Tree_Batch;
using Gui::Tree_View;
using Position = Tree_View::Position;

// Writes a target so that both kinds stay distinct in a trace: "#2" is the item of insertion 2, a
// bare "77" an item of the tree.
std::string Name(const Tree_Batch::Target& t)
{
    if (t.Is_Made_By_Batch()) return "#" + std::to_string(t.inserted);
    if (t.existing == Tree_View::Root) return "root";
    return std::to_string(t.existing);
}

// The changes of a batch, one line each.
std::string Trace(const Tree_Batch& batch)
{
    // Indexed by the value of Position, so the order here must follow that enum; a further value
    // there needs a word here, or the lookup runs past the end.
    static const char* const positions[] = {"first", "last", "sorted"};
    std::string out;
    for (const Tree_Batch::Change& c : batch.Changes()) {
        if (c.insertion)
            out += "insert \"" + c.text + "\" below " + Name(c.item) + " " +
                   positions[static_cast<int>(c.position)] + " data " + std::to_string(c.data) + "\n";
        else
            out += "text of " + Name(c.item) + " \"" + c.text + "\"\n";
    }
    return out;
}

TEST(Tree_Batch, Insertions_Name_The_Items_They_Make_For_Later_Changes)
{
    Tree_Batch batch;
    EXPECT_TRUE(batch.Is_Empty());
    const Tree_Batch::Target kind = batch.Insert_Item("Null Pointer", Tree_View::Root, Position::Sorted, 0);
    batch.Set_Item_Text(kind, "Null Pointer (1)");
    const Tree_Batch::Target file = batch.Insert_Item("a.adb", kind, Position::Last, 1);
    const Tree_Batch::Target finding = batch.Insert_Item("Line 3 at position 7", file, Position::Last, 1);
    batch.Insert_Item("X.all := 0;", finding, Position::Last, 0);
    // The number turns into a Target through its converting constructor; inserted stays -1, so no
    // earlier insertion is needed.
    batch.Insert_Item("b.adb", 77, Position::First, 2); // below an item of the tree
    batch.Set_Item_Text(77, "Unused Unit (4)");
    EXPECT_EQ("insert \"Null Pointer\" below root sorted data 0\n"
              "text of #0 \"Null Pointer (1)\"\n"
              "insert \"a.adb\" below #0 last data 1\n"
              "insert \"Line 3 at position 7\" below #1 last data 1\n"
              "insert \"X.all := 0;\" below #2 last data 0\n"
              "insert \"b.adb\" below 77 first data 2\n"
              "text of 77 \"Unused Unit (4)\"\n",
              Trace(batch));
    // Seven changes but five insertions: text changes take no number, which is why the finding is
    // #2 although it is the fourth change.
    EXPECT_EQ(5, batch.Insertion_Count());

    // Once applied, the targets name what the insertions made.
    const std::vector<Tree_View::Item> made = {501, 502, 503, 504, 505};
    // The finding is insertion 2, hence the third item made, 503.
    EXPECT_EQ(503u, Tree_Batch::Resolve(finding, made));
    EXPECT_EQ(77u, Tree_Batch::Resolve(Tree_Batch::Target(77), made));
    EXPECT_EQ(Tree_View::Root, Tree_Batch::Resolve(Tree_Batch::Target(), made));
    // An insertion the window task did not carry out made no item.
    EXPECT_EQ(0u, Tree_Batch::Resolve(finding, {501}));

    batch.Clear();
    EXPECT_TRUE(batch.Is_Empty());
    // Numbering starts again after Clear; without the reset this would be "#5".
    EXPECT_EQ("#0", Name(batch.Insert_Item("x", Tree_View::Root, Position::Last, 0)));
}

TEST(Tree_Batch, A_Target_No_Earlier_Insertion_Made_Is_Refused)
{
    Tree_Batch batch;
    const Tree_Batch::Target first = batch.Insert_Item("a", Tree_View::Root, Position::Last, 0);
    // Only insertion 0 exists, so 1 is the nearest number refused and 5 one well beyond it.
    for (int later : {1, 5}) {
        EXPECT_THROW(batch.Insert_Item("b", Tree_Batch::Target::Made_By(later), Position::Last, 0), std::out_of_range);
        EXPECT_THROW(batch.Set_Item_Text(Tree_Batch::Target::Made_By(later), "b"), std::out_of_range);
    }
    // The four refused calls left no change behind.
    EXPECT_EQ("insert \"a\" below root last data 0\n", Trace(batch));
    // From the batch before a Clear neither.
    batch.Clear();
    // The target still holds number 0, but the count is back to 0, so it no longer passes.
    EXPECT_THROW(batch.Set_Item_Text(first, "a (1)"), std::out_of_range);
    EXPECT_TRUE(batch.Is_Empty());
}

} // namespace
