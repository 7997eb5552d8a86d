#include "toolkit/tree_model.hpp"

#include <algorithm>
#include <cstring>

namespace Gui {

Tree_Text::Tree_Text(const std::wstring& wide) : bytes_(wide.size() * sizeof(wchar_t), '\0'), wide_(true)
{
    if (!wide.empty()) std::memcpy(&bytes_[0], wide.data(), bytes_.size());
}

const std::string& Tree_Text::Narrow() const
{
    static const std::string none;
    return wide_ ? none : bytes_;
}

std::wstring Tree_Text::Wide() const
{
    if (!wide_) return std::wstring();
    std::wstring text(bytes_.size() / sizeof(wchar_t), L'\0');
    if (!text.empty()) std::memcpy(&text[0], bytes_.data(), text.size() * sizeof(wchar_t));
    return text;
}

Tree_Model::Index Tree_Model::Index_Of(Item item) const
{
    if (item < first_id_ || item - first_id_ >= nodes_.size()) return None;
    const Index at = static_cast<Index>(item - first_id_);
    return nodes_[at].alive ? at : None;
}

Tree_Model::Index Tree_Model::Sorted_Place(Tree_Control& control, Index parent, const Tree_Text& text)
{
    for (Index child = First_Child(parent); child != None; child = nodes_[child].next)
        if (control.Sorts_Before(text, nodes_[child].text)) return child;
    return None;
}

Tree_Model::Item Tree_Model::Insert(Tree_Control& control, Tree_Text text, Item parent, Position position,
                                    int data)
{
    const Index above = parent == Tree_View::Root ? None : Index_Of(parent);
    if (parent != Tree_View::Root && above == None) return 0;
    Index before = None;
    if (position == Position::First) before = First_Child(above);
    else if (position == Position::Sorted) before = Sorted_Place(control, above, text);
    return Add(control, std::move(text), above, before, data);
}

Tree_Model::Item Tree_Model::Insert_After(Tree_Control& control, Tree_Text text, Item parent, Item after, int data)
{
    const Index above = parent == Tree_View::Root ? None : Index_Of(parent);
    const Index sibling = Index_Of(after);
    if ((parent != Tree_View::Root && above == None) || sibling == None || nodes_[sibling].parent != above)
        return 0;
    return Add(control, std::move(text), above, nodes_[sibling].next, data);
}

// The new item goes before Before (None: last) below Parent (None: the top
// level); into the control at once when the parent's children are there.
Tree_Model::Item Tree_Model::Add(Tree_Control& control, Tree_Text text, Index parent, Index before, int data)
{
    const Index at = static_cast<Index>(nodes_.size());
    Node node;
    node.text = std::move(text);
    node.data = data;
    node.parent = parent;
    node.filled = fill_all_;
    node.next = before;
    node.previous = before == None ? Last_Child(parent) : nodes_[before].previous;
    nodes_.push_back(std::move(node));
    if (nodes_[at].previous == None) First_Child(parent) = at;
    else nodes_[nodes_[at].previous].next = at;
    if (before == None) Last_Child(parent) = at;
    else nodes_[before].previous = at;
    ++live_;
    if (Open(parent)) Show(control, at);
    if (parent != None && nodes_[parent].handle != 0 && !nodes_[parent].announced) {
        control.Set_Has_Children(nodes_[parent].handle, true);
        nodes_[parent].announced = true;
    }
    return Item_Of(at);
}

bool Tree_Model::Show_One(Tree_Control& control, Index at, Tree_Control::Place place, Handle after)
{
    Node& node = nodes_[at];
    const Handle parent = node.parent == None ? 0 : nodes_[node.parent].handle;
    const bool has_children = node.first_child != None;
    const Handle handle = control.Insert(parent, place, after, node.text, node.data, has_children);
    if (handle == 0) return false;
    nodes_[at].handle = handle;
    nodes_[at].announced = has_children;
    by_handle_[handle] = at;
    return true;
}

// Puts a new item into the control at its place among those of its
// siblings that are there (all but any the control refused): after the one
// before it, or first, or last. In a tree that fills every item, its
// children come along.
void Tree_Model::Show(Tree_Control& control, Index at)
{
    Index previous = nodes_[at].previous;
    while (previous != None && nodes_[previous].handle == 0) previous = nodes_[previous].previous;
    Index next = nodes_[at].next;
    while (next != None && nodes_[next].handle == 0) next = nodes_[next].next;
    Tree_Control::Place place = Tree_Control::Place::After;
    if (next == None) place = Tree_Control::Place::Last;
    else if (previous == None) place = Tree_Control::Place::First;
    if (Show_One(control, at, place, previous == None ? 0 : nodes_[previous].handle) && nodes_[at].filled)
        Show_Below(control, at);
}

// Puts the children of At, none of which the control holds, into it in
// their order, and below each filled one its children, without a stack.
void Tree_Model::Show_Below(Tree_Control& control, Index at)
{
    for (Index current = nodes_[at].first_child; current != None;) {
        if (Show_One(control, current, Tree_Control::Place::Last, 0) && nodes_[current].filled &&
            nodes_[current].first_child != None) {
            current = nodes_[current].first_child;
            continue;
        }
        // The next sibling, or that of the nearest item above that has one.
        while (current != at && nodes_[current].next == None) current = nodes_[current].parent;
        if (current == at) break;
        current = nodes_[current].next;
    }
}

void Tree_Model::Set_Text(Tree_Control& control, Item item, Tree_Text text)
{
    const Index at = Index_Of(item);
    if (at == None) return;
    nodes_[at].text = std::move(text);
    if (nodes_[at].handle != 0) control.Set_Text(nodes_[at].handle, nodes_[at].text);
}

void Tree_Model::Delete(Tree_Control& control, Item item)
{
    // The walk of the expand-all key may stand below the item.
    expansion_ = Expansion();
    if (item == Tree_View::Root) {
        control.Delete_All();
        first_id_ += nodes_.size();
        nodes_.clear();
        by_handle_.clear();
        root_first_ = root_last_ = None;
        live_ = 0;
        return;
    }
    const Index at = Index_Of(item);
    if (at == None) return;
    Node& node = nodes_[at];
    const Index parent = node.parent;
    if (node.previous == None) First_Child(parent) = node.next;
    else nodes_[node.previous].next = node.next;
    if (node.next == None) Last_Child(parent) = node.previous;
    else nodes_[node.next].previous = node.previous;
    if (node.handle != 0) control.Delete(node.handle);
    // The item and everything below it, depth first without a stack: an
    // item's children one by one, each unlinked as it is entered, then the
    // item itself.
    for (Index current = at;;) {
        Node& n = nodes_[current];
        if (n.first_child != None) {
            const Index child = n.first_child;
            n.first_child = nodes_[child].next;
            current = child;
            continue;
        }
        if (n.handle != 0) by_handle_.erase(n.handle);
        const Index up = n.parent;
        n.text = Tree_Text();
        n.handle = 0;
        n.last_child = n.next = n.previous = None;
        n.alive = false;
        --live_;
        if (current == at) break;
        current = up;
    }
    if (parent != None && First_Child(parent) == None && nodes_[parent].handle != 0) {
        control.Set_Has_Children(nodes_[parent].handle, false);
        nodes_[parent].announced = false;
    }
}

Tree_Model::Item Tree_Model::Parent(Item item) const
{
    const Index at = Index_Of(item);
    if (at == None || nodes_[at].parent == None) return Tree_View::Root;
    return Item_Of(nodes_[at].parent);
}

void Tree_Model::Fill_Node(Tree_Control& control, Index at)
{
    if (nodes_[at].filled || nodes_[at].handle == 0) return;
    nodes_[at].filled = true;
    Show_Below(control, at);
}

void Tree_Model::Fill(Tree_Control& control, Handle expanding)
{
    const auto found = by_handle_.find(expanding);
    if (found != by_handle_.end()) Fill_Node(control, found->second);
}

std::size_t Tree_Model::Missing_Below(Index at, std::size_t most) const
{
    std::size_t missing = 0;
    for (Index below = nodes_[at].first_child; below != None;) {
        if (nodes_[below].handle == 0 && ++missing > most) break;
        if (nodes_[below].first_child != None) {
            below = nodes_[below].first_child;
            continue;
        }
        while (below != at && nodes_[below].next == None) below = nodes_[below].parent;
        if (below == at) break;
        below = nodes_[below].next;
    }
    return missing;
}

void Tree_Model::Start_Expand_All(Tree_Control& control, Handle top)
{
    expansion_ = Expansion();
    const auto found = by_handle_.find(top);
    if (found == by_handle_.end()) return;
    const Index at = found->second;
    if (nodes_[at].first_child == None) return;
    Fill_Node(control, at);
    control.Expand(top);
    expansion_.active = true;
    expansion_.top = at;
    expansion_.child = nodes_[at].first_child;
    for (Index child = expansion_.child; child != None; child = nodes_[child].next) ++expansion_.children;
}

bool Tree_Model::Expand_All_Steps(Tree_Control& control, std::size_t steps)
{
    Expansion& e = expansion_;
    while (e.active && steps > 0) {
        if (e.at == None) {
            // The next child of Top that has items below it, if they fit.
            const Index child = e.child;
            if (child == None) {
                e.active = false;
                e.ended = true;
                break;
            }
            if (nodes_[child].handle == 0 || nodes_[child].first_child == None) {
                e.child = nodes_[child].next;
                continue;
            }
            const std::size_t room = expand_limit_ > by_handle_.size() ? expand_limit_ - by_handle_.size() : 0;
            if (Missing_Below(child, room) > room) {
                ++e.left_collapsed;
                e.child = nodes_[child].next;
                continue;
            }
            e.at = child;
            e.down = true;
        }
        const Node& node = nodes_[e.at];
        const bool has_children = node.handle != 0 && node.first_child != None;
        if (e.down && has_children) {
            // Down: its children in, then on to the first of them.
            const std::size_t held = by_handle_.size();
            Fill_Node(control, e.at);
            steps -= std::min(steps, std::max<std::size_t>(1, by_handle_.size() - held));
            e.at = node.first_child;
            continue;
        }
        // Up: everything below the item is in and expanded.
        if (has_children) {
            control.Expand(node.handle);
            --steps;
        }
        if (e.at == e.child) {
            e.at = None;
            e.child = node.next;
        } else if (node.next != None) {
            e.at = node.next;
            e.down = true;
        } else {
            e.at = node.parent;
            e.down = false;
        }
    }
    return e.active;
}

void Tree_Model::Expand_All(Tree_Control& control, Handle top)
{
    Start_Expand_All(control, top);
    while (Expand_All_Steps(control, ~std::size_t{0})) {
    }
}

Tree_Model::Expand_All_Outcome Tree_Model::Last_Expand_All() const
{
    Expand_All_Outcome outcome;
    outcome.ended = expansion_.ended;
    outcome.top = expansion_.top == None ? 0 : Item_Of(expansion_.top);
    outcome.children = expansion_.children;
    outcome.left_collapsed = expansion_.left_collapsed;
    return outcome;
}

Tree_Text Tree_Model::Text(Item item) const
{
    const Index at = Index_Of(item);
    return at == None ? Tree_Text() : nodes_[at].text;
}

void Tree_Model::Reveal(Tree_Control& control, Index at)
{
    // The items from At up to the highest one not in the control, each
    // brought in by filling its parent, from the top down.
    std::vector<Index> above;
    for (Index n = at; n != None && nodes_[n].handle == 0; n = nodes_[n].parent) above.push_back(n);
    for (auto n = above.rbegin(); n != above.rend(); ++n) {
        const Index parent = nodes_[*n].parent;
        if (parent == None || nodes_[parent].handle == 0) return; // the control could not take it
        Fill_Node(control, parent);
    }
}

void Tree_Model::Expand(Tree_Control& control, Item item)
{
    const Index at = Index_Of(item);
    if (at == None) return;
    Reveal(control, at);
    if (nodes_[at].handle == 0) return;
    Fill_Node(control, at);
    control.Expand(nodes_[at].handle);
}

void Tree_Model::Ensure_Visible(Tree_Control& control, Item item)
{
    const Index at = Index_Of(item);
    if (at == None) return;
    Reveal(control, at);
    if (nodes_[at].handle != 0) control.Ensure_Visible(nodes_[at].handle);
}

} // namespace Gui
