#include "tests/windowed/probe_random.hpp"

#include "tests/windowed/marlock_probe.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>
#include <cstdint>
#include <iterator>
#include <sstream>

namespace Probe::Marlock {

namespace {

// Whole numbers from a seed (SplitMix64): the same sequence on every build,
// so that a run is played again from its seed.
class Random_Numbers {
public:
    explicit Random_Numbers(std::uint64_t seed) : state_(seed) {}
    // A whole number from 0 to Count - 1; 0 when Count is 0.
    std::size_t Below(std::size_t count)
    {
        state_ += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return count == 0 ? 0 : static_cast<std::size_t>(z % count);
    }
    bool Percent(std::size_t chance) { return Below(100) < chance; }

private:
    std::uint64_t state_;
};

// An item of the result tree as a search's plain-text report has it: its
// text and the items below it, in their order; for a kind, its findings.
struct Reported_Item {
    std::string text;
    std::vector<Reported_Item> children;
    int findings = 0;
};

// The result tree that the plain-text report Report describes: an item for
// each kind, "Unused Declaration (4)", below it an item for each run of its
// findings in one file, below that an item for each finding ("Line 3 at
// position 7", or "At line 3" without a column) and below that its source
// line; the style kinds below "Style Violations (N)", where a finding of a
// whole file (at line 0) has no item of its own. The kinds in the report's
// order.
std::vector<Reported_Item> Reported_Tree(const std::string& report)
{
    std::vector<Reported_Item> kinds;
    Reported_Item style{"Style Violations", {}, 0};
    bool in_style = false;
    Reported_Item* kind = nullptr;
    Reported_Item* file = nullptr;
    Reported_Item* finding = nullptr;
    const std::string finding_head = "        At line";
    const std::string message_head(12, ' ');
    std::istringstream lines(Read_File(report));
    std::string line;
    // Its date and its copyright.
    for (int head = 0; head < 2 && std::getline(lines, line); ++head) {
    }
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line.compare(0, message_head.size(), message_head) == 0) {
            if (finding) finding->children.push_back(Reported_Item{line.substr(message_head.size()), {}, 0});
        } else if (line.compare(0, finding_head.size(), finding_head) == 0) {
            // " 6 at position 10", or " 4"
            const std::string at = line.substr(finding_head.size());
            finding = nullptr;
            if (!kind || !file) continue;
            ++kind->findings;
            if (in_style) ++style.findings;
            if (in_style && std::atoi(at.c_str()) == 0) continue;
            const bool column = at.find(" at position ") != std::string::npos;
            file->children.push_back(Reported_Item{(column ? "Line" : "At line") + at, {}, 0});
            finding = &file->children.back();
        } else if (line.compare(0, 4, "    ") == 0) {
            if (!kind) continue;
            kind->children.push_back(Reported_Item{line.substr(4), {}, 0});
            file = &kind->children.back();
            finding = nullptr;
        } else if (line == "Style violations") {
            in_style = true;
            kind = file = finding = nullptr;
        } else {
            std::vector<Reported_Item>& level = in_style ? style.children : kinds;
            level.push_back(Reported_Item{line, {}, 0});
            kind = &level.back();
            file = finding = nullptr;
        }
    }
    const auto counted = [](Reported_Item& item) { item.text += " (" + std::to_string(item.findings) + ")"; };
    for (Reported_Item& k : kinds) counted(k);
    for (Reported_Item& k : style.children) counted(k);
    if (!style.children.empty()) {
        counted(style);
        kinds.push_back(std::move(style));
    }
    return kinds;
}

// What the probe has read of a kind: its item, its rows as laid out, and
// the items shown from it down (Read_Shown), the kind at depth 0.
struct Kind_Reading {
    Tree_Item kind{};
    int rows = -1;
    std::vector<Tree_Item> items;
};

// Reads the tree as its user sees it into Kinds, which holds the last
// reading: a kind is read anew when it is Touched, when All, or when its
// item or its rows differ from that reading (only the kind touched by an
// action changes below it but for rows that come or go). False when a
// reading failed.
bool Read_Shown_Tree(HWND tree, std::vector<Kind_Reading>& kinds, HTREEITEM touched, bool all)
{
    std::vector<Tree_Item> tops;
    if (!Read_Items(tree, nullptr, 1, false, tops)) return false;
    std::vector<Kind_Reading> now;
    for (const Tree_Item& top : tops) {
        Kind_Reading reading;
        reading.kind = top;
        Tree_State state;
        if (!Read_State(tree, top.handle, false, state)) return false;
        reading.rows = state.rows;
        Kind_Reading* before = nullptr;
        for (Kind_Reading& k : kinds)
            if (k.kind.handle == top.handle) before = &k;
        if (!all && top.handle != touched && before && before->kind.text == top.text &&
            before->kind.expanded == top.expanded && before->kind.has_children == top.has_children &&
            before->rows == reading.rows) {
            reading.items = std::move(before->items);
        } else {
            std::vector<Tree_Item> below;
            if (top.expanded && !Read_Shown(tree, top.handle, below)) return false;
            reading.items.reserve(below.size() + 1);
            reading.items.push_back(top);
            for (Tree_Item& item : below) {
                ++item.depth;
                reading.items.push_back(std::move(item));
            }
        }
        now.push_back(std::move(reading));
    }
    kinds = std::move(now);
    return true;
}

// Where a comparison of a kind's reading with the report stands: the items
// read, the next to compare, and the first difference (empty while none).
struct Shown_Comparison {
    const std::vector<Tree_Item>& items;
    std::size_t at = 0;
    std::string difference;
};

void Compare_Shown_Item(Shown_Comparison& c, const Reported_Item& reported, const std::string& path);

// Compares the items shown at Depth from the comparison's place on, the
// children of the item at Path, with Reported, in their order when
// Ordered: they are all there, each once, and none else.
void Compare_Shown_Children(Shown_Comparison& c, int depth, const std::vector<Reported_Item>& reported, bool ordered,
                            const std::string& path)
{
    std::vector<bool> met(reported.size(), false);
    std::size_t shown = 0;
    while (c.difference.empty() && c.at < c.items.size() && c.items[c.at].depth == depth) {
        const Tree_Item& item = c.items[c.at];
        const Reported_Item* match = nullptr;
        if (ordered) {
            if (shown < reported.size() && reported[shown].text == item.text) match = &reported[shown];
        } else {
            for (std::size_t i = 0; i < reported.size() && !match; ++i)
                if (!met[i] && reported[i].text == item.text) {
                    met[i] = true;
                    match = &reported[i];
                }
        }
        if (!match) {
            c.difference = path + " shows \"" + item.text + "\" as its item " + std::to_string(shown + 1) + " of " +
                           std::to_string(reported.size()) + " in the report" +
                           (ordered && shown < reported.size() ? ", where the report has \"" + reported[shown].text + "\""
                                                               : ", which the report does not have there");
            return;
        }
        ++shown;
        Compare_Shown_Item(c, *match, path);
    }
    if (c.difference.empty() && shown != reported.size()) {
        std::string missing;
        for (std::size_t i = 0; i < reported.size() && missing.empty(); ++i)
            if (ordered ? i >= shown : !met[i]) missing = reported[i].text;
        c.difference = path + " is expanded and shows " + std::to_string(shown) + " of the " +
                       std::to_string(reported.size()) + " items below it in the report, \"" + missing + "\" missing";
    }
}

// Compares the item shown at the comparison's place, and what it shows
// below it, with Reported: its text, its expand button when the report has
// items below it, and when expanded all those items in their order (the
// style kinds below "Style Violations" in any order, as they are sorted).
void Compare_Shown_Item(Shown_Comparison& c, const Reported_Item& reported, const std::string& path)
{
    const Tree_Item& item = c.items[c.at++];
    const std::string here = (path.empty() ? "" : path + " > ") + "\"" + item.text + "\"";
    const bool below = !reported.children.empty();
    if (item.has_children != below) {
        c.difference = here + (below ? " shows no expand button, with " + std::to_string(reported.children.size()) +
                                           " items below it in the report"
                                     : " shows an expand button, with no item below it in the report");
        return;
    }
    if (!item.expanded) return;
    const bool ordered = !(item.depth == 0 && Without_Count(item.text) == "Style Violations");
    Compare_Shown_Children(c, item.depth + 1, reported.children, ordered, here);
}

// The first difference between the kinds the tree shows and those of the
// report; empty when there is none.
std::string Compare_Shown_Kinds(const std::vector<Kind_Reading>& kinds, const std::vector<Reported_Item>& reported)
{
    std::vector<bool> met(reported.size(), false);
    for (const Kind_Reading& k : kinds) {
        std::size_t i = 0;
        while (i < reported.size() && (met[i] || reported[i].text != k.kind.text)) ++i;
        if (i == reported.size()) return "the tree shows the kind \"" + k.kind.text + "\", which the report does not have";
        met[i] = true;
        Shown_Comparison c{k.items, 0, std::string()};
        Compare_Shown_Item(c, reported[i], "");
        if (!c.difference.empty()) return c.difference;
    }
    for (std::size_t i = 0; i < reported.size(); ++i)
        if (!met[i]) return "the tree does not show the report's kind \"" + reported[i].text + "\"";
    return std::string();
}

// A place in the reading: the kind and the item within it.
struct Shown_Place {
    std::size_t kind = 0;
    std::size_t at = 0;
};

// A shown item at random: a kind, a level of it and an item of that level,
// each as likely as the others; with Parents, among the items with an
// expand button when there is one. False when there is none.
bool Pick_Shown(Random_Numbers& random, const std::vector<Kind_Reading>& kinds, bool parents, Shown_Place& place)
{
    if (kinds.empty()) return false;
    place.kind = random.Below(kinds.size());
    const std::vector<Tree_Item>& items = kinds[place.kind].items;
    std::map<int, std::vector<std::size_t>> by_depth, with_children;
    for (std::size_t i = 0; i < items.size(); ++i) {
        by_depth[items[i].depth].push_back(i);
        if (items[i].has_children) with_children[items[i].depth].push_back(i);
    }
    const auto& from = parents && !with_children.empty() ? with_children : by_depth;
    if (from.empty()) return false;
    auto level = from.begin();
    std::advance(level, static_cast<std::ptrdiff_t>(random.Below(from.size())));
    place.at = level->second[random.Below(level->second.size())];
    return true;
}

// A shown item below the one at Place, with an expand button, at random:
// Place itself when there is none.
Shown_Place Pick_Below(Random_Numbers& random, const std::vector<Kind_Reading>& kinds, const Shown_Place& place)
{
    const std::vector<Tree_Item>& items = kinds[place.kind].items;
    std::vector<std::size_t> below;
    for (std::size_t i = place.at + 1; i < items.size() && items[i].depth > items[place.at].depth; ++i)
        if (items[i].has_children) below.push_back(i);
    if (below.empty()) return place;
    return Shown_Place{place.kind, below[random.Below(below.size())]};
}

// The item at Place for the list of actions: its texts from its kind down.
std::string Describe(const std::vector<Kind_Reading>& kinds, const Shown_Place& place)
{
    const std::vector<Tree_Item>& items = kinds[place.kind].items;
    std::vector<std::string> path;
    int depth = items[place.at].depth + 1;
    for (std::size_t i = place.at + 1; i-- > 0 && depth > 0;)
        if (items[i].depth < depth) {
            path.push_back("\"" + items[i].text + "\"");
            depth = items[i].depth;
        }
    std::string text;
    for (auto p = path.rbegin(); p != path.rend(); ++p) text += (text.empty() ? "" : " > ") + *p;
    return text;
}

// The place of the item Handle in the reading; false when it shows none.
bool Find_Shown(const std::vector<Kind_Reading>& kinds, HTREEITEM handle, Shown_Place& place)
{
    for (std::size_t k = 0; k < kinds.size(); ++k)
        for (std::size_t i = 0; i < kinds[k].items.size(); ++i)
            if (kinds[k].items[i].handle == handle) {
                place = Shown_Place{k, i};
                return true;
            }
    return false;
}

// The lParam of a number-pad key's WM_KEYDOWN as the keyboard sends it:
// "*" (scan code 0x37), "-" (0x4A) or "+" (0x4E).
LPARAM Number_Pad_Down(WPARAM key)
{
    const LPARAM scan = key == VK_MULTIPLY ? 0x37 : key == VK_SUBTRACT ? 0x4A : 0x4E;
    return 1 | (scan << 16);
}

// Selects Item and presses the number-pad key Key ("*", "-" or "+") as the
// window gets it from the keyboard, its character after it; the seconds
// until the tree has taken the key (-1: not within a minute).
double Press_Number_Pad(HWND tree, HTREEITEM item, WPARAM key)
{
    Call(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
    const LPARAM down = Number_Pad_Down(key);
    const wchar_t character = key == VK_MULTIPLY ? L'*' : key == VK_SUBTRACT ? L'-' : L'+';
    const double start = Seconds();
    DWORD_PTR result = 0;
    const LRESULT taken = SendMessageTimeoutW(tree, WM_KEYDOWN, key, down, SMTO_NORMAL, 60000, &result);
    const double seconds = Seconds() - start;
    PostMessageW(tree, WM_CHAR, character, down);
    PostMessageW(tree, WM_KEYUP, key, down | static_cast<LPARAM>(0xC0000000));
    return taken ? seconds : -1;
}

// The item selected in Tree.
HTREEITEM Selected(HWND tree)
{
    return reinterpret_cast<HTREEITEM>(Call(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
}

// Whether Item is an item of Tree with a row, under expanded items alone
// (scrolled into sight or not).
bool Has_Row(HWND tree, HTREEITEM item)
{
    const Remote memory(tree, sizeof(RECT));
    RECT row{};
    return Row_Rectangle(tree, memory, item, false, row);
}

// Clicks the expand button of Item, an item with a row, as the mouse does,
// once it is scrolled into sight; false when the control shows no button
// for it (no point left of its text that the control's hit test finds on
// its button, also with the rows scrolled back to the left, as a user does
// when a long text made visible has scrolled the buttons out of sight).
bool Click_Button(HWND tree, HTREEITEM item)
{
    Call(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
    const Remote memory(tree, sizeof(TVHITTESTINFO) + sizeof(RECT));
    for (int scrolled = 0; scrolled < 2; ++scrolled) {
        if (scrolled) Call(tree, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);
        RECT text{};
        if (!Row_Rectangle(tree, memory, item, true, text)) return false;
        const int y = (text.top + text.bottom) / 2;
        for (int x = text.left - 1; x >= 0; --x) {
            TVHITTESTINFO hit{};
            hit.pt.x = x;
            hit.pt.y = y;
            memory.Write(&hit, sizeof hit);
            Call(tree, TVM_HITTEST, 0, memory.Address());
            memory.Read(&hit, sizeof hit);
            if (hit.hItem == item && (hit.flags & TVHT_ONITEMBUTTON)) {
                PostMessageW(tree, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
                PostMessageW(tree, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
                return true;
            }
        }
    }
    return false;
}

// What the status line must say once the expand-all key's work on the item
// at Place has ended, as the tree shows it now: at the first level below
// it where items with children are collapsed, how many of that level's
// items, as "75 of 100 items left collapsed below "Unused Declaration
// (100000)" (expand all stops at 50000 items)"; Program_Text (the text
// the program wrote last) when there is none.
std::string Expected_Note(const std::vector<Kind_Reading>& kinds, const Shown_Place& place,
                          const std::string& program_text)
{
    const std::vector<Tree_Item>& items = kinds[place.kind].items;
    const Tree_Item& top = items[place.at];
    std::vector<std::size_t> visited, left;
    for (std::size_t i = place.at + 1; i < items.size() && items[i].depth > top.depth; ++i) {
        const std::size_t level = static_cast<std::size_t>(items[i].depth - top.depth - 1);
        if (visited.size() <= level) {
            visited.resize(level + 1);
            left.resize(level + 1);
        }
        ++visited[level];
        if (items[i].has_children && !items[i].expanded) ++left[level];
    }
    for (std::size_t level = 0; level < left.size(); ++level)
        if (left[level] != 0)
            return std::to_string(left[level]) + " of " + std::to_string(visited[level]) +
                   " items left collapsed below \"" + top.text + "\" (expand all stops at " +
                   std::to_string(Expand_All_Items) + " items)";
    return program_text;
}

// The kinds of a search's outcome on the status line.
bool Is_Outcome(const std::string& status)
{
    return status == "Search aborted by user" || status.find(" potential bug") != std::string::npos;
}

// The actions of a random run, each as often as it stands in the table.
enum class Random_Action { Expand_All, Collapse, Expand, Click, Again, Search };

const Random_Action Random_Actions[] = {
    Random_Action::Expand_All, Random_Action::Expand_All, Random_Action::Expand_All, Random_Action::Expand_All,
    Random_Action::Collapse,   Random_Action::Collapse,   Random_Action::Expand,     Random_Action::Expand,
    Random_Action::Click,      Random_Action::Click,      Random_Action::Again,      Random_Action::Again,
    Random_Action::Search,     Random_Action::Search,
};

constexpr std::size_t Random_Action_Count = sizeof Random_Actions / sizeof Random_Actions[0];

// What an action of a random run expects of the window once the work it
// started has ended, and what it saw go wrong while it acted.
struct Expected {
    std::string action;                // the action as the run's log writes it
    std::vector<std::string> problems; // what went wrong while acting
    HTREEITEM touched = nullptr;       // the kind the action touched
    HTREEITEM pressed_kind = nullptr;  // the kind of a search pressed during it
    bool all = false;                  // whether it may have touched every kind
    // After an expand-all key: its item, and whether the status line must
    // then say what it left collapsed, or stay as it was.
    HTREEITEM top = nullptr;
    bool note = false;
    bool note_kept = false;
    // An item that the action expands (Expand_Wanted) or collapses.
    HTREEITEM toggled = nullptr;
    bool expand_wanted = false;
    // After a search: whether the status line must keep its outcome, and
    // whether it was one of Stoppable.
    bool outcome_kept = false;
    bool stoppable_searched = false;
    // How long the window may take to answer throughout.
    double answer_limit = Expanding_Answer_Limit;
    // The window before the action.
    std::string status_before;
    LRESULT count_before = 0;
    double start = 0;
};

// A run of random actions on the result tree (see Random_Keys): the
// window, the random numbers, the tree as last read and the report it must
// agree with. Each action kind has a function that acts and says what it
// expects; Check_Expected checks it.
class Random_Run {
public:
    Random_Run(HWND main, std::uint64_t seed, const std::string& root, const std::string& stoppable,
               const std::string& folder)
        : main_(main), tree_(Tree(main)), random_(seed), watch_(main), seed_image_(std::to_string(seed)), root_(root),
          stoppable_(stoppable), folder_(folder)
    {
    }

    // The search of Root to its summary, its report and the tree read;
    // false when they failed.
    bool Start();
    // The action Number at random, checked; false when it failed.
    bool Act(int number);
    // The whole tree checked after Count actions.
    void Finish(int count);

private:
    bool Save_Report();
    void Taken(Expected& e, double taken, double limit, const std::string& what);
    std::string Press_Key(Expected& e, const Shown_Place& place);
    void Expand_All(const Shown_Place& place, Expected& e);
    void Toggle(Random_Action act, Shown_Place place, Expected& e);
    void Press_Sign(bool collapse, const Shown_Place& place, bool during, Expected& e);
    void Click_Expand_Button(const Shown_Place& place, bool during, Expected& e);
    void Again(const Shown_Place& place, Expected& e);
    void Search(Expected& e);
    void Stop_Search(Expected& e);
    bool Check_Expected(int number, Expected& e);
    std::vector<std::string> Disagreements(const Expected& e);
    void Note_Seen(const Expected& e, const std::string& status, std::vector<std::string>& seen);
    bool Report(int number, const Expected& e, double wait);

    HWND main_;
    HWND tree_;
    Random_Numbers random_;
    Answer_Watch watch_;
    const std::string seed_image_;
    const std::string root_;
    const std::string stoppable_;
    const std::string folder_;
    std::vector<std::string> actions_; // the actions so far, as the log writes them
    int reports_ = 0;                  // the reports saved so far
    std::vector<Reported_Item> reported_;      // the last search's report
    std::vector<Reported_Item> root_reported_; // the report of the search of Root
    std::string summary_;                      // the summary of the search of Root
    std::string program_text_;                 // the text the program wrote last
    std::vector<Kind_Reading> kinds_;          // the tree as last read
};

// A search's report, saved and read: false when it did not save.
bool Random_Run::Save_Report()
{
    const std::string name = folder_ + "\\random-" + seed_image_ + "-" + std::to_string(reports_++) + ".txt";
    Save(main_, name);
    reported_ = Reported_Tree(name);
    return !reported_.empty();
}

bool Random_Run::Start()
{
    const double searched = Timed_Search(main_, root_, "");
    summary_ = Status(main_);
    program_text_ = summary_;
    std::printf("seconds from the click on Search to the summary: %.2f (%s)\n", searched, summary_.c_str());
    if (!Save_Report()) {
        Check(false, "the report of the search of " + root_ + " lists findings");
        return false;
    }
    root_reported_ = reported_;
    if (!Read_Shown_Tree(tree_, kinds_, nullptr, true)) {
        Check(false, "the result tree read in the program's process: " + Reading_Failure());
        return false;
    }
    watch_.Lap();
    return true;
}

bool Random_Run::Act(int number)
{
    Expected e;
    e.status_before = Status(main_);
    e.count_before = Call(tree_, TVM_GETCOUNT);
    e.start = Seconds();
    const Random_Action act = Random_Actions[random_.Below(Random_Action_Count)];
    Shown_Place place;
    const bool parents = act != Random_Action::Collapse && act != Random_Action::Expand ? true : random_.Percent(80);
    if (act != Random_Action::Search && !Pick_Shown(random_, kinds_, parents, place)) {
        Check(false, std::to_string(number) + ". the tree shows an item to act on");
        return false;
    }
    switch (act) {
    case Random_Action::Expand_All: Expand_All(place, e); break;
    case Random_Action::Collapse:
    case Random_Action::Expand:
    case Random_Action::Click: Toggle(act, place, e); break;
    case Random_Action::Again: Again(place, e); break;
    case Random_Action::Search: Search(e); break;
    }
    actions_.push_back(e.action);
    return Check_Expected(number, e);
}

// A key or a click taken in Taken seconds (below 0: not taken), within Limit.
void Random_Run::Taken(Expected& e, double taken, double limit, const std::string& what)
{
    if (taken < 0 || taken > limit)
        e.problems.push_back(what + " taken in " + Taken_Image(taken) + ", over " + Seconds_Image(limit));
}

// The expand-all key on the item at Place, taken within the limit; the
// action as the log writes it.
std::string Random_Run::Press_Key(Expected& e, const Shown_Place& place)
{
    Taken(e, Press_Number_Pad(tree_, kinds_[place.kind].items[place.at].handle, VK_MULTIPLY), Expanding_Answer_Limit,
          "the key");
    return "* on " + Describe(kinds_, place);
}

// The expand-all key on the item at Place. It expects the item the key
// went to expanded, and the status line saying what the key left collapsed
// below it; for an item without children, the status line as it was.
void Random_Run::Expand_All(const Shown_Place& place, Expected& e)
{
    e.touched = kinds_[place.kind].kind.handle;
    e.action = Press_Key(e, place);
    e.top = Selected(tree_);
    e.note = Read_Item(tree_, e.top).has_children;
    e.note_kept = !e.note;
}

// "-" or "+" on the item at Place, or a click on its expand button; often
// during the expand-all key's work, on its item or another.
void Random_Run::Toggle(Random_Action act, Shown_Place place, Expected& e)
{
    Shown_Place pressed;
    const bool during = random_.Percent(35) && Pick_Shown(random_, kinds_, true, pressed);
    if (during && random_.Percent(33)) place = pressed;
    e.touched = kinds_[place.kind].kind.handle;
    if (during) {
        e.all = pressed.kind != place.kind;
        e.action = Press_Key(e, pressed) + ", and at once ";
    }
    if (act == Random_Action::Click) Click_Expand_Button(place, during, e);
    else Press_Sign(act == Random_Action::Collapse, place, during, e);
}

// "-" (Collapse) or "+" on the item at Place. Out of the key's work
// (During) it expects the item collapsed or expanded.
void Random_Run::Press_Sign(bool collapse, const Shown_Place& place, bool during, Expected& e)
{
    const Tree_Item& item = kinds_[place.kind].items[place.at];
    e.action += std::string(collapse ? "-" : "+") + " on " + Describe(kinds_, place);
    Taken(e, Press_Number_Pad(tree_, item.handle, collapse ? VK_SUBTRACT : VK_ADD), Expanding_Answer_Limit,
          during ? "the key during the work" : "the key");
    // The key's work may have taken the item out of the control: the key
    // then goes to the item selected.
    if (during && Selected(tree_) != item.handle)
        e.action += " (gone: the key went to \"" + Read_Item(tree_, Selected(tree_)).text + "\")";
    if (item.has_children && !during) {
        e.toggled = item.handle;
        e.expand_wanted = !collapse;
    }
}

// A click on the expand button of the item at Place. Out of the key's work
// (During) it expects the item expanded if it was collapsed, and the other
// way round.
void Random_Run::Click_Expand_Button(const Shown_Place& place, bool during, Expected& e)
{
    const Tree_Item& item = kinds_[place.kind].items[place.at];
    e.action += "a click on the expand button of " + Describe(kinds_, place);
    if (!item.has_children) {
        e.action += " (it shows none)";
    } else if (during && !Has_Row(tree_, item.handle)) {
        e.action += " (no longer shown)";
    } else if (!Click_Button(tree_, item.handle)) {
        e.problems.push_back("the control shows no expand button for it");
    } else if (!during) {
        e.toggled = item.handle;
        e.expand_wanted = !item.expanded;
    }
}

// The key again during the key's work on the item at Place: on the same
// item, on one shown below it, or on any. It expects what the second key
// leaves, as Expand_All does.
void Random_Run::Again(const Shown_Place& place, Expected& e)
{
    Shown_Place second = place;
    const std::size_t which = random_.Below(3);
    if (which == 1) second = Pick_Below(random_, kinds_, place);
    else if (which == 2) Pick_Shown(random_, kinds_, true, second);
    const HTREEITEM again = kinds_[second.kind].items[second.at].handle;
    e.all = second.kind != place.kind;
    e.touched = kinds_[second.kind].kind.handle;
    e.action = Press_Key(e, place) + ", and at once * on " +
               (which == 0 ? std::string("it again") : Describe(kinds_, second));
    // The first key's work may have taken the second item out of the
    // control: the key then goes to the item selected.
    Taken(e, Press_Number_Pad(tree_, again, VK_MULTIPLY), Taken_Limit, "the key again");
    e.top = Selected(tree_);
    if (e.top != again) e.action += " (gone: the key went to \"" + Read_Item(tree_, e.top).text + "\")";
    e.note = Read_Item(tree_, e.top).has_children;
}

// A search of Root during the key's work, or one of Stoppable, with the
// key on one of its kinds during it, then Stop. It expects the search's
// outcome on the status line (the summary of Root's), kept by a key
// pressed during it, and the tree as the search's report has it.
void Random_Run::Search(Expected& e)
{
    e.all = true;
    e.answer_limit = Answer_Limit;
    const bool stop = random_.Percent(50);
    e.stoppable_searched = stop;
    Shown_Place pressed;
    if (!stop && Pick_Shown(random_, kinds_, true, pressed)) e.action = Press_Key(e, pressed) + ", and at once Search";
    else e.action = stop ? "a search of " + stoppable_ : "Search";
    e.outcome_kept = true;
    Type_Root(main_, stop ? stoppable_ : root_);
    // The click is taken once the button reads "Stop" or the search writes
    // its progress: read without pause, for a short search shows "Stop"
    // briefly.
    HWND button = Button(main_);
    const double clicked = Seconds();
    Click(main_);
    bool started = false;
    while (!(started = Text_Of(button) == "Stop" || Status(main_).rfind("Searching", 0) == 0) &&
           Seconds() - clicked < 10) {
    }
    if (!started) e.problems.push_back("the click on Search was not taken within 10 s: " + Window_State(main_));
    else Taken(e, Seconds() - clicked, Taken_Limit, "Search");
    if (stop) Stop_Search(e);
    const bool idle = Await([&] { return Idle(main_); }, 300000);
    program_text_ = Status(main_);
    if (!idle || !Is_Outcome(program_text_))
        e.problems.push_back("the search ended with its outcome on the status line: " + Window_State(main_));
    if (!stop && program_text_ != summary_)
        e.problems.push_back("the search of " + root_ + " ended with \"" + program_text_ + "\", not \"" + summary_ +
                             "\" as before");
    if (!stop) reported_ = root_reported_;
}

// During the search of Stoppable: often the key on a kind it shows, then
// Stop after a while, taken within the limit.
void Random_Run::Stop_Search(Expected& e)
{
    const bool progress = Await_Progress(main_);
    const bool key = random_.Percent(60);
    const std::size_t wait = random_.Below(400);
    if (key && progress) {
        // A kind of the new search, once it shows one.
        std::vector<Tree_Item> shown;
        Await([&] { return Read_Items(tree_, nullptr, 1, false, shown) && !shown.empty(); }, 10000);
        if (!shown.empty()) {
            const Tree_Item& kind = shown[random_.Below(shown.size())];
            e.pressed_kind = kind.handle;
            e.action += ", * on \"" + kind.text + "\" during it";
            const double taken = Press_Number_Pad(tree_, kind.handle, VK_MULTIPLY);
            // The key came during the search when after it the search had
            // written no outcome and still ran.
            const std::string status = Status(main_);
            e.outcome_kept = !Is_Outcome(status) && !Says_Left_Collapsed(status) && Text_Of(Button(main_)) == "Stop";
            if (!e.outcome_kept) e.action += " (the search had ended)";
            Taken(e, taken, Taken_Limit, "the key during the search");
        }
    }
    Sleep(static_cast<DWORD>(wait));
    e.action += ", Stop " + std::to_string(wait) + " ms later";
    if (Text_Of(Button(main_)) == "Stop") {
        const double stop_at = Seconds();
        Click(main_);
        const bool taken = Await([&] { return !IsWindowEnabled(Button(main_)) || Is_Outcome(Status(main_)); }, 60000);
        Taken(e, taken ? Seconds() - stop_at : -1, Taken_Limit, "Stop");
    } else {
        e.action += " (the search had ended)";
    }
}

// The one check of what an action expects: once the tree has settled (its
// count of items and the rows of the kind touched quiet for half a
// second), what it shows; checked again after two seconds of quiet when it
// fails, in case the key's work went on unseen. False when it failed.
bool Random_Run::Check_Expected(int number, Expected& e)
{
    Shown_State state;
    HTREEITEM settle_on = e.touched ? e.touched : e.pressed_kind;
    if (!settle_on) {
        std::vector<Tree_Item> tops;
        if (Read_Items(tree_, nullptr, 1, false, tops) && !tops.empty()) settle_on = tops.front().handle;
    }
    Await_Settled(tree_, settle_on, false, Seconds(), 0.5, Expand_Work_Limit, state);
    const double wait = watch_.Lap();
    // After a search of Stoppable, stopped or not, its report; the save
    // dialog's own waits do not count.
    if (e.stoppable_searched) {
        if (!Save_Report()) e.problems.push_back("its report lists no finding");
        watch_.Lap();
    }
    std::vector<std::string> seen;
    for (int reading = 0; reading < 2; ++reading) {
        seen.clear();
        if (reading == 1) Await_Settled(tree_, settle_on, false, Seconds(), 2.0, Expand_Work_Limit, state);
        if (!Read_Shown_Tree(tree_, kinds_, e.touched, e.all || reading == 1)) {
            seen.push_back("the tree could not be read: " + Reading_Failure());
            continue;
        }
        seen = Disagreements(e);
        if (seen.empty()) {
            if (reading == 1) std::printf("   (the tree settled late: it agreed only after 2 s of quiet)\n");
            break;
        }
    }
    e.problems.insert(e.problems.end(), seen.begin(), seen.end());
    if (wait > e.answer_limit)
        e.problems.push_back("the window took " + Seconds_Image(wait) + " to answer, over " +
                             Seconds_Image(e.answer_limit));
    return Report(number, e, wait);
}

// What the tree as just read and the status line show against what the
// action expects: empty when they agree.
std::vector<std::string> Random_Run::Disagreements(const Expected& e)
{
    std::vector<std::string> seen;
    const std::string difference = Compare_Shown_Kinds(kinds_, reported_);
    if (!difference.empty()) seen.push_back(difference);
    Shown_Place at;
    if (e.toggled && Find_Shown(kinds_, e.toggled, at) && kinds_[at.kind].items[at.at].expanded != e.expand_wanted)
        seen.push_back("the item shows " + std::string(e.expand_wanted ? "collapsed" : "expanded"));
    const std::string status = Status(main_);
    if (e.top && e.note) Note_Seen(e, status, seen);
    if (e.top && e.note_kept && status != e.status_before)
        seen.push_back("the key on an item without children changed the status line from \"" + e.status_before +
                       "\" to \"" + status + "\"");
    if (e.outcome_kept && status != program_text_)
        seen.push_back("the status line reads \"" + status + "\" once the key's work has ended, not the "
                       "search's outcome \"" + program_text_ + "\"");
    return seen;
}

// After the expand-all key: its item expanded, the status line (Status)
// saying what it left collapsed and the tree within the key's limit.
void Random_Run::Note_Seen(const Expected& e, const std::string& status, std::vector<std::string>& seen)
{
    Shown_Place at;
    if (!Find_Shown(kinds_, e.top, at) || !kinds_[at.kind].items[at.at].expanded) {
        seen.push_back("the key's item does not show expanded");
        return;
    }
    const std::string expected = Expected_Note(kinds_, at, program_text_);
    if (status != expected) seen.push_back("the status line reads \"" + status + "\", not \"" + expected + "\"");
    // Within the key's limit, but for the item's own children, which go in
    // whatever the room.
    const std::vector<Tree_Item>& items = kinds_[at.kind].items;
    LRESULT children = 0;
    for (std::size_t i = at.at + 1; i < items.size() && items[i].depth > items[at.at].depth; ++i)
        if (items[i].depth == items[at.at].depth + 1) ++children;
    const LRESULT held = Call(tree_, TVM_GETCOUNT);
    if (held > std::max<LRESULT>(Expand_All_Items, e.count_before) + children)
        seen.push_back("the tree holds " + std::to_string(held) + " items after the key, " +
                       std::to_string(e.count_before) + " before it");
}

// The action's line of the log; when it failed, the seed and the actions
// so far, from which the run is played again. False when it failed.
bool Random_Run::Report(int number, const Expected& e, double wait)
{
    std::size_t shown = 0;
    for (const Kind_Reading& k : kinds_) shown += k.items.size();
    std::string what = std::to_string(number) + ". " + e.action + ": ";
    if (e.problems.empty()) {
        char figures[160];
        std::snprintf(figures, sizeof figures, "%lu items shown, %ld in the tree, %.2f s, the window answered within %.2f s",
                      static_cast<unsigned long>(shown), static_cast<long>(Call(tree_, TVM_GETCOUNT)),
                      Seconds() - e.start, wait);
        Check(true, what + figures);
        return true;
    }
    for (std::size_t i = 0; i < e.problems.size(); ++i) what += (i ? "; " : "") + e.problems[i];
    Check(false, what);
    std::printf("the run of seed %s failed at its action %d; played again by random-keys %s %d, its actions:\n",
                seed_image_.c_str(), number, seed_image_.c_str(), number);
    for (std::size_t i = 0; i < actions_.size(); ++i)
        std::printf("   %s. %s\n", std::to_string(i + 1).c_str(), actions_[i].c_str());
    std::fflush(stdout);
    return false;
}

void Random_Run::Finish(int count)
{
    // The whole tree read anew, every kind of it.
    const bool read = Read_Shown_Tree(tree_, kinds_, nullptr, true);
    const std::string difference =
        read ? Compare_Shown_Kinds(kinds_, reported_) : "it could not be read: " + Reading_Failure();
    Check(difference.empty(), "after the " + std::to_string(count) + " actions of seed " + seed_image_ +
                                  " the tree as a whole shows what the report has" + Seen(difference.empty(), difference));
}

} // namespace

void Random_Keys(HWND main, std::uint64_t seed, int count, const std::string& root, const std::string& stoppable,
                 const std::string& folder)
{
    Random_Run run(main, seed, root, stoppable, folder);
    std::printf("random actions on the result tree, seed %s: %d actions\n", std::to_string(seed).c_str(), count);
    if (!run.Start()) return;
    for (int number = 1; number <= count; ++number)
        if (!run.Act(number)) return;
    run.Finish(count);
}

} // namespace Probe::Marlock
