#include "tests/windowed/probe_expand_all.hpp"

#include "tests/windowed/marlock_probe.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Probe::Marlock {

namespace {

// The most a kind's expand-all key may take to show its items, in seconds.
// It bounds the program, not the probe's reading: it runs from the key to
// the tree's last change as a reading in the program's process saw it
// (Await_Settled).
constexpr double Expand_All_Limit = 1.5;

// Whether the kind Item counts more findings than the expand-all key can
// show, each finding an item with its source line below it: the key's work
// on it then ends with a note of what it left collapsed.
bool Too_Big_To_Show(HWND tree, HTREEITEM item)
{
    return 2 * Count_Of(Read_Item(tree, item).text) > Expand_All_Items;
}

// The lParam of the expand-all key's WM_KEYDOWN and WM_KEYUP ("*" of the
// number pad, scan code 0x37), as the keyboard sends them.
constexpr LPARAM Multiply_Down = 1 | (0x37 << 16);
constexpr LPARAM Multiply_Up = Multiply_Down | 0xC0000000;

// Those of the collapse key ("-" of the number pad, scan code 0x4A).
constexpr LPARAM Subtract_Down = 1 | (0x4A << 16);
constexpr LPARAM Subtract_Up = Subtract_Down | 0xC0000000;

// Selects Item and presses the expand-all key ("*" of the number pad) as
// the window gets it from the keyboard, its character after it; the seconds
// until the tree has taken the key (with Limit_Seconds, at most that long:
// then -1).
double Press_Expand_All(HWND tree, HTREEITEM item, UINT limit_seconds = 600)
{
    Call(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
    const double start = Seconds();
    DWORD_PTR result = 0;
    const LRESULT taken = SendMessageTimeoutW(tree, WM_KEYDOWN, VK_MULTIPLY, Multiply_Down, SMTO_NORMAL,
                                              limit_seconds * 1000, &result);
    const double seconds = Seconds() - start;
    PostMessageW(tree, WM_CHAR, L'*', Multiply_Down);
    PostMessageW(tree, WM_KEYUP, VK_MULTIPLY, Multiply_Up);
    return taken ? seconds : -1;
}

// Waits until the status line says what the expand-all key left collapsed,
// which it says once its work has ended, at most the key's work limit;
// Status is the status line as last read.
bool Await_Key_Note(HWND main, std::string& status)
{
    return Await(
        [&] {
            status = Status(main);
            return Says_Left_Collapsed(status);
        },
        static_cast<DWORD>(Expand_Work_Limit * 1000));
}

// A search of Root to its summary, its times printed, then the top-level
// item of Kind, which the tree must hold (none when it does not); a new lap
// of Watch begins half a second later.
HTREEITEM Search_For_Kind(HWND main, Answer_Watch& watch, const std::string& root, const std::string& kind)
{
    const double searched = Timed_Search(main, root, "");
    const double searching_wait = watch.Lap();
    std::printf("seconds from the click on Search to the summary: %.2f (%s)\n", searched, Status(main).c_str());
    std::printf("longest wait for the window to answer during the search: %.2f\n", searching_wait);
    HTREEITEM found = Kind_Item(Tree(main), kind);
    Check(found != nullptr, "the tree holds the kind \"" + kind + "\"" + Seen(found != nullptr, Kinds_Shown(Tree(main))));
    Sleep(500);
    watch.Lap();
    return found;
}

// A search of Root to its summary, then the tree's expand-all key on the
// top-level item Kind, as a user presses it: the kind shows Items rows at
// once, every item below it expanded but those without children, the
// window answering meanwhile. The time is taken up to when the tree has
// stopped changing: the control's count of items, the expanded state of
// every item below the kind and its rows as laid out. Prints the times;
// with Report, the tree, every item expanded, then holds the findings of
// that report.
void Expand_Whole(HWND main, Answer_Watch& watch, HTREEITEM found, const std::string& kind, int items)
{
    HWND tree = Tree(main);
    const double start = Seconds();
    Press_Expand_All(tree, found);
    Shown_State state;
    const double settled = Await_Settled(tree, found, true, start, 2.0, 120, state);
    const bool answers = Answers(main);
    Check(answers, "the window answers after the expansion" + Seen(answers, "no answer within 5 s"));
    const double filling_wait = watch.Lap();
    std::printf("seconds from the key * to the %d items shown: %.2f\n", items, settled);
    std::printf("longest wait for the window to answer during the expansion: %.2f\n", filling_wait);
    Print_Readings(state);
    // The kind's files and findings have children; their source lines have none.
    const int with_children = (items - 1) * 2 / 3;
    Check(state.rows == items && state.below == items - 1 && state.expanded == with_children,
          "the expand-all key on \"" + kind + "\" shows " + std::to_string(items) + " rows, " +
              std::to_string(with_children) + " items expanded: " + std::to_string(state.rows) + " rows, " +
              std::to_string(state.expanded) + " of " + std::to_string(state.below) + " expanded" + Unread(state));
    // The program's work: the moment of its last change to the tree, as a
    // reading in its process saw it, from the key.
    Check(settled <= Expand_All_Limit, "the tree has settled within " + std::to_string(Expand_All_Limit) +
                                           " s of the key (its last change as read in the program's process): " +
                                           Seconds_Image(settled) + Unread(state));
    Check(filling_wait <= Expanding_Answer_Limit, "the window answers within " + std::to_string(Expanding_Answer_Limit) +
                                                      " s during the expansion: at most " + Seconds_Image(filling_wait));
}

// The findings of Kind in a report, by file: "Line 12 at position 4" and
// the like, in the report's order.
std::map<std::string, std::vector<std::string>> Report_Findings_Of(const std::string& report, const std::string& kind)
{
    std::map<std::string, std::vector<std::string>> by_file;
    for (const std::string& finding : Report_Findings(report)) {
        const size_t file_at = finding.find(" | ");
        const size_t position_at = finding.find(" | ", file_at + 3);
        if (finding.substr(0, file_at) != kind) continue;
        by_file[finding.substr(file_at + 3, position_at - file_at - 3)].push_back(finding.substr(position_at + 3));
    }
    return by_file;
}

// What the tree shows of Kind after an expand-all key that left Left of
// its files collapsed, against the report Report saved now: the kind holds
// a file item for each file of the report; each file it expanded shows all
// its findings of the report, in order, each expanded over its source line
// but, in the last file the key expanded, the findings it had no room for;
// the others are collapsed, and there are Left of them. Then one of those
// expanded by hand shows its findings.
void Compare_Shown_Kind_With_Report(HWND main, const std::string& kind, const std::string& report, int left)
{
    HWND tree = Tree(main);
    struct Shown_File {
        HTREEITEM handle = nullptr;
        bool expanded = false;
        std::vector<std::string> findings;
        int findings_expanded = 0;
        int lines = 0;
    };
    std::map<std::string, Shown_File> files;
    std::string file;
    int shown = 0;
    bool inside = false;
    int walked = 0;
    const double start = Seconds();
    const bool read = Walk_Tree(tree, false, [&](const Tree_Item& item) {
        ++walked;
        if (item.depth == 0) inside = Without_Count(item.text) == kind;
        if (!inside || item.depth == 0) return true;
        ++shown;
        if (item.depth == 1) {
            file = item.text;
            files[file].handle = item.handle;
            files[file].expanded = item.expanded;
        } else if (item.depth == 2) {
            files[file].findings.push_back(item.text);
            if (item.expanded) ++files[file].findings_expanded;
        } else {
            ++files[file].lines;
        }
        return true;
    });
    std::printf("seconds the probe took to read the tree's %d items: %.2f\n", walked, Seconds() - start);
    std::fflush(stdout);
    Check(read, "the result tree read in the program's process" + Seen(read, Reading_Failure()));
    Save(main, report);
    const auto in_report = Report_Findings_Of(report, kind);
    int collapsed = 0, expanded = 0, wrong = 0, partly = 0;
    std::string first_wrong;
    HTREEITEM left_one = nullptr;
    size_t left_one_findings = 0;
    for (const auto& [name, findings] : in_report) {
        const auto found = files.find(name);
        bool right = found != files.end();
        if (right && found->second.expanded) {
            ++expanded;
            const Shown_File& f = found->second;
            if (f.findings_expanded != static_cast<int>(findings.size())) ++partly;
            right = f.findings == findings && f.lines == f.findings_expanded;
        } else if (right) {
            ++collapsed;
            right = found->second.findings.empty();
            if (!left_one) {
                left_one = found->second.handle;
                left_one_findings = findings.size();
            }
        }
        if (!right && wrong++ == 0) first_wrong = name;
    }
    Check(files.size() == in_report.size() && wrong == 0 && partly <= 1,
          "\"" + kind + "\" shows the " + std::to_string(in_report.size()) + " files of the report (" +
              std::to_string(files.size()) + " in the tree), each expanded with all its findings or collapsed, " +
              std::to_string(partly) + " with findings collapsed" +
              (first_wrong.empty() ? "" : "; not so: " + first_wrong));
    Check(collapsed == left, std::to_string(expanded) + " files expanded, " + std::to_string(collapsed) +
                                 " collapsed as the status line says: " + std::to_string(left));
    Check(shown + 1 <= Expand_All_Items, "the key left the tree within its limit: " + std::to_string(shown + 1) +
                                                    " items of the kind in the tree");
    if (!left_one) return;
    Call(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(left_one));
    std::vector<Tree_Item> below;
    Read_Items(tree, left_one, 1, false, below);
    const int children = static_cast<int>(below.size());
    Check(children == static_cast<int>(left_one_findings),
          "a file left collapsed, expanded by hand, shows its " + std::to_string(left_one_findings) +
              " findings: " + std::to_string(children));
}

// The number at the head of the status line's text ("76 of 100 items left
// collapsed below ..."); -1 without one.
int Left_In(const std::string& status)
{
    return Says_Left_Collapsed(status) ? std::atoi(status.c_str()) : -1;
}

// The most items a slice of the expand-all key puts into the tree.
constexpr long Slice_Items = 8000;

// The answer to a message sent with SendMessageCallbackW, once it comes.
struct Sent_Answer {
    LRESULT result = 0;
    double at = 0;
    bool answered = false;
};

VOID CALLBACK Note_Answer(HWND, UINT, ULONG_PTR data, LRESULT result)
{
    auto* answer = reinterpret_cast<Sent_Answer*>(data);
    answer->result = result;
    answer->at = Seconds();
    answer->answered = true;
}

// Whether the window takes Action within Taken_Limit: it has when Taken
// holds. Prints how long it took.
void Check_Taken(const std::string& what, const std::function<void()>& action, const std::function<bool()>& taken)
{
    const double start = Seconds();
    action();
    const bool done = Await(taken, 60000);
    const double seconds = Seconds() - start;
    std::printf("seconds until %s was taken: %.2f\n", what.c_str(), seconds);
    Check(done && seconds <= Taken_Limit, what + " is taken within " + std::to_string(Taken_Limit) + " s: " +
                                              (done ? Seconds_Image(seconds) : "not taken in " + Seconds_Image(seconds)));
}

// The search's end, When, wrote Outcome on the status line while the
// expand-all key worked on Kind: once that work has ended (the tree below
// Kind has settled), the status line still shows Outcome. Prints whether
// the key's work went on after When, for when it had already ended the
// check says little.
void Check_Outcome_Kept(HWND main, HTREEITEM kind, const std::string& outcome, const std::string& when)
{
    HWND tree = Tree(main);
    const double start = Seconds();
    const Shown_State at_end = State_Below(tree, kind, false);
    Shown_State state;
    const double settled = Await_Settled(tree, kind, false, start, 2.0, Expand_Work_Limit, state);
    const bool worked_on = state.items != at_end.items || state.rows != at_end.rows;
    std::printf("seconds from %s to the tree settled: %.2f; the key's work %s (items in the tree %ld, then %ld)\n",
                when.c_str(), settled, worked_on ? "went on after it" : "had ended before it",
                static_cast<long>(at_end.items), static_cast<long>(state.items));
    std::fflush(stdout);
    Check(settled < Expand_Work_Limit, "the key's work ends within " + Seconds_Image(Expand_Work_Limit) + " of " +
                                           when + Seen(settled < Expand_Work_Limit, "the tree still changes") +
                                           Unread(state));
    const std::string status = Status(main);
    Check(status == outcome, "the status line still reads \"" + outcome + "\" once the key's work has ended: \"" +
                                 status + "\"");
}

// For the benchmark, the expand-all key on the item Found as a user
// presses it; prints the seconds from the key until what the tree shows of
// Found has stopped changing for 3 s (its count of items and its rows as
// laid out, and with Every_Item the expanded state of every item below
// Found), at most Limit seconds, what it shows then, the longest wait for
// the window to answer meanwhile (a lap of Watch) and the status line, when
// the window has one.
void Settle_Key(HWND main, Answer_Watch& watch, HTREEITEM found, bool every_item, double limit)
{
    HWND tree = Tree(main);
    const std::string text = Read_Item(tree, found).text;
    const double start = Seconds();
    Press_Expand_All(tree, found, static_cast<UINT>(limit));
    Shown_State state;
    const double settled = Await_Settled(tree, found, every_item, start, 3.0, limit, state);
    const double wait = watch.Lap();
    if (!every_item) {
        const Shown_State counted = State_Below(tree, found, true);
        state.below = counted.below;
        state.expanded = counted.expanded;
    }
    std::printf("seconds from the key * on %s to the tree settled: %.2f%s\n", text.c_str(), settled,
                settled >= limit ? " (did not settle)" : "");
    std::printf("rows shown of the kind: %d; items in the tree: %ld, %d below the kind, %d of them expanded\n",
                state.rows, static_cast<long>(state.items), state.below, state.expanded);
    std::printf("seconds from the key * to %d items in the tree: %.2f; to %d: %.2f\n", Expand_All_Items / 2,
                state.half_at, Expand_All_Items, state.full_at);
    std::printf("longest wait for the window to answer after the key: %.2f\n", wait);
    if (Status_Line(main)) std::printf("status line: %s\n", Status(main).c_str());
    Print_Readings(state);
}

} // namespace

void Expand_All(HWND main, const std::string& root, const std::string& kind, int items, const std::string& report)
{
    Answer_Watch watch(main);
    const HTREEITEM found = Search_For_Kind(main, watch, root, kind);
    if (!found) return;
    Expand_Whole(main, watch, found, kind, items);
    if (!report.empty()) Compare_Tree_With_Report(main, report, "after the expand-all key");
}

void Expand_Kind(HWND main, const std::string& kind, int items)
{
    Answer_Watch watch(main);
    const HTREEITEM found = Kind_Item(Tree(main), kind);
    Check(found != nullptr, "the tree holds the kind \"" + kind + "\"" + Seen(found != nullptr, Kinds_Shown(Tree(main))));
    if (!found) return;
    Expand_Whole(main, watch, found, kind, items);
    const std::string status = Status(main);
    Check(status.find(" potential bugs found in search of ") != std::string::npos,
          "the status line shows the search's summary again: " + status);
}

void Expand_Big(HWND main, const std::string& root, const std::string& kind, int left, const std::string& report)
{
    Answer_Watch watch(main);
    HWND tree = Tree(main);
    const HTREEITEM found = Search_For_Kind(main, watch, root, kind);
    if (!found) return;
    const double start = Seconds();
    const double taken = Press_Expand_All(tree, found);
    std::string status;
    const bool ended = Await_Key_Note(main, status);
    const double done = Seconds() - start;
    const double wait = watch.Lap();
    std::printf("seconds from the key * to its work's end: %.2f (%s)\n", done, status.c_str());
    std::printf("longest wait for the window to answer during the expansion: %.2f\n", wait);
    std::fflush(stdout);
    Check(taken >= 0 && taken <= Expanding_Answer_Limit,
          "the tree takes the key within " + std::to_string(Expanding_Answer_Limit) + " s: " + std::to_string(taken));
    Check(ended && Left_In(status) == left, "the status line says that " + std::to_string(left) +
                                                " items were left collapsed: " + status);
    Check(wait <= Expanding_Answer_Limit, "the window answers within " + std::to_string(Expanding_Answer_Limit) +
                                              " s during the expansion: at most " + Seconds_Image(wait));
    if (!report.empty()) Compare_Shown_Kind_With_Report(main, kind, report, left);
}

void Expand_First_Slice(HWND main, const std::string& root, const std::string& kind)
{
    Answer_Watch watch(main);
    HWND tree = Tree(main);
    const HTREEITEM found = Search_For_Kind(main, watch, root, kind);
    if (!found) return;
    Call(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(found));
    const HTREEITEM file = Next_Item(tree, found, TVGN_CHILD);
    Check(file != nullptr && !Next_Item(tree, file, TVGN_NEXT), "the kind \"" + kind + "\" expanded shows one file");
    if (!file) return;
    const long findings = Count_Of(Read_Item(tree, found).text);
    const long before = static_cast<long>(Call(tree, TVM_GETCOUNT));
    Call(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(file));
    watch.Lap();
    Sent_Answer key, counted;
    const double start = Seconds();
    const bool sent =
        SendMessageCallbackW(tree, WM_KEYDOWN, VK_MULTIPLY, Multiply_Down, Note_Answer,
                             reinterpret_cast<ULONG_PTR>(&key)) &&
        SendMessageCallbackW(tree, TVM_GETCOUNT, 0, 0, Note_Answer, reinterpret_cast<ULONG_PTR>(&counted));
    PostMessageW(tree, WM_CHAR, L'*', Multiply_Down);
    // The answers come as this thread takes its messages.
    while (sent && !counted.answered && Seconds() - start < Expand_Work_Limit) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
    PostMessageW(tree, WM_KEYUP, VK_MULTIPLY, Multiply_Up);
    const double taken = key.answered ? key.at - start : -1;
    const long first_slice = counted.answered ? static_cast<long>(counted.result) - before : -1;
    std::string status;
    const bool ended = Await_Key_Note(main, status);
    const double done = Seconds() - start;
    const double wait = watch.Lap();
    std::printf("items put in by the key's first slice: %ld of the file's %ld findings\n", first_slice, findings);
    std::printf("seconds from the key * to its work's end: %.2f (%s)\n", done, status.c_str());
    std::printf("longest wait for the window to answer during the key's work: %.2f\n", wait);
    std::fflush(stdout);
    Check(sent, "the key and the question for the tree's count are sent");
    Check(taken >= 0 && taken <= Expanding_Answer_Limit,
          "the tree takes the key within " + Seconds_Image(Expanding_Answer_Limit) + ": " + Taken_Image(taken));
    Check(first_slice >= 0 && first_slice <= Slice_Items,
          "the key's first slice puts in at most " + std::to_string(Slice_Items) + " items, not the file's " +
              std::to_string(findings) + " findings at once: " + std::to_string(first_slice));
    Check(ended, "the key's work ends with its note of the items it left collapsed: " + status);
    // The bound is the program's: the probe reads nothing meanwhile but the
    // status line, once every few milliseconds.
    Check(wait <= Expanding_Answer_Limit, "the window answers within " + Seconds_Image(Expanding_Answer_Limit) +
                                              " during the key's work: at most " + Seconds_Image(wait));
    if (!ended) return;
    // The file collapsed by its key, then the expand-all key again.
    PostMessageW(tree, WM_KEYDOWN, VK_SUBTRACT, Subtract_Down);
    PostMessageW(tree, WM_CHAR, L'-', Subtract_Down);
    PostMessageW(tree, WM_KEYUP, VK_SUBTRACT, Subtract_Up);
    const bool collapsed = Await([&] {
        return (Call(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(file), TVIS_EXPANDED) & TVIS_EXPANDED) == 0;
    });
    Check(collapsed, "the file collapses at its key" + Seen(collapsed, "it stays expanded"));
    if (!collapsed) return;
    Sleep(500);
    watch.Lap();
    // All the file's items are in: the work ends within a few slices, and
    // its note stays as it was.
    const double taken_again = Press_Expand_All(tree, file);
    const bool ended_again = Await([&] {
        return (Call(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(file), TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
    });
    Sleep(1000);
    status = Status(main);
    const double wait_again = watch.Lap();
    std::printf("longest wait for the window to answer after the file collapsed and the key again: %.2f\n",
                wait_again);
    std::fflush(stdout);
    Check(taken_again >= 0 && taken_again <= Expanding_Answer_Limit,
          "the tree takes the key again within " + Seconds_Image(Expanding_Answer_Limit) + ": " +
              Taken_Image(taken_again));
    Check(ended_again && Says_Left_Collapsed(status),
          "the key again shows the file expanded, its note on the status line: " + status);
    Check(wait_again <= Expanding_Answer_Limit, "the window answers within " +
                                                    Seconds_Image(Expanding_Answer_Limit) +
                                                    " after the file collapsed and the key again: at most " +
                                                    Seconds_Image(wait_again));
}

void Expand_During_Search(HWND main, const std::string& root, const std::string& kind, int findings)
{
    HWND tree = Tree(main);
    Start_Search(main, root);
    const bool progressing = Await_Progress(main);
    Check(progressing, "the search shows its progress: " + Status(main));
    HTREEITEM found = nullptr;
    int count = -1;
    Await(
        [&] {
            const std::vector<Tree_Item> kinds = Kinds_Of(tree);
            const Tree_Item* item = Kind_In(kinds, kind);
            found = item ? item->handle : nullptr;
            count = item ? Count_Of(item->text) : -1;
            return count >= findings || Idle(main);
        },
        900000);
    // The key at once, while the search may be near its end.
    const bool counted = count >= findings;
    const bool running = counted && Text_Of(Button(main)) == "Stop";
    const double start = Seconds();
    const double taken = running ? Press_Expand_All(tree, found) : -1;
    Check(counted, "the tree shows the kind \"" + kind + "\" with " + std::to_string(findings) + " findings" +
                       Seen(counted, Window_State(main) + "; " + Kinds_Shown(tree) +
                                         (Tree(main) == tree ? "" : "; the main window's tree is another control now")));
    if (!counted) return;
    if (!running) {
        std::printf("(the search ended before the key could be pressed during it: %s)\n", Status(main).c_str());
        return;
    }
    std::printf("seconds until the key during the search was taken: %.2f (at %d findings of the kind)\n", taken,
                count);
    Check(2 * count > Expand_All_Items,
          "the kind is too big to show whole: " + std::to_string(count) + " findings, each with its line");
    Check(taken >= 0 && taken <= Taken_Limit, "the key during the search is taken within " +
                                                  std::to_string(Taken_Limit) + " s: " + Taken_Image(taken));
    // The search may have written its summary between the look at the
    // button and the key: the status line, read once the key is taken,
    // still shows the search's progress when the summary comes after it.
    const std::string at_key = Status(main);
    if (taken >= 0 && at_key.find(" potential bug") != std::string::npos) {
        std::printf("(the search ended before the key could be pressed during it: %s)\n", at_key.c_str());
        return;
    }
    // The summary as the search's end writes it, read until the button
    // shows "Search" again, and once more then: the search writes its
    // summary before it gives the button back, which may come between a
    // look at the status line and one at the button.
    std::string summary, status;
    const auto read_summary = [&] {
        status = Status(main);
        if (status.find(" potential bug") != std::string::npos) summary = status;
    };
    const bool ended = Await(
        [&] {
            read_summary();
            if (!Idle(main)) return false;
            read_summary();
            return true;
        },
        900000);
    std::printf("seconds from the key * to the search's end: %.2f (%s)\n", Seconds() - start, status.c_str());
    Check(ended && !summary.empty(),
          "the search ends by itself with its summary" + Seen(ended && !summary.empty(), Window_State(main)));
    if (ended && !summary.empty()) Check_Outcome_Kept(main, found, summary, "the search's end");
}

void Expand_Interrupted(HWND main, const std::string& root, const std::string& kind)
{
    const Watched_Process program(main);
    Answer_Watch watch(main);
    Timed_Search(main, root, "");
    HWND tree = Tree(main);
    HTREEITEM found = Kind_Item(tree, kind);
    Check(found != nullptr, "the tree holds the kind \"" + kind + "\"" + Seen(found != nullptr, Kinds_Shown(tree)));
    if (!found) return;
    watch.Lap();

    // The key again and the click on Search follow each key as soon as it
    // is taken, while its work goes on: the work to the limit takes about
    // a second, less than a wait of a fraction of one can count on beside
    // busy processes.
    const double first = Press_Expand_All(tree, found);
    const std::string status_after = Status(main);
    const bool working = !Says_Left_Collapsed(status_after);
    const double second = Press_Expand_All(tree, found);
    std::printf("seconds until the key was taken: %.2f, and the key again: %.2f\n", first, second);
    Check(working, "the key's work still goes on once it is taken" +
                       Seen(working, "the status line \"" + status_after + "\""));
    Check(second >= 0 && second <= Taken_Limit, "the key again during its work is taken within " +
                                                    std::to_string(Taken_Limit) + " s: " + Taken_Image(second));
    const std::string status_again = Status(main);
    const bool still_working = !Says_Left_Collapsed(status_again);
    Check(still_working, "the key's work still goes on after the key again" +
                             Seen(still_working, "the status line \"" + status_again + "\""));
    // The search's own start, which takes the tree's items out of the
    // control (a cost that grows with their square, bounded by the key's
    // limit), counts with the search that follows.
    const double expanding_wait = watch.Lap();
    std::printf("longest wait for the window to answer up to the click on Search: %.2f\n", expanding_wait);
    Check(expanding_wait <= Expanding_Answer_Limit, "the window answers within " +
                                                        std::to_string(Expanding_Answer_Limit) +
                                                        " s during the key's work: at most " + Seconds_Image(expanding_wait));
    Type_Root(main, root);
    Check_Taken(
        "a click on Search during the key's work", [&] { Click(main); },
        [&] { return Text_Of(Button(main)) == "Stop"; });

    // The kind as it comes again while the search runs, once it counts more
    // findings than the key can show: the key's work on it, under way at the
    // Stop, goes on after it and ends with its note. The tree is the new
    // search's once it shows its progress: until then the click that started
    // it may not have cleared the last one's, whose kind would do.
    const bool progressing = Await_Progress(main);
    Check(progressing, "the search shows its progress: " + Status(main));
    HTREEITEM again = nullptr;
    const bool came = Await([&] {
        again = Kind_Item(tree, kind);
        return again != nullptr && Too_Big_To_Show(tree, again) && Text_Of(Button(main)) == "Stop";
    });
    Check(came, "the kind is in the tree again, too big to show whole, while the search runs" +
                    Seen(came, Window_State(main) + "; " + Kinds_Shown(tree)));
    if (again) {
        const double during = Press_Expand_All(tree, again);
        Check(during >= 0 && during <= Taken_Limit, "the key during the search is taken within " +
                                                        std::to_string(Taken_Limit) + " s: " + Taken_Image(during));
    }
    Sleep(200);
    // Stop grays the button until the search has ended between two files,
    // which may come before the button is read again.
    std::string outcome; // what the search's end wrote on the status line
    if (Text_Of(Button(main)) == "Stop") {
        Check_Taken(
            "a click on Stop during the key's work", [&] { Click(main); },
            [&] { return !IsWindowEnabled(Button(main)) || Status(main) == "Search aborted by user"; });
        const bool stopped = Status_Is(main, "Search aborted by user");
        Check(stopped, "the search stops (status \"" + Status(main) + "\")");
        if (stopped) outcome = "Search aborted by user";
    } else {
        std::printf("(the search ended before Stop could be clicked: %s)\n", Status(main).c_str());
    }
    Check_Idle(main, "the button shows \"Search\" again, enabled");
    const double searching_wait = watch.Lap();
    std::printf("longest wait for the window to answer during the search: %.2f\n", searching_wait);
    Check(searching_wait <= Answer_Limit, "the window answers within " + std::to_string(Answer_Limit) +
                                              " s during the search: at most " + Seconds_Image(searching_wait));
    if (again && !outcome.empty()) Check_Outcome_Kept(main, again, outcome, "the stop");

    // The key again on the stopped search's kind, and a Close during it;
    // the Close also when the kind is missing, so that the program ends.
    found = Kind_Item(tree, kind);
    Check(found != nullptr, "the tree holds the kind \"" + kind + "\" after the stop" +
                                Seen(found != nullptr, Kinds_Shown(tree)));
    if (found) Press_Expand_All(tree, found);
    Sleep(300);
    const double close_at = Seconds();
    PostMessageW(main, WM_CLOSE, 0, 0);
    const bool ended = program.Ends(60000);
    const double closed = Seconds() - close_at;
    std::printf("seconds from the close during the key's work to the program's end: %.2f\n", closed);
    std::fflush(stdout);
    Check(ended && closed <= 5.0, "the program ends within 5 s of a Close during the key's work: " + Ended_Image(ended, closed));
}

void Expand_Timed(HWND main, const std::string& root, const std::string& kind, double limit, double close_after)
{
    const Watched_Process program(main);
    std::string close_figure, wait_figure, work_figure;
    {
        Answer_Watch watch(main);
        HWND tree = Tree(main);
        const HTREEITEM found = Search_For_Kind(main, watch, root, kind);
        if (!found) return;
        Call(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(found));
        const double start = Seconds();
        PostMessageW(tree, WM_KEYDOWN, VK_MULTIPLY, Multiply_Down);
        PostMessageW(tree, WM_CHAR, L'*', Multiply_Down);
        PostMessageW(tree, WM_KEYUP, VK_MULTIPLY, Multiply_Up);
        char figure[160];
        if (close_after >= 0) {
            Sleep(static_cast<DWORD>(close_after * 1000));
            const double close_at = Seconds();
            PostMessageW(main, WM_CLOSE, 0, 0);
            const bool ended = program.Ends(static_cast<DWORD>(limit * 1000));
            std::snprintf(figure, sizeof figure, ended ? "%.2f" : "more than %.0f", ended ? Seconds() - close_at : limit);
            close_figure = figure;
            if (!ended) program.Terminate();
        } else {
            // The number of items, asked as long as the window does not answer.
            const auto count = [&] {
                DWORD_PTR items = 0;
                const DWORD left = static_cast<DWORD>(std::max(1.0, limit - (Seconds() - start)) * 1000);
                return SendMessageTimeoutW(tree, TVM_GETCOUNT, 0, 0, SMTO_NORMAL, left, &items) ? items : ~DWORD_PTR{0};
            };
            DWORD_PTR items = count();
            double changed = Seconds();
            while (Seconds() - changed < 2 && Seconds() - start < limit) {
                Sleep(50);
                const DWORD_PTR now = count();
                if (now != items) changed = Seconds();
                items = now;
            }
            std::snprintf(figure, sizeof figure, Seconds() - start < limit ? "%.2f" : "more than %.0f",
                          Seconds() - start < limit ? changed - start : limit);
            work_figure = figure;
            std::printf("items in the tree after the key: %lu (%s)\n", static_cast<unsigned long>(items),
                        Status(main).c_str());
            if (Seconds() - start >= limit) program.Terminate();
        }
        std::snprintf(figure, sizeof figure, "%.2f", watch.Lap());
        wait_figure = figure;
    }
    if (!work_figure.empty()) std::printf("seconds from the key * to its work's end: %s\n", work_figure.c_str());
    if (!close_figure.empty())
        std::printf("seconds from the close, %.1f s after the key *, to the program's end: %s\n", close_after,
                    close_figure.c_str());
    std::printf("longest wait for the window to answer after the key: %s\n", wait_figure.c_str());
    std::fflush(stdout);
}

void Expand_Settled(HWND main, const std::string& root, const std::string& kind, bool every_item, double limit,
                    const std::string& then)
{
    Answer_Watch watch(main);
    const HTREEITEM found = Search_For_Kind(main, watch, root, kind);
    if (!found) return;
    Settle_Key(main, watch, found, every_item, limit);
    if (then.empty()) return;
    HWND tree = Tree(main);
    const HTREEITEM next = Kind_Item(tree, then);
    Check(next != nullptr, "the tree holds the kind \"" + then + "\"" + Seen(next != nullptr, Kinds_Shown(tree)));
    if (!next) return;
    Sleep(500);
    watch.Lap();
    std::printf("then on \"%s\":\n", then.c_str());
    Settle_Key(main, watch, next, every_item, limit);
}

void Expand_Again(HWND main, const std::string& root, const std::string& kind, bool every_item, double limit)
{
    Answer_Watch watch(main);
    const HTREEITEM found = Search_For_Kind(main, watch, root, kind);
    if (!found) return;
    Settle_Key(main, watch, found, every_item, limit);
    HWND tree = Tree(main);
    Call(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(found));
    PostMessageW(tree, WM_KEYDOWN, VK_SUBTRACT, Subtract_Down);
    PostMessageW(tree, WM_CHAR, L'-', Subtract_Down);
    PostMessageW(tree, WM_KEYUP, VK_SUBTRACT, Subtract_Up);
    const bool collapsed = Await([&] {
        return (Call(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(found), TVIS_EXPANDED) & TVIS_EXPANDED) == 0;
    });
    Check(collapsed, "the kind collapses at its key" + Seen(collapsed, "it stays expanded"));
    Sleep(500);
    watch.Lap();
    std::printf("again, after the kind collapsed:\n");
    Settle_Key(main, watch, found, every_item, limit);
}

void Floor_Settled(HWND main, const std::string& kind, bool every_item, double limit)
{
    Answer_Watch watch(main);
    const HTREEITEM found = Kind_Item(Tree(main), kind);
    Check(found != nullptr, "the tree holds the kind \"" + kind + "\"");
    if (!found) return;
    Sleep(500);
    watch.Lap();
    Settle_Key(main, watch, found, every_item, limit);
}

} // namespace Probe::Marlock
