/*
 * Drives the window of another process through Win32 messages, reads back what it shows, and turns
 * each expectation into a Check. A search is started by typing a root and posting a button click;
 * its progress is then followed by polling the button's text ("Stop" while running, "Search" once
 * done) and the status line. Findings read from the tree and from a saved report are both reduced
 * to "kind | file | position" strings, so that the two sorted lists can be compared. Controls are
 * looked up again at each use, and the functions here share no state of their own.
 */
#include "tests/windowed/marlock_probe.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>

namespace Probe::Marlock {

void Set_Text(HWND window, const std::string& text)
{
    std::wstring wide(text.size() + 1, L'\0');
    const int length = MultiByteToWideChar(Code_Page, 0, text.data(), static_cast<int>(text.size()), &wide[0],
                                           static_cast<int>(wide.size()));
    // The source length is given without a terminator, so the conversion writes none; cutting the
    // buffer to the units written lets c_str supply it. An empty text or a failed conversion gives
    // length 0, and the window's text is then cleared.
    wide.resize(static_cast<size_t>(length > 0 ? length : 0));
    Call(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

std::vector<HWND> Children(HWND main, const char* window_class)
{
    // The callback given to the system cannot capture, so what it needs and what it finds travel
    // through its LPARAM in this struct.
    struct Search {
        HWND main;
        const char* window_class;
        std::vector<HWND> found;
    } search{main, window_class, {}};
    EnumChildWindows(
        main,
        [](HWND child, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            char name[64] = "";
            GetClassNameA(child, name, sizeof name);
            // The enumeration also visits grandchildren and deeper windows; the parent test keeps
            // the direct children alone. Class names are compared without regard to case.
            if (GetAncestor(child, GA_PARENT) == s->main && lstrcmpiA(name, s->window_class) == 0)
                s->found.push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    // The enumeration's order follows the stacking of the windows, which can change. Control ids
    // do not, so an index into the list keeps meaning the same control.
    std::sort(search.found.begin(), search.found.end(),
              [](HWND a, HWND b) { return GetDlgCtrlID(a) < GetDlgCtrlID(b); });
    return search.found;
}

HWND Child(HWND main, const char* window_class, size_t index)
{
    const std::vector<HWND> all = Children(main, window_class);
    return index < all.size() ? all[index] : nullptr;
}

// Found by its control id, 50, and not by class and index as the other controls are.
HWND Status_Line(HWND main) { return GetDlgItem(main, 50); }

HWND Button(HWND main) { return Child(main, "Button"); }

HWND Look_In(HWND main) { return Child(main, "Edit", 0); }

HWND Tree(HWND main) { return Child(main, "SysTreeView32"); }

// Posted, not sent: the call returns before the program acts on the command, so a command that
// opens a modal dialog does not block the probe. The zero high word and null LPARAM mark the
// command as a menu's.
void Choose(HWND main, int command)
{
    PostMessageW(main, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

// The notification goes straight to the main window, so it arrives even when the button is grayed;
// a caller that needs an enabled button must wait for Idle first.
void Click(HWND main)
{
    HWND button = Button(main);
    PostMessageW(main, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

std::string Status(HWND main) { return Text_Of(Status_Line(main)); }

bool Status_Is(HWND main, const std::string& text, DWORD limit)
{
    return Await([&] { return Status(main) == text; }, limit);
}

bool Idle(HWND main)
{
    return Text_Of(Button(main)) == "Search" && IsWindowEnabled(Button(main));
}

// Callers build the second argument before the call, so Window_State and the like are read even
// when the check held, and show the moment after the wait ended.
std::string Seen(bool held, const std::string& seen) { return held ? std::string() : ": " + seen; }

std::string Seconds_Image(double seconds)
{
    char image[32];
    std::snprintf(image, sizeof image, "%.2f s", seconds);
    return image;
}

std::string Taken_Image(double seconds) { return seconds >= 0 ? Seconds_Image(seconds) : "not taken"; }

std::string Ended_Image(bool ended, double seconds)
{
    return ended ? Seconds_Image(seconds) : "still running after " + Seconds_Image(seconds);
}

std::string Window_State(HWND main)
{
    HWND button = Button(main);
    return "the button shows \"" + Text_Of(button) + "\", " + (IsWindowEnabled(button) ? "enabled" : "grayed") +
           ", the status line \"" + Status(main) + "\"";
}

void Check_Idle(HWND main, const std::string& what)
{
    const bool idle = Await([&] { return Idle(main); });
    Check(idle, what + Seen(idle, Window_State(main)));
}

// Check is called only on a mismatch, so a box that took the text adds no result of its own.
void Type_Root(HWND main, const std::string& root)
{
    Set_Text(Look_In(main), root);
    const std::string held = Text_Of(Look_In(main));
    if (held != root) Check(false, "\"Look in:\" holds " + root + " once typed: " + held);
}

// The root must keep the search busy long enough for a poll to see "Stop"; a search over sooner
// fails this check. Timed_Search has no such need, as it waits for the summary.
void Start_Search(HWND main, const std::string& root)
{
    Type_Root(main, root);
    Click(main);
    const bool running = Await([&] { return Text_Of(Button(main)) == "Stop"; });
    Check(running, "the button shows \"Stop\" while the search runs" + Seen(running, Window_State(main)));
}

bool Await_Progress(HWND main)
{
    return Await([&] {
        const std::string text = Status(main);
        // The prefix is 13 characters long, so a longer text has something after it; the bare
        // prefix is not yet progress.
        return text.rfind("Searching... ", 0) == 0 && text.size() > 13;
    });
}

void Await_Report(HWND main, const std::string& name)
{
    // Kept outside the wait so that the message can tell a report still held open from one that
    // was never made.
    bool exists = false;
    const bool whole = Await([&] {
        WIN32_FILE_ATTRIBUTE_DATA data;
        exists = GetFileAttributesExA(name.c_str(), GetFileExInfoStandard, &data) != 0;
        if (!exists) return false;
        // Sharing everything makes the open fail on the other holder's terms alone: it is refused
        // while a handle that does not share reading is open.
        HANDLE file = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) return false;
        CloseHandle(file);
        return true;
    });
    Check(whole, "the report " + name + " exists, closed by the program" +
                     Seen(whole, exists ? "the program still holds it open" : "there is none; " + Window_State(main)));
    Check_Idle(main, "the button shows \"Search\", enabled");
}

void Save(HWND main, const std::string& name)
{
    // A file left from an earlier save would satisfy Await_Report before the program had written
    // anything.
    DeleteFileA(name.c_str());
    Choose(main, Save_As);
    HWND dialog = Await_Dialog(Process_Of(main), Is_Save_Dialog, "the save dialog opens");
    if (!dialog) return;
    Sleep(300);
    Set_File_Name(dialog, name);
    Press(dialog, IDOK);
    const bool closed = Await([&] { return !IsWindow(dialog); });
    Check(closed, "the save dialog closes" + Seen(closed, Dialogs_Shown(Process_Of(main))));
    Await_Report(main, name);
}

// WM_NULL asks for no work, so a reply shows just that the window's thread is handling messages.
// The wait is at most 5 seconds, and ends sooner if the system takes the window for hung.
bool Answers(HWND main)
{
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &result) != 0;
}

// The last " (" is used, so a kind may hold parentheses itself. In "Unused Unit (12)" it stands at
// 11, and atoi reads from 13 up to the ")", giving 12. Parentheses around something other than a
// number give 0, not -1.
int Count_Of(const std::string& text)
{
    const size_t open = text.rfind(" (");
    if (open == std::string::npos || text.empty() || text.back() != ')') return -1;
    return std::atoi(text.c_str() + open + 2);
}

std::string Without_Count(const std::string& text)
{
    const size_t open = text.rfind(" (");
    return Count_Of(text) < 0 ? text : text.substr(0, open);
}

// Whether the reading succeeded is dropped here, so a failed reading and an empty tree look alike
// to the caller; Kinds_Shown tells them apart.
std::vector<Tree_Item> Kinds_Of(HWND tree)
{
    std::vector<Tree_Item> kinds;
    Read_Items(tree, nullptr, 1, false, kinds);
    return kinds;
}

// The pointer leads into the caller's vector and is good only while that vector lives unchanged.
// Kind is given without a count.
const Tree_Item* Kind_In(const std::vector<Tree_Item>& kinds, const std::string& kind)
{
    for (const Tree_Item& item : kinds)
        if (Without_Count(item.text) == kind) return &item;
    return nullptr;
}

HTREEITEM Kind_Item(HWND tree, const std::string& kind)
{
    const std::vector<Tree_Item> kinds = Kinds_Of(tree);
    const Tree_Item* found = Kind_In(kinds, kind);
    return found ? found->handle : nullptr;
}

std::string Kinds_Shown(HWND tree)
{
    std::string kinds;
    std::vector<Tree_Item> items;
    const bool read = Read_Items(tree, nullptr, 1, false, items);
    for (const Tree_Item& item : items) kinds += (kinds.empty() ? "\"" : ", \"") + item.text + "\"";
    if (!kinds.empty()) return "the tree's kinds: " + kinds;
    // No kind at all: whether the control asked is still there to answer.
    DWORD_PTR count = 0;
    const bool answered = SendMessageTimeoutW(tree, TVM_GETCOUNT, 0, 0, SMTO_NORMAL, 20000, &count) != 0;
    return "the tree's kinds: none (the tree control " + std::string(IsWindow(tree) ? "exists" : "is gone") +
           (answered ? ", holds " + std::to_string(count) + " items" : ", does not answer") +
           (read ? "" : "; its reading failed: " + Reading_Failure()) + ")";
}

// Tree_Findings walks the items in order and keeps the current kind and file, from which each
// finding's string is built. Kinds under "Style Violations" sit one level deeper, so their depth
// is lowered by one: a style kind at depth 1 is handled as a kind at 0, its files as 1 and its
// positions as 2.
std::vector<std::string> Tree_Findings(HWND tree)
{
    std::vector<std::string> found;
    std::string kind, file;
    int expected = 0, counted = 0;
    bool style = false;
    int walked = 0;
    const double start = Seconds();
    // Runs when the next kind begins and once more after the walk, since nothing follows the last
    // kind to close it. An empty kind means that none has begun.
    auto end_kind = [&] {
        if (!kind.empty())
            Check(counted == expected, "\"" + kind + "\" counts " + std::to_string(expected) + " findings and holds " +
                                           std::to_string(counted));
    };
    const bool read = Walk_Tree(tree, true, [&](const Tree_Item& item) {
        ++walked;
        const int depth = item.depth - (style && item.depth > 0 ? 1 : 0);
        if (item.depth == 0) style = Without_Count(item.text) == "Style Violations";
        // The "Style Violations" item only groups kinds, so it starts none and its own count is
        // not checked.
        if (item.depth == 0 && style) return true;
        if (depth == 0) {
            end_kind();
            kind = Without_Count(item.text);
            expected = Count_Of(item.text);
            counted = 0;
        } else if (depth == 1) {
            file = item.text;
            if (!item.has_children) {
                found.push_back(kind + " | " + file + " | At line 0");
                ++counted;
            }
        } else if (depth == 2) {
            found.push_back(kind + " | " + file + " | " + item.text);
            ++counted;
        }
        return true;
    });
    end_kind();
    std::printf("seconds the probe took to read the tree's %d items: %.2f\n", walked, Seconds() - start);
    std::fflush(stdout);
    Check(read, "the result tree read in the program's process" + Seen(read, Reading_Failure()));
    return found;
}

std::vector<std::string> Report_Findings(const std::string& report)
{
    std::vector<std::string> found;
    std::istringstream lines(Read_File(report));
    std::string line;
    std::getline(lines, line); // the header
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');) fields.push_back(cell);
        if (fields.size() < 4) {
            Check(false, "a report line of a finding: " + line);
            continue;
        }
        std::string kind = fields[2];
        // The tree shows the style kinds under their group without this prefix of 7 characters, so
        // it must go before the two can match.
        if (kind.rfind("Style: ", 0) == 0) kind = kind.substr(7);
        const std::string at_line = std::to_string(std::atoi(fields[3].c_str()));
        const std::string position = fields.size() > 4 ? "Line " + at_line + " at position " +
                                                              std::to_string(std::atoi(fields[4].c_str()))
                                                        : "At line " + at_line;
        found.push_back(kind + " | " + fields[1] + "\\" + fields[0] + " | " + position);
    }
    return found;
}

// Both lists are sorted because their orders may differ, and duplicates stay, so a finding must
// occur equally often in both. With A, C in the tree and A, B, C in the report, the first
// difference reads tree C, report B.
void Compare_Tree_With_Report(HWND main, const std::string& report, const std::string& what)
{
    std::vector<std::string> in_tree = Tree_Findings(Tree(main));
    Save(main, report);
    std::vector<std::string> in_report = Report_Findings(report);
    std::sort(in_tree.begin(), in_tree.end());
    std::sort(in_report.begin(), in_report.end());
    std::string difference;
    for (size_t i = 0; i < std::max(in_tree.size(), in_report.size()) && difference.empty(); ++i) {
        const std::string a = i < in_tree.size() ? in_tree[i] : "(none)";
        const std::string b = i < in_report.size() ? in_report[i] : "(none)";
        if (a != b) difference = "; first difference: tree " + a + ", report " + b;
    }
    // Two empty lists would agree, so an empty tree fails as well.
    Check(difference.empty() && !in_tree.empty(), "the tree holds the " + std::to_string(in_report.size()) + " findings " +
                                                      what + " (" + std::to_string(in_tree.size()) + " in the tree" +
                                                      difference + ")");
}

double Timed_Search(HWND main, const std::string& root, const std::string& summary)
{
    Type_Root(main, root);
    Set_Text(Status_Line(main), "");
    const double start = Seconds();
    Click(main);
    std::string status;
    const bool done = Await(
        [&] {
            status = Status(main);
            // Without a given summary, any status containing " potential bug" ends the wait, which
            // lasts up to 15 minutes.
            return summary.empty() ? status.find(" potential bug") != std::string::npos : status == summary;
        },
        900000);
    // Taken before the wait for the idle button, so that wait is not part of the search's time.
    const double seconds = Seconds() - start;
    Check(done, "the search of " + root + " ends with its summary: " + status);
    Check_Idle(main, "the button shows \"Search\" again, enabled");
    return seconds;
}

Shown_State State_Below(HWND tree, HTREEITEM item, bool count_below)
{
    Shown_State state;
    state.read = Read_State(tree, item, count_below, state);
    // Equal times make a failed reading last zero seconds, and give Await_Settled a usable moment
    // for it.
    if (!state.read) state.asked = state.at = Seconds();
    return state;
}

std::string Unread(const Shown_State& state)
{
    return state.read ? std::string() : "; a reading of the tree failed: " + Reading_Failure();
}

void Print_Readings(const Shown_State& state)
{
    std::printf("the probe read the tree %d times meanwhile, each reading at most %.3f s from its question to its "
                "answer, %.3f s of it in the program's process\n",
                state.readings, state.longest_reading, state.longest_inside);
    std::fflush(stdout);
}

double Await_Settled(HWND tree, HTREEITEM item, bool every_item, double start, double quiet, double limit,
                     Shown_State& state)
{
    // Carries the wait's history from one reading to the next: one failure keeps read false, the
    // longest times only grow, and half_at and full_at keep the first moment seen. With start 10,
    // a reading at 12.5 that first shows 25000 items sets half_at to 2.5.
    const auto seen = [&](Shown_State& now, const Shown_State& before) {
        now.read = now.read && before.read;
        now.half_at = before.half_at;
        now.full_at = before.full_at;
        now.readings = before.readings + 1;
        now.longest_reading = std::max(before.longest_reading, now.at - now.asked);
        now.longest_inside = std::max(before.longest_inside, now.took);
        if (now.half_at < 0 && now.items >= Expand_All_Items / 2) now.half_at = now.at - start;
        if (now.full_at < 0 && now.items >= Expand_All_Items) now.full_at = now.at - start;
    };
    state = State_Below(tree, item, false);
    seen(state, Shown_State{});
    state.readings = 1;
    double changed = state.at;
    // Kept apart from changed, because a slow reading restarts the quiet time without being a
    // change of the tree.
    double quiet_from = changed;
    // Whether the items below have been counted since the last change.
    bool counted = false;
    while (Seconds() - quiet_from < quiet && Seconds() - start < limit) {
        Sleep(20);
        Shown_State now = State_Below(tree, item, false);
        seen(now, state);
        // This reading did not count the items below, so the last known counts are carried along
        // for a later count to be compared with.
        now.below = state.below;
        now.expanded = state.expanded;
        if (now.items != state.items || now.rows != state.rows) {
            changed = quiet_from = now.at;
            // A count from before the change says nothing of after it.
            counted = false;
            now.below = now.expanded = -1;
        }
        if (now.at - now.asked > 0.25) quiet_from = std::max(quiet_from, now.at);
        // With a quiet time of 2 and a change at 5.0, the first count comes at about 5.25 and the
        // second once 7.0 is reached. A difference restarts the quiet time, and the counting with
        // it.
        const bool first_count = every_item && !counted && Seconds() - quiet_from >= 0.25;
        const bool last_count = every_item && counted && Seconds() - quiet_from >= quiet;
        if (first_count || last_count) {
            Shown_State count = State_Below(tree, item, true);
            seen(count, now);
            const bool had_count = now.below >= 0;
            // A first count has no earlier one to differ from, so only its items and rows are
            // compared.
            if (count.items != now.items || count.rows != now.rows ||
                (had_count && (count.below != now.below || count.expanded != now.expanded))) {
                changed = quiet_from = count.at;
                counted = false;
            } else {
                counted = true;
            }
            // The counted reading becomes the one that later readings are compared with.
            now = count;
        }
        state = now;
    }
    // A last change at 103.2 with start 100 gives 3.2. A tree that never changed gives the time of
    // the first reading, not 0. Once the limit has passed, the limit is returned, even if the
    // quiet time was reached too.
    return Seconds() - start < limit ? changed - start : limit;
}

bool Says_Left_Collapsed(const std::string& status)
{
    // Both phrases must be there; the figures around them are not looked at.
    return status.find(" items left collapsed below ") != std::string::npos &&
           status.find(" (expand all stops at ") != std::string::npos;
}

} // namespace Probe::Marlock
