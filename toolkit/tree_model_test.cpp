#include "toolkit/tree_model.hpp"

#include "foundation/enum_rows.hpp"
#include "toolkit/expand_all_status.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using Gui::Tree_Control;
using Gui::Tree_Model;
using Gui::Tree_Text;
using Gui::Tree_View;
using Handle = Tree_Control::Handle;
using Item = Tree_View::Item;
using Position = Tree_View::Position;

std::string Text_Of(const Tree_Text& text)
{
    if (!text.Is_Wide()) return text.Narrow();
    std::string out;
    for (wchar_t c : text.Wide()) out += c < 128 ? static_cast<char>(c) : '?';
    return out;
}

// A control that records what it is asked, one line a call (but for the
// questions it answers), and keeps the items it holds, so that the tests
// can see both. It expands an item as the common control does: not one
// without children, and the first expansion of an item with an expand
// button it tells the model of, before it (the model may put the children
// in then) and after it, as it tells of a user's click.
class Recorder : public Tree_Control {
public:
    explicit Recorder(Tree_Model& model) : model_(model) {}

    std::string trace;

    Handle Insert(Handle parent, Place place, Handle after, const Tree_Text& text, int data,
                  bool has_children) override
    {
        static const char* const places[] = {"first", "last", "after"};
        trace += "insert \"" + Text_Of(text) + "\" below " + Name(parent) + " " + places[static_cast<int>(place)] +
                 (place == Place::After ? " " + Name(after) : "") + " data " + std::to_string(data) +
                 (has_children ? " +" : "") + "\n";
        if (refuse_next) {
            refuse_next = false;
            return 0;
        }
        const Handle made = next_++;
        items_[made] = Control_Item{Text_Of(text), parent, has_children, false, false, {}};
        std::vector<Handle>& siblings = parent ? items_[parent].children : top_;
        auto at = siblings.end();
        if (place == Place::First) at = siblings.begin();
        if (place == Place::After) at = std::find(siblings.begin(), siblings.end(), after) + 1;
        siblings.insert(at, made);
        return made;
    }
    void Set_Text(Handle item, const Tree_Text& text) override
    {
        trace += "text of " + Name(item) + " \"" + Text_Of(text) + "\"\n";
        items_[item].text = Text_Of(text);
    }
    void Set_Has_Children(Handle item, bool has_children) override
    {
        trace += std::string(has_children ? "button on " : "button off ") + Name(item) + "\n";
        items_[item].button = has_children;
    }
    // As the control does, the deletion of an item's last child takes its
    // expand button away.
    void Delete(Handle item) override
    {
        trace += "delete " + Name(item) + "\n";
        const Handle parent = items_[item].parent;
        std::vector<Handle>& siblings = parent ? items_[parent].children : top_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), item));
        if (parent && siblings.empty()) items_[parent].button = false;
        Forget(item);
    }
    void Delete_All() override
    {
        trace += "delete all\n";
        items_.clear();
        top_.clear();
        selected_ = first_ = 0;
    }
    void Expand(Handle item) override
    {
        trace += "expand " + Name(item) + "\n";
        const bool tells = items_[item].button && !items_[item].expanded_once;
        if (tells) model_.Fill(*this, item);
        if (items_[item].children.empty()) return;
        items_[item].expanded = true;
        if (!tells) return;
        items_[item].expanded_once = true;
        model_.Expanded_Changed(item, true);
    }
    void Collapse(Handle item) override
    {
        trace += "collapse " + Name(item) + "\n";
        items_[item].expanded = false;
        // As the control does, the selection and the first row move up to
        // an item collapsed above them.
        if (Below(selected_, item)) selected_ = item;
        if (Below(first_, item)) first_ = item;
    }
    void Mark_Expanded(Handle item) override
    {
        trace += "mark " + Name(item) + "\n";
        items_[item].expanded = true;
    }
    void Mark_Collapsed(Handle item) override
    {
        trace += "unmark " + Name(item) + "\n";
        items_[item].expanded = false;
    }
    bool Is_Expanded(Handle item) override { return items_.count(item) && items_[item].expanded; }
    void Ensure_Visible(Handle item) override { trace += "ensure visible " + Name(item) + "\n"; }
    Handle Selected() override { return selected_; }
    Handle First_Shown() override { return first_; }
    void Select(Handle item) override
    {
        trace += "select " + Name(item) + "\n";
        selected_ = item;
    }
    void Show_First(Handle item) override
    {
        trace += "show first " + Name(item) + "\n";
        first_ = item;
    }
    bool Sorts_Before(const Tree_Text& a, const Tree_Text& b) override { return Text_Of(a) < Text_Of(b); }

    // What the control holds, indented by depth, "+" for an expand button,
    // "-" after it for an item expanded.
    std::string Image() const
    {
        std::string out;
        Image_Of(top_, 0, out);
        return out;
    }
    Handle Find(const std::string& text) const
    {
        for (const auto& [handle, item] : items_)
            if (item.text == text) return handle;
        return 0;
    }
    std::size_t Held() const { return items_.size(); }
    std::string Take()
    {
        std::string out;
        std::swap(out, trace);
        return out;
    }
    // A user's collapse or expansion, which the model hears of; an item
    // without an expand button or children does not expand.
    void Click(Tree_Model& model, Handle item, bool expand)
    {
        if (expand && !items_[item].button && items_[item].children.empty()) return;
        items_[item].expanded = expand;
        if (expand) model.Fill(*this, item);
        model.Expanded_Changed(item, expand);
    }
    void Place_Selection(Handle selected, Handle first)
    {
        selected_ = selected;
        first_ = first;
    }

    bool refuse_next = false;

private:
    struct Control_Item {
        std::string text;
        Handle parent = 0;
        bool button = false;
        bool expanded = false;
        bool expanded_once = false;
        std::vector<Handle> children;
    };

    std::string Name(Handle item) const
    {
        if (item == 0) return "top";
        const auto found = items_.find(item);
        return found == items_.end() ? "?" : "\"" + found->second.text + "\"";
    }
    // Whether Item is below Above.
    bool Below(Handle item, Handle above) const
    {
        for (auto at = items_.find(item); at != items_.end() && at->second.parent;) {
            if (at->second.parent == above) return true;
            at = items_.find(at->second.parent);
        }
        return false;
    }
    void Forget(Handle item)
    {
        std::vector<Handle> gone{item};
        while (!gone.empty()) {
            const Handle h = gone.back();
            gone.pop_back();
            gone.insert(gone.end(), items_[h].children.begin(), items_[h].children.end());
            items_.erase(h);
        }
    }
    void Image_Of(const std::vector<Handle>& items, int depth, std::string& out) const
    {
        for (Handle h : items) {
            const Control_Item& item = items_.at(h);
            out += std::string(static_cast<size_t>(depth) * 2, ' ') + item.text + (item.button ? " +" : "") +
                   (item.expanded ? " -" : "") + "\n";
            Image_Of(item.children, depth + 1, out);
        }
    }

    Tree_Model& model_;
    std::map<Handle, Control_Item> items_;
    std::vector<Handle> top_;
    Handle selected_ = 0, first_ = 0;
    Handle next_ = 100;
};

Tree_Text T(const std::string& text) { return Tree_Text(text); }

// Two kinds, sorted, with their files and findings, as a search makes them.
struct Findings_Tree {
    Item unused, null_pointer, a_adb, b_adb, line_3, line_9;

    Findings_Tree(Tree_Model& model, Tree_Control& control)
    {
        unused = model.Insert(control, T("Unused Unit"), Tree_View::Root, Position::Sorted, 0);
        model.Set_Text(control, unused, T("Unused Unit (1)"));
        null_pointer = model.Insert(control, T("Null Pointer"), Tree_View::Root, Position::Sorted, 0);
        model.Set_Text(control, null_pointer, T("Null Pointer (2)"));
        a_adb = model.Insert(control, T("a.adb"), null_pointer, Position::Last, 1);
        line_3 = model.Insert(control, T("Line 3 at position 7"), a_adb, Position::Last, 1);
        model.Insert(control, T("X.all := 0;"), line_3, Position::Last, 0);
        line_9 = model.Insert(control, T("At line 9"), a_adb, Position::Last, 2);
        b_adb = model.Insert(control, T("b.adb"), unused, Position::Last, 3);
        model.Insert(control, T("Line 1 at position 6"), b_adb, Position::Last, 3);
    }
};

TEST(Tree_Model, TheControlHoldsTheTopLevelUntilAnItemIsExpanded)
{
    Tree_Model model(false);
    Recorder control(model);
    const Findings_Tree tree(model, control);
    EXPECT_EQ("insert \"Unused Unit\" below top last data 0\n"
              "text of \"Unused Unit\" \"Unused Unit (1)\"\n"
              "insert \"Null Pointer\" below top first data 0\n"
              "text of \"Null Pointer\" \"Null Pointer (2)\"\n"
              "button on \"Null Pointer (2)\"\n"
              "button on \"Unused Unit (1)\"\n",
              control.Take());
    EXPECT_EQ(2u, control.Held());
    EXPECT_EQ(8u, model.Item_Count());
    EXPECT_EQ(2u, model.Shown_Count());

    // Expanding a kind brings its files, each with its button; expanding
    // again changes nothing.
    model.Fill(control, control.Find("Null Pointer (2)"));
    model.Fill(control, control.Find("Null Pointer (2)"));
    EXPECT_EQ("insert \"a.adb\" below \"Null Pointer (2)\" last data 1 +\n", control.Take());
    model.Fill(control, control.Find("a.adb"));
    model.Fill(control, control.Find("Line 3 at position 7"));
    EXPECT_EQ("insert \"Line 3 at position 7\" below \"a.adb\" last data 1 +\n"
              "insert \"At line 9\" below \"a.adb\" last data 2\n"
              "insert \"X.all := 0;\" below \"Line 3 at position 7\" last data 0\n",
              control.Take());
    EXPECT_EQ("Null Pointer (2) +\n"
              "  a.adb +\n"
              "    Line 3 at position 7 +\n"
              "      X.all := 0;\n"
              "    At line 9\n"
              "Unused Unit (1) +\n",
              control.Image());
    // A handle the model does not know is nothing to fill.
    model.Fill(control, 99999);
    EXPECT_EQ("", control.Take());
}

// Children that arrive below an item already expanded go into the control at
// their places among the others; below any other item they only give it its
// button, once.
TEST(Tree_Model, NewChildrenOfAnExpandedItemGoInAtTheirPlaces)
{
    Tree_Model model(false);
    Recorder control(model);
    const Item kinds = model.Insert(control, T("Style Violations"), Tree_View::Root, Position::Sorted, 0);
    const Item casing = model.Insert(control, T("Casing"), kinds, Position::Sorted, 0);
    control.Take();
    model.Fill(control, control.Find("Style Violations"));
    EXPECT_EQ("insert \"Casing\" below \"Style Violations\" last data 0\n", control.Take());
    model.Insert(control, T("Wrong Mode"), kinds, Position::Sorted, 0);
    model.Insert(control, T("Line Too Long"), kinds, Position::Sorted, 0);
    model.Insert(control, T("Abbreviation"), kinds, Position::Sorted, 0);
    model.Insert(control, T("Zeroth"), kinds, Position::First, 0);
    model.Insert_After(control, T("Dash"), kinds, casing, 0);
    const Item file = model.Insert(control, T("a.adb"), casing, Position::Last, 1);
    model.Insert(control, T("Line 1"), file, Position::Last, 1);
    model.Insert(control, T("b.adb"), casing, Position::Last, 2);
    EXPECT_EQ("insert \"Wrong Mode\" below \"Style Violations\" last data 0\n"
              "insert \"Line Too Long\" below \"Style Violations\" after \"Casing\" data 0\n"
              "insert \"Abbreviation\" below \"Style Violations\" first data 0\n"
              "insert \"Zeroth\" below \"Style Violations\" first data 0\n"
              "insert \"Dash\" below \"Style Violations\" after \"Casing\" data 0\n"
              "button on \"Casing\"\n",
              control.Take());
    EXPECT_EQ("Style Violations +\n"
              "  Zeroth\n"
              "  Abbreviation\n"
              "  Casing +\n"
              "  Dash\n"
              "  Line Too Long\n"
              "  Wrong Mode\n",
              control.Image());
}

// A tree that fills every item puts each into the control as it is made,
// as the control alone would hold it.
TEST(Tree_Model, ATreeThatFillsEveryItemHoldsAllOfThem)
{
    Tree_Model model(true);
    Recorder control(model);
    const Findings_Tree tree(model, control);
    EXPECT_EQ("insert \"Unused Unit\" below top last data 0\n"
              "text of \"Unused Unit\" \"Unused Unit (1)\"\n"
              "insert \"Null Pointer\" below top first data 0\n"
              "text of \"Null Pointer\" \"Null Pointer (2)\"\n"
              "insert \"a.adb\" below \"Null Pointer (2)\" last data 1\n"
              "button on \"Null Pointer (2)\"\n"
              "insert \"Line 3 at position 7\" below \"a.adb\" last data 1\n"
              "button on \"a.adb\"\n"
              "insert \"X.all := 0;\" below \"Line 3 at position 7\" last data 0\n"
              "button on \"Line 3 at position 7\"\n"
              "insert \"At line 9\" below \"a.adb\" last data 2\n"
              "insert \"b.adb\" below \"Unused Unit (1)\" last data 3\n"
              "button on \"Unused Unit (1)\"\n"
              "insert \"Line 1 at position 6\" below \"b.adb\" last data 3\n"
              "button on \"b.adb\"\n",
              control.Take());
    EXPECT_EQ(8u, model.Shown_Count());
    EXPECT_EQ("", model.Broken_Rule());
    model.Expand(control, tree.a_adb);
    EXPECT_EQ("expand \"a.adb\"\n", control.Take());
}

TEST(Tree_Model, DeletingAnItemTakesItsItemsAlongAndItsParentsButtonWithTheLast)
{
    Tree_Model model(false);
    Recorder control(model);
    const Findings_Tree tree(model, control);
    model.Fill(control, control.Find("Null Pointer (2)"));
    model.Fill(control, control.Find("a.adb"));
    control.Take();
    model.Delete(control, tree.line_3);
    EXPECT_EQ("delete \"Line 3 at position 7\"\n", control.Take());
    EXPECT_EQ(6u, model.Item_Count());
    model.Delete(control, tree.line_9);
    EXPECT_EQ("delete \"At line 9\"\n"
              "button off \"a.adb\"\n",
              control.Take());
    // Below an item not in the control: nothing to delete there.
    model.Delete(control, tree.b_adb);
    EXPECT_EQ("button off \"Unused Unit (1)\"\n", control.Take());
    EXPECT_EQ(Tree_View::Root, model.Parent(tree.b_adb));
    EXPECT_EQ(0u, model.Insert(control, T("x"), tree.line_3, Position::Last, 0));
    model.Delete(control, tree.line_3); // twice: nothing
    EXPECT_EQ("", control.Take());
    EXPECT_EQ("Null Pointer (2) +\n"
              "  a.adb\n"
              "Unused Unit (1)\n",
              control.Image());

    // The root: every item, in one call; the items are gone for good.
    model.Delete(control, Tree_View::Root);
    EXPECT_EQ("delete all\n", control.Take());
    EXPECT_EQ(0u, model.Item_Count());
    EXPECT_EQ(0u, model.Shown_Count());
    const Item again = model.Insert(control, T("Again"), Tree_View::Root, Position::Last, 0);
    EXPECT_NE(tree.unused, again);
    EXPECT_NE(tree.line_9, again);
    for (Item stale : {tree.unused, tree.null_pointer, tree.a_adb}) {
        EXPECT_EQ(0u, model.Insert(control, T("x"), stale, Position::Last, 0));
        model.Set_Text(control, stale, T("x"));
        model.Delete(control, stale);
    }
    EXPECT_EQ("insert \"Again\" below top last data 0\n", control.Take());
}

TEST(Tree_Model, ExpandingOrShowingAnItemBringsTheItemsAboveIt)
{
    Tree_Model model(false);
    Recorder control(model);
    const Findings_Tree tree(model, control);
    control.Take();
    model.Ensure_Visible(control, tree.line_9);
    EXPECT_EQ("insert \"a.adb\" below \"Null Pointer (2)\" last data 1 +\n"
              "insert \"Line 3 at position 7\" below \"a.adb\" last data 1 +\n"
              "insert \"At line 9\" below \"a.adb\" last data 2\n"
              "ensure visible \"At line 9\"\n",
              control.Take());
    model.Expand(control, tree.b_adb);
    EXPECT_EQ("insert \"b.adb\" below \"Unused Unit (1)\" last data 3 +\n"
              "insert \"Line 1 at position 6\" below \"b.adb\" last data 3\n"
              "expand \"b.adb\"\n",
              control.Take());
    EXPECT_EQ(Tree_View::Root, model.Parent(tree.unused));
    EXPECT_EQ(tree.a_adb, model.Parent(tree.line_9));
}

// The expand-all key: below the item each child goes in expanded, when it
// has children, before the items below it; the item itself is collapsed
// over the work and expanded at its end, so that the control lays the rows
// out once, for all of them.
TEST(Tree_Model, Expanding_All_Shows_Each_Item_Expanded_Once_Its_Children_Are_In)
{
    Tree_Model model(false);
    Recorder control(model);
    const Findings_Tree tree(model, control);
    control.Take();
    model.Expand_All(control, control.Find("Null Pointer (2)"));
    // Level by level: the file, its findings, then the finding's line; each
    // item marked expanded once its children are in, the kind at the end.
    EXPECT_EQ("insert \"a.adb\" below \"Null Pointer (2)\" last data 1 +\n"
              "insert \"Line 3 at position 7\" below \"a.adb\" last data 1 +\n"
              "insert \"At line 9\" below \"a.adb\" last data 2\n"
              "mark \"a.adb\"\n"
              "insert \"X.all := 0;\" below \"Line 3 at position 7\" last data 0\n"
              "mark \"Line 3 at position 7\"\n"
              "expand \"Null Pointer (2)\"\n",
              control.Take());
    // Again: everything is in and expanded; the item is collapsed over the
    // work, which finds nothing to do.
    model.Expand_All(control, control.Find("Null Pointer (2)"));
    EXPECT_EQ("collapse \"Null Pointer (2)\"\n"
              "expand \"Null Pointer (2)\"\n",
              control.Take());
    // An item without children, and a handle the model does not know.
    model.Expand_All(control, control.Find("At line 9"));
    model.Expand_All(control, 99999);
    EXPECT_EQ("", control.Take());
    EXPECT_EQ("Null Pointer (2) + -\n"
              "  a.adb + -\n"
              "    Line 3 at position 7 + -\n"
              "      X.all := 0;\n"
              "    At line 9\n"
              "Unused Unit (1) +\n",
              control.Image());

    // Below an item partly filled already: the items in stay as they are
    // and are expanded; the others go in at their places, and one the
    // control refused is asked for once more when its parent is done.
    const Item c_adb = model.Insert(control, T("c.adb"), tree.unused, Position::Last, 4);
    model.Insert(control, T("Line 2 at position 1"), c_adb, Position::Last, 4);
    const Item d_adb = model.Insert(control, T("d.adb"), tree.unused, Position::Last, 5);
    model.Insert(control, T("Line 5 at position 1"), d_adb, Position::Last, 5);
    model.Fill(control, control.Find("Unused Unit (1)"));
    model.Fill(control, control.Find("b.adb"));
    control.Take();
    control.refuse_next = true;
    model.Expand_All(control, control.Find("Unused Unit (1)"));
    EXPECT_EQ("mark \"b.adb\"\n"
              "insert \"Line 2 at position 1\" below \"c.adb\" last data 4\n"
              "insert \"Line 2 at position 1\" below \"c.adb\" last data 4\n"
              "mark \"c.adb\"\n"
              "insert \"Line 5 at position 1\" below \"d.adb\" last data 5\n"
              "mark \"d.adb\"\n"
              "expand \"Unused Unit (1)\"\n",
              control.Take());
    EXPECT_EQ("Unused Unit (1) + -\n"
              "  b.adb + -\n"
              "    Line 1 at position 6\n"
              "  c.adb + -\n"
              "    Line 2 at position 1\n"
              "  d.adb + -\n"
              "    Line 5 at position 1\n",
              control.Image().substr(control.Image().find("Unused Unit")));
    EXPECT_EQ("", model.Broken_Rule());
    const Tree_Model::Expand_All_Outcome outcome = model.Last_Expand_All();
    EXPECT_TRUE(outcome.ended);
    EXPECT_EQ(tree.unused, outcome.top);
    EXPECT_EQ(3u, outcome.children);
    EXPECT_EQ(0u, outcome.left_collapsed);

    // A tree that fills every item has them all in: only the expansions.
    Tree_Model all(true);
    Recorder whole(all);
    const Findings_Tree same(all, whole);
    whole.Take();
    all.Expand_All(whole, whole.Find("Unused Unit (1)"));
    EXPECT_EQ("mark \"b.adb\"\n"
              "expand \"Unused Unit (1)\"\n",
              whole.Take());
}

// The lines of a trace but those of the slices' ends and starts: the
// collapse and the expansion of Item, and the selection and the first row
// set back.
std::string Without_Slices(const std::string& trace, const std::string& item)
{
    std::string out;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);)
        if (line != "collapse \"" + item + "\"" && line != "expand \"" + item + "\"" &&
            line.rfind("select ", 0) != 0 && line.rfind("show first ", 0) != 0)
            out += line + "\n";
    return out;
}

std::size_t Lines_Of(const std::string& trace, const std::string& line)
{
    std::size_t count = 0;
    for (std::size_t at = trace.find(line + "\n"); at != std::string::npos; at = trace.find(line + "\n", at + 1))
        if (at == 0 || trace[at - 1] == '\n') ++count;
    return count;
}

// A kind of files, file N with the Nth count of findings, each finding with
// a message; a negative count: as many findings of whole files, which have
// none.
struct Kind_Items {
    Item kind = 0;
    std::vector<Item> files;
};

Kind_Items Kind_Of_Files(Tree_Model& model, Tree_Control& control, const std::vector<int>& findings,
                         const std::string& kind = "Kind")
{
    Kind_Items made;
    made.kind = model.Insert(control, T(kind), Tree_View::Root, Position::Sorted, 0);
    for (size_t f = 0; f < findings.size(); ++f) {
        const std::string name = kind == "Kind" ? "f" + std::to_string(f + 1) : kind + " f" + std::to_string(f + 1);
        made.files.push_back(model.Insert(control, T(name), made.kind, Position::Last, 0));
        for (int i = 0; i < std::abs(findings[f]); ++i) {
            const Item finding =
                model.Insert(control, T(name + " line " + std::to_string(i + 1)), made.files.back(), Position::Last, 0);
            if (findings[f] > 0) model.Insert(control, T("message"), finding, Position::Last, 0);
        }
    }
    return made;
}

// A step at a time, the key does what it does at once, its item collapsed
// over each slice and expanded at its end; the selection and the first row
// shown stay where they were, and once the user has collapsed the item it
// stays so while the work goes on.
TEST(Tree_Model, ExpandingAllInSlicesDoesWhatItDoesAtOnce)
{
    Tree_Model whole(false);
    Recorder at_once(whole);
    Kind_Of_Files(whole, at_once, {2, 1, 2});
    at_once.Take();
    whole.Expand_All(at_once, at_once.Find("Kind"));
    const std::string all = at_once.Take();
    EXPECT_EQ("insert \"f1\" below \"Kind\" last data 0 +\n"
              "insert \"f2\" below \"Kind\" last data 0 +\n"
              "insert \"f3\" below \"Kind\" last data 0 +\n"
              "insert \"f1 line 1\" below \"f1\" last data 0 +\n"
              "insert \"f1 line 2\" below \"f1\" last data 0 +\n"
              "mark \"f1\"\n"
              "insert \"f2 line 1\" below \"f2\" last data 0 +\n"
              "mark \"f2\"\n"
              "insert \"f3 line 1\" below \"f3\" last data 0 +\n"
              "insert \"f3 line 2\" below \"f3\" last data 0 +\n"
              "mark \"f3\"\n"
              "insert \"message\" below \"f1 line 1\" last data 0\n"
              "mark \"f1 line 1\"\n"
              "insert \"message\" below \"f1 line 2\" last data 0\n"
              "mark \"f1 line 2\"\n"
              "insert \"message\" below \"f2 line 1\" last data 0\n"
              "mark \"f2 line 1\"\n"
              "insert \"message\" below \"f3 line 1\" last data 0\n"
              "mark \"f3 line 1\"\n"
              "insert \"message\" below \"f3 line 2\" last data 0\n"
              "mark \"f3 line 2\"\n"
              "expand \"Kind\"\n",
              all);

    Tree_Model model(false);
    Recorder control(model);
    Kind_Of_Files(model, control, {2, 1, 2});
    control.Take();
    model.Start_Expand_All(control, control.Find("Kind"));
    int slices = 1;
    // A first slice of three steps: the walk planned, and two files in.
    // Then two steps a slice; the user selects an item and scrolls in
    // between.
    EXPECT_TRUE(model.Expand_All_Steps(control, 3));
    EXPECT_EQ("insert \"f1\" below \"Kind\" last data 0 +\n"
              "insert \"f2\" below \"Kind\" last data 0 +\n"
              "expand \"Kind\"\n",
              control.trace);
    control.Place_Selection(control.Find("f2"), control.Find("f1"));
    for (bool more = true; more; ++slices) more = model.Expand_All_Steps(control, 2);
    const std::string sliced = control.Take();
    EXPECT_EQ(Without_Slices(all, "Kind"), Without_Slices(sliced, "Kind"));
    EXPECT_LT(5, slices);
    EXPECT_EQ(static_cast<size_t>(slices), Lines_Of(sliced, "expand \"Kind\""));
    EXPECT_EQ(static_cast<size_t>(slices) - 1, Lines_Of(sliced, "collapse \"Kind\""));
    // A slice of two steps: the last file in, and the kind done.
    EXPECT_NE(std::string::npos, sliced.find("expand \"Kind\"\n"
                                             "collapse \"Kind\"\n"
                                             "insert \"f3\" below \"Kind\" last data 0 +\n"
                                             "expand \"Kind\"\n"
                                             "select \"f2\"\n"
                                             "show first \"f1\"\n"
                                             "collapse \"Kind\"\n"));
    EXPECT_EQ(control.Find("f2"), control.Selected());
    EXPECT_EQ(control.Find("f1"), control.First_Shown());
    EXPECT_FALSE(model.Expanding());
    EXPECT_TRUE(model.Last_Expand_All().ended);

    // The user collapses the item during the work: it stays collapsed, and
    // the work goes on below it to its end.
    Tree_Model closing(false);
    Recorder closed(closing);
    Kind_Of_Files(closing, closed, {2, 2, 2});
    closing.Start_Expand_All(closed, closed.Find("Kind"));
    EXPECT_TRUE(closing.Expand_All_Steps(closed, 3));
    closed.Click(closing, closed.Find("Kind"), false);
    closed.Take();
    while (closing.Expand_All_Steps(closed, 3)) {
    }
    EXPECT_EQ(std::string::npos, closed.Take().find("\"Kind\"\n"));
    EXPECT_FALSE(closed.Is_Expanded(closed.Find("Kind")));
    EXPECT_TRUE(closed.Is_Expanded(closed.Find("f3")));
    EXPECT_TRUE(closing.Last_Expand_All().ended);
}

// Every slice of the key puts in no more items than it takes steps, the
// first too: the control tells of the first expansion of the key's item at
// the first slice's end as of a user's, and the walk goes on putting that
// item's children in itself, a step at a time, where a fill would put them
// all in within the one slice. Items that come in meanwhile behind the walk
// go in a step at a time as well.
TEST(Tree_Model, Every_Slice_Of_The_Key_Puts_In_No_More_Items_Than_Its_Steps)
{
    for (const bool kind_expanded_before : {false, true}) {
        Tree_Model model(false);
        Recorder control(model);
        const Kind_Items tree = Kind_Of_Files(model, control, std::vector<int>(1000, -1));
        const Handle kind = control.Find("Kind");
        if (kind_expanded_before) {
            // Expanded and collapsed by hand, the kind holds its files: the
            // walk puts their findings in.
            control.Click(model, kind, true);
            control.Click(model, kind, false);
        }
        model.Start_Expand_All(control, kind);
        std::size_t slices = 0, most = 0;
        for (bool more = true; more; ++slices) {
            const std::size_t held = control.Held();
            more = model.Expand_All_Steps(control, 10);
            most = std::max(most, control.Held() - held);
            // Files come in behind the walk as a search brings them, while
            // it puts in the kind's files, and findings while it puts in
            // those of the first files.
            if (slices == 5 || slices == 110)
                for (std::size_t i = 0; i < 30; ++i)
                    model.Insert(control, T("late"), slices == 5 ? tree.kind : tree.files[i], Position::First, 0);
        }
        const char* const what =
            kind_expanded_before ? "below a kind expanded before" : "below a kind never expanded";
        EXPECT_GE(10u, most) << what;
        EXPECT_LT(100u, slices) << what;
        EXPECT_EQ(model.Item_Count(), control.Held()) << what;
        EXPECT_EQ("", model.Broken_Rule()) << what;
    }
}

// While the key's work goes on, items coming in as a search brings them
// are taken in, and expanded as those there before; the user's expansion
// of an item whose children the walk is to put in shows them at once; a
// deletion, and a new key, end the work where it stands without leaving an
// item expanded that lacks children.
TEST(Tree_Model, Expanding_All_Takes_In_What_Comes_And_Begins_Again_Cleanly)
{
    Tree_Model search(false);
    Recorder streaming(search);
    const Kind_Items streamed = Kind_Of_Files(search, streaming, {2, 2});
    search.Start_Expand_All(streaming, streaming.Find("Kind"));
    for (int step = 0; search.Expand_All_Steps(streaming, 1); ++step) {
        if (step != 1) continue;
        // The walk has put f1 in, expanded, and not yet its children.
        streaming.Take();
        search.Fill(streaming, streaming.Find("f1"));
        EXPECT_EQ("insert \"f1 line 1\" below \"f1\" last data 0 +\n"
                  "insert \"f1 line 2\" below \"f1\" last data 0 +\n",
                  streaming.Take());
        const Item f3 = search.Insert(streaming, T("f3"), streamed.kind, Position::Last, 0);
        search.Insert(streaming, T("message"), search.Insert(streaming, T("f3 line 1"), f3, Position::Last, 0),
                      Position::Last, 0);
        search.Insert(streaming, T("f1 line 0"), streamed.files[0], Position::First, 0);
        search.Insert(streaming, T("f1 line 3"), streamed.files[0], Position::Last, 0);
    }
    EXPECT_EQ("Kind + -\n"
              "  f1 + -\n"
              "    f1 line 0\n"
              "    f1 line 1 + -\n"
              "      message\n"
              "    f1 line 2 + -\n"
              "      message\n"
              "    f1 line 3\n"
              "  f2 + -\n"
              "    f2 line 1 + -\n"
              "      message\n"
              "    f2 line 2 + -\n"
              "      message\n"
              "  f3 + -\n"
              "    f3 line 1 + -\n"
              "      message\n",
              streaming.Image());
    EXPECT_EQ("", search.Broken_Rule());

    // A deletion ends it where it is, and the work begins again on the
    // key's item: no item below it shows expanded before its children are
    // in, so none has to be collapsed.
    Tree_Model model(false);
    Recorder control(model);
    const Kind_Items tree = Kind_Of_Files(model, control, {2, 2});
    const Item other = model.Insert(control, T("other"), Tree_View::Root, Position::Last, 0);
    model.Start_Expand_All(control, control.Find("Kind"));
    EXPECT_TRUE(model.Expanding());
    model.Expand_All_Steps(control, 2);
    control.Take();
    model.Delete(control, other);
    EXPECT_EQ("delete \"other\"\n", control.Take());
    EXPECT_TRUE(model.Expanding());
    while (model.Expand_All_Steps(control, 1)) {
    }
    EXPECT_EQ(tree.kind, model.Last_Expand_All().top);
    EXPECT_TRUE(model.Last_Expand_All().ended);
    const std::string whole = "Kind + -\n"
                              "  f1 + -\n"
                              "    f1 line 1 + -\n"
                              "      message\n"
                              "    f1 line 2 + -\n"
                              "      message\n"
                              "  f2 + -\n"
                              "    f2 line 1 + -\n"
                              "      message\n"
                              "    f2 line 2 + -\n"
                              "      message\n";
    EXPECT_EQ(whole, control.Image());
    // Deleting the key's item ends the work for good.
    model.Start_Expand_All(control, control.Find("f2"));
    model.Delete(control, tree.files[1]);
    EXPECT_FALSE(model.Expanding());
    EXPECT_FALSE(model.Expand_All_Steps(control, 1000));

    // The key on an item the work has shown replaces the work: the kind
    // above stays expanded, and the new walk puts the kind's other files
    // in, collapsed, as it passes them.
    Tree_Model twice(false);
    Recorder again(twice);
    const Kind_Items pair = Kind_Of_Files(twice, again, {2, 2});
    twice.Start_Expand_All(again, again.Find("Kind"));
    twice.Expand_All_Steps(again, 3);
    again.Take();
    twice.Start_Expand_All(again, again.Find("f1"));
    EXPECT_EQ("", again.Take());
    while (twice.Expand_All_Steps(again, 1)) {
    }
    EXPECT_EQ(pair.files[0], twice.Last_Expand_All().top);
    EXPECT_EQ(2u, twice.Last_Expand_All().children);
    EXPECT_EQ("Kind + -\n"
              "  f1 + -\n"
              "    f1 line 1 + -\n"
              "      message\n"
              "    f1 line 2 + -\n"
              "      message\n"
              "  f2 +\n",
              again.Image());
}

// An item the key's work has shown expanded and that ends up without
// children holds all of them, none, once the work is over: a child that
// comes later shows below it. So when a deletion takes the last child of
// the key's item during the work, and when the key is pressed on an item
// without children while the work of its kind fills the items above it, and
// again at any step after.
TEST(Tree_Model, An_Item_The_Key_Left_Without_Children_Shows_Those_That_Come)
{
    {
        Tree_Model model(false);
        Recorder control(model);
        const Item kind = model.Insert(control, T("Kind"), Tree_View::Root, Position::Last, 0);
        const Item file = model.Insert(control, T("f1"), kind, Position::Last, 0);
        const Item finding = model.Insert(control, T("f1 line 1"), file, Position::Last, 0);
        model.Insert(control, T("message"), finding, Position::Last, 0);
        model.Fill(control, control.Find("Kind"));
        // A slice: the walk planned and the finding in; the file expanded.
        model.Start_Expand_All(control, control.Find("f1"));
        EXPECT_TRUE(model.Expand_All_Steps(control, 2));
        EXPECT_TRUE(control.Is_Expanded(control.Find("f1")));
        model.Delete(control, finding);
        EXPECT_FALSE(model.Expanding());
        EXPECT_EQ("", model.Broken_Rule());
        model.Insert(control, T("f1 line 2"), file, Position::Last, 0);
        EXPECT_EQ("Kind +\n"
                  "  f1 + -\n"
                  "    f1 line 2\n",
                  control.Image());
    }
    for (std::size_t steps = 1; steps <= 8; ++steps) {
        Tree_Model model(false);
        Recorder control(model);
        const Kind_Items tree = Kind_Of_Files(model, control, {1, 0});
        model.Start_Expand_All(control, control.Find("Kind"));
        EXPECT_TRUE(model.Expand_All_Steps(control, 3));
        model.Start_Expand_All(control, control.Find("f2"));
        model.Expand_All_Steps(control, steps);
        model.Start_Expand_All(control, control.Find("f2"));
        while (model.Expand_All_Steps(control, 1)) {
        }
        EXPECT_EQ("", model.Broken_Rule()) << steps << " steps before the key again";
        model.Insert(control, T("f2 line 1"), tree.files[1], Position::Last, 0);
        const std::string image = control.Image();
        EXPECT_NE(std::string::npos, image.find("  f2 + -\n    f2 line 1\n")) << steps << " steps\n" << image;
    }
}

// The program's expansion of an item without children leaves it collapsed,
// as the control expands no such item: once children come, the key expands
// it with them, and counts nothing left collapsed.
TEST(Tree_Model, An_Item_Expanded_Without_Children_Is_Expanded_By_The_Key_Once_They_Come)
{
    Tree_Model model(false);
    Recorder control(model);
    const Kind_Items tree = Kind_Of_Files(model, control, {0, 1});
    model.Expand(control, tree.files[0]);
    model.Insert(control, T("message"), model.Insert(control, T("f1 line 1"), tree.files[0], Position::Last, 0),
                 Position::Last, 0);
    EXPECT_EQ("Kind +\n"
              "  f1 +\n"
              "    f1 line 1 +\n"
              "  f2 +\n",
              control.Image());
    model.Expand_All(control, control.Find("Kind"));
    EXPECT_EQ("Kind + -\n"
              "  f1 + -\n"
              "    f1 line 1 + -\n"
              "      message\n"
              "  f2 + -\n"
              "    f2 line 1 + -\n"
              "      message\n",
              control.Image());
    EXPECT_EQ(0u, model.Last_Expand_All().left_collapsed);
    EXPECT_EQ("", model.Broken_Rule());
}

// The control holds no more items than the model's limit for the key to go
// on. The walk expands each item whose children fit and leaves collapsed
// one whose children do not, going on with the next: a subtree too big
// shows its first items expanded at every level. The item's own children
// always go in, as its expansion by hand brings them.
TEST(Tree_Model, ExpandingAllShowsAsMuchAsTheLimitAllowsAtEveryLevel)
{
    // The kind and its 5 files, 6 items below f1, f2, f3 and f5, and 3 below f4.
    Tree_Model model(false, 21);
    Recorder control(model);
    const Kind_Items tree = Kind_Of_Files(model, control, {3, 3, 3, -3, 3});
    control.Take();
    model.Expand_All(control, control.Find("Kind"));
    EXPECT_EQ(21u, control.Held());
    EXPECT_EQ("Kind + -\n"
              "  f1 + -\n"
              "    f1 line 1 + -\n"
              "      message\n"
              "    f1 line 2 + -\n"
              "      message\n"
              "    f1 line 3 + -\n"
              "      message\n"
              "  f2 + -\n"
              "    f2 line 1 + -\n"
              "      message\n"
              "    f2 line 2 + -\n"
              "      message\n"
              "    f2 line 3 + -\n"
              "      message\n"
              "  f3 + -\n"
              "    f3 line 1 +\n"
              "    f3 line 2 +\n"
              "    f3 line 3 +\n"
              "  f4 +\n"
              "  f5 +\n",
              control.Image());
    Tree_Model::Expand_All_Outcome outcome = model.Last_Expand_All();
    EXPECT_TRUE(outcome.ended);
    EXPECT_EQ(tree.kind, outcome.top);
    EXPECT_EQ(5u, outcome.children);
    EXPECT_EQ(2u, outcome.left_collapsed);
    EXPECT_EQ("2 of 5 items left collapsed below \"Kind (5)\" (expand all stops at 21 items)",
              Gui::Expand_All_Message(outcome, "Kind (5)", model.Expand_Limit()));
    // What the work did stays whole when an item is deleted after it, in
    // the control or not.
    model.Delete(control, model.Insert(control, T("Other"), Tree_View::Root, Position::Last, 0));
    model.Delete(control, model.Insert(control, T("late"), tree.files[4], Position::Last, 0));
    outcome = model.Last_Expand_All();
    EXPECT_TRUE(outcome.ended);
    EXPECT_EQ(tree.kind, outcome.top);
    EXPECT_EQ(5u, outcome.children);
    EXPECT_EQ(2u, outcome.left_collapsed);

    // On a file left collapsed, which fits: the items last expanded give
    // theirs back, the item collapsed first, until there is room; it keeps
    // its expand button, which the control takes with its last child.
    control.Take();
    model.Expand_All(control, control.Find("f4"));
    EXPECT_EQ("collapse \"f3\"\n"
              "delete \"f3 line 1\"\n"
              "delete \"f3 line 2\"\n"
              "delete \"f3 line 3\"\n"
              "button on \"f3\"\n"
              "insert \"f4 line 1\" below \"f4\" last data 0\n"
              "insert \"f4 line 2\" below \"f4\" last data 0\n"
              "insert \"f4 line 3\" below \"f4\" last data 0\n"
              "expand \"f4\"\n",
              control.Take());
    EXPECT_EQ(21u, control.Held());
    outcome = model.Last_Expand_All();
    EXPECT_EQ(3u, outcome.children);
    EXPECT_EQ(0u, outcome.left_collapsed);
    EXPECT_EQ("f4", Text_Of(model.Text(outcome.top)));
    EXPECT_EQ("", Text_Of(model.Text(12345)));
    // Expanded by hand, the file that gave its items back brings them again.
    control.Click(model, control.Find("f3"), true);
    EXPECT_EQ("insert \"f3 line 1\" below \"f3\" last data 0 +\n"
              "insert \"f3 line 2\" below \"f3\" last data 0 +\n"
              "insert \"f3 line 3\" below \"f3\" last data 0 +\n",
              control.Take());

    // One file too big: its findings show, the first expanded, and the
    // outcome counts the findings, the first level with items collapsed.
    Tree_Model one(false, 12);
    Recorder single(one);
    Kind_Of_Files(one, single, {8});
    one.Expand_All(single, single.Find("Kind"));
    EXPECT_EQ(12u, single.Held());
    EXPECT_EQ("6 of 8 items left collapsed below \"Kind\" (expand all stops at 12 items)",
              Gui::Expand_All_Message(one.Last_Expand_All(), "Kind", one.Expand_Limit()));
}

// To make room the key takes the items below others out of the control:
// first below the items collapsed, which nobody sees, then below those
// expanded, which collapse; a big part a piece at a time, the items below
// it first; and an item expanded again by hand while it gives its items
// back keeps what it holds.
TEST(Tree_Model, ExpandingAllTakesItemsBackFromElsewhereToMakeRoom)
{
    Tree_Model model(false, 28);
    Recorder control(model);
    Kind_Of_Files(model, control, {2, 2}, "A");
    Kind_Of_Files(model, control, {3, 3}, "B");
    Kind_Of_Files(model, control, {2}, "C");
    model.Expand_All(control, control.Find("A"));
    model.Expand_All(control, control.Find("C"));
    control.Click(model, control.Find("A"), false);
    EXPECT_EQ(3u + 10 + 5, control.Held());
    control.Take();
    // B needs 14 items, 4 more than there is room for: A gives them back.
    model.Expand_All(control, control.Find("B"));
    EXPECT_EQ(0u, control.Take().rfind("delete \"A f1\"\n"
                                       "insert \"B f1\" below \"B\" last data 0 +\n",
                                       0));
    EXPECT_EQ("A +\n"
              "  A f2 + -\n"
              "    A f2 line 1 + -\n"
              "      message\n"
              "    A f2 line 2 + -\n"
              "      message\n",
              control.Image().substr(0, control.Image().find("B +")));
    EXPECT_NE(std::string::npos, control.Image().find("C + -\n  C f1 + -\n"));
    EXPECT_EQ(0u, model.Last_Expand_All().left_collapsed);
    EXPECT_EQ(3u + 5 + 14 + 5, control.Held());
    EXPECT_EQ("", model.Broken_Rule());

    // Kinds too big for one deletion (2,048 items), all expanded: the last
    // gives its items back first, collapsed, and a file too big a finding
    // at a time, then the file.
    Tree_Model many(false, 5106);
    Recorder big(many);
    Kind_Of_Files(many, big, {1100}, "A");
    Kind_Of_Files(many, big, {1100}, "B");
    Kind_Of_Files(many, big, {1500}, "C");
    many.Expand_All(big, big.Find("A"));
    many.Expand_All(big, big.Find("B"));
    EXPECT_EQ(3u + 2201 + 2201, big.Held());
    big.Take();
    many.Start_Expand_All(big, big.Find("C"));
    EXPECT_TRUE(many.Expand_All_Steps(big, 4));
    EXPECT_EQ("collapse \"B\"\n"
              "collapse \"B f1\"\n"
              "delete \"B f1 line 1\"\n"
              "delete \"B f1 line 2\"\n",
              big.Take());
    // B expanded again by hand: what it holds stays, the rest comes in;
    // then A gives its items back.
    big.Click(many, big.Find("B"), true);
    while (many.Expand_All_Steps(big, 100)) {
    }
    const std::string image = big.Image();
    EXPECT_NE(std::string::npos, image.find("B + -\n  B f1 +\n    B f1 line 3 + -\n      message\n"));
    EXPECT_EQ(std::string::npos, image.find("A f1 line"));
    EXPECT_NE(std::string::npos, image.find("A +\nB + -"));
    EXPECT_NE(std::string::npos, image.find("C + -\n  C f1 + -\n    C f1 line 1 + -\n      message\n"));
    EXPECT_GE(5106u, big.Held());
    EXPECT_EQ("", many.Broken_Rule());
    // The file that gave two findings back brings them when expanded.
    big.Take();
    big.Click(many, big.Find("B f1"), true);
    EXPECT_EQ("insert \"B f1 line 1\" below \"B f1\" first data 0 +\n"
              "insert \"B f1 line 2\" below \"B f1\" after \"B f1 line 1\" data 0 +\n",
              big.Take());

    // The program expands the file that gives its findings back, below its
    // collapsed kind: filled again, it keeps them all, and so does the
    // kind what it holds; A gives its items back instead.
    Tree_Model refill(false, 5106);
    Recorder again(refill);
    Kind_Of_Files(refill, again, {1100}, "A");
    const Kind_Items b = Kind_Of_Files(refill, again, {1100}, "B");
    Kind_Of_Files(refill, again, {1500}, "C");
    refill.Expand_All(again, again.Find("A"));
    refill.Expand_All(again, again.Find("B"));
    refill.Start_Expand_All(again, again.Find("C"));
    EXPECT_TRUE(refill.Expand_All_Steps(again, 4));
    again.Take();
    refill.Expand(again, b.files[0]);
    EXPECT_EQ("insert \"B f1 line 1\" below \"B f1\" first data 0 +\n"
              "insert \"B f1 line 2\" below \"B f1\" after \"B f1 line 1\" data 0 +\n"
              "expand \"B f1\"\n",
              again.Take());
    while (refill.Expand_All_Steps(again, 100)) ASSERT_EQ("", refill.Broken_Rule());
    EXPECT_EQ("", refill.Broken_Rule());
    const std::string kept = again.Image();
    EXPECT_NE(std::string::npos, kept.find("B +\n  B f1 + -\n    B f1 line 1 +\n    B f1 line 2 +\n"
                                           "    B f1 line 3 + -\n      message\n"));
    EXPECT_NE(std::string::npos, kept.find("    B f1 line 1100 + -\n      message\nC + -\n"));
    EXPECT_EQ(std::string::npos, kept.find("A f1 line"));
    EXPECT_NE(std::string::npos, kept.find("C + -\n  C f1 + -\n    C f1 line 1 + -\n      message\n"));
    EXPECT_GE(5106u, again.Held());
}

TEST(Tree_Model, ItemsInsertedWhereThereIsNoParentOrSiblingAreRefused)
{
    Tree_Model model(false);
    Recorder control(model);
    const Findings_Tree tree(model, control);
    const std::size_t items = model.Item_Count();
    EXPECT_EQ(0u, model.Insert(control, T("x"), 12345, Position::Last, 0));
    EXPECT_EQ(0u, model.Insert(control, T("x"), 0, Position::Last, 0));
    EXPECT_EQ(0u, model.Insert_After(control, T("x"), tree.null_pointer, tree.line_3, 0)); // not its child
    EXPECT_EQ(0u, model.Insert_After(control, T("x"), Tree_View::Root, tree.a_adb, 0));
    EXPECT_EQ(items, model.Item_Count());
    // An item the control refused is left out there; its siblings still
    // go in, after the last one it holds.
    model.Fill(control, control.Find("Null Pointer (2)"));
    control.Take();
    control.refuse_next = true;
    const Item refused = model.Insert(control, T("c.adb"), tree.null_pointer, Position::Last, 4);
    EXPECT_NE(0u, refused);
    model.Insert_After(control, T("d.adb"), tree.null_pointer, refused, 5);
    model.Insert(control, T("e.adb"), refused, Position::Last, 6);
    EXPECT_EQ("insert \"c.adb\" below \"Null Pointer (2)\" last data 4\n"
              "insert \"d.adb\" below \"Null Pointer (2)\" last data 5\n",
              control.Take());
    EXPECT_EQ("", model.Broken_Rule());
}

TEST(Tree_Model, WideTextsKeepTheirCharacters)
{
    const std::wstring wide = L"Pr\u00e9cis \u20ac";
    const Tree_Text text(wide);
    EXPECT_TRUE(text.Is_Wide());
    EXPECT_EQ(wide, text.Wide());
    EXPECT_EQ("", text.Narrow());
    const Tree_Text narrow(std::string("plain"));
    EXPECT_FALSE(narrow.Is_Wide());
    EXPECT_EQ("plain", narrow.Narrow());
    EXPECT_EQ(L"", narrow.Wide());
}

// However many items a tree holds and however deep it goes, the control
// holds what was expanded, and deleting takes no stack.
TEST(Tree_Model, ManyAndDeepItemsCostWhatIsShown)
{
    Tree_Model model(false);
    Recorder control(model);
    const Item kind = model.Insert(control, T("Unused Object"), Tree_View::Root, Position::Sorted, 0);
    for (int f = 0; f < 100; ++f) {
        const Item file = model.Insert(control, T("file"), kind, Position::Last, f);
        for (int i = 0; i < 1000; ++i) model.Insert(control, T("Line"), file, Position::Last, i);
    }
    EXPECT_EQ(100101u, model.Item_Count());
    EXPECT_EQ(1u, control.Held());
    model.Fill(control, control.Find("Unused Object"));
    EXPECT_EQ(101u, control.Held());
    control.Take();
    model.Delete(control, Tree_View::Root);
    EXPECT_EQ("delete all\n", control.Take());

    // A kind of very many files: the first expansion puts them in one by
    // one, each at the end.
    constexpr int Files = 300000;
    const Item casing = model.Insert(control, T("Casing"), Tree_View::Root, Position::Sorted, 0);
    for (int f = 0; f < Files; ++f) model.Insert(control, T("file"), casing, Position::Last, f);
    control.Take();
    model.Fill(control, control.Find("Casing"));
    EXPECT_EQ(static_cast<std::size_t>(Files) + 1, control.Held());
    const std::string Trace = control.Take();
    EXPECT_EQ(static_cast<size_t>(Files), static_cast<size_t>(std::count(Trace.begin(), Trace.end(), '\n')));
    EXPECT_EQ(std::string::npos, Trace.find(" after "));
    model.Delete(control, Tree_View::Root);

    constexpr int Depth = 200000;
    Item chain_top = 0, deepest = Tree_View::Root;
    for (int level = 0; level < Depth; ++level) {
        deepest = model.Insert(control, T("level"), deepest, Position::Last, level);
        if (level == 0) chain_top = deepest;
    }
    model.Insert(control, T("beside"), Tree_View::Root, Position::First, 0);
    model.Expand(control, deepest);
    EXPECT_EQ(static_cast<std::size_t>(Depth) + 1, control.Held());
    model.Delete(control, chain_top);
    // Expanding all below the top of a chain as deep, from the top level:
    // too many items for the key, so the walk goes down the chain as far as
    // the limit lets it; with room for them all, each level goes in and is
    // marked expanded once the next is in, and the top is expanded once, at
    // the end.
    deepest = Tree_View::Root;
    for (int level = 0; level < Depth; ++level) {
        deepest = model.Insert(control, T("level"), deepest, Position::Last, level);
        if (level == 0) chain_top = deepest;
    }
    control.Take();
    model.Expand_All(control, control.Find("level"));
    EXPECT_EQ(Tree_View::Expand_All_Limit, control.Held());
    // The one item of the level where the walk stopped is left collapsed.
    EXPECT_EQ(1u, model.Last_Expand_All().left_collapsed);
    EXPECT_EQ(1u, model.Last_Expand_All().children);
    EXPECT_TRUE(model.Last_Expand_All().ended);
    EXPECT_EQ("", model.Broken_Rule());
    model.Delete(control, chain_top);
    EXPECT_EQ(1u, model.Item_Count());
    EXPECT_EQ(1u, control.Held());
    Tree_Model chain(false, 2 * Depth);
    Recorder room(chain);
    deepest = Tree_View::Root;
    for (int level = 0; level < Depth; ++level) {
        deepest = chain.Insert(room, T("level"), deepest, Position::Last, level);
        if (level == 0) chain_top = deepest;
    }
    room.Take();
    chain.Expand_All(room, room.Find("level"));
    EXPECT_EQ(static_cast<std::size_t>(Depth), room.Held());
    std::istringstream Lines(room.Take());
    std::map<std::string, int> Calls;
    for (std::string Line; std::getline(Lines, Line);) ++Calls[Line.substr(0, Line.find(' '))];
    EXPECT_EQ(Depth - 1, Calls["insert"]);
    EXPECT_EQ(Depth - 2, Calls["mark"]);
    EXPECT_EQ(1, Calls["expand"]);
    EXPECT_EQ(3u, Calls.size());
    chain.Delete(room, chain_top);
    EXPECT_EQ(0u, chain.Item_Count());
    Tree_Model all(true);
    deepest = Tree_View::Root;
    Recorder every(all);
    for (int level = 0; level < Depth; ++level) deepest = all.Insert(every, T("level"), deepest, Position::Last, level);
    all.Delete(every, Tree_View::Root);
    EXPECT_EQ(0u, all.Item_Count());
}

// A tree control that behaves as the common control does towards the
// model: it keeps its items, and it tells the model of an expansion from
// within the call that makes it, before it (the model may put the children
// in then) and after it. The program's expansion of an item tells only the
// first time one with an expand button expands; a user's click, and the
// expansion of the items above one made visible or selected, always tell;
// a collapse the program asks for tells no one; the deletion of an item's
// last child takes its expand button away. Calls that name an item the
// control does not hold are noted.
class Live_Control : public Tree_Control {
public:
    struct Control_Item {
        Handle parent = 0;
        std::vector<Handle> children;
        std::string text;
        int data = 0;
        bool button = false;
        bool expanded = false;
        bool expanded_once = false;
    };

    explicit Live_Control(Tree_Model& model) : model_(model) {}

    // The calls that named an item the control does not hold, or a place
    // it has not.
    std::vector<std::string> wrong_calls;

    Handle Insert(Handle parent, Place place, Handle after, const Tree_Text& text, int data,
                  bool has_children) override
    {
        if (parent != 0 && !items_.count(parent)) return Wrong("asked to insert below an item it does not hold:", parent);
        std::vector<Handle>& siblings = Children(parent);
        auto at = siblings.end();
        if (place == Place::First) at = siblings.begin();
        if (place == Place::After) {
            at = std::find(siblings.begin(), siblings.end(), after);
            if (at == siblings.end()) return Wrong("asked to insert after an item that is no child of the parent:", after);
            ++at;
        }
        Handle made = next_;
        if (free_.empty()) ++next_;
        else {
            // The control's items are blocks of memory: a handle given back
            // comes again, the last first.
            made = free_.back();
            free_.pop_back();
        }
        siblings.insert(at, made);
        Control_Item& item = items_[made];
        item = Control_Item{parent, {}, Text_Of(text), data, has_children, false, false};
        by_data_[data] = made;
        return made;
    }
    void Set_Text(Handle item, const Tree_Text& text) override
    {
        if (Control_Item* held = Held_Item(item, "set the text of")) held->text = Text_Of(text);
    }
    void Set_Has_Children(Handle item, bool has_children) override
    {
        if (Control_Item* held = Held_Item(item, "set the button of")) held->button = has_children;
    }
    void Delete(Handle item) override
    {
        Control_Item* held = Held_Item(item, "delete");
        if (!held) return;
        const Handle parent = held->parent;
        // The selection and the first row shown move to what is left.
        if (Within(selected_, item)) selected_ = parent;
        if (Within(first_, item)) first_ = parent;
        std::vector<Handle>& siblings = Children(parent);
        siblings.erase(std::find(siblings.begin(), siblings.end(), item));
        // The deletion of an item's last child takes its expand button away.
        if (parent != 0 && siblings.empty()) items_[parent].button = false;
        std::vector<Handle> gone{item};
        while (!gone.empty()) {
            const Handle h = gone.back();
            gone.pop_back();
            const auto found = items_.find(h);
            gone.insert(gone.end(), found->second.children.begin(), found->second.children.end());
            const auto by_data = by_data_.find(found->second.data);
            if (by_data != by_data_.end() && by_data->second == h) by_data_.erase(by_data);
            items_.erase(found);
            free_.push_back(h);
        }
    }
    void Delete_All() override
    {
        for (const auto& held : items_) free_.push_back(held.first);
        items_.clear();
        by_data_.clear();
        top_.clear();
        selected_ = first_ = 0;
    }
    void Expand(Handle item) override { Expand_Item(item, false); }
    void Collapse(Handle item) override { Collapse_Item(item, false); }
    void Mark_Expanded(Handle item) override
    {
        if (Control_Item* held = Held_Item(item, "mark expanded")) held->expanded = true;
    }
    void Mark_Collapsed(Handle item) override
    {
        if (Control_Item* held = Held_Item(item, "mark collapsed")) held->expanded = false;
    }
    bool Is_Expanded(Handle item) override
    {
        const Control_Item* held = Held_Item(item, "ask whether it is expanded");
        return held && held->expanded;
    }
    // The items above it expand as a click on each does, the nearest first.
    void Ensure_Visible(Handle item) override
    {
        if (!Held_Item(item, "make visible")) return;
        std::vector<Handle> above;
        for (Handle h = items_.at(item).parent; h != 0; h = items_.at(h).parent) above.push_back(h);
        for (Handle h : above) {
            const auto found = items_.find(h);
            if (found != items_.end() && !found->second.expanded) Expand_Item(h, true);
        }
    }
    Handle Selected() override { return selected_; }
    Handle First_Shown() override { return first_; }
    void Select(Handle item) override
    {
        Ensure_Visible(item);
        if (items_.count(item)) selected_ = item;
    }
    void Show_First(Handle item) override
    {
        Ensure_Visible(item);
        if (items_.count(item)) first_ = item;
    }
    bool Sorts_Before(const Tree_Text& a, const Tree_Text& b) override { return Text_Of(a) < Text_Of(b); }

    // A user's click on the button of an item: it expands, the model told
    // before and after, or it collapses, the model told after.
    void Click(Handle item)
    {
        if (items_.at(item).expanded) Collapse_Item(item, true);
        else Expand_Item(item, true);
    }
    // A user's click on a row, and a scroll that shows it first.
    void Click_Row(Handle item) { selected_ = item; }
    void Scroll_To(Handle item) { first_ = item; }

    const Control_Item* Find(Handle item) const
    {
        const auto found = items_.find(item);
        return found == items_.end() ? nullptr : &found->second;
    }
    // The item of the given data; 0 when there is none.
    Handle With_Data(int data) const
    {
        const auto found = by_data_.find(data);
        return found == by_data_.end() ? 0 : found->second;
    }
    const std::vector<Handle>& Top() const { return top_; }
    std::size_t Held() const { return items_.size(); }
    // Whether every item above Item is expanded.
    bool In_Sight(Handle item) const
    {
        for (Handle h = items_.at(item).parent; h != 0; h = items_.at(h).parent)
            if (!items_.at(h).expanded) return false;
        return true;
    }
    // The rows the user can see, from the top down.
    std::vector<Handle> Rows() const
    {
        std::vector<Handle> rows;
        std::vector<Handle> next(top_.rbegin(), top_.rend());
        while (!next.empty()) {
            const Handle h = next.back();
            next.pop_back();
            rows.push_back(h);
            const Control_Item& item = items_.at(h);
            if (item.expanded) next.insert(next.end(), item.children.rbegin(), item.children.rend());
        }
        return rows;
    }
    // What the control holds, indented by depth, each item with its data,
    // "+" for an expand button, "-" for an item expanded, and the selection
    // and the first row marked; at most Most lines. Given a top-level item
    // Whole, only it shows its items below it.
    std::string Image(std::size_t most, Handle whole = 0) const
    {
        std::string out;
        std::size_t lines = 0;
        std::vector<std::pair<Handle, std::size_t>> next;
        for (auto h = top_.rbegin(); h != top_.rend(); ++h) next.emplace_back(*h, 0);
        while (!next.empty()) {
            const auto [h, depth] = next.back();
            next.pop_back();
            const Control_Item& item = items_.at(h);
            if (++lines <= most)
                out += "  " + std::string(depth * 2, ' ') + item.text + " #" + std::to_string(item.data) +
                       (item.button ? " +" : "") + (item.expanded ? " -" : "") +
                       (h == selected_ ? " (selected)" : "") + (h == first_ ? " (first row)" : "") + "\n";
            if (whole != 0 && depth == 0 && h != whole) continue;
            for (auto child = item.children.rbegin(); child != item.children.rend(); ++child)
                next.emplace_back(*child, depth + 1);
        }
        if (lines > most) out += "  ... and " + std::to_string(lines - most) + " more\n";
        return out;
    }

private:
    std::vector<Handle>& Children(Handle parent) { return parent == 0 ? top_ : items_.at(parent).children; }
    Handle Wrong(const std::string& call, Handle item)
    {
        if (wrong_calls.size() < 10) wrong_calls.push_back(call + " " + std::to_string(item));
        return 0;
    }
    Control_Item* Held_Item(Handle item, const char* call)
    {
        const auto found = items_.find(item);
        if (found != items_.end()) return &found->second;
        Wrong(std::string("asked to ") + call + " an item it does not hold:", item);
        return nullptr;
    }
    // Whether Item is Top or below it.
    bool Within(Handle item, Handle top) const
    {
        for (auto at = items_.find(item); at != items_.end(); at = items_.find(at->second.parent))
            if (at->first == top) return true;
        return false;
    }
    void Expand_Item(Handle item, bool user)
    {
        const Control_Item* held = Held_Item(item, "expand");
        if (!held || (!held->button && held->children.empty())) return;
        const bool tells = user || (held->button && !held->expanded_once);
        if (tells) {
            if (++expanding_ > 20) {
                Wrong("asked to expand, from within its expansion, an item twenty times over:", item);
                --expanding_;
                return;
            }
            model_.Fill(*this, item);
            --expanding_;
        }
        // The model may have done anything meanwhile.
        const auto found = items_.find(item);
        if (found == items_.end() || found->second.children.empty()) return;
        found->second.expanded = true;
        if (!tells) return;
        found->second.expanded_once = true;
        model_.Expanded_Changed(item, true);
    }
    void Collapse_Item(Handle item, bool user)
    {
        Control_Item* held = Held_Item(item, "collapse");
        if (!held || held->children.empty()) return;
        const bool was_expanded = held->expanded;
        held->expanded = false;
        // The selection and the first row move up to it from below it.
        if (selected_ != item && Within(selected_, item)) selected_ = item;
        if (first_ != item && Within(first_, item)) first_ = item;
        if (user && was_expanded) model_.Expanded_Changed(item, false);
    }

    Tree_Model& model_;
    std::unordered_map<Handle, Control_Item> items_;
    std::unordered_map<int, Handle> by_data_;
    std::vector<Handle> top_;
    std::vector<Handle> free_;
    Handle selected_ = 0, first_ = 0;
    Handle next_ = 100;
    int expanding_ = 0;
};

// The rules the random sessions below check after every action.
enum Invariant {
    Control_Items,
    Model_Counts,
    Control_Calls,
    Model_Answers,
    Slices_Keep_The_Selection,
    Slices_Keep_Their_Bound,
    Expanded_Items_Hold_Their_Children,
    Key_Item_In_Sight,
    Model_Rules,
    Invariants
};

// Each rule's row names it, so that the table and the enumeration cannot
// drift apart.
constexpr Enum_Rows::Row<Invariant, const char*> Invariant_Rows[] = {
    {Control_Items, "the control holds each item once, below its parent, in order, with its text, data and button"},
    {Model_Counts, "the model's counts, parents and texts agree with the program's items"},
    {Control_Calls, "the model asks the control only of items it holds, at places it has"},
    {Model_Answers, "the model's answers agree with what it did"},
    {Slices_Keep_The_Selection, "a slice leaves the selection and the first row shown where they were"},
    {Slices_Keep_Their_Bound, "a slice puts into the control no more items than it takes steps"},
    {Expanded_Items_Hold_Their_Children, "once no walk is under way, every item marked expanded holds all its children"},
    {Key_Item_In_Sight, "once no walk is under way, the item the key was last pressed on is in sight"},
    {Model_Rules, "the model's own rules hold"},
};
static_assert(Enum_Rows::In_Order(Invariant_Rows, Invariants), "a row of Invariant_Rows for each rule, in its order");

const char* Invariant_Name(int rule) { return Invariant_Rows[rule].Data; }

// What the random sessions found: for each rule the seeds that broke it,
// the key's walks and those that left their item out of sight, and the
// report of the first rule broken.
struct Session_Tally {
    bool all_counted = false; // the sessions went on after a rule broken
    std::size_t seeds = 0;
    std::size_t broken_seeds = 0;
    std::size_t broken[Invariants] = {};
    std::size_t walks = 0;
    std::size_t walks_out_of_sight = 0;
    std::string first;

    std::string Summary() const
    {
        std::string out = std::to_string(broken_seeds) + " of " + std::to_string(seeds) + " seeds broke a rule\n";
        for (int rule = 0; rule < Invariants; ++rule)
            if (broken[rule] != 0)
                out += "  " + std::to_string(broken[rule]) + " seeds: " + Invariant_Name(rule) + "\n";
        out += "  " + std::to_string(walks_out_of_sight) + " of " + std::to_string(walks) +
               " walks of the key left their item out of sight\n";
        if (!all_counted) out += "  (each seed up to the first rule it broke; SCRUTOR_TREE_MODEL_TALLY counts all)\n";
        return out;
    }
};

// One seed's session: the program's searches put items in and take them
// out, the user clicks on buttons and rows and presses the expand-all key,
// the key's work goes on a slice at a time, all of it mixed at random. The
// program's items are kept beside the model's, and the rules are checked
// after every action. Unless Keep_Going, the session ends at the first
// rule broken.
class Random_Session {
public:
    Random_Session(unsigned seed, std::size_t limit, bool keep_going, bool whole_log, Session_Tally& tally)
        : seed_(seed), limit_(limit), keep_going_(keep_going), whole_log_(whole_log), tally_(tally), random_(seed),
          model_(false, limit), control_(model_)
    {
    }

    void Run(int actions)
    {
        ++tally_.seeds;
        while (action_ < actions && !stopped_) Act();
        if (std::any_of(std::begin(broken_), std::end(broken_), [](bool b) { return b; })) ++tally_.broken_seeds;
    }

private:
    struct Program_Item {
        Item item = 0;
        int parent = -1;  // -1: a top-level item
        std::string name; // a kind's name, without its count
        std::string text;
        std::vector<int> children;
        bool alive = true;
    };

    std::size_t Pick(std::size_t n) { return random_() % n; }
    bool Chance(unsigned percent) { return random_() % 100 < percent; }

    std::string Name(int at) const
    {
        return at < 0 ? std::string("the top") : "\"" + items_[at].text + "\" #" + std::to_string(at);
    }
    std::string Name_Of_Handle(Handle h) const
    {
        const Live_Control::Control_Item* item = control_.Find(h);
        return item ? "\"" + item->text + "\" #" + std::to_string(item->data) : "handle " + std::to_string(h);
    }
    // The program's item of a control item; -1 for none.
    int Program_Of(Handle h) const
    {
        const Live_Control::Control_Item* item = control_.Find(h);
        return item && item->data >= 0 && static_cast<std::size_t>(item->data) < items_.size() ? item->data : -1;
    }
    bool Below(int at, int above) const
    {
        for (int up = items_[at].parent; up >= 0; up = items_[up].parent)
            if (up == above) return true;
        return false;
    }
    void Log(const std::string& action)
    {
        ++action_;
        log_.push_back(std::to_string(action_) + ": " + action);
        if (!whole_log_ && log_.size() > 25) log_.pop_front();
    }

    // An action at random; under the bigger limits the searches are
    // longer, so that their walks too reach the limit.
    void Act()
    {
        const std::size_t choice = Pick(1000);
        if (choice < 340) {
            for (std::size_t burst = Chance(30) ? 1 + Pick(8) : 1; burst > 0 && !stopped_; --burst) Put_In();
        } else if (choice < 370) Count_Kind();
        else if (choice < 372 + (limit_ < 100 ? 8 : 0)) New_Search();
        else if (choice < 410) Delete_One();
        else if (choice < 560) Click_Button();
        else if (choice < 630) Press_Key();
        else if (choice < 830) Slice();
        else if (choice < 870) Finish_Walk();
        else if (choice < 900) Program_Expands();
        else if (choice < 930) Program_Shows();
        else if (choice < 970) Click_Row();
        else Scroll();
    }

    // A random live item the search made at Level; -1 when there is none.
    int Live_At(int level)
    {
        const std::vector<int>& made = made_[level];
        if (made.empty()) return -1;
        if (Chance(60) && items_[made.back()].alive) return made.back();
        for (int tries = 0; tries < 8; ++tries) {
            const int at = made[Pick(made.size())];
            if (items_[at].alive) return at;
        }
        return -1;
    }

    // A search's next item: kinds at the top level sorted, each kind's
    // files, each file's findings and each finding's source line last, now
    // and then first or after a sibling.
    void Put_In()
    {
        static const char* const kinds[] = {"Casing",           "Constant Not Changed", "Dead Code",
                                            "Line Too Long",    "Missing Others",       "Null Pointer",
                                            "Unused Declaration", "Unused Unit",       "Wrong Mode"};
        const std::size_t choice = Pick(100);
        int level = choice < 8 ? 0 : choice < 35 ? 1 : choice < 85 ? 2 : 3;
        int parent = level == 0 ? -1 : Live_At(level - 1);
        if (parent < 0 && level > 0) level = 0;
        std::string name;
        if (level == 0) {
            name = kinds[Pick(std::size(kinds))];
            for (int at : top_)
                if (items_[at].name == name) return;
        }
        const int at = static_cast<int>(items_.size());
        const std::string text = level == 0   ? name
                                 : level == 1 ? "f" + std::to_string(at) + ".adb"
                                 : level == 2 ? "Line " + std::to_string(Pick(900) + 1) + " at position " +
                                                    std::to_string(Pick(80) + 1)
                                              : "X := Y (" + std::to_string(at) + ");";
        std::vector<int>& siblings = parent < 0 ? top_ : items_[parent].children;
        const Item parent_item = parent < 0 ? Tree_View::Root : items_[parent].item;
        Item made = 0;
        auto place = siblings.end();
        std::string how = "last";
        const std::size_t where = Pick(100);
        if (level == 0) {
            place = std::find_if(siblings.begin(), siblings.end(), [&](int s) { return text < items_[s].text; });
            how = "sorted";
            made = model_.Insert(control_, T(text), parent_item, Position::Sorted, at);
        } else if (where < 8 || (where < 16 && siblings.empty())) {
            place = siblings.begin();
            how = "first";
            made = model_.Insert(control_, T(text), parent_item, Position::First, at);
        } else if (where < 16) {
            const std::size_t after = Pick(siblings.size());
            place = siblings.begin() + static_cast<std::ptrdiff_t>(after) + 1;
            how = "after " + Name(siblings[after]);
            made = model_.Insert_After(control_, T(text), parent_item, items_[siblings[after]].item, at);
        } else {
            made = model_.Insert(control_, T(text), parent_item, Position::Last, at);
        }
        siblings.insert(place, at);
        Program_Item item;
        item.item = made;
        item.parent = parent;
        item.name = name;
        item.text = text;
        items_.push_back(item);
        made_[level].push_back(at);
        ++live_;
        Log("insert \"" + text + "\" #" + std::to_string(at) + " below " + Name(parent) + " " + how);
        if (made == 0) Fault(Model_Answers, "the model refused an item below a live parent");
        Check();
    }

    // A kind's text gets its count.
    void Count_Kind()
    {
        const int kind = Live_At(0);
        if (kind < 0) return;
        const std::string text = items_[kind].name + " (" + std::to_string(Pick(300) + 1) + ")";
        Log("text of " + Name(kind) + " \"" + text + "\"");
        items_[kind].text = text;
        model_.Set_Text(control_, items_[kind].item, T(text));
        Check();
    }

    void New_Search()
    {
        Log("a new search: delete the root");
        model_.Delete(control_, Tree_View::Root);
        for (auto& made : made_) {
            for (int at : made) items_[at].alive = false;
            made.clear();
        }
        top_.clear();
        live_ = 0;
        if (model_.Expanding()) Fault(Model_Answers, "a walk is under way after the root was deleted");
        Check();
    }

    void Delete_One()
    {
        const int at = Live_At(static_cast<int>(Pick(4)));
        if (at < 0) return;
        Log("delete " + Name(at));
        const bool walking = model_.Expanding();
        model_.Delete(control_, items_[at].item);
        std::vector<int>& siblings = items_[at].parent < 0 ? top_ : items_[items_[at].parent].children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), at));
        std::vector<int> gone{at};
        while (!gone.empty()) {
            const int g = gone.back();
            gone.pop_back();
            items_[g].alive = false;
            --live_;
            gone.insert(gone.end(), items_[g].children.begin(), items_[g].children.end());
        }
        // The walk begins again on its item, unless that went too.
        const bool lives = key_ >= 0 && items_[key_].alive;
        if (walking && lives && !items_[key_].children.empty() && !model_.Expanding())
            Fault(Model_Answers, "the walk does not begin again on its item after a deletion");
        if (model_.Expanding() && !lives) Fault(Model_Answers, "a walk is under way after a deletion of its item");
        if (!Text_Of(model_.Text(items_[at].item)).empty() || model_.Parent(items_[at].item) != Tree_View::Root)
            Fault(Model_Answers, "a deleted item keeps its text or its parent");
        Check();
    }

    // A row the user sees, at random; 0 when there is none. With Button,
    // only rows with an expand button.
    Handle Row(bool button)
    {
        std::vector<Handle> rows = control_.Rows();
        if (button)
            rows.erase(std::remove_if(rows.begin(), rows.end(), [&](Handle h) { return !control_.Find(h)->button; }),
                       rows.end());
        return rows.empty() ? 0 : rows[Pick(rows.size())];
    }

    void Click_Button()
    {
        const Handle h = Row(true);
        if (h == 0) return;
        const bool collapse = control_.Find(h)->expanded;
        Log(std::string(collapse ? "click to collapse " : "click to expand ") + Name_Of_Handle(h));
        // The key's item need not stay in sight below an item the user closes.
        const int at = Program_Of(h);
        if (collapse && key_ >= 0 && at >= 0 && Below(key_, at)) key_closed_ = true;
        control_.Click(h);
        Check();
    }

    // The key on a row: while a walk is under way, often on its item again
    // or on one it has shown.
    void Press_Key()
    {
        Handle h = 0;
        if (model_.Expanding() && key_ >= 0 && items_[key_].alive) {
            const Handle top = control_.With_Data(key_);
            const std::size_t choice = Pick(100);
            if (choice < 35 && top != 0 && control_.In_Sight(top)) h = top;
            else if (choice < 70) {
                std::vector<Handle> rows = control_.Rows();
                rows.erase(std::remove_if(rows.begin(), rows.end(),
                                          [&](Handle r) {
                                              const int at = Program_Of(r);
                                              return at < 0 || !Below(at, key_);
                                          }),
                           rows.end());
                if (!rows.empty()) h = rows[Pick(rows.size())];
            }
        }
        if (h == 0) h = Row(Chance(80));
        if (h == 0) return;
        Log("the key on " + Name_Of_Handle(h));
        control_.Click_Row(h);
        model_.Start_Expand_All(control_, h);
        key_ = Program_Of(h);
        key_closed_ = false;
        key_out_of_sight_ = false;
        ++tally_.walks;
        // On an item without children a walk goes on only to fill the items
        // above it that an earlier one left with some of their children.
        if (key_ >= 0 && !model_.Expanding() && !items_[key_].children.empty())
            Fault(Model_Answers, "no walk is under way below an item with children");
        Check();
    }

    void Slice()
    {
        const std::size_t choice = Pick(100);
        const std::size_t steps = 1 + Pick(choice < 50 ? 8 : choice < 85 ? 40 : 300);
        Run_Slice(steps);
    }
    void Run_Slice(std::size_t steps)
    {
        const bool was_expanding = model_.Expanding();
        Log("a slice of " + std::to_string(steps) + (steps == 1 ? " step" : " steps") +
            (was_expanding ? "" : " with no walk under way"));
        // The program's items, as a deleted item's handle may come again.
        const int selected = Program_Of(control_.Selected()), first = Program_Of(control_.First_Shown());
        const std::size_t held = control_.Held();
        const bool more = model_.Expand_All_Steps(control_, steps);
        if (control_.Held() > held + steps)
            Fault(Slices_Keep_Their_Bound, "a slice of " + std::to_string(steps) + " steps put in " +
                                               std::to_string(control_.Held() - held) + " items");
        if (more != model_.Expanding()) Fault(Model_Answers, "the slice's answer is not whether work is left");
        if (!was_expanding && more) Fault(Model_Answers, "a slice started a walk");
        // Unless the item has gone out of sight, as it does below an item
        // collapsed to make room.
        const auto kept = [&](int before, Handle now, const char* what) {
            const Handle h = before < 0 ? 0 : control_.With_Data(before);
            if (h != 0 && h != now && control_.In_Sight(h))
                Fault(Slices_Keep_The_Selection, std::string(what) + " was " + Name(before) + ", now " +
                                                     (now ? Name_Of_Handle(now) : std::string("none")));
        };
        kept(selected, control_.Selected(), "the selection");
        kept(first, control_.First_Shown(), "the first row shown");
        Check();
    }
    void Finish_Walk()
    {
        for (int slices = 0; model_.Expanding() && !stopped_; ++slices) {
            if (slices == 10000) {
                Fault(Model_Answers, "the walk has not ended after 10000 slices");
                return;
            }
            Run_Slice(1 + Pick(Chance(50) ? 10 : 300));
        }
    }

    // The program's own expansion and showing of an item.
    void Program_Expands()
    {
        const int at = Live_At(static_cast<int>(Pick(4)));
        if (at < 0) return;
        Log("the program expands " + Name(at));
        model_.Expand(control_, items_[at].item);
        Check();
    }
    void Program_Shows()
    {
        const int at = Live_At(static_cast<int>(Pick(4)));
        if (at < 0) return;
        Log("the program makes " + Name(at) + " visible");
        model_.Ensure_Visible(control_, items_[at].item);
        Check();
    }

    void Click_Row()
    {
        const Handle h = Row(false);
        if (h == 0) return;
        Log("click on the row of " + Name_Of_Handle(h));
        control_.Click_Row(h);
        Check();
    }
    void Scroll()
    {
        const Handle h = Row(false);
        if (h == 0) return;
        Log("scroll to show " + Name_Of_Handle(h) + " first");
        control_.Scroll_To(h);
        Check();
    }

    // A rule broken, at the program's item At when there is one.
    void Fault(Invariant rule, const std::string& message, int at = -1)
    {
        if (stopped_) return;
        if (!broken_[rule]) {
            broken_[rule] = true;
            ++tally_.broken[rule];
        }
        if (tally_.first.empty()) {
            tally_.first = "seed " + std::to_string(seed_) + " (limit " + std::to_string(limit_) + "), action " +
                           std::to_string(action_) + ": " + Invariant_Name(rule) + ": " + message +
                           "\nthe last actions (SCRUTOR_TREE_MODEL_SEED=" + std::to_string(seed_) +
                           " runs this seed alone and lists them all):\n";
            for (const std::string& line : log_) tally_.first += "  " + line + "\n";
            int top = at;
            while (top >= 0 && items_[top].parent >= 0) top = items_[top].parent;
            const Handle whole = top < 0 ? 0 : control_.With_Data(top);
            tally_.first += std::string("the control (+: an expand button, -: expanded") +
                            (whole ? "; only " + Name(top) + " with the items below it" : "") + "):\n" +
                            control_.Image(80, whole);
        }
        if (!keep_going_) stopped_ = true;
    }

    void Check()
    {
        if (!control_.wrong_calls.empty()) {
            Fault(Control_Calls, "the control was " + control_.wrong_calls.front());
            control_.wrong_calls.clear();
        }
        // The rules for a settled tree need the control's items in order.
        const bool in_order = Check_Control();
        Check_Model();
        const std::string broken = model_.Broken_Rule();
        if (!broken.empty()) Fault(Model_Rules, broken);
        if (!model_.Expanding() && in_order) Check_Settled();
    }

    // Below each control item (and at the top) its children are the
    // program's children of its item, in their order, each once.
    bool Check_Control()
    {
        ++stamp_;
        if (shown_.size() < items_.size()) shown_.resize(items_.size());
        std::vector<std::pair<Handle, int>> next{{0, -1}};
        while (!next.empty()) {
            const auto [h, at] = next.back();
            next.pop_back();
            const std::vector<Handle>& children = h == 0 ? control_.Top() : control_.Find(h)->children;
            const std::vector<int>& program = at < 0 ? top_ : items_[at].children;
            std::size_t place = 0;
            for (Handle child : children) {
                const Live_Control::Control_Item& item = *control_.Find(child);
                const int c = Program_Of(child);
                if (c < 0 || !items_[c].alive)
                    return Broken(Control_Items, Name_Of_Handle(child) + " is no item of the program's");
                if (shown_[c].stamp == stamp_)
                    return Broken(Control_Items, Name_Of_Handle(child) + " is held twice", c);
                shown_[c] = {stamp_, child};
                while (place < program.size() && program[place] != c) ++place;
                if (place == program.size())
                    return Broken(Control_Items, Name_Of_Handle(child) + " is not in its place below " + Name(at), c);
                if (item.text != items_[c].text)
                    return Broken(Control_Items, Name_Of_Handle(child) + " should read " + Name(c), c);
                if (item.button != !items_[c].children.empty())
                    return Broken(Control_Items,
                                  Name_Of_Handle(child) + (item.button ? " has a button" : " has no button"), c);
                next.emplace_back(child, c);
            }
        }
        return true;
    }
    bool Broken(Invariant rule, const std::string& message, int at = -1)
    {
        Fault(rule, message, at);
        return false;
    }

    void Check_Model()
    {
        if (model_.Item_Count() != live_)
            return Fault(Model_Counts, "the model has " + std::to_string(model_.Item_Count()) + " items, not " +
                                           std::to_string(live_));
        if (model_.Shown_Count() != control_.Held())
            return Fault(Model_Counts, "the model counts " + std::to_string(model_.Shown_Count()) +
                                           " items in the control, which holds " + std::to_string(control_.Held()));
        for (const auto& made : made_)
            for (int at : made) {
                const Program_Item& item = items_[at];
                if (!item.alive) continue;
                const Item parent = item.parent < 0 ? Tree_View::Root : items_[item.parent].item;
                if (model_.Parent(item.item) != parent)
                    return Fault(Model_Counts, "the parent of " + Name(at) + " is not " + Name(item.parent));
                if (model_.Text(item.item).Narrow() != item.text)
                    return Fault(Model_Counts, "the text of " + Name(at) + " is \"" +
                                                   Text_Of(model_.Text(item.item)) + "\"");
            }
        const Tree_Model::Expand_All_Outcome outcome = model_.Last_Expand_All();
        if (outcome.top != 0 && !Alive(outcome.top))
            return Fault(Model_Answers, "the last walk's item is no live item");
        if (outcome.left_collapsed > outcome.children)
            return Fault(Model_Answers, "the last walk left more items collapsed than there were");
    }
    bool Alive(Item item) const
    {
        for (const auto& made : made_)
            for (int at : made)
                if (items_[at].item == item) return items_[at].alive;
        return false;
    }

    // With no walk under way: every item marked expanded holds all its
    // children, and the key's item is in sight unless the user has since
    // collapsed an item above it.
    void Check_Settled()
    {
        if (stopped_) return;
        for (const auto& made : made_)
            for (int at : made) {
                if (!items_[at].alive || shown_[at].stamp != stamp_) continue;
                const Live_Control::Control_Item& item = *control_.Find(shown_[at].handle);
                if (item.expanded && item.children.size() != items_[at].children.size())
                    return Fault(Expanded_Items_Hold_Their_Children,
                                 Name(at) + " is expanded with " + std::to_string(item.children.size()) + " of its " +
                                     std::to_string(items_[at].children.size()) + " children",
                                 at);
            }
        if (key_ < 0 || !items_[key_].alive || key_closed_ || key_out_of_sight_) return;
        std::string where;
        if (shown_[key_].stamp != stamp_) where = " is not in the control";
        else
            for (Handle h = control_.Find(shown_[key_].handle)->parent; h != 0; h = control_.Find(h)->parent)
                if (!control_.Find(h)->expanded) where = " is below " + Name_Of_Handle(h) + ", collapsed";
        if (where.empty()) return;
        key_out_of_sight_ = true;
        ++tally_.walks_out_of_sight;
        Fault(Key_Item_In_Sight, "the key was pressed on " + Name(key_) + ", which" + where, key_);
    }

    struct Shown {
        std::size_t stamp = 0;
        Handle handle = 0;
    };

    const unsigned seed_;
    const std::size_t limit_;
    const bool keep_going_;
    const bool whole_log_;
    Session_Tally& tally_;
    std::mt19937 random_;
    Tree_Model model_;
    Live_Control control_;
    std::vector<Program_Item> items_; // by data: every item made, live or not
    std::vector<int> top_;
    // The current search's items by level: kinds, files, findings and
    // source lines.
    std::vector<int> made_[4];
    std::size_t live_ = 0;
    int key_ = -1;               // the item the key was last pressed on
    bool key_closed_ = false;    // the user has since collapsed an item above it
    bool key_out_of_sight_ = false; // counted already
    std::vector<Shown> shown_;   // by data: the control item of the last check
    std::size_t stamp_ = 0;
    int action_ = 0;
    std::deque<std::string> log_;
    bool broken_[Invariants] = {};
    bool stopped_ = false;
};

// A build without optimization, as the sanitizers' is, takes some forty
// times as long a seed: it runs a quarter of them.
#ifdef NDEBUG
constexpr unsigned Random_Session_Seeds = 1000;
#else
constexpr unsigned Random_Session_Seeds = 250;
#endif

// Random actions under fixed seeds: a few searches a seed, each mixed with
// the user's clicks and keys and the key's slices, under small limits and
// the real one. The failure reports the first rule broken and how many
// seeds broke one. In the environment, SCRUTOR_TREE_MODEL_SEEDS sets how
// many seeds run, SCRUTOR_TREE_MODEL_SEED runs that one alone and reports
// all its actions, and SCRUTOR_TREE_MODEL_TALLY (not empty) runs each seed
// to its end however many rules it breaks, counting for each rule the
// seeds that broke it.
TEST(Tree_Model, Random_Actions_Keep_Control_And_Model_Agreeing)
{
    const char* seeds_wanted = std::getenv("SCRUTOR_TREE_MODEL_SEEDS");
    const char* one_seed = std::getenv("SCRUTOR_TREE_MODEL_SEED");
    const char* tally_wanted = std::getenv("SCRUTOR_TREE_MODEL_TALLY");
    const bool keep_going = tally_wanted && *tally_wanted;
    const unsigned seeds =
        seeds_wanted ? static_cast<unsigned>(std::strtoul(seeds_wanted, nullptr, 10)) : Random_Session_Seeds;
    const unsigned first = one_seed ? static_cast<unsigned>(std::strtoul(one_seed, nullptr, 10)) : 1;
    const unsigned last = one_seed ? first : first + seeds - 1;
    const std::size_t limits[] = {5, 20, 100, Tree_View::Expand_All_Limit};
    Session_Tally tally;
    tally.all_counted = keep_going;
    for (unsigned seed = first; seed <= last; ++seed) {
        const std::size_t limit = limits[seed % std::size(limits)];
        Random_Session session(seed, limit, keep_going, one_seed != nullptr, tally);
        session.Run(limit < 100 ? 400 : 800);
    }
    if (keep_going) std::printf("%s", tally.Summary().c_str());
    if (!tally.first.empty()) ADD_FAILURE() << tally.first << tally.Summary();
}

// A second, independent check of the tree model, written apart from the
// one above: trees of any shape, up to six levels deep, under actions at
// random, against a control that keeps to the common control's rules as
// the model meets them. An item expands only with children in it; the
// program's expansion of an item with an expand button tells the model the
// first time (before it, when the model may put the children in, and after
// it), a user's every time; marking an item expanded or collapsed tells no
// one; making an item visible or selecting it expands the items above it as
// the user's click does; a deletion moves the selection and the first row to
// the deleted item's parent, and that of an item's last child takes its
// expand button away. Besides what the control holds and the model's
// own rules, it checks what the key's work leaves: once a work that nothing
// disturbed has ended, the key's item is in sight, the control holds no more
// than the limit, and below the item every level holds its items expanded
// with all their children, down to the first level with items left
// collapsed, whose items and those left collapsed are what the outcome
// counts.
class Strict_Control : public Tree_Control {
public:
    struct Held_Item {
        Handle parent = 0;
        std::vector<Handle> children;
        int data = 0;
        bool button = false;
        bool expanded = false;
        bool told_once = false;
    };

    explicit Strict_Control(Tree_Model& model) : model_(model) {}

    std::string wrong; // the first call that named an item or a place the control has not

    Handle Insert(Handle parent, Place place, Handle after, const Tree_Text&, int data, bool has_children) override
    {
        if (parent != 0 && !items_.count(parent)) return Wrong("an insertion below an item it does not hold");
        std::vector<Handle>& siblings = Children_Of(parent);
        auto at = place == Place::First ? siblings.begin() : siblings.end();
        if (place == Place::After) {
            at = std::find(siblings.begin(), siblings.end(), after);
            if (at == siblings.end()) return Wrong("an insertion after an item that is no child of the parent");
            ++at;
        }
        const Handle made = ++last_;
        siblings.insert(at, made);
        items_[made] = Held_Item{parent, {}, data, has_children, false, false};
        return made;
    }
    void Set_Text(Handle item, const Tree_Text&) override { Held(item, "a text"); }
    void Set_Has_Children(Handle item, bool has_children) override
    {
        if (Held_Item* held = Held(item, "a button")) held->button = has_children;
    }
    void Delete(Handle item) override
    {
        Held_Item* held = Held(item, "a deletion");
        if (!held) return;
        if (Within(selected_, item)) selected_ = held->parent;
        if (Within(first_, item)) first_ = held->parent;
        std::vector<Handle>& siblings = Children_Of(held->parent);
        siblings.erase(std::find(siblings.begin(), siblings.end(), item));
        // The deletion of an item's last child takes its expand button away.
        if (held->parent != 0 && siblings.empty()) items_[held->parent].button = false;
        for (std::vector<Handle> gone{item}; !gone.empty();) {
            const Handle h = gone.back();
            gone.pop_back();
            gone.insert(gone.end(), items_[h].children.begin(), items_[h].children.end());
            items_.erase(h);
        }
    }
    void Delete_All() override
    {
        items_.clear();
        top_.clear();
        selected_ = first_ = 0;
    }
    void Expand(Handle item) override { Open(item, false); }
    void Collapse(Handle item) override
    {
        Held_Item* held = Held(item, "a collapse");
        if (!held || held->children.empty()) return;
        held->expanded = false;
        if (selected_ != item && Within(selected_, item)) selected_ = item;
        if (first_ != item && Within(first_, item)) first_ = item;
    }
    void Mark_Expanded(Handle item) override
    {
        if (Held_Item* held = Held(item, "a mark")) held->expanded = true;
    }
    void Mark_Collapsed(Handle item) override
    {
        if (Held_Item* held = Held(item, "a mark")) held->expanded = false;
    }
    bool Is_Expanded(Handle item) override
    {
        const Held_Item* held = Held(item, "a question");
        return held && held->expanded;
    }
    void Ensure_Visible(Handle item) override
    {
        if (!Held(item, "making visible")) return;
        for (Handle above = items_[item].parent; above != 0 && items_.count(above); above = items_[above].parent)
            if (!items_[above].expanded) Open(above, true);
    }
    Handle Selected() override { return selected_; }
    Handle First_Shown() override { return first_; }
    void Select(Handle item) override
    {
        Ensure_Visible(item);
        if (items_.count(item)) selected_ = item;
    }
    void Show_First(Handle item) override
    {
        Ensure_Visible(item);
        if (items_.count(item)) first_ = item;
    }
    bool Sorts_Before(const Tree_Text& a, const Tree_Text& b) override { return Text_Of(a) < Text_Of(b); }

    // The user's click on an item's button, and on a row.
    void Click(Handle item)
    {
        Held_Item& held = items_.at(item);
        if (!held.expanded) {
            Open(item, true);
            return;
        }
        // It collapses no item without children in it, and then tells no one.
        if (held.children.empty()) return;
        Collapse(item);
        model_.Expanded_Changed(item, false);
    }
    void Pick(Handle item) { selected_ = item; }
    void Scroll(Handle item) { first_ = item; }

    const Held_Item* Find(Handle item) const
    {
        const auto found = items_.find(item);
        return found == items_.end() ? nullptr : &found->second;
    }
    const std::vector<Handle>& Top() const { return top_; }
    std::size_t Count() const { return items_.size(); }
    bool In_Sight(Handle item) const
    {
        for (Handle above = items_.at(item).parent; above != 0; above = items_.at(above).parent)
            if (!items_.at(above).expanded) return false;
        return true;
    }
    // The rows shown, from the top down; with Button, only items with one.
    std::vector<Handle> Rows(bool button) const
    {
        std::vector<Handle> rows;
        for (std::vector<Handle> next(top_.rbegin(), top_.rend()); !next.empty();) {
            const Handle h = next.back();
            next.pop_back();
            const Held_Item& item = items_.at(h);
            if (!button || item.button) rows.push_back(h);
            if (item.expanded) next.insert(next.end(), item.children.rbegin(), item.children.rend());
        }
        return rows;
    }

private:
    std::vector<Handle>& Children_Of(Handle parent) { return parent == 0 ? top_ : items_[parent].children; }
    Handle Wrong(const std::string& call)
    {
        if (wrong.empty()) wrong = call;
        return 0;
    }
    Held_Item* Held(Handle item, const char* call)
    {
        const auto found = items_.find(item);
        if (found != items_.end()) return &found->second;
        Wrong(std::string(call) + " for an item it does not hold");
        return nullptr;
    }
    bool Within(Handle item, Handle top) const
    {
        for (auto at = items_.find(item); at != items_.end(); at = items_.find(at->second.parent))
            if (at->first == top) return true;
        return false;
    }
    void Open(Handle item, bool user)
    {
        Held_Item* held = Held(item, "an expansion");
        if (!held || (!held->button && held->children.empty())) return;
        const bool tells = user || (held->button && !held->told_once);
        if (tells) {
            if (++depth_ > 8) {
                Wrong("an expansion asked for within eight expansions");
                --depth_;
                return;
            }
            model_.Fill(*this, item);
            --depth_;
        }
        const auto found = items_.find(item);
        if (found == items_.end() || found->second.children.empty()) return;
        found->second.expanded = true;
        if (!tells) return;
        found->second.told_once = true;
        model_.Expanded_Changed(item, true);
    }

    Tree_Model& model_;
    std::unordered_map<Handle, Held_Item> items_;
    std::vector<Handle> top_;
    Handle selected_ = 0, first_ = 0, last_ = 0;
    int depth_ = 0;
};

// One seed of the second check; Failure is empty as long as every rule
// holds, and tells the first one broken, with the actions up to it.
class Tree_Session {
public:
    Tree_Session(unsigned seed, std::size_t limit, bool whole_log)
        : random_(seed), limit_(limit), whole_log_(whole_log), model_(false, limit), control_(model_)
    {
    }

    std::string failure;

    void Run(int actions)
    {
        for (int action = 0; action < actions && failure.empty(); ++action) Act();
    }

private:
    struct Node {
        Item item = 0;
        int parent = -1;
        std::vector<int> children;
        bool alive = true;
        std::string text;
    };
    // What the key's work under way has met since the key: while nothing
    // disturbed it, its end is checked in full.
    struct Key_Work {
        int item = -1;
        bool disturbed = false;
    };

    std::size_t Pick(std::size_t n) { return random_() % n; }
    bool Chance(unsigned percent) { return random_() % 100 < percent; }
    void Note(const std::string& action)
    {
        log_.push_back(action);
        if (!whole_log_ && log_.size() > 40) log_.pop_front();
    }
    void Fail(const std::string& rule)
    {
        if (!failure.empty()) return;
        failure = rule + "\nlast actions:\n";
        for (const std::string& line : log_) failure += "  " + line + "\n";
    }
    int Of(Handle h) const
    {
        const Strict_Control::Held_Item* item = control_.Find(h);
        return item ? item->data : -1;
    }
    bool Below(int at, int above) const
    {
        for (int up = nodes_[at].parent; up >= 0; up = nodes_[up].parent)
            if (up == above) return true;
        return false;
    }
    int Live(bool with_children)
    {
        for (int tries = 0; tries < 20 && !nodes_.empty(); ++tries) {
            const int at = static_cast<int>(Pick(nodes_.size()));
            if (nodes_[at].alive && (!with_children || !nodes_[at].children.empty())) return at;
        }
        return -1;
    }
    // An action of the user's or the program's while the work goes on: it
    // may put items into the control, or take some out of it.
    void Disturb() { key_.disturbed = key_.item >= 0; }

    void Act()
    {
        const std::size_t choice = Pick(100);
        if (choice < 30) Insert();
        else if (choice < 33) Rename();
        else if (choice < 40) Delete();
        else if (choice < 42) New_Tree();
        else if (choice < 52) Click();
        else if (choice < 56) Program_Expands();
        else if (choice < 58) Program_Shows();
        else if (choice < 66) Press_Key();
        else if (choice < 90) Slice(1 + Pick(Chance(70) ? 6 : 60));
        else if (choice < 94) Finish();
        else Row();
        Check();
    }

    void Insert()
    {
        int parent = Chance(10) ? -1 : Live(false);
        // On the key's item and those below it more often.
        if (key_.item >= 0 && nodes_[key_.item].alive && Chance(30)) parent = key_.item;
        int depth = 0;
        for (int up = parent; up >= 0; up = nodes_[up].parent) ++depth;
        if (depth >= 6) parent = nodes_[parent].parent;
        const int at = static_cast<int>(nodes_.size());
        Node node;
        node.parent = parent;
        node.text = "n" + std::to_string(Pick(50));
        std::vector<int>& siblings = parent < 0 ? top_ : nodes_[parent].children;
        const Item above = parent < 0 ? Tree_View::Root : nodes_[parent].item;
        const std::size_t how = Pick(4);
        auto place = siblings.end();
        if (how == 0) {
            node.item = model_.Insert(control_, T(node.text), above, Position::First, at);
            place = siblings.begin();
        } else if (how == 1) {
            node.item = model_.Insert(control_, T(node.text), above, Position::Last, at);
        } else if (how == 2) {
            node.item = model_.Insert(control_, T(node.text), above, Position::Sorted, at);
            place = std::find_if(siblings.begin(), siblings.end(), [&](int s) { return node.text < nodes_[s].text; });
        } else if (!siblings.empty()) {
            const std::size_t after = Pick(siblings.size());
            node.item = model_.Insert_After(control_, T(node.text), above, nodes_[siblings[after]].item, at);
            place = siblings.begin() + static_cast<std::ptrdiff_t>(after) + 1;
        } else {
            node.item = model_.Insert(control_, T(node.text), above, Position::Last, at);
        }
        Note("insert #" + std::to_string(at) + " \"" + node.text + "\" below #" + std::to_string(parent) +
             " (" + "FLSA"[how] + ")");
        siblings.insert(place, at);
        nodes_.push_back(node);
        if (node.item == 0) Fail("the model refused an item below a live parent");
        Disturb();
    }
    void Rename()
    {
        const int at = Live(false);
        if (at < 0) return;
        Note("text of #" + std::to_string(at));
        model_.Set_Text(control_, nodes_[at].item, T(nodes_[at].text));
    }
    void Delete()
    {
        int at = Live(false);
        // Often the last children of the key's item.
        if (key_.item >= 0 && nodes_[key_.item].alive && !nodes_[key_.item].children.empty() && Chance(40))
            at = nodes_[key_.item].children.back();
        if (at < 0) return;
        Note("delete #" + std::to_string(at));
        Disturb();
        model_.Delete(control_, nodes_[at].item);
        std::vector<int>& siblings = nodes_[at].parent < 0 ? top_ : nodes_[nodes_[at].parent].children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), at));
        for (std::vector<int> gone{at}; !gone.empty();) {
            const int g = gone.back();
            gone.pop_back();
            nodes_[g].alive = false;
            gone.insert(gone.end(), nodes_[g].children.begin(), nodes_[g].children.end());
        }
    }
    void New_Tree()
    {
        Note("delete everything");
        model_.Delete(control_, Tree_View::Root);
        for (Node& node : nodes_) node.alive = false;
        top_.clear();
        key_ = Key_Work();
    }
    void Click()
    {
        const std::vector<Handle> rows = control_.Rows(true);
        if (rows.empty()) return;
        const Handle h = rows[Pick(rows.size())];
        Note(std::string(control_.Find(h)->expanded ? "collapse #" : "expand #") + std::to_string(Of(h)));
        Disturb();
        control_.Click(h);
    }
    void Program_Expands()
    {
        const int at = Live(false);
        if (at < 0) return;
        Note("the program expands #" + std::to_string(at));
        Disturb();
        model_.Expand(control_, nodes_[at].item);
    }
    void Program_Shows()
    {
        const int at = Live(false);
        if (at < 0) return;
        Note("the program shows #" + std::to_string(at));
        Disturb();
        model_.Ensure_Visible(control_, nodes_[at].item);
    }
    void Press_Key()
    {
        std::vector<Handle> rows = control_.Rows(false);
        if (rows.empty()) return;
        Handle h = rows[Pick(rows.size())];
        // While a walk is under way, often on its item or below it.
        if (model_.Expanding() && key_.item >= 0 && nodes_[key_.item].alive && Chance(50)) {
            std::vector<Handle> below;
            for (Handle r : rows)
                if (Of(r) == key_.item || Below(Of(r), key_.item)) below.push_back(r);
            if (!below.empty()) h = below[Pick(below.size())];
        }
        Note("the key on #" + std::to_string(Of(h)));
        control_.Pick(h);
        // The item's own children go in whatever the limit; and a key on
        // an item the work under way has shown keeps the items above it
        // that the work left with some of their children, which it fills.
        key_ = Key_Work{Of(h), false};
        room_at_key_ = model_.Expanding() ? ~std::size_t{0}
                                          : std::max(limit_, control_.Count() + nodes_[key_.item].children.size());
        model_.Start_Expand_All(control_, h);
        if (!model_.Expanding()) Walk_Ended();
    }
    void Slice(std::size_t steps)
    {
        if (!model_.Expanding()) {
            Note("a slice with no work under way");
            if (model_.Expand_All_Steps(control_, steps)) Fail("a slice began a work");
            return;
        }
        Note("a slice of " + std::to_string(steps) + " steps");
        const std::size_t held = control_.Count();
        const bool more = model_.Expand_All_Steps(control_, steps);
        if (more != model_.Expanding()) Fail("a slice's answer is not whether work is left");
        if (control_.Count() > held + steps)
            Fail("a slice of " + std::to_string(steps) + " steps put " + std::to_string(control_.Count() - held) +
                 " items in");
        if (!more) Walk_Ended();
    }
    void Finish()
    {
        for (int slices = 0; model_.Expanding() && failure.empty(); ++slices) {
            if (slices == 100000) return Fail("the work goes on after 100000 slices");
            Slice(1 + Pick(20));
        }
    }
    void Row()
    {
        const std::vector<Handle> rows = control_.Rows(false);
        if (rows.empty()) return;
        const Handle h = rows[Pick(rows.size())];
        Note((Chance(50) ? "select #" : "scroll to #") + std::to_string(Of(h)));
        if (Chance(50)) control_.Pick(h);
        else control_.Scroll(h);
    }

    // What a work that nothing disturbed leaves once it has ended.
    void Walk_Ended()
    {
        const Key_Work key = key_;
        key_ = Key_Work();
        if (key.item < 0 || key.disturbed || !nodes_[key.item].alive) return;
        const Tree_Model::Expand_All_Outcome outcome = model_.Last_Expand_All();
        if (nodes_[key.item].children.empty()) return;
        if (!outcome.ended || outcome.top != nodes_[key.item].item)
            return Fail("the key's work on #" + std::to_string(key.item) + " has not ended with its outcome");
        const Handle top = Handle_Of(key.item);
        if (top == 0 || !control_.In_Sight(top))
            return Fail("the key's item #" + std::to_string(key.item) + " is out of sight");
        if (control_.Count() > room_at_key_)
            return Fail("the key's work left " + std::to_string(control_.Count()) + " items in the control, over " +
                        std::to_string(room_at_key_));
        // Level by level below the key's item, down to the first with
        // items left collapsed.
        std::vector<Handle> level{top};
        for (std::size_t depth = 0;; ++depth) {
            std::vector<Handle> next;
            std::size_t collapsed = 0;
            for (Handle h : level) {
                const Strict_Control::Held_Item& item = *control_.Find(h);
                const int at = Of(h);
                const bool whole = item.children.size() == nodes_[at].children.size();
                if (nodes_[at].children.empty()) continue;
                if (item.expanded && whole) next.insert(next.end(), item.children.begin(), item.children.end());
                else if (depth == 0)
                    return Fail("the key's item #" + std::to_string(at) + " is not expanded with all its children");
                else if (item.expanded)
                    return Fail("#" + std::to_string(at) + " is expanded without all its children");
                else
                    ++collapsed;
            }
            if (depth > 0 && (collapsed != 0 || next.empty())) {
                if (collapsed != outcome.left_collapsed || (collapsed != 0 && level.size() != outcome.children))
                    return Fail("the outcome counts " + std::to_string(outcome.left_collapsed) + " of " +
                                std::to_string(outcome.children) + " items left collapsed; the control shows " +
                                std::to_string(collapsed) + " of " + std::to_string(level.size()) + " at level " +
                                std::to_string(depth) + " below #" + std::to_string(key.item));
                return;
            }
            if (next.empty()) return;
            level = std::move(next);
        }
    }
    // The control's item of the program's item At; 0 when it holds none.
    Handle Handle_Of(int at) const
    {
        for (std::vector<Handle> next = control_.Top(); !next.empty();) {
            const Handle h = next.back();
            next.pop_back();
            if (Of(h) == at) return h;
            const std::vector<Handle>& children = control_.Find(h)->children;
            next.insert(next.end(), children.begin(), children.end());
        }
        return 0;
    }

    // After every action: the control holds the program's tree as far as
    // the model put it there, each item once, in order, with its button;
    // the model's counts and rules hold; with no work under way, every item
    // expanded holds all its children.
    void Check()
    {
        if (!failure.empty()) return;
        if (!control_.wrong.empty()) return Fail("the control was asked " + control_.wrong);
        std::size_t held = 0;
        std::vector<std::pair<Handle, int>> next{{0, -1}};
        while (!next.empty()) {
            const auto [h, at] = next.back();
            next.pop_back();
            const std::vector<Handle>& children = h == 0 ? control_.Top() : control_.Find(h)->children;
            const std::vector<int>& own = at < 0 ? top_ : nodes_[at].children;
            std::size_t place = 0;
            for (Handle child : children) {
                const int c = Of(child);
                ++held;
                while (place < own.size() && own[place] != c) ++place;
                if (place == own.size())
                    return Fail("#" + std::to_string(c) + " is not in its place below #" + std::to_string(at));
                ++place;
                if (control_.Find(child)->button != !nodes_[c].children.empty())
                    return Fail("#" + std::to_string(c) + " has the wrong button");
                if (!model_.Expanding() && control_.Find(child)->expanded &&
                    control_.Find(child)->children.size() != nodes_[c].children.size())
                    return Fail("#" + std::to_string(c) + " is expanded with " +
                                std::to_string(control_.Find(child)->children.size()) + " of its " +
                                std::to_string(nodes_[c].children.size()) + " children");
                next.emplace_back(child, c);
            }
        }
        if (held != control_.Count()) return Fail("the control holds items outside the tree");
        std::size_t live = 0;
        for (const Node& node : nodes_) live += node.alive ? 1 : 0;
        if (model_.Item_Count() != live || model_.Shown_Count() != held)
            return Fail("the model counts " + std::to_string(model_.Item_Count()) + " items, " +
                        std::to_string(model_.Shown_Count()) + " in the control; there are " + std::to_string(live) +
                        ", " + std::to_string(held));
        const std::string broken = model_.Broken_Rule();
        if (!broken.empty()) return Fail("the model's rules: " + broken);
    }

    std::mt19937 random_;
    std::size_t limit_;
    bool whole_log_;
    Tree_Model model_;
    Strict_Control control_;
    std::vector<Node> nodes_; // by data
    std::vector<int> top_;
    Key_Work key_;
    std::size_t room_at_key_ = 0;
    std::deque<std::string> log_;
};

// The second check under fixed seeds; in the environment,
// SCRUTOR_TREE_SESSION_SEEDS sets how many run, SCRUTOR_TREE_SESSION_SEED
// runs that one alone and reports all its actions. The report counts the
// seeds that broke a rule.
TEST(Tree_Model, Random_Trees_Of_Any_Shape_Keep_To_The_Controls_Rules)
{
    const char* seeds_wanted = std::getenv("SCRUTOR_TREE_SESSION_SEEDS");
    const char* one_seed = std::getenv("SCRUTOR_TREE_SESSION_SEED");
    const unsigned seeds =
        seeds_wanted ? static_cast<unsigned>(std::strtoul(seeds_wanted, nullptr, 10)) : Random_Session_Seeds;
    const unsigned first_seed = one_seed ? static_cast<unsigned>(std::strtoul(one_seed, nullptr, 10)) : 1;
    const unsigned last_seed = one_seed ? first_seed : seeds;
    const std::size_t limits[] = {3, 8, 30, 200};
    std::size_t broken = 0;
    std::string first;
    for (unsigned seed = first_seed; seed <= last_seed; ++seed) {
        Tree_Session session(seed, limits[seed % std::size(limits)], one_seed != nullptr);
        session.Run(600);
        if (session.failure.empty()) continue;
        if (broken++ == 0) first = "seed " + std::to_string(seed) + ": " + session.failure;
    }
    if (broken != 0)
        ADD_FAILURE() << first << broken << " of " << last_seed - first_seed + 1 << " seeds broke a rule";
}

} // namespace
