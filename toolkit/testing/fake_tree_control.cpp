/*
 * Keeps a tree of items in memory and behaves towards its model as a tree control would, so that
 * tests can check what the model asked for. Items are found by handle in items_, with 0 meaning
 * the top level, and refer to each other by handle. Calls from the model are noted in the trace,
 * and those that name an item not held go to wrong_calls and do not throw. Expanding may call the
 * model, which may call back and change the tree, so handles are looked up again afterwards.
 */
#include "toolkit/testing/fake_tree_control.hpp"

#include <algorithm>
#include <utility>

namespace Toolkit_Testing {

namespace {

// Wide characters outside ASCII become "?", so texts that differ only in those compare as equal,
// in Sorts_Before too.
std::string Text_Of(const Gui::Tree_Text& text)
{
    if (!text.Is_Wide()) return text.Narrow();
    std::string out;
    for (wchar_t c : text.Wide()) out += c < 128 ? static_cast<char>(c) : '?';
    return out;
}

} // namespace

Fake_Tree_Control::Handle Fake_Tree_Control::Insert(Handle parent, Place place, Handle after,
                                                    const Gui::Tree_Text& text, int data, bool has_children)
{
    // Place's value is the index here, so this order must follow that of its values.
    static const char* const places[] = {"first", "last", "after"};
    Note("insert \"" + Text_Of(text) + "\" below " + Name(parent) + " " + places[static_cast<int>(place)] +
         (place == Place::After ? " " + Name(after) : "") + " data " + std::to_string(data) +
         (has_children ? " +" : ""));
    // Parent 0 is the top level and has no item of its own to look for.
    if (parent != 0 && !items_.count(parent)) {
        Wrong("asked to insert below an item it does not hold:", parent);
        return 0;
    }
    std::vector<Handle>& siblings = Children(parent);
    auto at = place == Place::First ? siblings.begin() : siblings.end();
    if (place == Place::After) {
        at = std::find(siblings.begin(), siblings.end(), after);
        if (at == siblings.end()) {
            Wrong("asked to insert after an item that is no child of the parent:", after);
            return 0;
        }
        ++at;
    }
    // A refusal serves one insertion. It comes after the checks, so a wrong call does not use it
    // up, and before a handle is taken, so none is lost.
    if (refuse_next) {
        refuse_next = false;
        return 0;
    }
    Handle made = next_;
    if (free_.empty()) {
        ++next_;
    } else {
        // The handle freed last is given out first. A model that still holds the handle of a
        // deleted item may thus find another item behind it, which a test can notice.
        made = free_.back();
        free_.pop_back();
    }
    siblings.insert(at, made);
    Item& item = items_[made];
    item = Item();
    item.parent = parent;
    item.text = Text_Of(text);
    item.data = data;
    item.button = has_children;
    // When several items carry the same data, With_Data finds the one inserted last.
    by_data_[data] = made;
    return made;
}

void Fake_Tree_Control::Set_Text(Handle item, const Gui::Tree_Text& text)
{
    Note("text of " + Name(item) + " \"" + Text_Of(text) + "\"");
    if (Item* held = Held_Item(item, "set the text of")) held->text = Text_Of(text);
}

void Fake_Tree_Control::Set_Has_Children(Handle item, bool has_children)
{
    Note(std::string(has_children ? "button on " : "button off ") + Name(item));
    if (Item* held = Held_Item(item, "set the button of")) held->button = has_children;
}

void Fake_Tree_Control::Delete(Handle item)
{
    // Noted before the deletion, while Name can still find the item's text.
    Note("delete " + Name(item));
    const Item* held = Held_Item(item, "delete");
    if (!held) return;
    const Handle parent = held->parent;
    // Must come before the erasing, as Within climbs through the parents in items_. A selection
    // anywhere in the deleted branch moves to the item's parent, or to 0 for a top-level item.
    if (Within(selected_, item)) selected_ = parent;
    if (Within(first_, item)) first_ = parent;
    std::vector<Handle>& siblings = Children(parent);
    siblings.erase(std::find(siblings.begin(), siblings.end(), item));
    // An item that loses its last child loses its button too.
    if (parent != 0 && siblings.empty()) items_.at(parent).button = false;
    // Frees the branch with a list instead of recursion, so depth does not matter. For item 1 with
    // children 2 and 3 the handles are freed as 1, 3, 2, and the next insertion gets 2.
    for (std::vector<Handle> gone{item}; !gone.empty();) {
        const Handle h = gone.back();
        gone.pop_back();
        const auto found = items_.find(h);
        gone.insert(gone.end(), found->second.children.begin(), found->second.children.end());
        const auto by_data = by_data_.find(found->second.data);
        // A later item may have taken over the same data; its entry must stay.
        if (by_data != by_data_.end() && by_data->second == h) by_data_.erase(by_data);
        items_.erase(found);
        free_.push_back(h);
    }
}

void Fake_Tree_Control::Delete_All()
{
    Note("delete all");
    // They come again the last given out first.
    std::vector<Handle> gone;
    for (const auto& held : items_) gone.push_back(held.first);
    // Sorted so that reuse does not depend on the order in which items_ is walked: after 1, 2 and
    // 3 the next ones are 3, 2, 1. Handles freed earlier lie beneath them and come later.
    std::sort(gone.begin(), gone.end());
    free_.insert(free_.end(), gone.begin(), gone.end());
    items_.clear();
    by_data_.clear();
    top_.clear();
    selected_ = first_ = 0;
}

void Fake_Tree_Control::Expand(Handle item)
{
    Note("expand " + Name(item));
    Expand_Item(item, false);
}

void Fake_Tree_Control::Collapse(Handle item)
{
    Note("collapse " + Name(item));
    Collapse_Item(item, false);
}

void Fake_Tree_Control::Mark_Expanded(Handle item)
{
    Note("mark " + Name(item));
    // Just the flag changes: the model is not called, and the item needs no children.
    if (Item* held = Held_Item(item, "mark expanded")) held->expanded = true;
}

void Fake_Tree_Control::Mark_Collapsed(Handle item)
{
    Note("unmark " + Name(item));
    if (Item* held = Held_Item(item, "mark collapsed")) held->expanded = false;
}

bool Fake_Tree_Control::Is_Expanded(Handle item)
{
    const Item* held = Held_Item(item, "ask whether it is expanded");
    return held && held->expanded;
}

void Fake_Tree_Control::Ensure_Visible(Handle item)
{
    Note("ensure visible " + Name(item));
    Show_Above(item, "make visible");
}

void Fake_Tree_Control::Select(Handle item)
{
    Note("select " + Name(item));
    Show_Above(item, "select");
    // Expanding the items above runs the model, which may have deleted this one, so it is looked
    // up again. A handle that was never held leaves the selection as it was.
    if (items_.count(item)) selected_ = item;
}

void Fake_Tree_Control::Show_First(Handle item)
{
    Note("show first " + Name(item));
    Show_Above(item, "show first");
    if (items_.count(item)) first_ = item;
}

// The items above it expand as a click on each does, the nearest first.
void Fake_Tree_Control::Show_Above(Handle item, const char* call)
{
    if (!Held_Item(item, call)) return;
    // The handles are collected before anything expands, since the model may change the tree while
    // it fills an item; each is then looked up anew.
    std::vector<Handle> above;
    for (Handle h = items_.at(item).parent; h != 0; h = items_.at(h).parent) above.push_back(h);
    for (Handle h : above) {
        const auto found = items_.find(h);
        if (found != items_.end() && !found->second.expanded) Expand_Item(h, true);
    }
}

bool Fake_Tree_Control::Sorts_Before(const Gui::Tree_Text& a, const Gui::Tree_Text& b)
{
    return Text_Of(a) < Text_Of(b);
}

void Fake_Tree_Control::Click(Handle item)
{
    // A test's own click on an unknown handle throws from at(), whereas a model's wrong call is
    // recorded.
    Click(item, !items_.at(item).expanded);
}

void Fake_Tree_Control::Click(Handle item, bool expand)
{
    const Item& held = items_.at(item);
    if (held.expanded == expand) return;
    if (expand) Expand_Item(item, true);
    else Collapse_Item(item, true);
}

// Sets both directly: nothing is noted, checked or expanded.
void Fake_Tree_Control::Place_Selection(Handle selected, Handle first)
{
    selected_ = selected;
    first_ = first;
}

// Hands over the trace and leaves it empty, so the next call returns just what was noted since.
std::string Fake_Tree_Control::Take()
{
    std::string out;
    std::swap(out, trace);
    return out;
}

const Fake_Tree_Control::Item* Fake_Tree_Control::Find(Handle item) const
{
    const auto found = items_.find(item);
    return found == items_.end() ? nullptr : &found->second;
}

Fake_Tree_Control::Handle Fake_Tree_Control::Find_Text(const std::string& text) const
{
    // Children are pushed in reverse so that the first is popped first. The result is the topmost
    // match in outline order, even below a collapsed item.
    for (std::vector<Handle> next(top_.rbegin(), top_.rend()); !next.empty();) {
        const Handle h = next.back();
        next.pop_back();
        const Item& item = items_.at(h);
        if (item.text == text) return h;
        next.insert(next.end(), item.children.rbegin(), item.children.rend());
    }
    return 0;
}

Fake_Tree_Control::Handle Fake_Tree_Control::With_Data(int data) const
{
    const auto found = by_data_.find(data);
    return found == by_data_.end() ? 0 : found->second;
}

bool Fake_Tree_Control::In_Sight(Handle item) const
{
    // The item's own flag does not matter, just those of the items above it.
    for (Handle h = items_.at(item).parent; h != 0; h = items_.at(h).parent)
        if (!items_.at(h).expanded) return false;
    return true;
}

std::vector<Fake_Tree_Control::Handle> Fake_Tree_Control::Rows(bool button) const
{
    std::vector<Handle> rows;
    for (std::vector<Handle> next(top_.rbegin(), top_.rend()); !next.empty();) {
        const Handle h = next.back();
        next.pop_back();
        const Item& item = items_.at(h);
        if (!button || item.button) rows.push_back(h);
        // Children count as rows only below an expanded item. An item left out for want of a
        // button is still descended into.
        if (item.expanded) next.insert(next.end(), item.children.rbegin(), item.children.rend());
    }
    return rows;
}

// Visits parents before children, in display order, whether expanded or not. A visitor that
// returns false skips the children of that item.
template <class Visit>
void Fake_Tree_Control::Walk(Visit&& visit) const
{
    std::vector<std::pair<Handle, std::size_t>> next;
    for (auto h = top_.rbegin(); h != top_.rend(); ++h) next.emplace_back(*h, 0);
    while (!next.empty()) {
        const auto [h, depth] = next.back();
        next.pop_back();
        const Item& item = items_.at(h);
        if (!visit(h, depth, item)) continue;
        for (auto child = item.children.rbegin(); child != item.children.rend(); ++child)
            next.emplace_back(*child, depth + 1);
    }
}

std::string Fake_Tree_Control::Outline() const
{
    std::string out;
    Walk([&](Handle, std::size_t depth, const Item& item) {
        out += std::string(depth * 2, ' ') + item.text + (item.button ? " +" : "") + (item.expanded ? " -" : "") +
               "\n";
        return true;
    });
    return out;
}

// Every visited line is counted but no more than most are written: with most 2 and five items, two
// lines and "... and 3 more". A whole other than 0 limits the descent to that top-level item,
// while the others show as single lines.
std::string Fake_Tree_Control::Image(std::size_t most, Handle whole) const
{
    std::string out;
    std::size_t lines = 0;
    Walk([&](Handle h, std::size_t depth, const Item& item) {
        if (++lines <= most)
            out += "  " + std::string(depth * 2, ' ') + item.text + " #" + std::to_string(item.data) +
                   (item.button ? " +" : "") + (item.expanded ? " -" : "") + (h == selected_ ? " (selected)" : "") +
                   (h == first_ ? " (first row)" : "") + "\n";
        return whole == 0 || depth != 0 || h == whole;
    });
    if (lines > most) out += "  ... and " + std::to_string(lines - most) + " more\n";
    return out;
}

std::string Fake_Tree_Control::Name(Handle item) const
{
    if (item == 0) return "top";
    const auto found = items_.find(item);
    return found == items_.end() ? "?" : "\"" + found->second.text + "\"";
}

void Fake_Tree_Control::Note(const std::string& line)
{
    if (rules_.trace) trace += line + "\n";
}

void Fake_Tree_Control::Wrong(const std::string& call, Handle item)
{
    // The first ten are kept and later ones dropped, so a runaway model cannot flood the report.
    if (wrong_calls.size() < 10) wrong_calls.push_back(call + " " + std::to_string(item));
}

// The pointer holds only while the item does, so it must not be used after a call to the model.
Fake_Tree_Control::Item* Fake_Tree_Control::Held_Item(Handle item, const char* call)
{
    const auto found = items_.find(item);
    if (found != items_.end()) return &found->second;
    Wrong(std::string("asked to ") + call + " an item it does not hold:", item);
    return nullptr;
}

// An item is within itself. The climb ends at the first handle not held, so a selection of 0 is
// within nothing.
bool Fake_Tree_Control::Within(Handle item, Handle top) const
{
    for (auto at = items_.find(item); at != items_.end(); at = items_.find(at->second.parent))
        if (at->first == top) return true;
    return false;
}

void Fake_Tree_Control::Expand_Item(Handle item, bool user)
{
    const Item* held = Held_Item(item, "expand");
    if (!held || (!held->button && held->children.empty())) return;
    // The model hears of every click that expands, but of an expansion by the program only while
    // the item has a button and no expansion it was told of has succeeded.
    const bool tells = user || (held->button && !held->expanded_once);
    if (tells) {
        // Fill may expand further items, which nests these calls. With a limit of 1, an expansion
        // that would call the model from within Fill is recorded as wrong and not done.
        if (expanding_ >= rules_.most_nested_expansions) {
            Wrong("asked to expand, from within " + std::to_string(expanding_) + " expansions it tells of, the item",
                  item);
            return;
        }
        ++expanding_;
        model_.Fill(*this, item);
        --expanding_;
    }
    // The model may have done anything meanwhile.
    const auto found = items_.find(item);
    // When Fill put nothing in, the item stays collapsed and expanded_once stays false, so the
    // next attempt asks the model again.
    if (found == items_.end() || found->second.children.empty()) return;
    found->second.expanded = true;
    if (!tells) return;
    found->second.expanded_once = true;
    model_.Expanded_Changed(item, true);
}

void Fake_Tree_Control::Collapse_Item(Handle item, bool user)
{
    Item* held = Held_Item(item, "collapse");
    if (!held || held->children.empty()) return;
    const bool was_expanded = held->expanded;
    held->expanded = false;
    // A selection or first row hidden by the collapse moves up to the collapsed item itself, not
    // to its parent as in Delete.
    if (selected_ != item && Within(selected_, item)) selected_ = item;
    if (first_ != item && Within(first_, item)) first_ = item;
    // A collapse by the program is silent, and so is a click on an item that was not expanded.
    // Expanded_once is kept, so the program's next expansion does not ask for the children again.
    if (user && was_expanded) model_.Expanded_Changed(item, false);
}

} // namespace Toolkit_Testing
