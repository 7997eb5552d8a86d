#pragma once
// A batch of changes to one tree view: insertions and text changes, kept in
// the order they were asked for, that Tree_View::Apply carries out together
// on the window task. A search that finds thousands of items hands them over
// this way: one message to the window task for many items instead of
// several for each, and one repaint.
//
// An insertion may hang below, and a text change may name, an item that an
// earlier insertion of the same batch makes; the batch names such an item by
// the number of that insertion until Apply has made it.

#include "toolkit/gui.hpp"

#include <string>
#include <vector>

namespace Gui {

class Tree_Batch {
public:
    using Item = Tree_View::Item;
    using Position = Tree_View::Position;

    // An item as a batch names it: an item of the tree, or (when Inserted
    // is 0 or more) the item that insertion number Inserted of the batch
    // makes.
    struct Target {
        Item existing = Tree_View::Root;
        int inserted = -1;

        Target() = default;
        Target(Item item) : existing(item) {} // an item of the tree
        static Target Made_By(int insertion)
        {
            Target t;
            t.inserted = insertion;
            return t;
        }
        bool Is_Made_By_Batch() const { return inserted >= 0; }
        bool operator==(const Target& other) const
        {
            return inserted == other.inserted && (inserted >= 0 || existing == other.existing);
        }
    };

    struct Change {
        bool insertion = false; // otherwise a text change
        std::string text;
        Target item; // an insertion's parent, or the item whose text changes
        Position position = Position::Last;
        int data = 0;
    };

    // Inserts an item below Parent (the root for a top-level item); the
    // result names it for the later changes of the batch. A target made by
    // no earlier insertion raises std::out_of_range.
    Target Insert_Item(const std::string& text, Target parent, Position position, int data);
    void Set_Item_Text(Target item, const std::string& text);

    const std::vector<Change>& Changes() const { return changes_; }
    int Insertion_Count() const { return insertions_; }
    bool Is_Empty() const { return changes_.empty(); }
    void Clear();

    // The item Target names, given the items the batch's insertions made,
    // in their order.
    static Item Resolve(const Target& target, const std::vector<Item>& made);

private:
    void Require_Made(const Target& target) const;

    std::vector<Change> changes_;
    int insertions_ = 0;
};

} // namespace Gui
