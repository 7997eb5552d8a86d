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

// A control that records what it is asked, one line a call, and keeps the
// items it holds, so that the tests can see both.
class Recorder : public Tree_Control {
public:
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
        items_[made] = Control_Item{Text_Of(text), parent, has_children, {}};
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
    }
    void Expand(Handle item) override { trace += "expand " + Name(item) + "\n"; }
    void Ensure_Visible(Handle item) override { trace += "ensure visible " + Name(item) + "\n"; }
    bool Sorts_Before(const Tree_Text& a, const Tree_Text& b) override { return Text_Of(a) < Text_Of(b); }

    // What the control holds, indented by depth, "+" for an expand button.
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

    bool refuse_next = false;

private:
    struct Control_Item {
        std::string text;
        Handle parent = 0;
        bool button = false;
        std::vector<Handle> children;
    };

    std::string Name(Handle item) const
    {
        if (item == 0) return "top";
        const auto found = items_.find(item);
        return found == items_.end() ? "?" : "\"" + found->second.text + "\"";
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
            out += std::string(static_cast<size_t>(depth) * 2, ' ') + item.text + (item.button ? " +" : "") + "\n";
            Image_Of(item.children, depth + 1, out);
        }
    }

    std::map<Handle, Control_Item> items_;
    std::vector<Handle> top_;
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

// The expand-all key: the item's children go in and it is expanded; then
// below each child what is missing goes in on the way down, and each item
// that has children is expanded on the way up, the deepest first and the
// child last, so that only the child's expansion shows rows.
TEST(Tree_Model, ExpandingAllBelowAnItemFillsOnTheWayDownAndExpandsOnTheWayUp)
{
    Recorder control;
    Tree_Model model(false);
    const Findings_Tree tree(model, control);
    control.Take();
    model.Expand_All(control, control.Find("Null Pointer (2)"));
    EXPECT_EQ("insert \"a.adb\" below \"Null Pointer (2)\" last data 1 +\n"
              "expand \"Null Pointer (2)\"\n"
              "insert \"Line 3 at position 7\" below \"a.adb\" last data 1 +\n"
              "insert \"At line 9\" below \"a.adb\" last data 2\n"
              "insert \"X.all := 0;\" below \"Line 3 at position 7\" last data 0\n"
              "expand \"Line 3 at position 7\"\n"
              "expand \"a.adb\"\n",
              control.Take());
    // Again: everything is in, so only the expansions.
    model.Expand_All(control, control.Find("Null Pointer (2)"));
    EXPECT_EQ("expand \"Null Pointer (2)\"\n"
              "expand \"Line 3 at position 7\"\n"
              "expand \"a.adb\"\n",
              control.Take());
    // An item without children, and a handle the model does not know.
    model.Expand_All(control, control.Find("At line 9"));
    model.Expand_All(control, 99999);
    EXPECT_EQ("", control.Take());
    EXPECT_EQ("Null Pointer (2) +\n"
              "  a.adb +\n"
              "    Line 3 at position 7 +\n"
              "      X.all := 0;\n"
              "    At line 9\n"
              "Unused Unit (1) +\n",
              control.Image());

    // Below an item partly filled already: the items in stay as they are,
    // the others go in at their places; an item the control refused is
    // left out.
    const Item c_adb = model.Insert(control, T("c.adb"), tree.unused, Position::Last, 4);
    model.Insert(control, T("Line 2 at position 1"), c_adb, Position::Last, 4);
    const Item d_adb = model.Insert(control, T("d.adb"), tree.unused, Position::Last, 5);
    model.Insert(control, T("Line 5 at position 1"), d_adb, Position::Last, 5);
    model.Fill(control, control.Find("Unused Unit (1)"));
    model.Fill(control, control.Find("b.adb"));
    control.Take();
    control.refuse_next = true;
    model.Expand_All(control, control.Find("Unused Unit (1)"));
    EXPECT_EQ("expand \"Unused Unit (1)\"\n"
              "expand \"b.adb\"\n"
              "insert \"Line 2 at position 1\" below \"c.adb\" last data 4\n"
              "expand \"c.adb\"\n"
              "insert \"Line 5 at position 1\" below \"d.adb\" last data 5\n"
              "expand \"d.adb\"\n",
              control.Take());
    EXPECT_EQ("Unused Unit (1) +\n"
              "  b.adb +\n"
              "    Line 1 at position 6\n"
              "  c.adb +\n"
              "  d.adb +\n"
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
    EXPECT_EQ("expand \"Unused Unit (1)\"\n"
              "expand \"b.adb\"\n",
              whole.Take());
}

// The "expand" lines of a trace, in their order, as "a b c".
std::string Expanded(const std::string& trace)
{
    std::string out;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("expand \"", 0) == 0) out += (out.empty() ? "" : " ") + line.substr(8, line.size() - 9);
    return out;
}

// A kind of files, file N with the Nth count of findings, each finding with
// a message; a negative count: as many findings of whole files, which have
// none.
struct Kind_Items {
    Item kind = 0;
    std::vector<Item> files;
};

Kind_Items Kind_Of_Files(Tree_Model& model, Tree_Control& control, const std::vector<int>& findings)
{
    Kind_Items made;
    made.kind = model.Insert(control, T("Kind"), Tree_View::Root, Position::Sorted, 0);
    for (size_t f = 0; f < findings.size(); ++f) {
        const std::string name = "f" + std::to_string(f + 1);
        made.files.push_back(model.Insert(control, T(name), made.kind, Position::Last, 0));
        for (int i = 0; i < std::abs(findings[f]); ++i) {
            const Item finding =
                model.Insert(control, T(name + " line " + std::to_string(i + 1)), made.files.back(), Position::Last, 0);
            if (findings[f] > 0) model.Insert(control, T("message"), finding, Position::Last, 0);
        }
    }
    return made;
}

// The control holds no more items than the model's limit for the key to go
// on: each child of the item goes in whole as long as it fits, and a child
// that does not is left collapsed, whatever fits after it. The item's own
// children always go in, as its expansion by hand brings them.
TEST(Tree_Model, ExpandingAllStopsAtTheLimitOfItemsInTheControl)
{
    Recorder control;
    // The kind and its 5 files, then 6 items below f1, f2, f3 and f5, and
    // 3 below f4.
    Tree_Model model(false, 21);
    const Kind_Items tree = Kind_Of_Files(model, control, {3, 3, 3, -3, 3});
    control.Take();
    model.Expand_All(control, control.Find("Kind"));
    EXPECT_EQ(21u, control.Held());
    EXPECT_EQ("Kind f1 line 1 f1 line 2 f1 line 3 f1 f2 line 1 f2 line 2 f2 line 3 f2 f4", Expanded(control.Take()));
    Tree_Model::Expand_All_Outcome outcome = model.Last_Expand_All();
    EXPECT_TRUE(outcome.ended);
    EXPECT_EQ(tree.kind, outcome.top);
    EXPECT_EQ(5u, outcome.children);
    EXPECT_EQ(2u, outcome.left_collapsed);

    // On a file left collapsed: its findings go in, their messages do not.
    model.Expand_All(control, control.Find("f3"));
    EXPECT_EQ(24u, control.Held());
    EXPECT_EQ("f3", Expanded(control.Take()));
    outcome = model.Last_Expand_All();
    EXPECT_EQ(3u, outcome.children);
    EXPECT_EQ(3u, outcome.left_collapsed);
    EXPECT_EQ("f3", Text_Of(model.Text(outcome.top)));
    EXPECT_EQ("", Text_Of(model.Text(12345)));
}

// Done a step at a time, the key does what it does at once, also while
// items come in below the item; a deletion ends the work where it is, and
// a new start replaces it.
TEST(Tree_Model, ExpandingAllAStepAtATimeTakesInWhatComesMeanwhile)
{
    Recorder at_once;
    Tree_Model whole(false);
    Kind_Of_Files(whole, at_once, {2, 1, 2});
    at_once.Take();
    whole.Expand_All(at_once, at_once.Find("Kind"));
    const std::string all = at_once.Take();

    Recorder control;
    Tree_Model model(false);
    Kind_Of_Files(model, control, {2, 1, 2});
    control.Take();
    model.Start_Expand_All(control, control.Find("Kind"));
    int steps = 0;
    while (model.Expand_All_Steps(control, 1)) ++steps;
    EXPECT_EQ(all, control.Take());
    EXPECT_LT(5, steps);
    EXPECT_FALSE(model.Expanding());
    EXPECT_TRUE(model.Last_Expand_All().ended);

    // Items coming in while it goes on, as a search brings them: a finding
    // of the file it is in, shown as it comes, and a file after the last,
    // expanded as the others.
    Recorder streaming;
    Tree_Model search(false);
    const Kind_Items streamed = Kind_Of_Files(search, streaming, {2, 2});
    search.Start_Expand_All(streaming, streaming.Find("Kind"));
    for (int step = 0; search.Expand_All_Steps(streaming, 1); ++step) {
        if (step != 3) continue;
        const Item f3 = search.Insert(streaming, T("f3"), streamed.kind, Position::Last, 0);
        search.Insert(streaming, T("message"), search.Insert(streaming, T("f3 line 1"), f3, Position::Last, 0),
                      Position::Last, 0);
        search.Insert(streaming, T("f1 line 3"), streamed.files[0], Position::Last, 0);
    }
    EXPECT_EQ("Kind +\n"
              "  f1 +\n"
              "    f1 line 1 +\n"
              "      message\n"
              "    f1 line 2 +\n"
              "      message\n"
              "    f1 line 3\n"
              "  f2 +\n"
              "    f2 line 1 +\n"
              "      message\n"
              "    f2 line 2 +\n"
              "      message\n"
              "  f3 +\n"
              "    f3 line 1 +\n"
              "      message\n",
              streaming.Image());
    EXPECT_EQ("Kind f1 line 1 f1 line 2 f1 f2 line 1 f2 line 2 f2 f3 line 1 f3", Expanded(streaming.Take()));

    // A deletion ends it; nothing more is done.
    model.Delete(control, Tree_View::Root);
    const Kind_Items again = Kind_Of_Files(model, control, {2, 2});
    control.Take();
    model.Start_Expand_All(control, control.Find("Kind"));
    EXPECT_TRUE(model.Expanding());
    model.Expand_All_Steps(control, 1);
    model.Delete(control, model.Insert(control, T("other"), Tree_View::Root, Position::Last, 0));
    EXPECT_FALSE(model.Expanding());
    EXPECT_EQ("Kind", Expanded(control.Take()));
    EXPECT_FALSE(model.Expand_All_Steps(control, 1000));
    EXPECT_EQ("", control.Take());
    EXPECT_FALSE(model.Last_Expand_All().ended);
    // A new start replaces the work under way.
    model.Start_Expand_All(control, control.Find("Kind"));
    model.Start_Expand_All(control, control.Find("f2"));
    while (model.Expand_All_Steps(control, 1)) {
    }
    EXPECT_EQ("Kind f2 f2 line 1 f2 line 2", Expanded(control.Take()));
    EXPECT_EQ(again.files[1], model.Last_Expand_All().top);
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
    // too many items for the key, so the chain stays collapsed below its
    // first level, or with room for them all, each level in and expanded.
    deepest = Tree_View::Root;
    for (int level = 0; level < Depth; ++level) {
        deepest = model.Insert(control, T("level"), deepest, Position::Last, level);
        if (level == 0) chain_top = deepest;
    }
    control.Take();
    model.Expand_All(control, control.Find("level"));
    EXPECT_EQ(3u, control.Held());
    EXPECT_EQ(1u, model.Last_Expand_All().left_collapsed);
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
    // Each level below the top in, then each level but the last expanded.
    std::istringstream Lines(room.Take());
    std::map<std::string, int> Calls;
    for (std::string Line; std::getline(Lines, Line);) ++Calls[Line.substr(0, Line.find(' '))];
    EXPECT_EQ(Depth - 1, Calls["insert"]);
    EXPECT_EQ(Depth - 1, Calls["expand"]);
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
