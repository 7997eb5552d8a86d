#pragma once
// The common tree control as the tree model meets it, for the model's
// tests: one fake, so that what is learnt of the control under Wine is
// taught to it once.
//
// It keeps its items and behaves towards the model as the control does. It
// expands no item without children or an expand button, and it tells the
// model of an expansion from within the call that makes it, before it (the
// model may put the children in then) and after it: the program's
// expansion of an item with an expand button tells only the first time; a
// user's click, and the expansion of the items above one made visible or
// selected, always tell; a collapse the program asks for tells no one, and
// moves the selection and the first row shown up to the item from below
// it. A deletion moves them to the deleted item's parent, and that of an
// item's last child takes its expand button away. Handles of deleted items
// come again, the last deleted first, as the control's blocks of memory do.
// It refuses an insertion below an item it does not hold or after one that
// is no child of the parent, and, when told to, the next insertion.
//
// Beyond the control, it notes every call that names an item it does not
// hold or a place it has not (the control would let it pass or fail it
// silently), and, as its Rules ask, bounds the expansions asked for from
// within its telling of one, and writes each call the model makes into a
// trace, one line a call.

#include "toolkit/tree_model.hpp"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace Toolkit_Testing {

class Fake_Tree_Control : public Gui::Tree_Control {
public:
    struct Item {
        Handle parent = 0;
        std::vector<Handle> children;
        std::string text;
        int data = 0;
        bool button = false;
        bool expanded = false;
        bool expanded_once = false; // the program's expansion has told of it
    };

    // What the fake asks of the model beyond what the control does.
    struct Rules {
        // One line a call into Trace (the questions it answers left out).
        bool trace = false;
        // The most expansions the model may ask for from within the
        // control's telling of one: a model that expands what it is told
        // of would go round for ever.
        int most_nested_expansions = 8;
    };

    explicit Fake_Tree_Control(Gui::Tree_Model& model) : Fake_Tree_Control(model, Rules()) {}
    Fake_Tree_Control(Gui::Tree_Model& model, Rules rules) : model_(model), rules_(rules) {}

    Handle Insert(Handle parent, Place place, Handle after, const Gui::Tree_Text& text, int data,
                  bool has_children) override;
    void Set_Text(Handle item, const Gui::Tree_Text& text) override;
    void Set_Has_Children(Handle item, bool has_children) override;
    void Delete(Handle item) override;
    void Delete_All() override;
    void Expand(Handle item) override;
    void Collapse(Handle item) override;
    void Mark_Expanded(Handle item) override;
    void Mark_Collapsed(Handle item) override;
    bool Is_Expanded(Handle item) override;
    void Ensure_Visible(Handle item) override;
    Handle Selected() override { return selected_; }
    Handle First_Shown() override { return first_; }
    void Select(Handle item) override;
    void Show_First(Handle item) override;
    bool Sorts_Before(const Gui::Tree_Text& a, const Gui::Tree_Text& b) override;

    // The user: a click on an item's expand button, which expands it (the
    // model told before and after) or collapses it (the model told after);
    // a click that expands or collapses it as Expand says, nothing when it
    // is so already; a click on its row; a scroll that shows it first.
    void Click(Handle item);
    void Click(Handle item, bool expand);
    void Click_Row(Handle item) { selected_ = item; }
    void Scroll_To(Handle item) { first_ = item; }
    void Place_Selection(Handle selected, Handle first);

    // The next insertion fails, as one does when the control runs out of
    // memory.
    bool refuse_next = false;

    // The calls that named an item the control does not hold, or a place
    // it has not (the first ten).
    std::vector<std::string> wrong_calls;

    // The calls as the trace has them, and the trace taken, leaving it empty.
    std::string trace;
    std::string Take();

    const Item* Find(Handle item) const;
    // The first item in the tree's order with the text, or of the data; 0
    // when there is none.
    Handle Find_Text(const std::string& text) const;
    Handle With_Data(int data) const;
    const std::vector<Handle>& Top() const { return top_; }
    std::size_t Held() const { return items_.size(); }
    // Whether every item above Item is expanded.
    bool In_Sight(Handle item) const;
    // The rows the user can see, from the top down; with Button, only
    // those of items with an expand button.
    std::vector<Handle> Rows(bool button = false) const;
    // What the control holds, indented by depth, "+" for an expand button,
    // "-" after it for an item expanded.
    std::string Outline() const;
    // The same with each item's data and the selection and the first row
    // marked, for a failure's report; at most Most lines. Given a top-level
    // item Whole, only it shows the items below it.
    std::string Image(std::size_t most, Handle whole = 0) const;

private:
    std::vector<Handle>& Children(Handle parent) { return parent == 0 ? top_ : items_.at(parent).children; }
    // Visit (handle, depth, item) for each item held, in the tree's order;
    // the items below one are visited when Visit returns true.
    template <class Visit>
    void Walk(Visit&& visit) const;
    std::string Name(Handle item) const;
    void Note(const std::string& line);
    void Wrong(const std::string& call, Handle item);
    Item* Held_Item(Handle item, const char* call);
    // Whether Item is Top or below it.
    bool Within(Handle item, Handle top) const;
    // Expands the items above Item, as the control does to show it.
    void Show_Above(Handle item, const char* call);
    void Expand_Item(Handle item, bool user);
    void Collapse_Item(Handle item, bool user);

    Gui::Tree_Model& model_;
    Rules rules_;
    std::unordered_map<Handle, Item> items_;
    std::unordered_map<int, Handle> by_data_;
    std::vector<Handle> top_;
    std::vector<Handle> free_;
    Handle selected_ = 0, first_ = 0;
    Handle next_ = 100;
    int expanding_ = 0;
};

} // namespace Toolkit_Testing
