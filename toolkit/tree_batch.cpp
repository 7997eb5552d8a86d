/*
 * Records insertions and text changes in call order, numbering the insertions from 0 so that later
 * changes can refer to items not yet made, and finds the items behind those numbers afterwards.
 */
#include "toolkit/tree_batch.hpp"

#include <stdexcept>

namespace Gui {

void Tree_Batch::Require_Made(const Target& target) const
{
    // An item of the tree has -1 here and passes; after two insertions 0 and 1 pass, 2 throws.
    if (target.inserted >= insertions_)
        throw std::out_of_range("Gui.Tree_Batch: no earlier insertion " + std::to_string(target.inserted));
}

Tree_Batch::Target Tree_Batch::Insert_Item(const std::string& text, Target parent, Position position, int data)
{
    // Checked before anything is stored, so a refused call leaves the batch as it was.
    Require_Made(parent);
    changes_.push_back(Change{true, text, parent, position, data});
    return Target::Made_By(insertions_++);
}

void Tree_Batch::Set_Item_Text(Target item, const std::string& text)
{
    Require_Made(item);
    changes_.push_back(Change{false, text, item, Position::Last, 0});
}

void Tree_Batch::Clear()
{
    changes_.clear();
    insertions_ = 0;
}

Tree_Batch::Item Tree_Batch::Resolve(const Target& target, const std::vector<Item>& made)
{
    if (!target.Is_Made_By_Batch()) return target.existing;
    const size_t at = static_cast<size_t>(target.inserted);
    return at < made.size() ? made[at] : 0;
}

} // namespace Gui
