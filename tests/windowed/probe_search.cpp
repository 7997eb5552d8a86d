/*
 * Plays a user at the window of a running program: the scenarios type, click, choose menu items or
 * post messages, then poll the window until it shows what is expected and hand the outcome to
 * Check. A search goes from Type_Root and a click to the status line's summary, and then the
 * button must be back to "Search" before the next scenario can click it. The save scenarios open
 * the dialog through Open_Save_Dialog and see it gone before they end. Those that close the
 * program set up a Watched_Process first, since the window cannot be asked once it is gone. The
 * scenarios keep no state here between calls; what one leaves behind is in the program itself.
 */
#include "tests/windowed/probe_search.hpp"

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

// The result tree, expanded, as an outline indented by two spaces a level.
std::string Tree_Outline(HWND tree)
{
    // The walk visits items from the top down, so appending gives the outline in tree order. An
    // item at depth 0 starts its line at once, one at depth 2 after four spaces. If the walk
    // fails, the part read so far is dropped and the reason is returned in its place.
    std::string out;
    if (!Walk_Tree(tree, true, [&](const Tree_Item& item) {
            out += std::string(static_cast<size_t>(item.depth) * 2, ' ') + item.text + "\n";
            return true;
        }))
        return "<the tree could not be read: " + Reading_Failure() + ">";
    return out;
}

// Starts a search of a few files, which can end between two looks at the
// window: the button must show "Stop" unless the search already ended with
// Summary. Searches long enough to be seen running check "Stop" strictly.
void Start_Short_Search(HWND main, const std::string& root, const std::string& summary)
{
    Type_Root(main, root);
    Click(main);
    bool stop_seen = false;
    // Either sign ends the wait. stop_seen keeps the result of the last look, so afterwards it
    // tells which of the two it was: false with seen true means that only the summary was met.
    const bool seen = Await([&] {
        stop_seen = Text_Of(Button(main)) == "Stop";
        return stop_seen || Status(main) == summary;
    });
    Check(seen, "the button shows \"Stop\" while the search runs" + Seen(seen, Window_State(main)));
    if (!stop_seen) std::printf("   (the search ended before the button was read)\n");
}

// The "Save as type" list of the save dialog, and the box a user types the
// file name into: an edit box, or the edit box inside the combo box.
constexpr int File_Type_List = 0x470;
constexpr int File_Name_Edit = 0x480;
constexpr int File_Name_Combo = 0x47c;

// Tries the plain edit box first. Otherwise it goes down from the combo box through first
// children, as from an extended combo box to the combo box in it and on to the edit box, until the
// class is "Edit". Without such a child the combo box itself is returned, and null when the dialog
// has neither control.
HWND File_Name_Box(HWND dialog)
{
    if (HWND edit = GetDlgItem(dialog, File_Name_Edit)) return edit;
    HWND box = GetDlgItem(dialog, File_Name_Combo);
    // The combo box may sit inside an extended one.
    for (HWND inner = box; inner; inner = GetWindow(inner, GW_CHILD)) {
        // Emptied in each round, so that a class name that cannot be read compares as "" and not
        // as the name of the window before.
        char name[64] = "";
        GetClassNameA(inner, name, sizeof name);
        if (lstrcmpiA(name, "Edit") == 0) return inner;
    }
    return box;
}

// The entries of the "Save as type" list, read from the dialog's memory.
std::vector<std::string> File_Types(HWND dialog)
{
    std::vector<std::string> types;
    HWND list = GetDlgItem(dialog, File_Type_List);
    if (!list) return types;
    // A dialog without the list gives no types. A count of 0, or CB_ERR, which is -1, leaves the
    // loop without a round.
    const LRESULT count = Call(list, CB_GETCOUNT);
    for (LRESULT i = 0; i < count; ++i) {
        // The system carries the text of this message between processes.
        std::wstring text(static_cast<size_t>(Call(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(i))) + 1, L'\0');
        // CB_GETLBTEXTLEN does not count the closing null, so the buffer is one longer: an entry
        // of 10 characters gets 11. Narrow is given c_str(), which leaves that extra null out of
        // the text.
        Call(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&text[0]));
        types.push_back(Narrow(text.c_str()));
    }
    return types;
}

// Types Name into the file name box key by key, then presses Return.
void Type_File_Name(HWND dialog, const std::string& name)
{
    HWND box = File_Name_Box(dialog);
    // The dialog may propose a name of its own. The box is emptied first because the wait below
    // compares its whole text with Name.
    Call(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    // The characters are posted, so they pass through the program's message queue in order, as
    // keys do. The cast keeps a byte above 0x7F from being widened as a negative number: 0xE9 must
    // arrive as 233, not as -23.
    for (const char c : name) PostMessageW(box, WM_CHAR, static_cast<unsigned char>(c), 1);
    // Posting returns before the box has handled anything, so the text is polled until it is
    // complete. Only then is Return posted, and the dialog acts on the whole name.
    const bool typed = Await([&] { return Text_Of(box) == name; });
    Check(typed, "the name of " + std::to_string(name.size()) + " characters typed into the save dialog: " +
                     std::to_string(Text_Of(box).size()));
    PostMessageW(box, WM_KEYDOWN, VK_RETURN, 1);
    // For a key going up Windows sets the two top bits of this value (the key was down, and is now
    // released); the low 1 is the repeat count.
    PostMessageW(box, WM_KEYUP, VK_RETURN, 0xC0000001);
}

// Opens File > Save As...; the dialog, or none when it did not come.
HWND Open_Save_Dialog(HWND main)
{
    // Callers must test the result and leave when it is null. The pause gives a dialog that has
    // just appeared time to finish setting itself up before anything is typed or read.
    Choose(main, Save_As);
    HWND dialog = Await_Dialog(Process_Of(main), Is_Save_Dialog, "the save dialog opens");
    if (dialog) Sleep(300);
    return dialog;
}

// Double-clicks the first item of the tree whose text is Text; false when
// the tree holds none.
bool Double_Click_Finding(HWND main, const std::string& text)
{
    // Returning true from the visitor goes on to the next item and false stops the walk, so of
    // several items with the same text the first is taken.
    HWND tree = Tree(main);
    HTREEITEM found = nullptr;
    Walk_Tree(tree, true, [&](const Tree_Item& item) {
        if (item.text != text) return true;
        found = item.handle;
        return false;
    });
    Check(found != nullptr, "the tree holds the finding \"" + text + "\"" +
                                Seen(found != nullptr, std::to_string(Call(tree, TVM_GETCOUNT)) + " items, none of them it"));
    if (!found) return false;
    // A double click needs the item's place on the screen, so the tree first opens its parents and
    // scrolls to it. It is then made the selected item, before the click comes.
    Call(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(found));
    Call(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(found));
    Double_Click_Item(tree, found);
    return true;
}

// The most the next search of a one-file folder may take to end, in
// seconds: what a user takes as "at once", with room for a loaded machine.
// It bounds the program: the time from the click on Search to the first
// look at the status line that shows the summary, each look one message.
constexpr double Next_Search_Limit = 3.0;

} // namespace

// The one edit box allowed is "Look in:" itself. A second one would be the "Reference Path:" box,
// which Restart expects once the rule book is there.
void First_Run(HWND main, const std::string& folder)
{
    Check(Text_Of(Look_In(main)) == folder, "\"Look in:\" shows the current folder: " + Text_Of(Look_In(main)));
    const size_t boxes = Children(main, "Edit").size();
    Check(boxes == 1, "there is no \"Reference Path:\" box" + Seen(boxes == 1, std::to_string(boxes) + " edit boxes"));
    const bool idle = Idle(main);
    Check(idle, "the button shows \"Search\", enabled" + Seen(idle, Window_State(main)));
    const LRESULT items = Call(Tree(main), TVM_GETCOUNT);
    Check(items == 0, "the result tree is empty" + Seen(items == 0, std::to_string(items) + " items"));
    const std::string status = Status(main);
    Check(status.empty(), "the status line is empty" + Seen(status.empty(), "\"" + status + "\""));
}

void Search(HWND main, const std::string& root, const std::string& summary)
{
    // The option is set before the search so that the search runs under it. The pause lets the
    // menu's action finish, because a click that arrives while an action runs is dropped and the
    // search would not start.
    Choose(main, Skip_Read_Only_Files);
    Sleep(500);
    Start_Short_Search(main, root, summary);
    const bool ended = Status_Is(main, summary);
    Check(ended, "the summary \"" + summary + "\" (status \"" + Status(main) + "\")");
    Check_Idle(main, "the button shows \"Search\" again, enabled");
}

// Does what Search does without touching the options, so it depends on what earlier scenarios left
// switched on. The summary alone does not show that the window is ready again, so the button is
// checked after it.
void Search_Again(HWND main, const std::string& root, const std::string& summary)
{
    Start_Short_Search(main, root, summary);
    const bool ended = Status_Is(main, summary);
    Check(ended, "the summary \"" + summary + "\" (status \"" + Status(main) + "\")");
    Check_Idle(main, "the button shows \"Search\" again, enabled");
}

void Write_Tree(HWND main, const std::string& out)
{
    const std::string outline = Tree_Outline(Tree(main));
    // Binary mode keeps each line end the single "\n" that Tree_Outline wrote, so the file can be
    // compared byte by byte.
    FILE* file = std::fopen(out.c_str(), "wb");
    if (file) {
        std::fwrite(outline.data(), 1, outline.size(), file);
        std::fclose(file);
    }
    // Fails both when the file cannot be opened and when the tree holds no item; an empty file is
    // still written in the second case.
    const bool written = file != nullptr && !outline.empty();
    Check(written, "the result tree read from the program's memory into " + out +
                       Seen(written, file ? "it holds no item" : "the file could not be written"));
}

void Save_Types(HWND main, const std::vector<std::string>& types)
{
    HWND dialog = Open_Save_Dialog(main);
    if (!dialog) return;
    // Each list is joined into one string, so that a single comparison covers the number, the
    // order and the text of the entries: "A" and "B" become "[A][B]", which differs from "[B][A]"
    // and from "[A]".
    std::string expected, shown;
    for (const std::string& t : types) expected += "[" + t + "]";
    for (const std::string& t : File_Types(dialog)) shown += "[" + t + "]";
    Check(shown == expected, "the file types of the save dialog are " + expected + ": " + shown);
    Press(dialog, IDCANCEL);
    // Press only asks the dialog to close. Waiting until its window is gone keeps it out of the
    // way of the next scenario.
    const bool closed = Await([&] { return !IsWindow(dialog); });
    Check(closed, "the save dialog closes when cancelled" + Seen(closed, Dialogs_Shown(Process_Of(main))));
}

void Save_Long_Name(HWND main, const std::string& name, const std::string& message, const std::string& file)
{
    // Taken before the name is typed, so that an end of the program at any step from there on can
    // be noticed and its exit status shown.
    const Watched_Process program(main);
    HWND dialog = Open_Save_Dialog(main);
    if (!dialog) return;
    Type_File_Name(dialog, name);
    // 0xFFFF is the id of the text in a standard message box. The save dialog is ruled out first,
    // because it is still open and may have a control with that id too.
    const auto is_box = [](HWND window) { return !Is_Save_Dialog(window) && GetDlgItem(window, 0xFFFF) != nullptr; };
    HWND box = Await_Dialog(Process_Of(main), is_box, "a message box says the name cannot be used");
    const std::string text = box ? Text_Of(GetDlgItem(box, 0xFFFF)) : "";
    // rfind from position 0 can match only at the start, so this asks for a beginning and lets any
    // text follow. When no box came, text is empty and a message that is not empty fails here.
    Check(text.rfind(message, 0) == 0, "the message begins \"" + message + "\": " + text);
    if (box) {
        Press(box, IDOK);
        const bool closed = Await([&] { return !IsWindow(box); });
        Check(closed, "the message box closes" + Seen(closed, Dialogs_Shown(Process_Of(main))));
    }
    // The dialog may stay open over a name it refuses itself.
    if (IsWindow(dialog)) {
        Press(dialog, IDCANCEL);
        const bool closed = Await([&] { return !IsWindow(dialog); });
        Check(closed, "the save dialog closes when cancelled" + Seen(closed, Dialogs_Shown(Process_Of(main))));
    }
    // Waits up to a second for the program to end, since a failure over the name may show only
    // after the box has closed. Ending within that time is the failure here.
    const bool running = !program.Ends(1000);
    Check(running, "the program is still running" +
                       Seen(running, "it ended with status " + std::to_string(program.Exit_Status())));
    const bool answers = Answers(main);
    Check(answers, "its window answers" + Seen(answers, "no answer within 5 s"));
    Check_Idle(main, "the button shows \"Search\", enabled");
    // An ordinary save at the end shows that the refused name left nothing behind that blocks
    // saving.
    Save(main, file);
}

void Save_Typed(HWND main, const std::string& name)
{
    // A report left from an earlier run would satisfy the wait at the end even if nothing was
    // saved now.
    DeleteFileA(name.c_str());
    HWND dialog = Open_Save_Dialog(main);
    if (!dialog) return;
    Type_File_Name(dialog, name);
    const bool closed = Await([&] { return !IsWindow(dialog); });
    Check(closed, "the save dialog takes the name of " + std::to_string(name.size()) + " characters and closes" +
                      Seen(closed, Dialogs_Shown(Process_Of(main))));
    Await_Report(main, name);
}

void Open(HWND main, const std::string& text, const std::string& trace, const std::vector<std::string>& arguments)
{
    // Removes the trace of an earlier start, which could hold the same arguments and pass for this
    // one.
    DeleteFileA(trace.c_str());
    if (!Double_Click_Finding(main, text)) return;
    // Built in the form in which the test editor writes its trace, one argument and "\n" each:
    // "a.c" and "12" give "a.c\n12\n". The whole text must match, so a missing or additional
    // argument fails. The editor renames its finished file into place, so no half-written trace is
    // read.
    std::string expected;
    for (const std::string& a : arguments) expected += a + "\n";
    const bool started = Await([&] { return Read_File(trace) == expected; }, 60000);
    Check(started, "the editor was started with the file, line and column; it got:\n" + Read_File(trace));
}

void Open_Then_Search(HWND main, const std::string& text, const std::string& root, const std::string& summary)
{
    if (!Double_Click_Finding(main, text)) return;
    Type_Root(main, root);
    Set_Text(Status_Line(main), "");
    const double start = Seconds();
    bool started = false;
    while (!started && Seconds() - start < 30) {
        Click(main);
        started = Await([&] { return !Status(main).empty(); }, 2000);
    }
    Check(started, "a click on Search after the double click starts a search" + Seen(started, Window_State(main)));
    const bool ended = Status_Is(main, summary);
    Check(ended, "the search runs to its summary \"" + summary + "\" (status \"" + Status(main) + "\")");
    Check_Idle(main, "the button shows \"Search\" again, enabled");
}

void Stop(HWND main, const std::string& root)
{
    // One button both starts and stops. The click below comes only after progress was seen, so
    // that it lands on "Stop" during a running search and does not start one.
    Start_Search(main, root);
    const bool progress = Await_Progress(main);
    Check(progress, "the search shows its progress: " + Status(main));
    Click(main);
    const bool stopped = Status_Is(main, "Search aborted by user");
    Check(stopped, "Stop ends the search (status \"" + Status(main) + "\")");
    Check_Idle(main, "the button shows \"Search\" again, enabled");
}

void Stop_With_Findings(HWND main, const std::string& root, const std::string& report)
{
    constexpr int Many = 300;
    Start_Search(main, root);
    // The tree is the new search's once it shows its progress: until then
    // the action that started it may not have cleared the last one's.
    const bool progressing = Await_Progress(main);
    Check(progressing, "the search shows its progress: " + Status(main));
    // While the search runs, the tree's first kind counts its findings.
    std::string progress;
    // -1 stands for a tree that has no kind yet, which keeps it apart from a count of 0 in the
    // message of a failed check.
    int count = -1;
    const bool shown = Await([&] {
        const std::vector<Tree_Item> kinds = Kinds_Of(Tree(main));
        count = kinds.empty() ? -1 : Count_Of(kinds.front().text);
        // Keeps the status text of the last look. The files it counts are compared further down
        // with those in the stopped tree.
        progress = Status(main);
        return count >= Many;
    });
    // Read after the count was reached: if the search had already ended, the button would show
    // "Search" and the click below would start another one.
    const bool running = Text_Of(Button(main)) == "Stop";
    Check(shown && running, "the tree shows " + std::to_string(Many) + " findings while the search runs (" +
                                progress + ")" +
                                Seen(shown && running, "its first kind counts " + std::to_string(count) + ", " +
                                                           Window_State(main)));
    Click(main);
    const bool stopped = Status_Is(main, "Search aborted by user");
    Check(stopped, "Stop ends the search (status \"" + Status(main) + "\")");
    Check_Idle(main, "the button shows \"Search\" again, enabled");
    if (!stopped) return;

    // Read only after the stop, when the tree no longer changes.
    std::vector<std::string> in_tree = Tree_Findings(Tree(main));
    // Each file has a finding: the tree has the findings of at least the
    // files that the progress counted while the tree was read.
    std::vector<std::string> files;
    for (const std::string& finding : in_tree) {
        // The file stands between the first two separators. In "K | a.c | 3" the first is at 1, so
        // from is 4; the next is at 7, and the 3 characters from 4 on are "a.c".
        const size_t from = finding.find(" | ") + 3;
        files.push_back(finding.substr(from, finding.find(" | ", from) - from));
    }
    std::sort(files.begin(), files.end());
    // unique removes only equal neighbours, hence the sort before it: b.c, a.c, b.c becomes a.c,
    // b.c, b.c and then two files.
    files.erase(std::unique(files.begin(), files.end()), files.end());
    const std::string counting = "Searching... ";
    // atoi stops at the first character that is no digit, so "Searching... 42 files" gives 42. A
    // status line that does not begin with this text counts as 0 files.
    const int files_counted =
        progress.rfind(counting, 0) == 0 ? std::atoi(progress.c_str() + counting.size()) : 0;
    Check(static_cast<int>(files.size()) >= files_counted,
          "findings of " + std::to_string(files.size()) + " files, every file of \"" + progress + "\"");
    Compare_Tree_With_Report(main, report, "of the files checked before the stop");
}

void Stop_At_Once(HWND main, const std::string& root)
{
    Type_Root(main, root);
    Click(main);
    // The button is read without pause, so that the click follows the
    // caption's change at once.
    const double start = Seconds();
    bool stop_shown = false;
    // The caption is read before the time is tested, so at least one look is made and stop_shown
    // holds the result of the last. The body is empty because the condition does all the work.
    while (!(stop_shown = Text_Of(Button(main)) == "Stop") && Seconds() - start < 60) {
    }
    Check(stop_shown, "the button reads \"Stop\"" + Seen(stop_shown, Window_State(main)));
    Click(main);
    const bool stopped = Status_Is(main, "Search aborted by user");
    Check(stopped, "the click on Stop at once after Search stops the search (status \"" + Status(main) + "\")");
    Check_Idle(main, "the button shows \"Search\" again, enabled");
}

void Time_Search(HWND main, const std::string& root)
{
    std::printf("seconds from the click on Search to the summary: %.2f\n", Timed_Search(main, root, ""));
}

void Next_Search(HWND main, const std::string& big, const std::string& small, const std::string& summary)
{
    // One watch runs through both searches. Taking a lap after each keeps their waits apart, so a
    // slow answer is printed with the search it belongs to.
    Answer_Watch watch(main);
    const double searched = Timed_Search(main, big, "");
    const double searching_wait = watch.Lap();
    std::printf("seconds from the click on Search to the summary: %.2f (%s)\n", searched, Status(main).c_str());
    std::printf("longest wait for the window to answer during the search: %.2f\n", searching_wait);
    const double next = Timed_Search(main, small, summary);
    const double next_wait = watch.Lap();
    std::printf("seconds from the click on the next Search to its summary: %.2f\n", next);
    std::printf("longest wait for the window to answer during the next search: %.2f\n", next_wait);
    // The figures are printed and flushed before the checks, so that they are out whatever the
    // checks find.
    std::fflush(stdout);
    Check(next <= Next_Search_Limit,
          "the next search ends within " + std::to_string(Next_Search_Limit) + " s: " + Seconds_Image(next));
    // The longer of the two waits decides, so one check covers both searches.
    Check(std::max(searching_wait, next_wait) <= Answer_Limit,
          "the window answers within " + std::to_string(Answer_Limit) + " s throughout: at most " +
              Seconds_Image(std::max(searching_wait, next_wait)));
}

void Report_Tree(HWND main, const std::string& root, const std::string& report)
{
    // The search must have ended before the comparison, since tree and report keep growing while
    // it runs.
    Timed_Search(main, root, "");
    Compare_Tree_With_Report(main, report, "of the search");
}

void Close_After(HWND main, const std::string& root)
{
    const Watched_Process program(main);
    double closing_wait = 0;
    double closed = 0;
    {
        Answer_Watch watch(main);
        const double searched = Timed_Search(main, root, "");
        std::printf("seconds from the click on Search to the summary: %.2f (%s)\n", searched, Status(main).c_str());
        // Ends the lap of the search and drops its value, so that closing_wait covers only the
        // time from here on.
        watch.Lap();
        const double start = Seconds();
        PostMessageW(main, WM_CLOSE, 0, 0); // as the window's close button does
        // Waits up to 600 s, far beyond the 5 s allowed below, so that a slow close is measured
        // and printed instead of being cut off. If the program never ends, closed is about 600 and
        // the last check fails as well.
        const bool ended = program.Ends(600000);
        closed = Seconds() - start;
        closing_wait = watch.Lap();
        Check(ended, "the program ends" + Seen(ended, "it still runs " + Seconds_Image(closed) + " after the close"));
    }
    std::printf("seconds from the close to the program's end: %.2f\n", closed);
    std::printf("longest wait for the window to answer while it closed: %.2f\n", closing_wait);
    std::fflush(stdout);
    Check(closed <= 5.0, "the program ends within 5 s of the close: " + Seconds_Image(closed));
}

// Like Close_After without a search before it. One check covers both conditions, because a program
// that is still running after 60 s has also missed the 5 s.
void Close_Now(HWND main)
{
    const Watched_Process program(main);
    const double start = Seconds();
    PostMessageW(main, WM_CLOSE, 0, 0); // as the window's close button does
    const bool ended = program.Ends(60000);
    const double closed = Seconds() - start;
    std::printf("seconds from the close to the program's end: %.2f\n", closed);
    Check(ended && closed <= 5.0, "the program ends within 5 s of the close: " + Ended_Image(ended, closed));
}

void Close_During_Search(HWND main, const std::string& root)
{
    const Watched_Process program(main);
    Start_Search(main, root);
    // Closing before any progress might meet a search that has not begun. No 5 s limit is set
    // here, only that the program ends within 120 s.
    const bool progress = Await_Progress(main);
    Check(progress, "the search shows its progress: " + Status(main));
    PostMessageW(main, WM_CLOSE, 0, 0); // as the window's close button does
    const bool ended = program.Ends(120000);
    Check(ended, "the program ends while its search ran" + Seen(ended, "it still runs 120 s after the close"));
}

// Leaves by the menu item, where the other closing scenarios post WM_CLOSE to the window. Main
// must not be used after this call.
void Quit(HWND main)
{
    const Watched_Process program(main);
    Choose(main, Close_Item);
    const bool ended = program.Ends(60000);
    Check(ended, "File > Close ends the program" + Seen(ended, "it still runs 60 s after it"));
}

void Restart(HWND main, const std::string& root)
{
    Check(Text_Of(Look_In(main)) == root, "\"Look in:\" shows the stored search root: " + Text_Of(Look_In(main)));
    // First_Run expects one edit box; the second one here is the box that the rule book adds.
    const size_t boxes = Children(main, "Edit").size();
    Check(boxes == 2, "the rule book came with the style command: a \"Reference Path:\" box" +
                          Seen(boxes == 2, std::to_string(boxes) + " edit boxes"));
    Quit(main);
}

} // namespace Probe::Marlock
