#include "toolkit/tree_model.hpp"

#include "toolkit/expand_all_status.hpp"
#include "toolkit/testing/fake_tree_control.hpp"
#include "toolkit/testing/random_tree_sessions.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Gui::Tree_Control;
using Toolkit_Testing::Fake_Tree_Control;
using Toolkit_Testing::Random_Tree_Sessions;
using Toolkit_Testing::Tree_Shape;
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

// The fake of the control, writing each call the model makes into its
// trace, which the scenarios compare; at the end of each, the model has
// asked it only of items it holds, at places it has.
class Recorder : public Fake_Tree_Control {
public:
    explicit Recorder(Tree_Model& model) : Fake_Tree_Control(model, Traced()) {}
    ~Recorder() override
    {
        for (const std::string& call : wrong_calls) ADD_FAILURE() << "the control was " << call;
    }

private:
    static Rules Traced()
    {
        Rules rules;
        rules.trace = true;
        return rules;
    }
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

TEST(Tree_Model, The_Control_Holds_The_Top_Level_Until_An_Item_Is_Expanded)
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
    model.Fill(control, control.Find_Text("Null Pointer (2)"));
    model.Fill(control, control.Find_Text("Null Pointer (2)"));
    EXPECT_EQ("insert \"a.adb\" below \"Null Pointer (2)\" last data 1 +\n", control.Take());
    model.Fill(control, control.Find_Text("a.adb"));
    model.Fill(control, control.Find_Text("Line 3 at position 7"));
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
              control.Outline());
    // A handle the model does not know is nothing to fill.
    model.Fill(control, 99999);
    EXPECT_EQ("", control.Take());
}

// Children that arrive below an item already expanded go into the control at
// their places among the others; below any other item they only give it its
// button, once.
TEST(Tree_Model, New_Children_Of_An_Expanded_Item_Go_In_At_Their_Places)
{
    Tree_Model model(false);
    Recorder control(model);
    const Item kinds = model.Insert(control, T("Style Violations"), Tree_View::Root, Position::Sorted, 0);
    const Item casing = model.Insert(control, T("Casing"), kinds, Position::Sorted, 0);
    control.Take();
    model.Fill(control, control.Find_Text("Style Violations"));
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
              control.Outline());
}

// A tree that fills every item puts each into the control as it is made,
// as the control alone would hold it.
TEST(Tree_Model, A_Tree_That_Fills_Every_Item_Holds_All_Of_Them)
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

TEST(Tree_Model, Deleting_An_Item_Takes_Its_Items_Along_And_Its_Parents_Button_With_The_Last)
{
    Tree_Model model(false);
    Recorder control(model);
    const Findings_Tree tree(model, control);
    model.Fill(control, control.Find_Text("Null Pointer (2)"));
    model.Fill(control, control.Find_Text("a.adb"));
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
              control.Outline());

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

TEST(Tree_Model, Expanding_Or_Showing_An_Item_Brings_The_Items_Above_It)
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
    model.Expand_All(control, control.Find_Text("Null Pointer (2)"));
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
    model.Expand_All(control, control.Find_Text("Null Pointer (2)"));
    EXPECT_EQ("collapse \"Null Pointer (2)\"\n"
              "expand \"Null Pointer (2)\"\n",
              control.Take());
    // An item without children, and a handle the model does not know.
    model.Expand_All(control, control.Find_Text("At line 9"));
    model.Expand_All(control, 99999);
    EXPECT_EQ("", control.Take());
    EXPECT_EQ("Null Pointer (2) + -\n"
              "  a.adb + -\n"
              "    Line 3 at position 7 + -\n"
              "      X.all := 0;\n"
              "    At line 9\n"
              "Unused Unit (1) +\n",
              control.Outline());

    // Below an item partly filled already: the items in stay as they are
    // and are expanded; the others go in at their places, and one the
    // control refused is asked for once more when its parent is done.
    const Item c_adb = model.Insert(control, T("c.adb"), tree.unused, Position::Last, 4);
    model.Insert(control, T("Line 2 at position 1"), c_adb, Position::Last, 4);
    const Item d_adb = model.Insert(control, T("d.adb"), tree.unused, Position::Last, 5);
    model.Insert(control, T("Line 5 at position 1"), d_adb, Position::Last, 5);
    model.Fill(control, control.Find_Text("Unused Unit (1)"));
    model.Fill(control, control.Find_Text("b.adb"));
    control.Take();
    control.refuse_next = true;
    model.Expand_All(control, control.Find_Text("Unused Unit (1)"));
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
              control.Outline().substr(control.Outline().find("Unused Unit")));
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
    all.Expand_All(whole, whole.Find_Text("Unused Unit (1)"));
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
TEST(Tree_Model, Expanding_All_In_Slices_Does_What_It_Does_At_Once)
{
    Tree_Model whole(false);
    Recorder at_once(whole);
    Kind_Of_Files(whole, at_once, {2, 1, 2});
    at_once.Take();
    whole.Expand_All(at_once, at_once.Find_Text("Kind"));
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
    model.Start_Expand_All(control, control.Find_Text("Kind"));
    int slices = 1;
    // A first slice of three steps: the walk planned, and two files in.
    // Then two steps a slice; the user selects an item and scrolls in
    // between.
    EXPECT_TRUE(model.Expand_All_Steps(control, 3));
    EXPECT_EQ("insert \"f1\" below \"Kind\" last data 0 +\n"
              "insert \"f2\" below \"Kind\" last data 0 +\n"
              "expand \"Kind\"\n",
              control.trace);
    control.Place_Selection(control.Find_Text("f2"), control.Find_Text("f1"));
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
    EXPECT_EQ(control.Find_Text("f2"), control.Selected());
    EXPECT_EQ(control.Find_Text("f1"), control.First_Shown());
    EXPECT_FALSE(model.Expanding());
    EXPECT_TRUE(model.Last_Expand_All().ended);

    // The user collapses the item during the work: it stays collapsed, and
    // the work goes on below it to its end.
    Tree_Model closing(false);
    Recorder closed(closing);
    Kind_Of_Files(closing, closed, {2, 2, 2});
    closing.Start_Expand_All(closed, closed.Find_Text("Kind"));
    EXPECT_TRUE(closing.Expand_All_Steps(closed, 3));
    closed.Click(closed.Find_Text("Kind"), false);
    closed.Take();
    while (closing.Expand_All_Steps(closed, 3)) {
    }
    EXPECT_EQ(std::string::npos, closed.Take().find("\"Kind\"\n"));
    EXPECT_FALSE(closed.Is_Expanded(closed.Find_Text("Kind")));
    EXPECT_TRUE(closed.Is_Expanded(closed.Find_Text("f3")));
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
        const Handle kind = control.Find_Text("Kind");
        if (kind_expanded_before) {
            // Expanded and collapsed by hand, the kind holds its files: the
            // walk puts their findings in.
            control.Click(kind, true);
            control.Click(kind, false);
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
    search.Start_Expand_All(streaming, streaming.Find_Text("Kind"));
    for (int step = 0; search.Expand_All_Steps(streaming, 1); ++step) {
        if (step != 1) continue;
        // The walk has put f1 in, expanded, and not yet its children.
        streaming.Take();
        search.Fill(streaming, streaming.Find_Text("f1"));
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
              streaming.Outline());
    EXPECT_EQ("", search.Broken_Rule());

    // A deletion ends it where it is, and the work begins again on the
    // key's item: no item below it shows expanded before its children are
    // in, so none has to be collapsed.
    Tree_Model model(false);
    Recorder control(model);
    const Kind_Items tree = Kind_Of_Files(model, control, {2, 2});
    const Item other = model.Insert(control, T("other"), Tree_View::Root, Position::Last, 0);
    model.Start_Expand_All(control, control.Find_Text("Kind"));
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
    EXPECT_EQ(whole, control.Outline());
    // Deleting the key's item ends the work for good.
    model.Start_Expand_All(control, control.Find_Text("f2"));
    model.Delete(control, tree.files[1]);
    EXPECT_FALSE(model.Expanding());
    EXPECT_FALSE(model.Expand_All_Steps(control, 1000));

    // The key on an item the work has shown replaces the work: the kind
    // above stays expanded, and the new walk puts the kind's other files
    // in, collapsed, as it passes them.
    Tree_Model twice(false);
    Recorder again(twice);
    const Kind_Items pair = Kind_Of_Files(twice, again, {2, 2});
    twice.Start_Expand_All(again, again.Find_Text("Kind"));
    twice.Expand_All_Steps(again, 3);
    again.Take();
    twice.Start_Expand_All(again, again.Find_Text("f1"));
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
              again.Outline());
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
        model.Fill(control, control.Find_Text("Kind"));
        // A slice: the walk planned and the finding in; the file expanded.
        model.Start_Expand_All(control, control.Find_Text("f1"));
        EXPECT_TRUE(model.Expand_All_Steps(control, 2));
        EXPECT_TRUE(control.Is_Expanded(control.Find_Text("f1")));
        model.Delete(control, finding);
        EXPECT_FALSE(model.Expanding());
        EXPECT_EQ("", model.Broken_Rule());
        model.Insert(control, T("f1 line 2"), file, Position::Last, 0);
        EXPECT_EQ("Kind +\n"
                  "  f1 + -\n"
                  "    f1 line 2\n",
                  control.Outline());
    }
    for (std::size_t steps = 1; steps <= 8; ++steps) {
        Tree_Model model(false);
        Recorder control(model);
        const Kind_Items tree = Kind_Of_Files(model, control, {1, 0});
        model.Start_Expand_All(control, control.Find_Text("Kind"));
        EXPECT_TRUE(model.Expand_All_Steps(control, 3));
        model.Start_Expand_All(control, control.Find_Text("f2"));
        model.Expand_All_Steps(control, steps);
        model.Start_Expand_All(control, control.Find_Text("f2"));
        while (model.Expand_All_Steps(control, 1)) {
        }
        EXPECT_EQ("", model.Broken_Rule()) << steps << " steps before the key again";
        model.Insert(control, T("f2 line 1"), tree.files[1], Position::Last, 0);
        const std::string image = control.Outline();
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
              control.Outline());
    model.Expand_All(control, control.Find_Text("Kind"));
    EXPECT_EQ("Kind + -\n"
              "  f1 + -\n"
              "    f1 line 1 + -\n"
              "      message\n"
              "  f2 + -\n"
              "    f2 line 1 + -\n"
              "      message\n",
              control.Outline());
    EXPECT_EQ(0u, model.Last_Expand_All().left_collapsed);
    EXPECT_EQ("", model.Broken_Rule());
}

// The control holds no more items than the model's limit for the key to go
// on. The walk expands each item whose children fit and leaves collapsed
// one whose children do not, going on with the next: a subtree too big
// shows its first items expanded at every level. The item's own children
// always go in, as its expansion by hand brings them.
TEST(Tree_Model, Expanding_All_Shows_As_Much_As_The_Limit_Allows_At_Every_Level)
{
    // The kind and its 5 files, 6 items below f1, f2, f3 and f5, and 3 below f4.
    Tree_Model model(false, 21);
    Recorder control(model);
    const Kind_Items tree = Kind_Of_Files(model, control, {3, 3, 3, -3, 3});
    control.Take();
    model.Expand_All(control, control.Find_Text("Kind"));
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
              control.Outline());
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
    model.Expand_All(control, control.Find_Text("f4"));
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
    control.Click(control.Find_Text("f3"), true);
    EXPECT_EQ("insert \"f3 line 1\" below \"f3\" last data 0 +\n"
              "insert \"f3 line 2\" below \"f3\" last data 0 +\n"
              "insert \"f3 line 3\" below \"f3\" last data 0 +\n",
              control.Take());

    // One file too big: its findings show, the first expanded, and the
    // outcome counts the findings, the first level with items collapsed.
    Tree_Model one(false, 12);
    Recorder single(one);
    Kind_Of_Files(one, single, {8});
    one.Expand_All(single, single.Find_Text("Kind"));
    EXPECT_EQ(12u, single.Held());
    EXPECT_EQ("6 of 8 items left collapsed below \"Kind\" (expand all stops at 12 items)",
              Gui::Expand_All_Message(one.Last_Expand_All(), "Kind", one.Expand_Limit()));
}

// Files that come in below the key's item once its walk is planned go in,
// and each is expanded as long as the room the plan left holds its
// findings: the first fits, the next is left collapsed.
TEST(Tree_Model, Files_That_Come_Behind_The_Walk_Fit_In_The_Room_It_Left)
{
    Tree_Model late(false, 9);
    Recorder arriving(late);
    const Kind_Items two = Kind_Of_Files(late, arriving, {1, 1});
    late.Start_Expand_All(arriving, arriving.Find_Text("Kind"));
    EXPECT_TRUE(late.Expand_All_Steps(arriving, 1));
    for (const char* name : {"f3", "f4"}) {
        const Item file = late.Insert(arriving, T(name), two.kind, Position::Last, 0);
        for (const char* line : {" line 1", " line 2"})
            late.Insert(arriving, T(name + std::string(line)), file, Position::Last, 0);
    }
    while (late.Expand_All_Steps(arriving, 1)) {
    }
    EXPECT_EQ("Kind + -\n"
              "  f1 + -\n"
              "    f1 line 1 + -\n"
              "      message\n"
              "  f2 + -\n"
              "    f2 line 1 + -\n"
              "      message\n"
              "  f3 + -\n"
              "    f3 line 1\n"
              "    f3 line 2\n"
              "  f4 +\n",
              arriving.Outline());
    EXPECT_EQ("1 of 4 items left collapsed below \"Kind\" (expand all stops at 9 items)",
              Gui::Expand_All_Message(late.Last_Expand_All(), "Kind", late.Expand_Limit()));
    EXPECT_EQ("", late.Broken_Rule());
}

// To make room the key takes the items below others out of the control:
// first below the items collapsed, which nobody sees, then below those
// expanded, which collapse; a big part a piece at a time, the items below
// it first; and an item expanded again by hand while it gives its items
// back keeps what it holds.
TEST(Tree_Model, Expanding_All_Takes_Items_Back_From_Elsewhere_To_Make_Room)
{
    Tree_Model model(false, 28);
    Recorder control(model);
    Kind_Of_Files(model, control, {2, 2}, "A");
    Kind_Of_Files(model, control, {3, 3}, "B");
    Kind_Of_Files(model, control, {2}, "C");
    model.Expand_All(control, control.Find_Text("A"));
    model.Expand_All(control, control.Find_Text("C"));
    control.Click(control.Find_Text("A"), false);
    EXPECT_EQ(3u + 10 + 5, control.Held());
    control.Take();
    // B needs 14 items, 4 more than there is room for: A gives them back.
    model.Expand_All(control, control.Find_Text("B"));
    EXPECT_EQ(0u, control.Take().rfind("delete \"A f1\"\n"
                                       "insert \"B f1\" below \"B\" last data 0 +\n",
                                       0));
    EXPECT_EQ("A +\n"
              "  A f2 + -\n"
              "    A f2 line 1 + -\n"
              "      message\n"
              "    A f2 line 2 + -\n"
              "      message\n",
              control.Outline().substr(0, control.Outline().find("B +")));
    EXPECT_NE(std::string::npos, control.Outline().find("C + -\n  C f1 + -\n"));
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
    many.Expand_All(big, big.Find_Text("A"));
    many.Expand_All(big, big.Find_Text("B"));
    EXPECT_EQ(3u + 2201 + 2201, big.Held());
    big.Take();
    many.Start_Expand_All(big, big.Find_Text("C"));
    EXPECT_TRUE(many.Expand_All_Steps(big, 4));
    EXPECT_EQ("collapse \"B\"\n"
              "collapse \"B f1\"\n"
              "delete \"B f1 line 1\"\n"
              "delete \"B f1 line 2\"\n",
              big.Take());
    // B expanded again by hand: what it holds stays, the rest comes in;
    // then A gives its items back.
    big.Click(big.Find_Text("B"), true);
    while (many.Expand_All_Steps(big, 100)) {
    }
    const std::string image = big.Outline();
    EXPECT_NE(std::string::npos, image.find("B + -\n  B f1 +\n    B f1 line 3 + -\n      message\n"));
    EXPECT_EQ(std::string::npos, image.find("A f1 line"));
    EXPECT_NE(std::string::npos, image.find("A +\nB + -"));
    EXPECT_NE(std::string::npos, image.find("C + -\n  C f1 + -\n    C f1 line 1 + -\n      message\n"));
    EXPECT_GE(5106u, big.Held());
    EXPECT_EQ("", many.Broken_Rule());
    // The file that gave two findings back brings them when expanded.
    big.Take();
    big.Click(big.Find_Text("B f1"), true);
    EXPECT_EQ("insert \"B f1 line 1\" below \"B f1\" first data 0 +\n"
              "insert \"B f1 line 2\" below \"B f1\" after \"B f1 line 1\" data 0 +\n",
              big.Take());
}

// The program expands a file that the key's reclaim is emptying a part at
// a time, below its collapsed kind: filled again, it keeps its findings
// all, and so does the kind what it holds; another kind gives its items
// back instead.
TEST(Tree_Model, A_File_Filled_Again_While_The_Key_Empties_It_Keeps_Its_Items)
{
    Tree_Model refill(false, 5106);
    Recorder again(refill);
    Kind_Of_Files(refill, again, {1100}, "A");
    const Kind_Items b = Kind_Of_Files(refill, again, {1100}, "B");
    Kind_Of_Files(refill, again, {1500}, "C");
    refill.Expand_All(again, again.Find_Text("A"));
    refill.Expand_All(again, again.Find_Text("B"));
    refill.Start_Expand_All(again, again.Find_Text("C"));
    EXPECT_TRUE(refill.Expand_All_Steps(again, 4));
    again.Take();
    refill.Expand(again, b.files[0]);
    EXPECT_EQ("insert \"B f1 line 1\" below \"B f1\" first data 0 +\n"
              "insert \"B f1 line 2\" below \"B f1\" after \"B f1 line 1\" data 0 +\n"
              "expand \"B f1\"\n",
              again.Take());
    while (refill.Expand_All_Steps(again, 100)) ASSERT_EQ("", refill.Broken_Rule());
    EXPECT_EQ("", refill.Broken_Rule());
    const std::string kept = again.Outline();
    EXPECT_NE(std::string::npos, kept.find("B +\n  B f1 + -\n    B f1 line 1 +\n    B f1 line 2 +\n"
                                           "    B f1 line 3 + -\n      message\n"));
    EXPECT_NE(std::string::npos, kept.find("    B f1 line 1100 + -\n      message\nC + -\n"));
    EXPECT_EQ(std::string::npos, kept.find("A f1 line"));
    EXPECT_NE(std::string::npos, kept.find("C + -\n  C f1 + -\n    C f1 line 1 + -\n      message\n"));
    EXPECT_GE(5106u, again.Held());
}

TEST(Tree_Model, Items_Inserted_Where_There_Is_No_Parent_Or_Sibling_Are_Refused)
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
    model.Fill(control, control.Find_Text("Null Pointer (2)"));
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

TEST(Tree_Model, Wide_Texts_Keep_Their_Characters)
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
TEST(Tree_Model, Many_And_Deep_Items_Cost_What_Is_Shown)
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
    model.Fill(control, control.Find_Text("Unused Object"));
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
    model.Fill(control, control.Find_Text("Casing"));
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
    model.Expand_All(control, control.Find_Text("level"));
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
    chain.Expand_All(room, room.Find_Text("level"));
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

// Random actions under fixed seeds on a search's findings trees, and on
// trees of any shape (toolkit/testing/random_tree_sessions.hpp, which says
// how the environment sets the seeds): the failure reports the first rule
// broken, with the actions up to it, and how many seeds broke one.
TEST(Tree_Model, Random_Actions_On_Findings_Trees_Keep_The_Rules)
{
    const std::string failure = Random_Tree_Sessions(Tree_Shape::Findings);
    if (!failure.empty()) ADD_FAILURE() << failure;
}

TEST(Tree_Model, Random_Actions_On_Trees_Of_Any_Shape_Keep_The_Rules)
{
    const std::string failure = Random_Tree_Sessions(Tree_Shape::Any);
    if (!failure.empty()) ADD_FAILURE() << failure;
}

} // namespace
