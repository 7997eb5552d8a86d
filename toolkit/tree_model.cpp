#include "toolkit/tree_model.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_set>
#include <utility>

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

Tree_Model::Index Tree_Model::First_Below(Index at, Through through) const
{
    Index child = nodes_[at].first_child;
    if (through == Through::Shown)
        while (child != None && nodes_[child].handle == 0) child = nodes_[child].next;
    return child;
}

Tree_Model::Index Tree_Model::Next_Beside(Index at, Through through) const
{
    Index next = nodes_[at].next;
    if (through == Through::Shown)
        while (next != None && nodes_[next].handle == 0) next = nodes_[next].next;
    return next;
}

template <typename Enter, typename Leave>
void Tree_Model::Walk_Below(Index top, Through through, Enter&& enter, Leave&& leave) const
{
    std::size_t depth = 0;
    for (Index at = First_Below(top, through); at != None;) {
        const Go go = enter(at, depth);
        if (go == Go::Stop) return;
        const Index child = go == Go::Into ? First_Below(at, through) : None;
        if (child != None) {
            at = child;
            ++depth;
            continue;
        }
        // Done with it: on to its next sibling, or to that of the nearest
        // item above it that has one, leaving each item on the way.
        for (;;) {
            const Index next = Next_Beside(at, through);
            const Index up = nodes_[at].parent;
            leave(at);
            if (next != None) {
                at = next;
                break;
            }
            if (up == top) return;
            at = up;
            --depth;
        }
    }
}

template <typename Enter>
void Tree_Model::Walk_Below(Index top, Through through, Enter&& enter) const
{
    Walk_Below(top, through, std::forward<Enter>(enter), [](Index) {});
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

// The one rule for an item's place among its siblings in the control: last
// when none of those the control holds comes after it, so that the control
// has no sibling to look up among all its items; otherwise after the
// nearest one before it, or first when none comes before it. An item goes
// in collapsed, and in a tree that fills every item, filled.
bool Tree_Model::Put_In(Tree_Control& control, Index at, bool shown_after)
{
    Node& node = nodes_[at];
    Index previous = node.previous;
    while (previous != None && nodes_[previous].handle == 0) previous = nodes_[previous].previous;
    const Tree_Control::Place place = !shown_after          ? Tree_Control::Place::Last
                                      : previous == None     ? Tree_Control::Place::First
                                                             : Tree_Control::Place::After;
    const Handle parent = node.parent == None ? 0 : nodes_[node.parent].handle;
    const bool has_children = node.first_child != None;
    const Handle after = place == Tree_Control::Place::After ? nodes_[previous].handle : 0;
    const Handle handle = control.Insert(parent, place, after, node.text, node.data, has_children);
    node.refused = handle == 0;
    if (handle == 0) return false;
    node.handle = handle;
    node.announced = has_children;
    node.expanded = false;
    node.filled = fill_all_;
    if (node.parent != None) ++nodes_[node.parent].shown_children;
    by_handle_[handle] = at;
    return true;
}

// Puts a new item into the control at its place among those of its
// siblings that are there (all but any the control refused). In a tree that
// fills every item, its children come along.
void Tree_Model::Show(Tree_Control& control, Index at)
{
    if (Put_In(control, at, Next_Shown_Sibling(at) != None) && nodes_[at].filled) Show_Below(control, at);
}

// Puts the children of At that the control does not hold into it, in their
// order, each at its place among those in, and below each filled one its
// children (which all go last, the control holding none of them).
void Tree_Model::Show_Below(Tree_Control& control, Index at)
{
    std::uint32_t seen = 0; // of At's children in the control, those passed
    Walk_Below(at, Through::All, [&](Index item, std::size_t depth) {
        if (nodes_[item].handle != 0) {
            ++seen;
            return Go::Past;
        }
        if (!Put_In(control, item, depth == 0 && seen < nodes_[at].shown_children)) return Go::Past;
        if (depth == 0) ++seen;
        return nodes_[item].filled ? Go::Into : Go::Past;
    });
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
        work_ = Expand_All_Work();
        outcome_ = Walk_Outcome();
        endless_walk_.clear();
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
    Index again = work_.phase == Phase::Idle ? None : work_.plan.top;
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
    const bool was_shown = node.handle != 0;
    if (was_shown) control.Delete(node.handle);
    // The item and everything below it, each once the walk has left it.
    const auto forget = [&](Index gone) {
        Node& n = nodes_[gone];
        if (n.handle != 0) by_handle_.erase(n.handle);
        n = Node();
        n.alive = false;
        --live_;
    };
    Walk_Below(at, Through::All, [](Index, std::size_t) { return Go::Into; }, forget);
    forget(at);
    if (parent != None && First_Child(parent) == None && nodes_[parent].handle != 0) {
        control.Set_Has_Children(nodes_[parent].handle, false);
        nodes_[parent].announced = false;
    } else if (was_shown) {
        Keep_Button(control, parent);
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
    if (found != by_handle_.end() && found->second != walk_expanding_) Fill_Node(control, found->second);
}

void Tree_Model::Expanded_Changed(Handle item, bool expanded)
{
    const auto found = by_handle_.find(item);
    if (found != by_handle_.end()) nodes_[found->second].expanded = expanded;
}

std::size_t Tree_Model::Missing_Below(Index at, std::size_t most) const
{
    std::size_t missing = 0;
    Walk_Below(at, Through::All, [&](Index below, std::size_t) {
        return nodes_[below].handle == 0 && ++missing > most ? Go::Stop : Go::Into;
    });
    return missing;
}

std::size_t Tree_Model::Shown_Size(Index at, std::size_t most) const
{
    std::size_t shown = 1;
    Walk_Below(at, Through::Shown, [&](Index, std::size_t) { return ++shown > most ? Go::Stop : Go::Into; });
    return shown;
}

void Tree_Model::Leave_Control(Index at)
{
    Node& node = nodes_[at];
    by_handle_.erase(node.handle);
    node.handle = 0;
    node.filled = false;
    node.expanded = false;
    node.shown_children = 0;
}

void Tree_Model::Keep_Button(Tree_Control& control, Index parent)
{
    if (parent == None) return;
    const Node& node = nodes_[parent];
    if (node.handle != 0 && node.shown_children == 0 && node.first_child != None)
        control.Set_Has_Children(node.handle, true);
}

void Tree_Model::Take_Out_Of_Control(Index at)
{
    if (nodes_[at].parent != None) --nodes_[nodes_[at].parent].shown_children;
    // Each item leaves once the items below it have.
    Walk_Below(
        at, Through::Shown, [](Index, std::size_t) { return Go::Into; }, [&](Index gone) { Leave_Control(gone); });
    Leave_Control(at);
}

std::vector<Tree_Model::Index> Tree_Model::Candidates(Index top) const
{
    std::vector<Index> collapsed, expanded;
    for (Index on_path = top;;) {
        const Index above = nodes_[on_path].parent;
        for (Index item = above == None ? root_first_ : nodes_[above].first_child; item != None;
             item = nodes_[item].next)
            if (item != on_path && nodes_[item].handle != 0 && nodes_[item].shown_children != 0)
                (nodes_[item].expanded ? expanded : collapsed).push_back(item);
        if (above == None) break;
        on_path = above;
    }
    std::reverse(collapsed.begin(), collapsed.end());
    collapsed.insert(collapsed.end(), expanded.rbegin(), expanded.rend());
    return collapsed;
}

void Tree_Model::Start_Expand_All(Tree_Control& control, Handle top)
{
    const auto found = by_handle_.find(top);
    Start_Walk(control, found == by_handle_.end() ? None : found->second);
}

void Tree_Model::Start_Walk(Tree_Control& control, Index at)
{
    Abandon(control, at);
    outcome_ = Walk_Outcome();
    endless_walk_.clear();
    if (at == None) return;
    Walk_Plan& plan = work_.plan;
    plan.top = at;
    // The items above Top that are expanded without all their children:
    // an earlier walk was putting those in. The walk begins at the highest.
    plan.chain.push_back(at);
    std::size_t high = 0;
    for (Index above = nodes_[at].parent; above != None; above = nodes_[above].parent) {
        plan.chain.push_back(above);
        const Node& node = nodes_[above];
        if (node.handle != 0 && node.expanded && !node.filled) high = plan.chain.size() - 1;
    }
    plan.chain.resize(high + 1);
    std::reverse(plan.chain.begin(), plan.chain.end());
    plan.high = plan.chain.front();
    // An item without children has nothing to expand; but the items above
    // it that an earlier walk left expanded get their children. Once shown
    // expanded (by a walk that a deletion or this key ended before it was
    // done) it holds all its children, none: those that come show.
    if (nodes_[at].first_child == None && plan.high == at) {
        if (nodes_[at].expanded) nodes_[at].filled = true;
        work_ = Expand_All_Work();
        return;
    }
    outcome_.top = at;
    std::size_t missing = Missing_Below(at, expand_limit_);
    for (Index above : plan.chain)
        if (above != at) missing += nodes_[above].children - nodes_[above].shown_children;
    const std::size_t held = by_handle_.size();
    work_.phase = Phase::Expanding;
    if (held + missing > expand_limit_) {
        work_.reclaim.need = held + missing - expand_limit_;
        work_.reclaim.candidates = Candidates(at);
        if (!work_.reclaim.candidates.empty()) work_.phase = Phase::Reclaiming;
    }
}

void Tree_Model::Reclaim_Step(Tree_Control& control)
{
    Reclaim& r = work_.reclaim;
    if (r.freed >= r.need) {
        work_.phase = Phase::Expanding;
        return;
    }
    if (r.root == None) {
        // The next candidate that still holds items in the control: it is
        // collapsed and gives them back from its first.
        while (r.next < r.candidates.size()) {
            const Index item = r.candidates[r.next++];
            if (nodes_[item].alive && nodes_[item].handle != 0 && nodes_[item].shown_children != 0) {
                r.root = item;
                break;
            }
        }
        if (r.root == None) {
            work_.phase = Phase::Expanding;
            return;
        }
        Node& root = nodes_[r.root];
        root.filled = false;
        if (control.Is_Expanded(root.handle)) control.Collapse(root.handle);
        root.expanded = false;
        r.at = First_Below(r.root, Through::Shown);
        r.emptied = false;
        return;
    }
    // An item it was emptying that has been filled again meanwhile (by
    // hand, or by the program's expansion of it or of an item below it)
    // keeps what it holds, and so do the items above it: the reclaim goes
    // on with the next candidate.
    if (r.at == None || Filled_Again(r)) {
        r.root = None;
        return;
    }
    const Index at = r.at;
    const std::size_t size = Shown_Size(at, reclaim_chunk_);
    if (size <= reclaim_chunk_) {
        const Index parent = nodes_[at].parent;
        const Index next = Next_Shown_Sibling(at);
        control.Delete(nodes_[at].handle);
        Take_Out_Of_Control(at);
        Keep_Button(control, parent);
        r.freed += size;
        // Its next sibling; or, after the last, its parent, which is now
        // an item without children in the control.
        r.at = next != None ? next : parent == r.root ? None : parent;
        r.emptied = next == None;
        return;
    }
    // Too big to go at once: its items go first, below it collapsed.
    Node& node = nodes_[at];
    node.filled = false;
    control.Collapse(node.handle);
    node.expanded = false;
    r.at = First_Below(at, Through::Shown);
    r.emptied = false;
}

bool Tree_Model::Filled_Again(const Reclaim& r) const
{
    for (Index item = r.emptied ? r.at : nodes_[r.at].parent;; item = nodes_[item].parent) {
        if (nodes_[item].filled) return true;
        if (item == r.root) return false;
    }
}

void Tree_Model::Walk_Outcome::Count(std::size_t level, bool left_collapsed)
{
    if (levels.size() <= level) levels.resize(level + 1);
    ++levels[level].visited;
    if (left_collapsed) ++levels[level].left_collapsed;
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
    Walk_Plan& plan = work_.plan;
    plan.made = true;
    std::size_t taken = by_handle_.size();
    for (Index item : plan.chain) taken += nodes_[item].children - nodes_[item].shown_children;
    std::size_t room = expand_limit_ > taken ? expand_limit_ - taken : 0;
    std::vector<std::pair<std::size_t, Index>> opened;
    for (std::size_t depth = 0; depth < plan.chain.size(); ++depth) opened.emplace_back(depth, plan.chain[depth]);
    const std::size_t below_top = plan.chain.size();
    Walk_Below(plan.top, Through::All, [&](Index at, std::size_t depth) {
        Node& node = nodes_[at];
        const bool has_children = node.first_child != None;
        const std::size_t cost = node.children - node.shown_children;
        const bool fits = has_children && cost <= room;
        outcome_.Count(depth, has_children && !fits);
        if (!fits) return Go::Past;
        room -= cost;
        opened.emplace_back(below_top + depth, at);
        return Go::Into;
    });
    std::stable_sort(opened.begin(), opened.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    plan.jobs = std::move(opened);
    plan.room = room;
    plan.first_arrival = static_cast<Index>(nodes_.size());
    // Top shows expanded from now on; High is collapsed over the slice, so
    // that marking it lays no rows out.
    Node& shown = nodes_[plan.top];
    if (plan.top != plan.high && shown.handle != 0 && !shown.expanded) {
        control.Mark_Expanded(shown.handle);
        shown.expanded = true;
    }
}

Tree_Model::Walk_Cursor Tree_Model::Walk_Cursor::At_Job(std::size_t job)
{
    Walk_Cursor cursor;
    cursor.job = job;
    return cursor;
}

Tree_Model::Walk_Cursor Tree_Model::Walk_Cursor::Pass_Through(std::size_t job, const Node& at, unsigned pass)
{
    Walk_Cursor cursor;
    cursor.job = job;
    cursor.filling = true;
    cursor.child = at.first_child;
    cursor.pass = pass;
    cursor.children = at.children;
    return cursor;
}

// One step of the walk. The first plans it. Then the children of each item
// it opens are visited in turn: a child the control does not hold goes in,
// collapsed, at its place among those it holds. Once a pass through the
// children of an item finds them all in (but any the control refused in
// that pass), the item is filled and marked expanded, and the walk goes on
// with the next item; children that came in meanwhile behind the walk send
// it through them again. So no item shows expanded without its children,
// but Top and the items above it, an item whose work is abandoned has
// nothing to take back, and each step puts one item in at most.
//
// A pass that ends short of the item's children is followed by another
// only for a cause: children came in during it, or the first asks once
// more for those the control refused. Without one, the counts disagree
// with the links and every pass would end the same: the walk gives the
// item up, leaves it as it is and goes on, and Broken_Rule names it.
void Tree_Model::Walk_Step(Tree_Control& control)
{
    Walk_Plan& plan = work_.plan;
    Walk_Cursor& cursor = work_.cursor;
    if (!plan.made) {
        Plan_Walk(control);
        return;
    }
    if (cursor.job == plan.jobs.size()) {
        work_.phase = Phase::Idle;
        outcome_.ended = true;
        return;
    }
    const auto [parent_depth, parent] = plan.jobs[cursor.job];
    Node& opening = nodes_[parent];
    if (!cursor.filling) {
        if (opening.handle == 0) {
            // The control refused it: nothing can go in below it.
            ++cursor.job;
            return;
        }
        cursor = Walk_Cursor::Pass_Through(cursor.job, opening, 1);
    }
    if (cursor.child == None) {
        // After a first pass, any child missing is asked for once more.
        const std::uint32_t refused = cursor.pass == 1 ? 0 : cursor.refused;
        if (opening.shown_children + refused < opening.children) {
            const bool came = opening.children != cursor.children;
            if (!came && (cursor.pass > 1 || cursor.refused == 0)) {
                if (endless_walk_.empty())
                    endless_walk_ = "the walk would go through the children of " + Item_Name(parent) +
                                    " for ever: it counts " + std::to_string(opening.shown_children) + " of its " +
                                    std::to_string(opening.children) +
                                    " in the control, none refused and none come in behind the walk";
                cursor = Walk_Cursor::At_Job(cursor.job + 1);
                return;
            }
            cursor = Walk_Cursor::Pass_Through(cursor.job, opening, cursor.pass + 1);
            return;
        }
        // Its children are in: it shows them, High when the slice ends.
        opening.filled = true;
        if (parent != plan.high && !opening.expanded) {
            control.Mark_Expanded(opening.handle);
            opening.expanded = true;
        }
        cursor = Walk_Cursor::At_Job(cursor.job + 1);
        return;
    }
    const Index at = cursor.child;
    Node& node = nodes_[at];
    cursor.child = node.next;
    // A child that came in below Top after the walk was planned is opened
    // when its children fit in what room the plan left: counted once, in the
    // pass that first meets it. (It is met in the job of its parent
    // alone, and once the first pass is over only a child that came in
    // behind the walk is neither in the control nor refused.)
    const bool first_met = cursor.pass == 1 || (node.handle == 0 && !node.refused);
    if (first_met && at >= plan.first_arrival && node.first_child != None && parent_depth + 1 >= plan.chain.size()) {
        const std::size_t cost = node.children - node.shown_children;
        const bool fits = cost <= plan.room;
        outcome_.Count(parent_depth + 1 - plan.chain.size(), !fits);
        if (fits) {
            plan.room -= cost;
            plan.jobs.emplace_back(parent_depth + 1, at);
        }
    }
    if (node.handle == 0) {
        if (!Put_In(control, at, cursor.seen < opening.shown_children)) {
            ++cursor.refused;
            return;
        }
        if (node.filled) Show_Below(control, at);
    }
    ++cursor.seen;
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
    if (work_.phase != Phase::Idle) {
        const Walk_Plan& plan = work_.plan;
        // Only Top and the items above it show expanded before all their
        // children are in: those but Keep and the items above it, which the
        // next walk fills, are collapsed.
        std::unordered_set<Index> kept;
        for (Index above = keep; above != None; above = nodes_[above].parent) kept.insert(above);
        for (Index item : plan.chain) {
            Node& node = nodes_[item];
            if (kept.count(item) || node.handle == 0 || !node.expanded || node.filled) continue;
            if (node.shown_children != 0) control.Collapse(node.handle);
            else control.Mark_Collapsed(node.handle);
            node.expanded = false;
        }
    }
    work_ = Expand_All_Work();
}

bool Tree_Model::Expand_All_Steps(Tree_Control& control, Slice_Budget& budget)
{
    bool spent = false;
    while (work_.phase == Phase::Reclaiming && !spent) {
        Reclaim_Step(control);
        spent = budget.Spent();
    }
    if (work_.phase != Phase::Expanding || spent) {
        Check_Own_Rules();
        return Expanding();
    }
    // High collapsed over the slice: the control lays no rows out for what
    // goes in below it, and it lays them all out once, when High expands.
    const Index high_at = work_.plan.high;
    const Handle high = nodes_[high_at].handle;
    const bool was_open = control.Is_Expanded(high);
    const bool open = was_open || !work_.high_shown;
    const Shown_Place place = was_open ? Shown_Place_Of(control) : Shown_Place{};
    if (was_open) control.Collapse(high);
    do Walk_Step(control);
    while (work_.phase == Phase::Expanding && !budget.Spent());
    if (open && nodes_[high_at].shown_children != 0) {
        // The control tells of an item's first expansion as of a user's
        // click: the walk goes on putting High's children in itself, a step
        // at a time.
        walk_expanding_ = high_at;
        control.Expand(high);
        walk_expanding_ = None;
        nodes_[high_at].expanded = true;
        work_.high_shown = true;
        Restore(control, place);
    }
    Check_Own_Rules();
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
    outcome.ended = outcome_.ended;
    outcome.top = outcome_.top == None || !nodes_[outcome_.top].alive ? 0 : Item_Of(outcome_.top);
    outcome.children = outcome.top == 0 ? 0 : nodes_[outcome_.top].children;
    for (const Walk_Outcome::Level& level : outcome_.levels)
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
    const Handle handle = nodes_[at].handle;
    if (handle == 0) return;
    Fill_Node(control, at);
    control.Expand(handle);
    // The control expands no item without children.
    nodes_[at].expanded = control.Is_Expanded(handle);
}

void Tree_Model::Ensure_Visible(Tree_Control& control, Item item)
{
    const Index at = Index_Of(item);
    if (at == None) return;
    Reveal(control, at);
    if (nodes_[at].handle != 0) control.Ensure_Visible(nodes_[at].handle);
}

std::string Tree_Model::Item_Name(Index at) const
{
    return "item " + std::to_string(Item_Of(at)) + " (\"" +
           (nodes_[at].text.Is_Wide() ? std::string("wide") : nodes_[at].text.Narrow()) + "\")";
}

std::string Tree_Model::Broken_Rule() const
{
    if (!endless_walk_.empty()) return endless_walk_;
    const auto item = [&](Index at) { return Item_Name(at); };
    // While the walk is under way, the items of its chain may show expanded
    // before all their children are in.
    std::unordered_set<Index> walking;
    if (Expanding()) walking.insert(work_.plan.chain.begin(), work_.plan.chain.end());
    std::size_t alive = 0, held = 0;
    for (Index at = 0; at < nodes_.size(); ++at) {
        const Node& node = nodes_[at];
        if (!node.alive) {
            if (node.handle != 0) return "the control holds the deleted " + item(at);
            continue;
        }
        ++alive;
        if (node.handle != 0) {
            ++held;
            const auto found = by_handle_.find(node.handle);
            if (found == by_handle_.end() || found->second != at)
                return item(at) + " is not known by its handle in the control, or not once";
            if (node.parent != None && nodes_[node.parent].handle == 0)
                return item(at) + " is in the control, its parent not";
            if (node.announced != (node.first_child != None))
                return item(at) + (node.announced ? " shows an expand button without children"
                                                  : " shows no expand button though it has children");
        } else if (node.filled || node.expanded || node.shown_children != 0) {
            return item(at) + " is not in the control, yet filled, expanded or counted with children there";
        }
        // Its children, each linked both ways, counted, and those in the
        // control counted; all of them there when it is filled.
        std::uint32_t children = 0, shown = 0;
        Index previous = None;
        for (Index child = node.first_child; child != None; child = nodes_[child].next) {
            const Node& c = nodes_[child];
            if (!c.alive || c.parent != at || c.previous != previous)
                return "the children of " + item(at) + " are not linked in one order";
            if (++children > nodes_.size()) return "the children of " + item(at) + " go round in a ring";
            if (c.handle != 0) ++shown;
            else if (node.filled && !c.refused)
                return item(at) + " is filled without its child " + item(child) + " in the control";
            previous = child;
        }
        if (node.last_child != previous) return "the last child of " + item(at) + " is not the last linked";
        if (children != node.children || shown != node.shown_children)
            return item(at) + " counts " + std::to_string(node.children) + " children, " +
                   std::to_string(node.shown_children) + " of them in the control, where it has " +
                   std::to_string(children) + ", " + std::to_string(shown);
        if (node.handle != 0 && node.expanded && !node.filled && !walking.count(at))
            return item(at) + " shows expanded without all its children" +
                   (Expanding() ? std::string(" and is none of the walk's Top and the items above it")
                                : std::string(", and no walk is under way"));
    }
    Index previous = None;
    for (Index top = root_first_; top != None; top = nodes_[top].next) {
        if (!nodes_[top].alive || nodes_[top].parent != None || nodes_[top].previous != previous)
            return "the top-level items are not linked in one order";
        previous = top;
    }
    if (root_last_ != previous) return "the last top-level item is not the last linked";
    if (alive != live_) return "the model counts " + std::to_string(live_) + " items, not " + std::to_string(alive);
    if (held != by_handle_.size())
        return std::to_string(by_handle_.size()) + " handles are known, for " + std::to_string(held) +
               " items in the control";
    if (Expanding())
        for (Index at : work_.plan.chain)
            if (!nodes_[at].alive || nodes_[at].handle == 0)
                return "the walk's " + item(at) + " is not in the control";
    return std::string();
}

void Tree_Model::Check_Own_Rules() const
{
#ifndef NDEBUG
    const std::string broken = Broken_Rule();
    if (!broken.empty()) {
        std::fprintf(stderr, "the tree model broke its rules: %s\n", broken.c_str());
        std::abort();
    }
#endif
}

} // namespace Gui
