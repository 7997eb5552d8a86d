#include "toolkit/tree_model.hpp"

#include <algorithm>
#include <cstring>
#include <unordered_set>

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
    if (parent != None) ++nodes_[parent].children;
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
    nodes_[at].expanded = false;
    if (nodes_[at].parent != None) ++nodes_[nodes_[at].parent].shown_children;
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
    const Index next = Next_Shown_Sibling(at);
    Tree_Control::Place place = Tree_Control::Place::After;
    if (next == None) place = Tree_Control::Place::Last;
    else if (previous == None) place = Tree_Control::Place::First;
    if (Show_One(control, at, place, previous == None ? 0 : nodes_[previous].handle) && nodes_[at].filled)
        Show_Below(control, at);
}

// Puts the children of At that the control does not hold into it, in their
// order, and below each filled one its children. When it holds none of them
// (as it holds none below an item it never showed) each goes last and the
// walk takes no stack; otherwise each goes at its place among those in,
// after the last of them before it.
void Tree_Model::Show_Below(Tree_Control& control, Index at)
{
    if (nodes_[at].shown_children != 0) {
        Handle previous = 0;
        std::uint32_t seen = 0;
        for (Index child = nodes_[at].first_child; child != None; child = nodes_[child].next) {
            if (nodes_[child].handle == 0) {
                const Tree_Control::Place place = seen == nodes_[at].shown_children ? Tree_Control::Place::Last
                                                  : previous                         ? Tree_Control::Place::After
                                                                                     : Tree_Control::Place::First;
                if (!Show_One(control, child, place, previous)) continue;
                if (nodes_[child].filled) Show_Below(control, child);
            }
            previous = nodes_[child].handle;
            ++seen;
        }
        return;
    }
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
    if (item == Tree_View::Root) {
        expansion_ = Expansion();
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
    // The key's work begins again once the item is gone, on its Top when
    // that is not below the item.
    Index again = expansion_.phase == Phase::Idle ? None : expansion_.top;
    for (Index above = again; above != None; above = nodes_[above].parent)
        if (above == at) again = None;
    Abandon(control, again);
    Node& node = nodes_[at];
    const Index parent = node.parent;
    if (node.previous == None) First_Child(parent) = node.next;
    else nodes_[node.previous].next = node.next;
    if (node.next == None) Last_Child(parent) = node.previous;
    else nodes_[node.next].previous = node.previous;
    if (parent != None) {
        --nodes_[parent].children;
        if (node.handle != 0) --nodes_[parent].shown_children;
    }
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
    if (again != None) Start_Walk(control, again);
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

void Tree_Model::Expanded_Changed(Handle item, bool expanded)
{
    const auto found = by_handle_.find(item);
    if (found != by_handle_.end()) nodes_[found->second].expanded = expanded;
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

// An item the control does not hold has no item below it there, so the
// walks below go only through the items it holds.
Tree_Model::Index Tree_Model::First_Shown_Child(Index at) const
{
    Index child = nodes_[at].first_child;
    while (child != None && nodes_[child].handle == 0) child = nodes_[child].next;
    return child;
}

Tree_Model::Index Tree_Model::Next_Shown_Sibling(Index at) const
{
    Index next = nodes_[at].next;
    while (next != None && nodes_[next].handle == 0) next = nodes_[next].next;
    return next;
}

std::size_t Tree_Model::Shown_Size(Index at, std::size_t most) const
{
    std::size_t shown = 1;
    for (Index below = First_Shown_Child(at); below != None && shown <= most;) {
        ++shown;
        const Index child = First_Shown_Child(below);
        if (child != None) {
            below = child;
            continue;
        }
        for (;;) {
            const Index next = Next_Shown_Sibling(below);
            if (next != None) {
                below = next;
                break;
            }
            below = nodes_[below].parent;
            if (below == at) return shown;
        }
    }
    return shown;
}

void Tree_Model::Take_Out_Of_Control(Index at)
{
    if (nodes_[at].parent != None) --nodes_[nodes_[at].parent].shown_children;
    // Depth first without a stack: each item leaves once the items below it
    // have, and the walk goes on with its next sibling in the control or,
    // after the last, with its parent, so that no sibling is passed twice.
    for (Index current = at;;) {
        for (Index child = First_Shown_Child(current); child != None; child = First_Shown_Child(current))
            current = child;
        Node& node = nodes_[current];
        const Index next = current == at ? None : Next_Shown_Sibling(current);
        by_handle_.erase(node.handle);
        node.handle = 0;
        node.filled = false;
        node.expanded = false;
        node.shown_children = 0;
        if (current == at) break;
        current = next != None ? next : node.parent;
    }
}

// The items outside the path from the top level down to Top that hold
// children in the control: those collapsed, then those expanded, each the
// last first.
void Tree_Model::Find_Candidates()
{
    Expansion& e = expansion_;
    std::vector<Index> expanded;
    for (Index on_path = e.top;;) {
        const Index above = nodes_[on_path].parent;
        for (Index item = First_Child(above); item != None; item = nodes_[item].next)
            if (item != on_path && nodes_[item].handle != 0 && nodes_[item].shown_children != 0)
                (nodes_[item].expanded ? expanded : e.candidates).push_back(item);
        if (above == None) break;
        on_path = above;
    }
    std::reverse(e.candidates.begin(), e.candidates.end());
    e.candidates.insert(e.candidates.end(), expanded.rbegin(), expanded.rend());
}

void Tree_Model::Start_Expand_All(Tree_Control& control, Handle top)
{
    const auto found = by_handle_.find(top);
    Start_Walk(control, found == by_handle_.end() ? None : found->second);
}

void Tree_Model::Start_Walk(Tree_Control& control, Index at)
{
    Abandon(control, at);
    expansion_ = Expansion();
    if (at == None) return;
    Expansion& e = expansion_;
    e.top = at;
    // The items above Top that are expanded without all their children:
    // an earlier walk was putting those in. The walk begins at the highest.
    e.chain.push_back(at);
    std::size_t high = 0;
    for (Index above = nodes_[at].parent; above != None; above = nodes_[above].parent) {
        e.chain.push_back(above);
        const Node& node = nodes_[above];
        if (node.handle != 0 && node.expanded && !node.filled) high = e.chain.size() - 1;
    }
    e.chain.resize(high + 1);
    std::reverse(e.chain.begin(), e.chain.end());
    e.high = e.chain.front();
    // An item without children has nothing to expand; but the items above
    // it that an earlier walk left expanded get their children.
    if (nodes_[at].first_child == None && e.high == at) {
        expansion_ = Expansion();
        return;
    }
    std::size_t missing = Missing_Below(at, expand_limit_);
    for (Index above : e.chain)
        if (above != at) missing += nodes_[above].children - nodes_[above].shown_children;
    const std::size_t held = by_handle_.size();
    e.phase = Phase::Expanding;
    if (held + missing > expand_limit_) {
        e.need = held + missing - expand_limit_;
        Find_Candidates();
        if (!e.candidates.empty()) e.phase = Phase::Reclaiming;
    }
}

// The biggest part of a tree that one deletion takes out of the control
// while items are given back for the expand-all key.
constexpr std::size_t Reclaim_Chunk = 2048;

void Tree_Model::Reclaim_Step(Tree_Control& control)
{
    Expansion& e = expansion_;
    if (e.freed >= e.need) {
        e.phase = Phase::Expanding;
        return;
    }
    if (e.root == None) {
        // The next candidate that still holds items in the control: it is
        // collapsed and gives them back from its first.
        while (e.next_candidate < e.candidates.size()) {
            const Index item = e.candidates[e.next_candidate++];
            if (nodes_[item].alive && nodes_[item].handle != 0 && nodes_[item].shown_children != 0) {
                e.root = item;
                break;
            }
        }
        if (e.root == None) {
            e.phase = Phase::Expanding;
            return;
        }
        Node& root = nodes_[e.root];
        root.filled = false;
        if (control.Is_Expanded(root.handle)) control.Collapse(root.handle);
        root.expanded = false;
        e.at = First_Shown_Child(e.root);
        return;
    }
    // Once expanded again by hand, it keeps what it holds.
    if (nodes_[e.root].filled || e.at == None) {
        e.root = None;
        return;
    }
    const Index at = e.at;
    const std::size_t size = Shown_Size(at, Reclaim_Chunk);
    if (size <= Reclaim_Chunk) {
        const Index parent = nodes_[at].parent;
        const Index next = Next_Shown_Sibling(at);
        control.Delete(nodes_[at].handle);
        Take_Out_Of_Control(at);
        e.freed += size;
        // Its next sibling; or, after the last, its parent, which is now
        // an item without children in the control.
        e.at = next != None ? next : parent == e.root ? None : parent;
        return;
    }
    // Too big to go at once: its items go first, below it collapsed.
    Node& node = nodes_[at];
    node.filled = false;
    control.Collapse(node.handle);
    node.expanded = false;
    e.at = First_Shown_Child(at);
}

// Decides what the walk does, as it would walking the tree in its order:
// the chain's items are opened, and below Top each item whose children fit
// in what room is left once the items opened before it have theirs; an
// item left collapsed is passed with everything below it. The items whose
// children go in are then filled level by level, those nearest Top first:
// the control finds an item it is told of by looking through all its
// items in the order they came, so the items that receive children are
// best among the first in.
void Tree_Model::Plan_Walk(Tree_Control& control)
{
    Expansion& e = expansion_;
    e.planned = true;
    std::size_t taken = by_handle_.size();
    for (Index item : e.chain) taken += nodes_[item].children - nodes_[item].shown_children;
    std::size_t room = expand_limit_ > taken ? expand_limit_ - taken : 0;
    std::vector<std::pair<std::size_t, Index>> opened;
    for (std::size_t depth = 0; depth < e.chain.size(); ++depth) {
        opened.emplace_back(depth, e.chain[depth]);
        nodes_[e.chain[depth]].opening = true;
    }
    const Index top = e.top;
    const std::size_t top_depth = e.chain.size() - 1;
    std::size_t depth = top_depth + 1;
    for (Index at = nodes_[top].first_child; at != None;) {
        Node& node = nodes_[at];
        const bool has_children = node.first_child != None;
        const std::size_t cost = node.children - node.shown_children;
        const bool fits = has_children && cost <= room;
        Count_Visit(depth - top_depth - 1, has_children && !fits);
        if (fits) {
            room -= cost;
            node.opening = true;
            opened.emplace_back(depth, at);
            at = node.first_child;
            ++depth;
            continue;
        }
        // The next sibling, or that of the nearest item above that has one.
        while (at != top && nodes_[at].next == None) {
            at = nodes_[at].parent;
            --depth;
        }
        if (at == top) break;
        at = nodes_[at].next;
    }
    std::stable_sort(opened.begin(), opened.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    e.jobs = std::move(opened);
    e.room = room;
    e.first_arrival = static_cast<Index>(nodes_.size());
    // Top shows expanded from now on; High is collapsed over the slice, so
    // that marking it lays no rows out.
    Node& shown = nodes_[top];
    if (top != e.high && shown.handle != 0 && !shown.expanded) {
        control.Mark_Expanded(shown.handle);
        shown.expanded = true;
    }
}

// One step of the walk. The first plans it. Then the children of each item
// it opens are visited in turn: a child the control does not hold goes in,
// collapsed, after the nearest before it that it holds. Once all the
// children of an item are visited the item is filled (any child that came
// in meanwhile goes in now) and marked expanded, and the walk goes on with
// the next item. So no item shows expanded without its children, but Top
// and the items above it, and an item whose work is abandoned has nothing
// to take back.
void Tree_Model::Expansion_Step(Tree_Control& control)
{
    Expansion& e = expansion_;
    if (!e.planned) {
        Plan_Walk(control);
        return;
    }
    if (e.job == e.jobs.size()) {
        e.phase = Phase::Idle;
        e.ended = true;
        return;
    }
    const auto [parent_depth, parent] = e.jobs[e.job];
    if (!e.filling) {
        if (nodes_[parent].handle == 0) {
            // The control refused it: nothing can go in below it.
            nodes_[parent].opening = false;
            ++e.job;
            return;
        }
        e.filling = true;
        e.child = nodes_[parent].first_child;
        e.seen = 0;
    }
    if (e.child == None) {
        // Its children are in: it shows them, High when the slice ends.
        Node& done = nodes_[parent];
        done.opening = false;
        done.filled = false;
        Fill_Node(control, parent);
        if (parent != e.high && !done.expanded) {
            control.Mark_Expanded(done.handle);
            done.expanded = true;
        }
        e.filling = false;
        ++e.job;
        return;
    }
    const Index at = e.child;
    Node& node = nodes_[at];
    if (!node.opening && at >= e.first_arrival && node.first_child != None && parent_depth + 1 >= e.chain.size()) {
        // It came in below Top after the walk was planned: opened now when
        // its children fit in what room the plan left.
        const std::size_t cost = node.children - node.shown_children;
        const bool fits = cost <= e.room;
        Count_Visit(parent_depth + 1 - e.chain.size(), !fits);
        if (fits) {
            e.room -= cost;
            node.opening = true;
            e.jobs.emplace_back(parent_depth + 1, at);
        }
    }
    if (node.handle == 0) {
        Index previous = node.previous;
        while (previous != None && nodes_[previous].handle == 0) previous = nodes_[previous].previous;
        const Tree_Control::Place place = e.seen == nodes_[parent].shown_children ? Tree_Control::Place::Last
                                          : previous != None                     ? Tree_Control::Place::After
                                                                                 : Tree_Control::Place::First;
        if (!Show_One(control, at, place, previous == None ? 0 : nodes_[previous].handle)) {
            node.opening = false; // refused: nothing below it can go in
            e.child = node.next;
            return;
        }
    }
    ++e.seen;
    e.child = node.next;
}

void Tree_Model::Count_Visit(std::size_t level, bool left_collapsed)
{
    Expansion& e = expansion_;
    if (e.levels.size() <= level) e.levels.resize(level + 1);
    ++e.levels[level].visited;
    if (left_collapsed) ++e.levels[level].left_collapsed;
}

Tree_Model::Shown_Place Tree_Model::Shown_Place_Of(Tree_Control& control) const
{
    return Shown_Place{control.Selected(), control.First_Shown()};
}

void Tree_Model::Restore(Tree_Control& control, const Shown_Place& place)
{
    if (place.selected && control.Selected() != place.selected && by_handle_.count(place.selected))
        control.Select(place.selected);
    if (place.first && control.First_Shown() != place.first && by_handle_.count(place.first))
        control.Show_First(place.first);
}

void Tree_Model::Abandon(Tree_Control& control, Index keep)
{
    Expansion& e = expansion_;
    if (e.phase != Phase::Idle) {
        for (std::size_t job = e.job; job < e.jobs.size(); ++job) nodes_[e.jobs[job].second].opening = false;
        // Only Top and the items above it show expanded before all their
        // children are in: those but Keep and the items above it, which the
        // next walk fills, are collapsed.
        std::unordered_set<Index> kept;
        for (Index above = keep; above != None; above = nodes_[above].parent) kept.insert(above);
        for (Index item : e.chain) {
            Node& node = nodes_[item];
            if (kept.count(item) || node.handle == 0 || !node.expanded || node.filled) continue;
            if (node.shown_children != 0) control.Collapse(node.handle);
            else control.Mark_Collapsed(node.handle);
            node.expanded = false;
        }
    }
    Expansion done;
    done.ended = e.ended;
    done.top = e.top;
    done.levels = std::move(e.levels);
    expansion_ = std::move(done);
}

bool Tree_Model::Expand_All_Steps(Tree_Control& control, Slice_Budget& budget)
{
    Expansion& e = expansion_;
    bool spent = false;
    while (e.phase == Phase::Reclaiming && !spent) {
        Reclaim_Step(control);
        spent = budget.Spent();
    }
    if (e.phase != Phase::Expanding || spent) return Expanding();
    // High collapsed over the slice: the control lays no rows out for what
    // goes in below it, and it lays them all out once, when High expands.
    const Handle high = nodes_[e.high].handle;
    const bool was_open = control.Is_Expanded(high);
    const bool open = was_open || !e.revealed;
    const Shown_Place place = was_open ? Shown_Place_Of(control) : Shown_Place{};
    if (was_open) control.Collapse(high);
    do Expansion_Step(control);
    while (e.phase == Phase::Expanding && !budget.Spent());
    if (open && nodes_[e.high].shown_children != 0) {
        control.Expand(high);
        nodes_[e.high].expanded = true;
        e.revealed = true;
        Restore(control, place);
    }
    return Expanding();
}

namespace {

class Step_Count : public Slice_Budget {
public:
    explicit Step_Count(std::size_t steps) : left_(steps) {}
    bool Spent() override { return left_ == 0 || --left_ == 0; }

private:
    std::size_t left_;
};

} // namespace

bool Tree_Model::Expand_All_Steps(Tree_Control& control, std::size_t steps)
{
    Step_Count budget(steps);
    return Expand_All_Steps(control, budget);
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
    outcome.top = expansion_.top == None || !nodes_[expansion_.top].alive ? 0 : Item_Of(expansion_.top);
    outcome.children = outcome.top == 0 ? 0 : nodes_[expansion_.top].children;
    for (const Expansion::Level& level : expansion_.levels)
        if (level.left_collapsed != 0) {
            outcome.children = level.visited;
            outcome.left_collapsed = level.left_collapsed;
            break;
        }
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
    nodes_[at].expanded = true;
}

void Tree_Model::Ensure_Visible(Tree_Control& control, Item item)
{
    const Index at = Index_Of(item);
    if (at == None) return;
    Reveal(control, at);
    if (nodes_[at].handle != 0) control.Ensure_Visible(nodes_[at].handle);
}

} // namespace Gui
