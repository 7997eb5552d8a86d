#include "toolkit/tree_model.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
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
// can see both.
class Recorder : public Tree_Control {
public:
    std::string trace;

    Handle Insert(Handle parent, Place place, Handle after, const Tree_Text& text, int data, bool has_children,
                  bool expanded) override
    {
        static const char* const places[] = {"first", "last", "after"};
        trace += "insert \"" + Text_Of(text) + "\" below " + Name(parent) + " " + places[static_cast<int>(place)] +
                 (place == Place::After ? " " + Name(after) : "") + " data " + std::to_string(data) +
                 (has_children ? " +" : "") + (expanded ? " expanded" : "") + "\n";
        if (refuse_next) {
            refuse_next = false;
            return 0;
        }
        const Handle made = next_++;
        items_[made] = Control_Item{Text_Of(text), parent, has_children, expanded, {}};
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
    void Delete(Handle item) override
    {
        trace += "delete " + Name(item) + "\n";
        std::vector<Handle>& siblings = items_[item].parent ? items_[items_[item].parent].children : top_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), item));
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
        items_[item].expanded = true;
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
    // A user's collapse or expansion, which the model hears of.
    void Click(Tree_Model& model, Handle item, bool expand)
    {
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
    Recorder control;
    Tree_Model model(false);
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
    Recorder control;
    Tree_Model model(false);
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
    Recorder control;
    Tree_Model model(true);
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
    model.Expand(control, tree.a_adb);
    EXPECT_EQ("expand \"a.adb\"\n", control.Take());
}

TEST(Tree_Model, DeletingAnItemTakesItsItemsAlongAndItsParentsButtonWithTheLast)
{
    Recorder control;
    Tree_Model model(false);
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
    Recorder control;
    Tree_Model model(false);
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
TEST(Tree_Model, ExpandingAllPutsEachItemInExpandedBeforeTheItemsBelowIt)
{
    Recorder control;
    Tree_Model model(false);
    const Findings_Tree tree(model, control);
    control.Take();
    model.Expand_All(control, control.Find("Null Pointer (2)"));
    EXPECT_EQ("insert \"a.adb\" below \"Null Pointer (2)\" last data 1 + expanded\n"
              "insert \"Line 3 at position 7\" below \"a.adb\" last data 1 + expanded\n"
              "insert \"X.all := 0;\" below \"Line 3 at position 7\" last data 0\n"
              "insert \"At line 9\" below \"a.adb\" last data 2\n"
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
              "mark \"c.adb\"\n"
              "insert \"Line 2 at position 1\" below \"c.adb\" last data 4\n"
              "insert \"Line 2 at position 1\" below \"c.adb\" last data 4\n"
              "mark \"d.adb\"\n"
              "insert \"Line 5 at position 1\" below \"d.adb\" last data 5\n"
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
    const Tree_Model::Expand_All_Outcome outcome = model.Last_Expand_All();
    EXPECT_TRUE(outcome.ended);
    EXPECT_EQ(tree.unused, outcome.top);
    EXPECT_EQ(3u, outcome.children);
    EXPECT_EQ(0u, outcome.left_collapsed);

    // A tree that fills every item has them all in: only the expansions.
    Recorder whole;
    Tree_Model all(true);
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
    Recorder at_once;
    Tree_Model whole(false);
    Kind_Of_Files(whole, at_once, {2, 1, 2});
    at_once.Take();
    whole.Expand_All(at_once, at_once.Find("Kind"));
    const std::string all = at_once.Take();
    EXPECT_EQ("insert \"f1\" below \"Kind\" last data 0 + expanded\n"
              "insert \"f1 line 1\" below \"f1\" last data 0 + expanded\n"
              "insert \"message\" below \"f1 line 1\" last data 0\n"
              "insert \"f1 line 2\" below \"f1\" last data 0 + expanded\n"
              "insert \"message\" below \"f1 line 2\" last data 0\n"
              "insert \"f2\" below \"Kind\" last data 0 + expanded\n"
              "insert \"f2 line 1\" below \"f2\" last data 0 + expanded\n"
              "insert \"message\" below \"f2 line 1\" last data 0\n"
              "insert \"f3\" below \"Kind\" last data 0 + expanded\n"
              "insert \"f3 line 1\" below \"f3\" last data 0 + expanded\n"
              "insert \"message\" below \"f3 line 1\" last data 0\n"
              "insert \"f3 line 2\" below \"f3\" last data 0 + expanded\n"
              "insert \"message\" below \"f3 line 2\" last data 0\n"
              "expand \"Kind\"\n",
              all);

    Recorder control;
    Tree_Model model(false);
    Kind_Of_Files(model, control, {2, 1, 2});
    control.Take();
    model.Start_Expand_All(control, control.Find("Kind"));
    int slices = 1;
    // Two steps a slice; the user selects an item and scrolls in between.
    EXPECT_TRUE(model.Expand_All_Steps(control, 2));
    EXPECT_EQ("insert \"f1\" below \"Kind\" last data 0 + expanded\n"
              "insert \"f1 line 1\" below \"f1\" last data 0 + expanded\n"
              "expand \"Kind\"\n",
              control.trace);
    control.Place_Selection(control.Find("f1 line 1"), control.Find("f1"));
    for (bool more = true; more; ++slices) more = model.Expand_All_Steps(control, 2);
    const std::string sliced = control.Take();
    EXPECT_EQ(Without_Slices(all, "Kind"), Without_Slices(sliced, "Kind"));
    EXPECT_LT(5, slices);
    EXPECT_EQ(static_cast<size_t>(slices), Lines_Of(sliced, "expand \"Kind\""));
    EXPECT_EQ(static_cast<size_t>(slices) - 1, Lines_Of(sliced, "collapse \"Kind\""));
    // A slice of two steps: a message in, and f1 line 1 done.
    EXPECT_NE(std::string::npos, sliced.find("expand \"Kind\"\n"
                               "collapse \"Kind\"\n"
                               "insert \"message\" below \"f1 line 1\" last data 0\n"
                               "expand \"Kind\"\n"
                               "select \"f1 line 1\"\n"
                               "show first \"f1\"\n"
                               "collapse \"Kind\"\n"));
    EXPECT_EQ(control.Find("f1 line 1"), control.Selected());
    EXPECT_EQ(control.Find("f1"), control.First_Shown());
    EXPECT_FALSE(model.Expanding());
    EXPECT_TRUE(model.Last_Expand_All().ended);

    // The user collapses the item during the work: it stays collapsed, and
    // the work goes on below it to its end.
    Recorder closed;
    Tree_Model closing(false);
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

// While the key's work goes on, items coming in as a search brings them
// are taken in; the user's expansion of an item whose children the walk is
// putting in leaves them to it; a deletion ends the work, collapsing the
// items it was filling, and a new start replaces it.
TEST(Tree_Model, ExpandingAllTakesInWhatComesMeanwhileAndEndsAtADeletion)
{
    Recorder streaming;
    Tree_Model search(false);
    const Kind_Items streamed = Kind_Of_Files(search, streaming, {2, 2});
    search.Start_Expand_All(streaming, streaming.Find("Kind"));
    for (int step = 0; search.Expand_All_Steps(streaming, 1); ++step) {
        if (step != 3) continue;
        // The walk stands in f1: its children are its to put in.
        streaming.Take();
        search.Fill(streaming, streaming.Find("f1"));
        EXPECT_EQ("", streaming.Take());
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

    // A deletion ends it where it is: the items whose children were going
    // in are collapsed, to be filled when next expanded; nothing more is done.
    Recorder control;
    Tree_Model model(false);
    const Kind_Items tree = Kind_Of_Files(model, control, {2, 2});
    const Item other = model.Insert(control, T("other"), Tree_View::Root, Position::Last, 0);
    model.Start_Expand_All(control, control.Find("Kind"));
    EXPECT_TRUE(model.Expanding());
    model.Expand_All_Steps(control, 2);
    control.Take();
    model.Delete(control, other);
    EXPECT_FALSE(model.Expanding());
    EXPECT_EQ("collapse \"f1 line 1\"\n"
              "collapse \"f1\"\n"
              "collapse \"Kind\"\n"
              "delete \"other\"\n",
              control.Take());
    EXPECT_FALSE(model.Expand_All_Steps(control, 1000));
    EXPECT_EQ("", control.Take());
    EXPECT_FALSE(model.Last_Expand_All().ended);
    control.Click(model, control.Find("Kind"), true);
    control.Click(model, control.Find("f1"), true);
    EXPECT_EQ("insert \"f2\" below \"Kind\" last data 0 +\n"
              "insert \"f1 line 2\" below \"f1\" last data 0 +\n",
              control.Take());
    // A new start replaces the work under way.
    model.Start_Expand_All(control, control.Find("Kind"));
    model.Start_Expand_All(control, control.Find("f2"));
    while (model.Expand_All_Steps(control, 1)) {
    }
    EXPECT_EQ(tree.files[1], model.Last_Expand_All().top);
    EXPECT_EQ("Kind + -\n"
              "  f1 + -\n"
              "    f1 line 1 +\n"
              "    f1 line 2 +\n"
              "  f2 + -\n"
              "    f2 line 1 + -\n"
              "      message\n"
              "    f2 line 2 + -\n"
              "      message\n",
              control.Image());
}

// The control holds no more items than the model's limit for the key to go
// on. The walk expands each item whose children fit and leaves collapsed
// one whose children do not, going on with the next: a subtree too big
// shows its first items expanded at every level. The item's own children
// always go in, as its expansion by hand brings them.
TEST(Tree_Model, ExpandingAllShowsAsMuchAsTheLimitAllowsAtEveryLevel)
{
    Recorder control;
    // The kind and its 5 files, 6 items below f1, f2, f3 and f5, and 3 below f4.
    Tree_Model model(false, 21);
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

    // On a file left collapsed, which fits: the items last expanded give
    // theirs back, the item collapsed first, until there is room.
    control.Take();
    model.Expand_All(control, control.Find("f4"));
    EXPECT_EQ("collapse \"f3\"\n"
              "delete \"f3 line 1\"\n"
              "delete \"f3 line 2\"\n"
              "delete \"f3 line 3\"\n"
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
    Recorder single;
    Tree_Model one(false, 12);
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
    Recorder control;
    Tree_Model model(false, 28);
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
                                       "insert \"B f1\" below \"B\" last data 0 + expanded\n",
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

    // Kinds too big for one deletion (2,048 items), all expanded: the last
    // gives its items back first, collapsed, and a file too big a finding
    // at a time, then the file.
    Recorder big;
    Tree_Model many(false, 5106);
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
    // The file that gave two findings back brings them when expanded.
    big.Take();
    big.Click(many, big.Find("B f1"), true);
    EXPECT_EQ("insert \"B f1 line 1\" below \"B f1\" first data 0 +\n"
              "insert \"B f1 line 2\" below \"B f1\" after \"B f1 line 1\" data 0 +\n",
              big.Take());
}

// The status line after each key's work: the message of one that left
// items collapsed replaces the program's text, and a later one that left
// none gives that text back, unless the program wrote another meanwhile.
TEST(Expand_All_Status, TheKeysMessageGivesWayToTheProgramsText)
{
    struct Step {
        const char* shown;   // the status line before the key's end
        const char* message; // the key's message ("" for none)
        const char* text;    // what the status line then shows; null: it stays
    };
    const Step steps[] = {
        {" 12 potential bugs found", "", nullptr},
        {" 12 potential bugs found", "3 of 9 left", "3 of 9 left"},
        {"3 of 9 left", "4 of 5 left", "4 of 5 left"},
        {"4 of 5 left", "", " 12 potential bugs found"},
        {" 12 potential bugs found", "", nullptr},
        {"Searching... 40", "1 of 2 left", "1 of 2 left"},
        {"Search aborted by user", "", nullptr},
        {"Search aborted by user", "2 of 2 left", "2 of 2 left"},
        {"2 of 2 left", "", "Search aborted by user"},
    };
    Gui::Expand_All_Status status;
    for (const Step& step : steps) {
        std::string text = "unchanged";
        const bool changed = status.After(step.shown, step.message, text);
        EXPECT_EQ(step.text != nullptr, changed) << step.shown << " / " << step.message;
        if (step.text) {
            EXPECT_EQ(step.text, text) << step.shown << " / " << step.message;
        }
    }
    Tree_Model::Expand_All_Outcome outcome;
    outcome.left_collapsed = 2;
    EXPECT_EQ("", Gui::Expand_All_Message(outcome, "Kind", 10)); // not ended
    outcome.ended = true;
    outcome.left_collapsed = 0;
    EXPECT_EQ("", Gui::Expand_All_Message(outcome, "Kind", 10));
}

TEST(Tree_Model, ItemsInsertedWhereThereIsNoParentOrSiblingAreRefused)
{
    Recorder control;
    Tree_Model model(false);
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
    Recorder control;
    Tree_Model model(false);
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
    // the limit lets it; with room for them all, each level goes in
    // expanded, and the top is expanded once, at the end.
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
    model.Delete(control, chain_top);
    EXPECT_EQ(1u, model.Item_Count());
    EXPECT_EQ(1u, control.Held());
    Recorder room;
    Tree_Model chain(false, 2 * Depth);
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
    EXPECT_EQ(1, Calls["expand"]);
    EXPECT_EQ(2u, Calls.size());
    chain.Delete(room, chain_top);
    EXPECT_EQ(0u, chain.Item_Count());
    Tree_Model all(true);
    deepest = Tree_View::Root;
    for (int level = 0; level < Depth; ++level) deepest = all.Insert(control, T("level"), deepest, Position::Last, level);
    all.Delete(control, Tree_View::Root);
    EXPECT_EQ(0u, all.Item_Count());
}

} // namespace
