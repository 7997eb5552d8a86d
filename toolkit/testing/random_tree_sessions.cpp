#include "toolkit/testing/random_tree_sessions.hpp"

#include "foundation/enum_rows.hpp"
#include "toolkit/testing/fake_tree_control.hpp"
#include "toolkit/tree_model.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace Toolkit_Testing {

namespace {

using Gui::Tree_Model;
using Gui::Tree_Text;
using Gui::Tree_View;
using Handle = Gui::Tree_Control::Handle;
using Item = Tree_View::Item;
using Position = Tree_View::Position;
using Control_Item = Fake_Tree_Control::Item;

// The rules the sessions check after every action.
enum Rule {
    Control_Items,
    Model_Counts,
    Control_Calls,
    Model_Answers,
    Slices_Keep_The_Selection,
    Slices_Keep_Their_Bound,
    Expanded_Items_Hold_Their_Children,
    Key_Item_In_Sight,
    Undisturbed_Walks_End_Whole,
    Model_Rules,
    Rules
};

// Each rule's row names it, so that the table and the enumeration cannot
// drift apart.
constexpr Enum_Rows::Row<Rule, const char*> Rule_Rows[] = {
    {Control_Items, "the control holds each item once, below its parent, in order, with its text, data and button"},
    {Model_Counts, "the model's counts, parents and texts agree with the program's items"},
    {Control_Calls, "the model asks the control only of items it holds, at places it has"},
    {Model_Answers, "the model's answers agree with what it did"},
    {Slices_Keep_The_Selection, "a slice leaves the selection and the first row shown where they were"},
    {Slices_Keep_Their_Bound, "a slice puts into the control no more items than it takes steps"},
    {Expanded_Items_Hold_Their_Children, "once no walk is under way, every item marked expanded holds all its children"},
    {Key_Item_In_Sight, "once no walk is under way, the item the key was last pressed on is in sight"},
    {Undisturbed_Walks_End_Whole,
     "a walk of the key that nothing disturbed ends with its outcome, its item in sight, the control within the "
     "limit, and every level below the item expanded whole down to the first with items left collapsed, which the "
     "outcome counts"},
    {Model_Rules, "the model's own rules hold"},
};
static_assert(Enum_Rows::In_Order(Rule_Rows, Rules), "a row of Rule_Rows for each rule, in its order");

const char* Rule_Name(int rule) { return Rule_Rows[rule].Data; }

const char* Shape_Name(Tree_Shape shape) { return shape == Tree_Shape::Findings ? "findings trees" : "trees of any shape"; }

// What the sessions found: for each rule the seeds that broke it, the
// key's walks and those that left their item out of sight, and the report
// of the first rule broken.
struct Session_Tally {
    bool all_counted = false; // the sessions went on after a rule broken
    std::size_t seeds = 0;
    std::size_t broken_seeds = 0;
    std::size_t broken[Rules] = {};
    std::size_t walks = 0;
    std::size_t walks_out_of_sight = 0;
    std::string first;

    std::string Summary() const
    {
        std::string out = std::to_string(broken_seeds) + " of " + std::to_string(seeds) + " seeds broke a rule\n";
        for (int rule = 0; rule < Rules; ++rule)
            if (broken[rule] != 0) out += "  " + std::to_string(broken[rule]) + " seeds: " + Rule_Name(rule) + "\n";
        out += "  " + std::to_string(walks_out_of_sight) + " of " + std::to_string(walks) +
               " walks of the key left their item out of sight\n";
        if (!all_counted) out += "  (each seed up to the first rule it broke; SCRUTOR_TREE_MODEL_TALLY counts all)\n";
        return out;
    }
};

struct Session_Settings {
    Tree_Shape shape = Tree_Shape::Findings;
    unsigned seed = 1;
    std::size_t limit = Tree_View::Expand_All_Limit; // of the key's items
    std::size_t reclaim_chunk = Tree_Model::Reclaim_Chunk;
    bool keep_going = false;
    bool whole_log = false;
};

Tree_Text T(const std::string& text) { return Tree_Text(text); }

std::string Text_Of(const Tree_Text& text)
{
    if (!text.Is_Wide()) return text.Narrow();
    std::string out;
    for (wchar_t c : text.Wide()) out += c < 128 ? static_cast<char>(c) : '?';
    return out;
}

// One seed's session. Unless Keep_Going, it ends at the first rule broken.
class Random_Session {
public:
    Random_Session(const Session_Settings& settings, Session_Tally& tally)
        : settings_(settings), tally_(tally), random_(settings.seed),
          model_(false, settings.limit, settings.reclaim_chunk), control_(model_)
    {
    }

    void Run(int actions)
    {
        ++tally_.seeds;
        while (action_ < actions && !stopped_) Act();
        if (std::any_of(std::begin(broken_), std::end(broken_), [](bool b) { return b; })) ++tally_.broken_seeds;
    }

private:
    // An item of the program's, by its data.
    struct Program_Item {
        Item item = 0;
        int parent = -1;  // -1: a top-level item
        std::string name; // a kind's name, without its count
        std::string text;
        std::vector<int> children;
        bool alive = true;
    };
    // The action at random, each as likely as its weight.
    struct Weighted_Action {
        unsigned weight;
        void (Random_Session::*act)();
    };

    std::size_t Pick(std::size_t n) { return random_() % n; }
    bool Chance(unsigned percent) { return random_() % 100 < percent; }
    bool Findings() const { return settings_.shape == Tree_Shape::Findings; }

    std::string Name(int at) const
    {
        return at < 0 ? std::string("the top") : "\"" + items_[at].text + "\" #" + std::to_string(at);
    }
    std::string Name_Of_Handle(Handle h) const
    {
        const Control_Item* item = control_.Find(h);
        return item ? "\"" + item->text + "\" #" + std::to_string(item->data) : "handle " + std::to_string(h);
    }
    // The program's item of a control item; -1 for none.
    int Program_Of(Handle h) const
    {
        const Control_Item* item = control_.Find(h);
        return item && item->data >= 0 && static_cast<std::size_t>(item->data) < items_.size() ? item->data : -1;
    }
    bool Below(int at, int above) const
    {
        for (int up = items_[at].parent; up >= 0; up = items_[up].parent)
            if (up == above) return true;
        return false;
    }
    int Depth(int at) const
    {
        int depth = 0;
        for (int up = at; up >= 0; up = items_[up].parent) ++depth;
        return depth;
    }
    void Log(const std::string& action)
    {
        ++action_;
        log_.push_back(std::to_string(action_) + ": " + action);
        if (!settings_.whole_log && log_.size() > 30) log_.pop_front();
    }
    bool Key_Alive() const { return key_ >= 0 && items_[key_].alive; }
    // An action of the program's or the user's while the key's work goes on:
    // it may put items into the control, or take some out of it.
    void Disturb() { key_disturbed_ = key_ >= 0; }

    void Act()
    {
        // Under the bigger limits the searches of findings are longer, so
        // that their walks too reach the limit.
        static const Weighted_Action findings[] = {
            {340, &Random_Session::Put_In_Burst},
            {30, &Random_Session::Count_Kind},
            {2, &Random_Session::New_Search},
            {38, &Random_Session::Delete_One},
            {150, &Random_Session::Click_Button},
            {70, &Random_Session::Press_Key},
            {200, &Random_Session::Slice},
            {40, &Random_Session::Finish_Walk},
            {30, &Random_Session::Program_Expands},
            {20, &Random_Session::Program_Expands_Out_Of_Sight},
            {30, &Random_Session::Program_Shows},
            {40, &Random_Session::Click_Row},
            {30, &Random_Session::Scroll},
        };
        static const Weighted_Action findings_small[] = {
            {340, &Random_Session::Put_In_Burst},
            {30, &Random_Session::Count_Kind},
            {10, &Random_Session::New_Search},
            {30, &Random_Session::Delete_One},
            {150, &Random_Session::Click_Button},
            {70, &Random_Session::Press_Key},
            {200, &Random_Session::Slice},
            {40, &Random_Session::Finish_Walk},
            {30, &Random_Session::Program_Expands},
            {20, &Random_Session::Program_Expands_Out_Of_Sight},
            {30, &Random_Session::Program_Shows},
            {40, &Random_Session::Click_Row},
            {30, &Random_Session::Scroll},
        };
        static const Weighted_Action any[] = {
            {300, &Random_Session::Insert_Anywhere},
            {30, &Random_Session::Rename},
            {70, &Random_Session::Delete_One},
            {20, &Random_Session::New_Search},
            {100, &Random_Session::Click_Button},
            {40, &Random_Session::Program_Expands},
            {20, &Random_Session::Program_Expands_Out_Of_Sight},
            {20, &Random_Session::Program_Shows},
            {80, &Random_Session::Press_Key},
            {240, &Random_Session::Slice},
            {40, &Random_Session::Finish_Walk},
            {30, &Random_Session::Click_Row},
            {30, &Random_Session::Scroll},
        };
        const Weighted_Action* table = !Findings() ? any : settings_.limit < 100 ? findings_small : findings;
        const std::size_t rows = std::size(findings);
        static_assert(std::size(findings) == std::size(findings_small) && std::size(findings) == std::size(any),
                      "as many actions in each table");
        unsigned total = 0;
        for (std::size_t row = 0; row < rows; ++row) total += table[row].weight;
        std::size_t choice = Pick(total);
        for (std::size_t row = 0; row < rows; ++row) {
            if (choice < table[row].weight) return (this->*table[row].act)();
            choice -= table[row].weight;
        }
    }

    // A random live item; -1 when there is none. Of a findings tree: one
    // the search made at a level chosen at random, often the last.
    int Live_Item()
    {
        if (Findings()) return Live_At(static_cast<int>(Pick(4)));
        for (int tries = 0; tries < 20 && !items_.empty(); ++tries) {
            const int at = static_cast<int>(Pick(items_.size()));
            if (items_[at].alive) return at;
        }
        return -1;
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

    // A new item Text below Parent (-1: the top level), Where it goes among
    // its siblings: "first", "last", "sorted" or "after N", the Nth sibling.
    void Add_Item(int parent, const std::string& name, const std::string& text, const std::string& where, int level)
    {
        const int at = static_cast<int>(items_.size());
        std::vector<int>& siblings = parent < 0 ? top_ : items_[parent].children;
        const Item parent_item = parent < 0 ? Tree_View::Root : items_[parent].item;
        Item made = 0;
        auto place = siblings.end();
        std::string how = where;
        if (where == "sorted") {
            place = std::find_if(siblings.begin(), siblings.end(), [&](int s) { return text < items_[s].text; });
            made = model_.Insert(control_, T(text), parent_item, Position::Sorted, at);
        } else if (where == "first") {
            place = siblings.begin();
            made = model_.Insert(control_, T(text), parent_item, Position::First, at);
        } else if (where.rfind("after ", 0) == 0) {
            const std::size_t after = std::strtoul(where.c_str() + 6, nullptr, 10);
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
        if (level >= 0) made_[level].push_back(at);
        ++live_;
        Disturb();
        Log("insert \"" + text + "\" #" + std::to_string(at) + " below " + Name(parent) + " " + how);
        if (made == 0) Fault(Model_Answers, "the model refused an item below a live parent");
        Check();
    }

    // A search's next items, now and then several at once: kinds at the
    // top level sorted, each kind's files, each file's findings and each
    // finding's source line last, now and then first or after a sibling.
    void Put_In_Burst()
    {
        for (std::size_t burst = Chance(30) ? 1 + Pick(8) : 1; burst > 0 && !stopped_; --burst) Put_In();
    }
    void Put_In()
    {
        static const char* const kinds[] = {"Casing",           "Constant Not Changed", "Dead Code",
                                            "Line Too Long",    "Missing Others",       "Null Pointer",
                                            "Unused Declaration", "Unused Unit",       "Wrong Mode"};
        const std::size_t choice = Pick(100);
        int level = choice < 8 ? 0 : choice < 35 ? 1 : choice < 85 ? 2 : 3;
        const int parent = level == 0 ? -1 : Live_At(level - 1);
        if (parent < 0) level = 0;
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
        const std::vector<int>& siblings = level == 0 ? top_ : items_[parent].children;
        const std::size_t where = Pick(100);
        std::string how = "last";
        if (level == 0) how = "sorted";
        else if (where < 8 || (where < 16 && siblings.empty())) how = "first";
        else if (where < 16) how = "after " + std::to_string(Pick(siblings.size()));
        Add_Item(level == 0 ? -1 : parent, name, text, how, level);
    }

    // An item of a tree of any shape: below any item up to six levels
    // deep, or the top level; often below the key's item.
    void Insert_Anywhere()
    {
        int parent = Chance(10) ? -1 : Live_Item();
        if (Key_Alive() && Chance(30)) parent = key_;
        if (parent >= 0 && Depth(parent) >= 6) parent = items_[parent].parent;
        const std::string text = "n" + std::to_string(Pick(50));
        const std::vector<int>& siblings = parent < 0 ? top_ : items_[parent].children;
        const std::size_t how = Pick(4);
        const std::string where = how == 0 ? "first"
                                  : how == 2 ? "sorted"
                                  : how == 3 && !siblings.empty() ? "after " + std::to_string(Pick(siblings.size()))
                                                                  : "last";
        Add_Item(parent, "", text, where, -1);
    }

    // A kind's text gets its count; of a tree of any shape, an item its
    // text again.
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
    void Rename()
    {
        const int at = Live_Item();
        if (at < 0) return;
        Log("text of " + Name(at) + " again");
        model_.Set_Text(control_, items_[at].item, T(items_[at].text));
        Check();
    }

    void New_Search()
    {
        Log("a new search: delete the root");
        model_.Delete(control_, Tree_View::Root);
        for (Program_Item& item : items_) item.alive = false;
        for (auto& made : made_) made.clear();
        top_.clear();
        live_ = 0;
        key_ = -1;
        if (model_.Expanding()) Fault(Model_Answers, "a walk is under way after the root was deleted");
        Check();
    }

    void Delete_One()
    {
        int at = Live_Item();
        // Of a tree of any shape, often the last child of the key's item.
        if (!Findings() && Key_Alive() && !items_[key_].children.empty() && Chance(40))
            at = items_[key_].children.back();
        if (at < 0) return;
        Log("delete " + Name(at));
        Disturb();
        const bool walking = model_.Expanding();
        model_.Delete(control_, items_[at].item);
        std::vector<int>& siblings = items_[at].parent < 0 ? top_ : items_[items_[at].parent].children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), at));
        for (std::vector<int> gone{at}; !gone.empty();) {
            const int g = gone.back();
            gone.pop_back();
            items_[g].alive = false;
            --live_;
            gone.insert(gone.end(), items_[g].children.begin(), items_[g].children.end());
        }
        // The walk begins again on its item, unless that went too.
        if (walking && Key_Alive() && !items_[key_].children.empty() && !model_.Expanding())
            Fault(Model_Answers, "the walk does not begin again on its item after a deletion");
        if (model_.Expanding() && !Key_Alive())
            Fault(Model_Answers, "a walk is under way after a deletion of its item");
        if (!Text_Of(model_.Text(items_[at].item)).empty() || model_.Parent(items_[at].item) != Tree_View::Root)
            Fault(Model_Answers, "a deleted item keeps its text or its parent");
        Check();
    }

    // A row the user sees, at random; 0 when there is none. With Button,
    // only rows with an expand button.
    Handle Row(bool button)
    {
        const std::vector<Handle> rows = control_.Rows(button);
        return rows.empty() ? 0 : rows[Pick(rows.size())];
    }

    void Click_Button()
    {
        const Handle h = Row(true);
        if (h == 0) return;
        const bool collapse = control_.Find(h)->expanded;
        Log(std::string(collapse ? "click to collapse " : "click to expand ") + Name_Of_Handle(h));
        Disturb();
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
        if (model_.Expanding() && Key_Alive()) {
            const Handle top = control_.With_Data(key_);
            const std::size_t choice = Pick(100);
            if (choice < 35 && top != 0 && control_.In_Sight(top)) {
                h = top;
            } else if (choice < 70) {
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
        if (h == 0) h = Row(Findings() && Chance(80));
        if (h == 0) return;
        Log("the key on " + Name_Of_Handle(h));
        control_.Click_Row(h);
        key_ = Program_Of(h);
        key_closed_ = false;
        key_out_of_sight_ = false;
        key_disturbed_ = false;
        // The item's own children go in whatever the limit; and a key on an
        // item the work under way has shown keeps the items above it that
        // the work left with some of their children, which it fills.
        room_at_key_ = model_.Expanding() ? ~std::size_t{0}
                                          : std::max(settings_.limit, control_.Held() + items_[key_].children.size());
        model_.Start_Expand_All(control_, h);
        ++tally_.walks;
        // On an item without children a walk goes on only to fill the items
        // above it that an earlier one left with some of their children.
        if (!model_.Expanding() && !items_[key_].children.empty())
            Fault(Model_Answers, "no walk is under way below an item with children");
        if (!model_.Expanding()) Walk_Ended();
        Check();
    }

    void Slice()
    {
        std::size_t most = 6;
        if (Findings()) {
            const std::size_t choice = Pick(100);
            most = choice < 50 ? 8 : choice < 85 ? 40 : 300;
        } else if (!Chance(70)) {
            most = 60;
        }
        Run_Slice(1 + Pick(most));
        Check();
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
        if (was_expanding && !more) Walk_Ended();
    }
    // Slices until the walk has ended, each checked.
    void Finish_Walk()
    {
        for (int slices = 0; model_.Expanding() && !stopped_; ++slices) {
            if (slices == 10000) {
                Fault(Model_Answers, "the walk has not ended after 10000 slices");
                return;
            }
            Run_Slice(1 + Pick(Findings() ? (Chance(50) ? 10 : 300) : 20));
            Check();
        }
    }

    // The program's own expansion and showing of an item.
    void Program_Expands()
    {
        const int at = Live_Item();
        if (at < 0) return;
        Log("the program expands " + Name(at));
        Disturb();
        model_.Expand(control_, items_[at].item);
        Check();
    }
    // The program's expansion of an item the control holds out of sight,
    // below an item collapsed: as are those the key's work takes back, a
    // part at a time, to make room.
    void Program_Expands_Out_Of_Sight()
    {
        std::vector<int> hidden;
        for (std::vector<Handle> next = control_.Top(); !next.empty();) {
            const Handle h = next.back();
            next.pop_back();
            const Control_Item& item = *control_.Find(h);
            if (item.button && !control_.In_Sight(h) && Program_Of(h) >= 0) hidden.push_back(Program_Of(h));
            next.insert(next.end(), item.children.begin(), item.children.end());
        }
        if (hidden.empty()) return;
        const int at = hidden[Pick(hidden.size())];
        Log("the program expands " + Name(at) + ", held out of sight");
        Disturb();
        model_.Expand(control_, items_[at].item);
        Check();
    }
    void Program_Shows()
    {
        const int at = Live_Item();
        if (at < 0) return;
        Log("the program makes " + Name(at) + " visible");
        Disturb();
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

    // What a walk that nothing disturbed leaves once it has ended: its
    // outcome, its item in sight, the control within the room there was
    // at the key, and level by level below the item, down to the first
    // with items left collapsed, each item expanded with all its children;
    // that level's items and those left collapsed are what the outcome
    // counts.
    void Walk_Ended()
    {
        if (!Key_Alive() || key_disturbed_ || items_[key_].children.empty()) return;
        key_disturbed_ = true; // checked once
        const Tree_Model::Expand_All_Outcome outcome = model_.Last_Expand_All();
        const auto fault = [&](const std::string& message) { Fault(Undisturbed_Walks_End_Whole, message, key_); };
        if (!outcome.ended || outcome.top != items_[key_].item)
            return fault("the walk on " + Name(key_) + " has not ended with its outcome");
        const Handle top = control_.With_Data(key_);
        if (top == 0 || !control_.In_Sight(top)) return fault("the key's item " + Name(key_) + " is out of sight");
        if (control_.Held() > room_at_key_)
            return fault("the walk left " + std::to_string(control_.Held()) + " items in the control, over " +
                         std::to_string(room_at_key_));
        std::vector<Handle> level{top};
        for (std::size_t depth = 0;; ++depth) {
            std::vector<Handle> next;
            std::size_t collapsed = 0;
            for (Handle h : level) {
                const Control_Item& item = *control_.Find(h);
                const int at = Program_Of(h);
                if (items_[at].children.empty()) continue;
                const bool whole = item.children.size() == items_[at].children.size();
                if (item.expanded && whole) next.insert(next.end(), item.children.begin(), item.children.end());
                else if (depth == 0) return fault("the key's item " + Name(at) + " is not expanded with all its children");
                else if (item.expanded) return fault(Name(at) + " is expanded without all its children");
                else ++collapsed;
            }
            if (depth > 0 && (collapsed != 0 || next.empty())) {
                if (collapsed != outcome.left_collapsed || (collapsed != 0 && level.size() != outcome.children))
                    return fault("the outcome counts " + std::to_string(outcome.left_collapsed) + " of " +
                                 std::to_string(outcome.children) + " items left collapsed; the control shows " +
                                 std::to_string(collapsed) + " of " + std::to_string(level.size()) + " at level " +
                                 std::to_string(depth) + " below " + Name(key_));
                return;
            }
            if (next.empty()) return;
            level = std::move(next);
        }
    }

    // A rule broken, at the program's item At when there is one.
    void Fault(Rule rule, const std::string& message, int at = -1)
    {
        if (stopped_) return;
        if (!broken_[rule]) {
            broken_[rule] = true;
            ++tally_.broken[rule];
        }
        if (tally_.first.empty()) {
            tally_.first = "seed " + std::to_string(settings_.seed) + " (" + Shape_Name(settings_.shape) + ", limit " +
                           std::to_string(settings_.limit) + ", parts of " + std::to_string(settings_.reclaim_chunk) +
                           " taken back), action " + std::to_string(action_) + ": " + Rule_Name(rule) + ": " +
                           message + "\nthe last actions (SCRUTOR_TREE_MODEL_SEED=" + std::to_string(settings_.seed) +
                           " runs this seed alone and lists them all):\n";
            for (const std::string& line : log_) tally_.first += "  " + line + "\n";
            int top = at;
            while (top >= 0 && items_[top].parent >= 0) top = items_[top].parent;
            const Handle whole = top < 0 ? 0 : control_.With_Data(top);
            tally_.first += std::string("the control (+: an expand button, -: expanded") +
                            (whole ? "; only " + Name(top) + " with the items below it" : "") + "):\n" +
                            control_.Image(80, whole);
        }
        if (!settings_.keep_going) stopped_ = true;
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
                const Control_Item& item = *control_.Find(child);
                const int c = Program_Of(child);
                if (c < 0 || !items_[c].alive)
                    return Broken(Control_Items, Name_Of_Handle(child) + " is no item of the program's");
                if (shown_[c].stamp == stamp_) return Broken(Control_Items, Name_Of_Handle(child) + " is held twice", c);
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
    bool Broken(Rule rule, const std::string& message, int at = -1)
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
        for (std::size_t at = 0; at < items_.size(); ++at) {
            const Program_Item& item = items_[at];
            if (!item.alive) continue;
            const Item parent = item.parent < 0 ? Tree_View::Root : items_[item.parent].item;
            const int i = static_cast<int>(at);
            if (model_.Parent(item.item) != parent)
                return Fault(Model_Counts, "the parent of " + Name(i) + " is not " + Name(item.parent));
            if (model_.Text(item.item).Narrow() != item.text)
                return Fault(Model_Counts, "the text of " + Name(i) + " is \"" + Text_Of(model_.Text(item.item)) + "\"");
        }
        const Tree_Model::Expand_All_Outcome outcome = model_.Last_Expand_All();
        if (outcome.top != 0 && !Alive(outcome.top)) return Fault(Model_Answers, "the last walk's item is no live item");
        if (outcome.left_collapsed > outcome.children)
            return Fault(Model_Answers, "the last walk left more items collapsed than there were");
    }
    bool Alive(Item item) const
    {
        for (const Program_Item& made : items_)
            if (made.item == item) return made.alive;
        return false;
    }

    // With no walk under way: every item marked expanded holds all its
    // children, and the key's item is in sight unless the user has since
    // collapsed an item above it.
    void Check_Settled()
    {
        if (stopped_) return;
        for (std::size_t at = 0; at < items_.size(); ++at) {
            if (!items_[at].alive || shown_[at].stamp != stamp_) continue;
            const Control_Item& item = *control_.Find(shown_[at].handle);
            const int i = static_cast<int>(at);
            if (item.expanded && item.children.size() != items_[at].children.size())
                return Fault(Expanded_Items_Hold_Their_Children,
                             Name(i) + " is expanded with " + std::to_string(item.children.size()) + " of its " +
                                 std::to_string(items_[at].children.size()) + " children",
                             i);
        }
        if (!Key_Alive() || key_closed_ || key_out_of_sight_) return;
        std::string where;
        if (shown_[key_].stamp != stamp_) {
            where = " is not in the control";
        } else {
            for (Handle h = control_.Find(shown_[key_].handle)->parent; h != 0; h = control_.Find(h)->parent)
                if (!control_.Find(h)->expanded) where = " is below " + Name_Of_Handle(h) + ", collapsed";
        }
        if (where.empty()) return;
        key_out_of_sight_ = true;
        ++tally_.walks_out_of_sight;
        Fault(Key_Item_In_Sight, "the key was pressed on " + Name(key_) + ", which" + where, key_);
    }

    struct Shown {
        std::size_t stamp = 0;
        Handle handle = 0;
    };

    const Session_Settings settings_;
    Session_Tally& tally_;
    std::mt19937 random_;
    Tree_Model model_;
    Fake_Tree_Control control_;
    std::vector<Program_Item> items_; // by data: every item made, live or not
    std::vector<int> top_;
    // Of a findings tree, the current search's items by level: kinds,
    // files, findings and source lines.
    std::vector<int> made_[4];
    std::size_t live_ = 0;
    int key_ = -1;                  // the item the key was last pressed on
    bool key_closed_ = false;       // the user has since collapsed an item above it
    bool key_out_of_sight_ = false; // counted already
    bool key_disturbed_ = false;    // its walk has met an action that may change what it does
    std::size_t room_at_key_ = 0;   // the items the control may hold once its walk has ended
    std::vector<Shown> shown_;      // by data: the control item of the last check
    std::size_t stamp_ = 0;
    int action_ = 0;
    std::deque<std::string> log_;
    bool broken_[Rules] = {};
    bool stopped_ = false;
};

// A build without optimization, as the sanitizers' is, takes some forty
// times as long a seed: it runs a quarter of them.
#ifdef NDEBUG
constexpr unsigned Default_Seeds = 1000;
#else
constexpr unsigned Default_Seeds = 250;
#endif

} // namespace

std::string Random_Tree_Sessions(Tree_Shape shape)
{
    const char* seeds_wanted = std::getenv("SCRUTOR_TREE_MODEL_SEEDS");
    const char* one_seed = std::getenv("SCRUTOR_TREE_MODEL_SEED");
    const char* tally_wanted = std::getenv("SCRUTOR_TREE_MODEL_TALLY");
    const bool keep_going = tally_wanted && *tally_wanted;
    const unsigned seeds =
        seeds_wanted ? static_cast<unsigned>(std::strtoul(seeds_wanted, nullptr, 10)) : Default_Seeds;
    const unsigned first = one_seed ? static_cast<unsigned>(std::strtoul(one_seed, nullptr, 10)) : 1;
    const unsigned last = one_seed ? first : first + seeds - 1;
    // Small limits, and the real one, with the big parts the key takes
    // items back in and parts small enough for a few items to make several.
    const bool findings = shape == Tree_Shape::Findings;
    const std::size_t limits[] = {findings ? 5u : 3u, findings ? 20u : 8u, findings ? 100u : 30u,
                                  findings ? Tree_View::Expand_All_Limit : 200u};
    const std::size_t chunks[] = {Tree_Model::Reclaim_Chunk, 1, 3, 8};
    Session_Tally tally;
    tally.all_counted = keep_going;
    for (unsigned seed = first; seed <= last; ++seed) {
        Session_Settings settings;
        settings.shape = shape;
        settings.seed = seed;
        settings.limit = limits[seed % std::size(limits)];
        settings.reclaim_chunk = chunks[seed / std::size(limits) % std::size(chunks)];
        settings.keep_going = keep_going;
        settings.whole_log = one_seed != nullptr;
        Random_Session session(settings, tally);
        session.Run(findings ? (settings.limit < 100 ? 400 : 800) : 600);
    }
    if (keep_going) std::printf("%s: %s", Shape_Name(shape), tally.Summary().c_str());
    return tally.first.empty() ? std::string() : tally.first + tally.Summary();
}

} // namespace Toolkit_Testing
