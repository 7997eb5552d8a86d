// Probe of the windowed program: a second process that finds Marlock's
// main window and works it through Win32 alone, as a user would: it types
// into the "Look in:" box, chooses menu items, clicks Search and Stop,
// answers the save dialog, double-clicks a finding and closes the window;
// it reads the status line, the button and the result tree (the tree
// through the tree reader, in the program's process: tests/probe/
// tree_reader.hpp). Built with the tests, not shipped.
//
//   marlock_probe first-run DIR           the window as a first run shows it; DIR is the current folder
//   marlock_probe search ROOT SUMMARY     Skip Read Only Files on, a search of ROOT ending with SUMMARY
//   marlock_probe search-again ROOT SUMMARY  a search of ROOT with the options as they are
//   marlock_probe tree OUT                the result tree, expanded, written to OUT
//   marlock_probe save FILE               File > Save As... FILE
//   marlock_probe save-types TYPE...      the save dialog lists the file types TYPE..., in order
//   marlock_probe save-long NAME TEXT FILE NAME typed into the save dialog gets a message box
//                                         beginning with TEXT; then File > Save As... FILE
//   marlock_probe open TEXT TRACE ARGS... double-clicks the finding TEXT; the editor's trace holds ARGS
//   marlock_probe open-then-search TEXT ROOT SUMMARY  double-clicks the finding TEXT; then a search of ROOT
//                                         ends with SUMMARY
//   marlock_probe stop ROOT               a search of ROOT stopped at its first progress
//   marlock_probe stop-findings ROOT CSV  a search of ROOT, where every file has a finding, stopped once the
//                                         tree shows many; the tree then holds the findings of report CSV
//   marlock_probe close ROOT              the window closed while a search of ROOT runs
//   marlock_probe close-now               the window closed as it stands: the program ends within 5 s
//   marlock_probe restart ROOT            the settings of the last run shown again, then File > Close
//   marlock_probe quit                    File > Close
//   marlock_probe time ROOT               a search of ROOT; prints the seconds up to its summary
//   marlock_probe report-tree ROOT CSV    a search of ROOT to its summary; the tree, every item expanded,
//                                         holds the findings of report CSV
//   marlock_probe save-typed NAME         NAME typed into the save dialog saves a report there
//   marlock_probe stop-at-once ROOT       a search of ROOT stopped by a click as soon as the button reads "Stop"
//   marlock_probe next-search BIG SMALL SUMMARY  a search of BIG, then one of SMALL ending with SUMMARY;
//                                         prints the times, the window answers throughout
//   marlock_probe close-after ROOT        a search of ROOT, then the window closed; prints the times
//   marlock_probe expand-all ROOT KIND ITEMS [CSV]  a search of ROOT, then the expand-all key on the kind
//                                         KIND: it shows ITEMS rows at once, the window answering, the time
//                                         taken until the tree stops changing; prints the times; with CSV the
//                                         tree then holds the findings of that report
//   marlock_probe expand-kind KIND ITEMS  the key on KIND in the tree as it stands shows it whole as
//                                         expand-all does; the status line then shows the search's summary
//   marlock_probe expand-big ROOT KIND LEFT [CSV]  as expand-all on a kind too big to show whole: its work
//                                         ends with LEFT files left collapsed, the window answering; with CSV
//                                         what the tree shows then agrees with that report
//   marlock_probe expand-first ROOT KIND  a search of ROOT, then the key on the one file of KIND, never
//                                         expanded: its first slice puts in at most a slice's items, the
//                                         window answering, and its work ends with its note
//   marlock_probe expand-interrupted ROOT KIND  the key on KIND after a search of ROOT, and during its
//                                         work the key again, Search, the key, Stop, the key and Close:
//                                         each taken at once, "Search aborted by user" stays on the status
//                                         line after the key's work, the Close ends the program within 5 s
//   marlock_probe expand-in-search ROOT KIND FINDINGS  the key on KIND during a search of ROOT once the
//                                         kind counts FINDINGS, too many to show whole: the search ends during
//                                         the key's work, and its summary stays on the status line after it
//   marlock_probe expand-timed ROOT KIND LIMIT [CLOSE_AFTER]  for the benchmark: the key on KIND after a
//                                         search of ROOT; prints the seconds to its work's end, or with
//                                         CLOSE_AFTER those from a Close given then to the program's end
//   marlock_probe expand-settled ROOT KIND every|rows [LIMIT [THEN]]  for the benchmark: the key on KIND
//                                         after a search of ROOT; prints the seconds until the tree stops
//                                         changing; then the same for the key on the kind THEN
//   marlock_probe expand-again ROOT KIND every|rows [LIMIT]  as expand-settled, then the kind collapsed by
//                                         its key "-" and the key "*" on it again, timed the same way
//   marlock_probe random-keys SEED COUNT ROOT STOPPABLE FOLDER  a search of ROOT, its report saved into
//                                         FOLDER, then COUNT random actions under SEED on items shown: the keys
//                                         "*", "-", "+", clicks on expand buttons, the key again during its work,
//                                         Search during it, a search of STOPPABLE with the key and Stop; after
//                                         each, what the tree shows agrees with the report; a failure prints the
//                                         seed and the actions so far
//   marlock_probe floor-settled KIND every|rows [LIMIT]  the same on the floor program's tree
//                                         (bench/tree_floor.cpp), which holds the kinds without a search
//   marlock_probe floor-close             the floor program's window closed as it stands
//
// The modes floor-... find the floor program's window instead of Marlock's.
// Prints one line per check; exit status 1 when a check failed.

#include "tests/probe/window_probe_win32.hpp"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Probe;

const char* const Title = "Marlock 1.0.0";
// The title of the floor program of the expand-all key (bench/tree_floor.cpp).
const char* const Floor_Title = "Tree Floor";

void Set_Text(HWND window, const std::string& text)
{
    std::wstring wide(text.size() + 1, L'\0');
    const int length = MultiByteToWideChar(Code_Page, 0, text.data(), static_cast<int>(text.size()), &wide[0],
                                           static_cast<int>(wide.size()));
    wide.resize(static_cast<size_t>(length > 0 ? length : 0));
    Call(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

// ---------------------------------------------------------------------------
// The program's windows

// The children of Main of one window class, in the order they were made.
// They are taken from one list of the windows below Main, made by the
// system at once: each layout of the program puts its controls on top again,
// and a walk from one control to the next in that order, while it changes,
// passes over some of them.
std::vector<HWND> Children(HWND main, const char* window_class)
{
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
            if (GetAncestor(child, GA_PARENT) == s->main && lstrcmpiA(name, s->window_class) == 0)
                s->found.push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    std::sort(search.found.begin(), search.found.end(),
              [](HWND a, HWND b) { return GetDlgCtrlID(a) < GetDlgCtrlID(b); });
    return search.found;
}

HWND Child(HWND main, const char* window_class, size_t index = 0)
{
    const std::vector<HWND> all = Children(main, window_class);
    return index < all.size() ? all[index] : nullptr;
}

HWND Status_Line(HWND main) { return GetDlgItem(main, 50); }
HWND Button(HWND main) { return Child(main, "Button"); }
HWND Look_In(HWND main) { return Child(main, "Edit", 0); }
HWND Tree(HWND main) { return Child(main, "SysTreeView32"); }

// The commands of the menu items, numbered from 1000 in the order the
// program adds them: File, then the Style items of kinds 0 to 6, then the
// Options items, then Help (when the settings hold no rule book).
enum Command_Id {
    Save_As = 1000,
    Close_Item = 1001,
    Skip_Read_Only_Files = 1011,
    About_Item = 1014,
};

// Chooses a menu item as a click on it does.
void Choose(HWND main, int command)
{
    PostMessageW(main, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

// Clicks the button (its notification, as the button sends it).
void Click(HWND main)
{
    HWND button = Button(main);
    PostMessageW(main, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

std::string Status(HWND main) { return Text_Of(Status_Line(main)); }

bool Status_Is(HWND main, const std::string& text, DWORD limit = 120000)
{
    return Await([&] { return Status(main) == text; }, limit);
}

bool Idle(HWND main)
{
    return Text_Of(Button(main)) == "Search" && IsWindowEnabled(Button(main));
}

// What a check saw, for its message when it did not hold: ": " and Seen;
// nothing when it held, its message then saying it all.
std::string Seen(bool held, const std::string& seen) { return held ? std::string() : ": " + seen; }

// Seconds as a check's message gives them.
std::string Seconds_Image(double seconds)
{
    char image[32];
    std::snprintf(image, sizeof image, "%.2f s", seconds);
    return image;
}

// The seconds an action took to be taken, or that it was not (-1).
std::string Taken_Image(double seconds) { return seconds >= 0 ? Seconds_Image(seconds) : "not taken"; }

// The seconds to a program's end, or that it had not ended then.
std::string Ended_Image(bool ended, double seconds)
{
    return ended ? Seconds_Image(seconds) : "still running after " + Seconds_Image(seconds);
}

// The button and the status line as they stand, for a check's message.
std::string Window_State(HWND main)
{
    HWND button = Button(main);
    return "the button shows \"" + Text_Of(button) + "\", " + (IsWindowEnabled(button) ? "enabled" : "grayed") +
           ", the status line \"" + Status(main) + "\"";
}

// Waits for the button to show "Search", enabled, as What says.
void Check_Idle(HWND main, const std::string& what)
{
    const bool idle = Await([&] { return Idle(main); });
    Check(idle, what + Seen(idle, Window_State(main)));
}

// The result tree, expanded, as an outline indented by two spaces a level.
std::string Tree_Outline(HWND tree)
{
    std::string out;
    if (!Walk_Tree(tree, true, [&](const Tree_Item& item) {
            out += std::string(static_cast<size_t>(item.depth) * 2, ' ') + item.text + "\n";
            return true;
        }))
        return "<the tree could not be read: " + Reading_Failure() + ">";
    return out;
}

// Types Root into the "Look in:" box, as a user does before a click on
// Search. A box that does not hold it then would have the search look in
// another folder, its figures those of another tree: that fails at once.
void Type_Root(HWND main, const std::string& root)
{
    Set_Text(Look_In(main), root);
    const std::string held = Text_Of(Look_In(main));
    if (held != root) Check(false, "\"Look in:\" holds " + root + " once typed: " + held);
}

// Types Root into the "Look in:" box and clicks Search.
void Start_Search(HWND main, const std::string& root)
{
    Type_Root(main, root);
    Click(main);
    const bool running = Await([&] { return Text_Of(Button(main)) == "Stop"; });
    Check(running, "the button shows \"Stop\" while the search runs" + Seen(running, Window_State(main)));
}

// Starts a search of a few files, which can end between two looks at the
// window: the button must show "Stop" unless the search already ended with
// Summary. Searches long enough to be seen running check "Stop" strictly.
void Start_Short_Search(HWND main, const std::string& root, const std::string& summary)
{
    Type_Root(main, root);
    Click(main);
    bool stop_seen = false;
    const bool seen = Await([&] {
        stop_seen = Text_Of(Button(main)) == "Stop";
        return stop_seen || Status(main) == summary;
    });
    Check(seen, "the button shows \"Stop\" while the search runs" + Seen(seen, Window_State(main)));
    if (!stop_seen) std::printf("   (the search ended before the button was read)\n");
}

// Waits for the first progress text of a search.
bool Await_Progress(HWND main)
{
    return Await([&] {
        const std::string text = Status(main);
        return text.rfind("Searching... ", 0) == 0 && text.size() > 13;
    });
}

// ---------------------------------------------------------------------------
// The checks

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
    Choose(main, Skip_Read_Only_Files);
    Sleep(500);
    Start_Short_Search(main, root, summary);
    const bool ended = Status_Is(main, summary);
    Check(ended, "the summary \"" + summary + "\" (status \"" + Status(main) + "\")");
    Check_Idle(main, "the button shows \"Search\" again, enabled");
}

// A search of Root with the options as they are, ending with Summary.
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
    FILE* file = std::fopen(out.c_str(), "wb");
    if (file) {
        std::fwrite(outline.data(), 1, outline.size(), file);
        std::fclose(file);
    }
    const bool written = file != nullptr && !outline.empty();
    Check(written, "the result tree read from the program's memory into " + out +
                       Seen(written, file ? "it holds no item" : "the file could not be written"));
}

// The report Name saved: it exists, whole, and the program is ready again.
// The program holds the report open for itself alone while it writes it, so
// it is whole once another process can open it.
void Await_Report(HWND main, const std::string& name)
{
    bool exists = false;
    const bool whole = Await([&] {
        WIN32_FILE_ATTRIBUTE_DATA data;
        exists = GetFileAttributesExA(name.c_str(), GetFileExInfoStandard, &data) != 0;
        if (!exists) return false;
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

// ---------------------------------------------------------------------------
// The save dialog as a user works it

// The "Save as type" list of the save dialog, and the box a user types the
// file name into: an edit box, or the edit box inside the combo box.
constexpr int File_Type_List = 0x470;
constexpr int File_Name_Edit = 0x480;
constexpr int File_Name_Combo = 0x47c;

HWND File_Name_Box(HWND dialog)
{
    if (HWND edit = GetDlgItem(dialog, File_Name_Edit)) return edit;
    HWND box = GetDlgItem(dialog, File_Name_Combo);
    // The combo box may sit inside an extended one.
    for (HWND inner = box; inner; inner = GetWindow(inner, GW_CHILD)) {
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
    const LRESULT count = Call(list, CB_GETCOUNT);
    for (LRESULT i = 0; i < count; ++i) {
        // The system carries the text of this message between processes.
        std::wstring text(static_cast<size_t>(Call(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(i))) + 1, L'\0');
        Call(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&text[0]));
        types.push_back(Narrow(text.c_str()));
    }
    return types;
}

// Types Name into the file name box key by key, then presses Return.
void Type_File_Name(HWND dialog, const std::string& name)
{
    HWND box = File_Name_Box(dialog);
    Call(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    for (const char c : name) PostMessageW(box, WM_CHAR, static_cast<unsigned char>(c), 1);
    const bool typed = Await([&] { return Text_Of(box) == name; });
    Check(typed, "the name of " + std::to_string(name.size()) + " characters typed into the save dialog: " +
                     std::to_string(Text_Of(box).size()));
    PostMessageW(box, WM_KEYDOWN, VK_RETURN, 1);
    PostMessageW(box, WM_KEYUP, VK_RETURN, 0xC0000001);
}

// Opens File > Save As...; the dialog, or none when it did not come.
HWND Open_Save_Dialog(HWND main)
{
    Choose(main, Save_As);
    HWND dialog = Await_Dialog(Process_Of(main), Is_Save_Dialog, "the save dialog opens");
    if (dialog) Sleep(300);
    return dialog;
}

// The save dialog offers Types, in this order; cancelled.
void Save_Types(HWND main, const std::vector<std::string>& types)
{
    HWND dialog = Open_Save_Dialog(main);
    if (!dialog) return;
    std::string expected, shown;
    for (const std::string& t : types) expected += "[" + t + "]";
    for (const std::string& t : File_Types(dialog)) shown += "[" + t + "]";
    Check(shown == expected, "the file types of the save dialog are " + expected + ": " + shown);
    Press(dialog, IDCANCEL);
    const bool closed = Await([&] { return !IsWindow(dialog); });
    Check(closed, "the save dialog closes when cancelled" + Seen(closed, Dialogs_Shown(Process_Of(main))));
}

// Whether the main window answers a message within a few seconds.
bool Answers(HWND main)
{
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &result) != 0;
}

// Watches how long the main window takes to answer while it lives: a
// second thread sends it a message every 50 ms and keeps the longest wait,
// each lap of Laps apart.
class Answer_Watch {
public:
    explicit Answer_Watch(HWND main) : main_(main), thread_([this] { Run(); }) {}
    ~Answer_Watch()
    {
        stop_ = true;
        thread_.join();
    }
    Answer_Watch(const Answer_Watch&) = delete;
    Answer_Watch& operator=(const Answer_Watch&) = delete;

    // The longest wait since the last lap, in seconds; a new lap begins.
    double Lap()
    {
        std::lock_guard<std::mutex> hold(lock_);
        const double longest = std::max(longest_, Waiting());
        longest_ = 0;
        return longest;
    }

private:
    // How long the message on its way has waited so far.
    double Waiting() const { return sent_ ? Seconds() - sent_at_ : 0; }
    void Run()
    {
        while (!stop_ && IsWindow(main_)) {
            {
                std::lock_guard<std::mutex> hold(lock_);
                sent_at_ = Seconds();
                sent_ = true;
            }
            DWORD_PTR result = 0;
            SendMessageTimeoutW(main_, WM_NULL, 0, 0, SMTO_NORMAL, 600000, &result);
            {
                std::lock_guard<std::mutex> hold(lock_);
                longest_ = std::max(longest_, Waiting());
                sent_ = false;
            }
            Sleep(50);
        }
    }

    HWND main_;
    std::mutex lock_;
    double longest_ = 0;
    double sent_at_ = 0;
    bool sent_ = false;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// A name the file system cannot take typed into the save dialog: the
// program says so in a message box, whose text begins with Message, and
// stays usable; then a report saved as File.
void Save_Long_Name(HWND main, const std::string& name, const std::string& message, const std::string& file)
{
    const Watched_Process program(main);
    HWND dialog = Open_Save_Dialog(main);
    if (!dialog) return;
    Type_File_Name(dialog, name);
    const auto is_box = [](HWND window) { return !Is_Save_Dialog(window) && GetDlgItem(window, 0xFFFF) != nullptr; };
    HWND box = Await_Dialog(Process_Of(main), is_box, "a message box says the name cannot be used");
    const std::string text = box ? Text_Of(GetDlgItem(box, 0xFFFF)) : "";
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
    const bool running = !program.Ends(1000);
    Check(running, "the program is still running" +
                       Seen(running, "it ended with status " + std::to_string(program.Exit_Status())));
    const bool answers = Answers(main);
    Check(answers, "its window answers" + Seen(answers, "no answer within 5 s"));
    Check_Idle(main, "the button shows \"Search\", enabled");
    Save(main, file);
}

// A name typed into the save dialog key by key: the report is saved there.
void Save_Typed(HWND main, const std::string& name)
{
    DeleteFileA(name.c_str());
    HWND dialog = Open_Save_Dialog(main);
    if (!dialog) return;
    Type_File_Name(dialog, name);
    const bool closed = Await([&] { return !IsWindow(dialog); });
    Check(closed, "the save dialog takes the name of " + std::to_string(name.size()) + " characters and closes" +
                      Seen(closed, Dialogs_Shown(Process_Of(main))));
    Await_Report(main, name);
}

// Double-clicks the first item of the tree whose text is Text; false when
// the tree holds none.
bool Double_Click_Finding(HWND main, const std::string& text)
{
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
    Call(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(found));
    Call(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(found));
    Double_Click_Item(tree, found);
    return true;
}

void Open(HWND main, const std::string& text, const std::string& trace, const std::vector<std::string>& arguments)
{
    DeleteFileA(trace.c_str());
    if (!Double_Click_Finding(main, text)) return;
    std::string expected;
    for (const std::string& a : arguments) expected += a + "\n";
    const bool started = Await([&] { return Read_File(trace) == expected; }, 60000);
    Check(started, "the editor was started with the file, line and column; it got:\n" + Read_File(trace));
}

// A double click on the finding Text, then a search of Root, which ends
// with Summary: the window takes clicks after it, whatever became of the
// file. A click on Search while the double click's action still runs is
// dropped, so the probe clicks again until the search shows; the status
// line is cleared first, so that the summary of the search before does
// not count.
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
    Start_Search(main, root);
    const bool progress = Await_Progress(main);
    Check(progress, "the search shows its progress: " + Status(main));
    Click(main);
    const bool stopped = Status_Is(main, "Search aborted by user");
    Check(stopped, "Stop ends the search (status \"" + Status(main) + "\")");
    Check_Idle(main, "the button shows \"Search\" again, enabled");
}

// The count of a kind's item: 12 of "Unused Unit (12)"; -1 without one.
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

// The top-level items of the tree, read in one message; none when the
// reading failed.
std::vector<Tree_Item> Kinds_Of(HWND tree)
{
    std::vector<Tree_Item> kinds;
    Read_Items(tree, nullptr, 1, false, kinds);
    return kinds;
}

// The top-level item of Kind among Kinds, whatever its count; none when
// there is none.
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

// The texts of the tree's top-level items, for a check's message.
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

// The findings of the tree as "kind | file | position", in the tree's
// order; every kind's count is checked against its findings. A file item
// without children is a finding of the whole file ("At line 0").
std::vector<std::string> Tree_Findings(HWND tree)
{
    std::vector<std::string> found;
    std::string kind, file;
    int expected = 0, counted = 0;
    bool style = false;
    int walked = 0;
    const double start = Seconds();
    auto end_kind = [&] {
        if (!kind.empty())
            Check(counted == expected, "\"" + kind + "\" counts " + std::to_string(expected) + " findings and holds " +
                                           std::to_string(counted));
    };
    const bool read = Walk_Tree(tree, true, [&](const Tree_Item& item) {
        ++walked;
        const int depth = item.depth - (style && item.depth > 0 ? 1 : 0);
        if (item.depth == 0) style = Without_Count(item.text) == "Style Violations";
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

// The findings of a comma-separated report in the tree's terms.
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
        if (kind.rfind("Style: ", 0) == 0) kind = kind.substr(7);
        const std::string at_line = std::to_string(std::atoi(fields[3].c_str()));
        const std::string position = fields.size() > 4 ? "Line " + at_line + " at position " +
                                                              std::to_string(std::atoi(fields[4].c_str()))
                                                        : "At line " + at_line;
        found.push_back(kind + " | " + fields[1] + "\\" + fields[0] + " | " + position);
    }
    return found;
}

// The findings of the tree, every item expanded, against those of the
// report Report saved now, finding for finding.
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
    Check(difference.empty() && !in_tree.empty(), "the tree holds the " + std::to_string(in_report.size()) + " findings " +
                                                      what + " (" + std::to_string(in_tree.size()) + " in the tree" +
                                                      difference + ")");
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
    int count = -1;
    const bool shown = Await([&] {
        const std::vector<Tree_Item> kinds = Kinds_Of(Tree(main));
        count = kinds.empty() ? -1 : Count_Of(kinds.front().text);
        progress = Status(main);
        return count >= Many;
    });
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

    std::vector<std::string> in_tree = Tree_Findings(Tree(main));
    // Each file has a finding: the tree has the findings of at least the
    // files that the progress counted while the tree was read.
    std::vector<std::string> files;
    for (const std::string& finding : in_tree) {
        const size_t from = finding.find(" | ") + 3;
        files.push_back(finding.substr(from, finding.find(" | ", from) - from));
    }
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    const std::string counting = "Searching... ";
    const int files_counted =
        progress.rfind(counting, 0) == 0 ? std::atoi(progress.c_str() + counting.size()) : 0;
    Check(static_cast<int>(files.size()) >= files_counted,
          "findings of " + std::to_string(files.size()) + " files, every file of \"" + progress + "\"");
    Compare_Tree_With_Report(main, report, "of the files checked before the stop");
}

// A click on Stop as soon as the button reads "Stop", while the action that
// started the search may still run: the search stops.
void Stop_At_Once(HWND main, const std::string& root)
{
    Type_Root(main, root);
    Click(main);
    // The button is read without pause, so that the click follows the
    // caption's change at once.
    const double start = Seconds();
    bool stop_shown = false;
    while (!(stop_shown = Text_Of(Button(main)) == "Stop") && Seconds() - start < 60) {
    }
    Check(stop_shown, "the button reads \"Stop\"" + Seen(stop_shown, Window_State(main)));
    Click(main);
    const bool stopped = Status_Is(main, "Search aborted by user");
    Check(stopped, "the click on Stop at once after Search stops the search (status \"" + Status(main) + "\")");
    Check_Idle(main, "the button shows \"Search\" again, enabled");
}

// The longest the window may take to answer, and the next search of a
// one-file folder to end, in seconds: what a user takes as "at once", with
// room for a loaded machine. Each limit bounds the program: the first the
// longest wait of a message sent to the window (Answer_Watch), the second
// the time from the click on Search to the first look at the status line
// that shows the summary, each look one message.
constexpr double Answer_Limit = 2.0;
constexpr double Next_Search_Limit = 3.0;

// A search of Root from the click on Search to its summary (any summary
// when Summary is empty); its seconds. The status line is cleared first,
// so that the summary of an earlier search does not count.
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
            return summary.empty() ? status.find(" potential bug") != std::string::npos : status == summary;
        },
        900000);
    const double seconds = Seconds() - start;
    Check(done, "the search of " + root + " ends with its summary: " + status);
    Check_Idle(main, "the button shows \"Search\" again, enabled");
    return seconds;
}

void Time_Search(HWND main, const std::string& root)
{
    std::printf("seconds from the click on Search to the summary: %.2f\n", Timed_Search(main, root, ""));
}

void Next_Search(HWND main, const std::string& big, const std::string& small, const std::string& summary)
{
    Answer_Watch watch(main);
    const double searched = Timed_Search(main, big, "");
    const double searching_wait = watch.Lap();
    std::printf("seconds from the click on Search to the summary: %.2f (%s)\n", searched, Status(main).c_str());
    std::printf("longest wait for the window to answer during the search: %.2f\n", searching_wait);
    const double next = Timed_Search(main, small, summary);
    const double next_wait = watch.Lap();
    std::printf("seconds from the click on the next Search to its summary: %.2f\n", next);
    std::printf("longest wait for the window to answer during the next search: %.2f\n", next_wait);
    std::fflush(stdout);
    Check(next <= Next_Search_Limit,
          "the next search ends within " + std::to_string(Next_Search_Limit) + " s: " + Seconds_Image(next));
    Check(std::max(searching_wait, next_wait) <= Answer_Limit,
          "the window answers within " + std::to_string(Answer_Limit) + " s throughout: at most " +
              Seconds_Image(std::max(searching_wait, next_wait)));
}

// A full search: every item of the tree expanded, it holds the report's findings.
void Report_Tree(HWND main, const std::string& root, const std::string& report)
{
    Timed_Search(main, root, "");
    Compare_Tree_With_Report(main, report, "of the search");
}

// The most a kind's expand-all key may take to show its items, and the
// window to answer meanwhile, in seconds; the most an action given during
// the key's work may wait for the window to take it. Each bounds the
// program, not the probe's reading: the first runs from the key to the
// tree's last change as a reading in the program's process saw it
// (Await_Settled), the second is the longest wait of a message sent to the
// window (Answer_Watch), the third runs from the action to the first look
// that sees it taken, each look one message.
constexpr double Expand_All_Limit = 1.5;
constexpr double Expanding_Answer_Limit = 0.5;
constexpr double Taken_Limit = 1.0;
// The items the expand-all key lets the tree hold.
constexpr int Expand_All_Items = 50000;
// The most the expand-all key's work on a kind too big to show whole may
// take to its end, in seconds: to the status line's note, or to the tree's
// last change as Await_Settled has it.
constexpr double Expand_Work_Limit = 300;

// What the tree shows of an item and everything below it, as its user
// sees it (Tree_State: the control's count of items, the rows laid out
// below the item, the items below it and how many of them are expanded),
// and what a wait for it to settle saw.
struct Shown_State : Tree_State {
    // Whether every reading of the wait was answered.
    bool read = true;
    // The seconds from the start of a wait until the control first held
    // half the expand-all key's limit of items, and all of it (-1: not
    // seen).
    double half_at = -1;
    double full_at = -1;
    // The probe's own readings of the wait: how many, the seconds of the
    // longest from the probe's question to the answer, and of the longest
    // in the program's process.
    int readings = 0;
    double longest_reading = 0;
    double longest_inside = 0;
};

// The state below Item read in one message to the tree (with Count_Below
// the items below it counted too); when the reading failed, read is false
// and the state empty.
Shown_State State_Below(HWND tree, HTREEITEM item, bool count_below)
{
    Shown_State state;
    state.read = Read_State(tree, item, count_below, state);
    if (!state.read) state.asked = state.at = Seconds();
    return state;
}

// The reading's failure, for a check's message: "" when every reading of
// State was answered.
std::string Unread(const Shown_State& state)
{
    return state.read ? std::string() : "; a reading of the tree failed: " + Reading_Failure();
}

// Prints what the readings of a wait cost the probe and the program.
void Print_Readings(const Shown_State& state)
{
    std::printf("the probe read the tree %d times meanwhile, each reading at most %.3f s from its question to its "
                "answer, %.3f s of it in the program's process\n",
                state.readings, state.longest_reading, state.longest_inside);
    std::fflush(stdout);
}

// Waits for what the tree shows of Item and everything below it to stop
// changing for Quiet seconds, at most Limit seconds after Start (the
// probe's moment of the key): the seconds from Start to its last change, or
// Limit when it did not settle. The seconds bound the program's work, not
// the probe's: each poll, every 20 ms, is one reading done in the program's
// process (Read_State) of the control's count of items and the rows laid
// out, and a change counts from the moment of the reading that first showed
// it there, so that the figure is at most one poll past the program's last
// change. A reading that the window kept waiting more than 0.25 s is no
// quiet time. With Every_Item the items below and their expanded state are
// counted too, once the count and the rows have been quiet for a quarter
// of a second and again at the end of the quiet time: a difference between
// the two counts as a change at the moment of the later. The control takes a time
// that grows with all the items it holds to find each item asked for, so
// a count while the key's work goes on would hold that work up.
double Await_Settled(HWND tree, HTREEITEM item, bool every_item, double start, double quiet, double limit,
                     Shown_State& state)
{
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
    double quiet_from = changed;
    // Whether the items below have been counted since the last change.
    bool counted = false;
    while (Seconds() - quiet_from < quiet && Seconds() - start < limit) {
        Sleep(20);
        Shown_State now = State_Below(tree, item, false);
        seen(now, state);
        now.below = state.below;
        now.expanded = state.expanded;
        if (now.items != state.items || now.rows != state.rows) {
            changed = quiet_from = now.at;
            // A count from before the change says nothing of after it.
            counted = false;
            now.below = now.expanded = -1;
        }
        if (now.at - now.asked > 0.25) quiet_from = std::max(quiet_from, now.at);
        const bool first_count = every_item && !counted && Seconds() - quiet_from >= 0.25;
        const bool last_count = every_item && counted && Seconds() - quiet_from >= quiet;
        if (first_count || last_count) {
            Shown_State count = State_Below(tree, item, true);
            seen(count, now);
            const bool had_count = now.below >= 0;
            if (count.items != now.items || count.rows != now.rows ||
                (had_count && (count.below != now.below || count.expanded != now.expanded))) {
                changed = quiet_from = count.at;
                counted = false;
            } else {
                counted = true;
            }
            now = count;
        }
        state = now;
    }
    return Seconds() - start < limit ? changed - start : limit;
}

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

// Whether the status line says that the expand-all key left items
// collapsed, which it says once its work has ended.
bool Says_Left_Collapsed(const std::string& status)
{
    return status.find(" items left collapsed below ") != std::string::npos &&
           status.find(" (expand all stops at ") != std::string::npos;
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

void Expand_All(HWND main, const std::string& root, const std::string& kind, int items, const std::string& report)
{
    Answer_Watch watch(main);
    const HTREEITEM found = Search_For_Kind(main, watch, root, kind);
    if (!found) return;
    Expand_Whole(main, watch, found, kind, items);
    if (!report.empty()) Compare_Tree_With_Report(main, report, "after the expand-all key");
}

// The expand-all key on Kind in the tree as it stands, after a key that
// left items collapsed elsewhere: Kind is shown whole as Expand_All has it,
// and the status line gives way to the search's summary again.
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

// A search of Root to its summary, then the expand-all key on Kind, too big
// to show whole: the key is taken at once, the window answers meanwhile,
// and its work ends with the status line saying what it left collapsed,
// Left of the kind's files. Prints the times; with Report, what the tree
// shows then agrees with that report.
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

// A search of Root to its summary, then the expand-all key on the one file
// of Kind, of more findings than a slice of the key puts in: expanding the
// kind puts the file into the tree, never expanded, so that at the end of
// the key's first slice the control tells the program of the file's first
// expansion as of a user's, and the program must not answer it with all
// the file's findings at once. The key and a question for the tree's count
// of items are sent together: the window answers the question as soon as
// it has taken the key, before the next slice. The first slice puts in at
// most a slice's items, the window answers within Expanding_Answer_Limit
// throughout, and the key's work ends with its note of what it left
// collapsed. Then the file collapsed by "-" and the key on it again, each
// key with its character after it as the keyboard sends it: the window
// answers as fast while all the rows of the file are shown again. It reads
// the count and the status line, and no items.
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

// A search of Root, and the expand-all key on Kind while the search runs,
// once the kind counts Findings, more than the key can show and so many
// that little of the search is left: the key is taken at once, and the
// search ends by itself during the key's work. Its summary stays on the
// status line once that work has ended.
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

// A search of Root to its summary, then the expand-all key on Kind, too big
// to show whole, and while its work goes on, as a user may: the key again,
// Search (which clears the tree and searches as usual), the key on Kind as
// it comes again during that search, Stop, and the key again with a Close
// after it. Each is taken within a second, the window answers meanwhile,
// "Search aborted by user" stays on the status line after the key's work,
// and the Close ends the program within 5 s.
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

// For the benchmark, a search of Root to its summary and the expand-all
// key on Kind, at most Limit seconds for each figure: the seconds from the
// key to the end of its work (when the tree has held the same number of
// items for 2 s) and the longest wait for the window to answer meanwhile;
// with Close_After, a Close given that many seconds after the key instead,
// and the seconds from it to the program's end (a program that has not
// ended by then is ended).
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

// For the benchmark, a search of Root to its summary and the expand-all
// key on Kind, timed until the tree has settled (Settle_Key); then, with
// Then, the key on that kind, timed the same way.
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

// For the benchmark, Expand_Settled, then the kind collapsed by its key
// ("-" of the number pad) and the expand-all key on it again, timed until
// the tree has settled once more, as a user who looks again does.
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

// The same for the floor program (bench/tree_floor.cpp), whose tree holds
// the kinds at once: the key on Kind, half a second after the window has
// shown it, timed until the tree has settled.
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

// ---------------------------------------------------------------------------
// Random actions on the result tree, as a user may take them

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

// A run of random actions on the result tree under the seed Seed: a search
// of Root to its summary, its plain-text report saved into Folder, then
// Count actions as a user may take them, each on an item shown at random:
// the expand-all key "*", "-" and "+" of the number pad, a click on an
// item's expand button, the key again during the key's work, a Search
// during the key's work, and a search of Stoppable (long enough to stop)
// with the key during it, then Stop. After each the probe waits for the
// tree to settle and checks what the user sees: every kind, file, finding
// and source line shown is the report's (of the last search, saved again
// after a search of Stoppable), an item shown expanded shows all the items
// below it in the report, in their order, and an item with items below it
// its expand button; the expand-all key leaves its item expanded, the tree
// within the key's limit and the status line saying what it left
// collapsed (or the search's outcome, written during the key's work); each
// key is taken within Expanding_Answer_Limit and the window answers within
// it throughout (within Answer_Limit during a search). A failed check ends
// the run with the seed and the actions so far, from which the run is
// played again.
void Random_Keys(HWND main, std::uint64_t seed, int count, const std::string& root, const std::string& stoppable,
                 const std::string& folder)
{
    Answer_Watch watch(main);
    HWND tree = Tree(main);
    Random_Numbers random(seed);
    const std::string seed_image = std::to_string(seed);
    std::printf("random actions on the result tree, seed %s: %d actions\n", seed_image.c_str(), count);
    std::vector<std::string> actions;
    int reports = 0;
    std::vector<Reported_Item> reported;
    // A search and its report: false when it did not save.
    const auto save_report = [&] {
        const std::string name = folder + "\\random-" + seed_image + "-" + std::to_string(reports++) + ".txt";
        Save(main, name);
        reported = Reported_Tree(name);
        return !reported.empty();
    };
    const double searched = Timed_Search(main, root, "");
    const std::string summary = Status(main);
    std::string program_text = summary;
    std::printf("seconds from the click on Search to the summary: %.2f (%s)\n", searched, summary.c_str());
    if (!save_report()) {
        Check(false, "the report of the search of " + root + " lists findings");
        return;
    }
    const std::vector<Reported_Item> root_reported = reported;
    std::vector<Kind_Reading> kinds;
    if (!Read_Shown_Tree(tree, kinds, nullptr, true)) {
        Check(false, "the result tree read in the program's process: " + Reading_Failure());
        return;
    }
    watch.Lap();

    for (int number = 1; number <= count; ++number) {
        std::vector<std::string> problems;
        std::string action;
        HTREEITEM touched = nullptr; // the kind the action touched
        HTREEITEM pressed_kind = nullptr; // the kind of a search pressed during it
        bool all = false;            // whether it may have touched every kind
        // After an expand-all key: its item, and whether the status line
        // must then say what it left collapsed, or stay as it was.
        HTREEITEM top = nullptr;
        bool note = false;
        bool note_kept = false;
        // After a search: whether the status line must keep its outcome,
        // and whether it was one of Stoppable.
        bool outcome_kept = false;
        bool stoppable_searched = false;
        const std::string status_before = Status(main);
        const LRESULT count_before = Call(tree, TVM_GETCOUNT);
        // An item that the action expands (Expand_Wanted) or collapses.
        HTREEITEM toggled = nullptr;
        bool expand_wanted = false;
        const double start = Seconds();
        const Random_Action act = Random_Actions[random.Below(Random_Action_Count)];
        Shown_Place place;
        const bool parents = act != Random_Action::Collapse && act != Random_Action::Expand ? true : random.Percent(80);
        if (act != Random_Action::Search && !Pick_Shown(random, kinds, parents, place)) {
            Check(false, std::to_string(number) + ". the tree shows an item to act on");
            return;
        }
        const auto key_taken = [&](double taken, double limit, const std::string& what) {
            if (taken < 0 || taken > limit)
                problems.push_back(what + " taken in " + Taken_Image(taken) + ", over " + Seconds_Image(limit));
        };
        switch (act) {
        case Random_Action::Expand_All: {
            const Tree_Item& item = kinds[place.kind].items[place.at];
            action = "* on " + Describe(kinds, place);
            touched = kinds[place.kind].kind.handle;
            key_taken(Press_Number_Pad(tree, item.handle, VK_MULTIPLY), Expanding_Answer_Limit, "the key");
            top = Selected(tree);
            note = Read_Item(tree, top).has_children;
            note_kept = !note;
            break;
        }
        case Random_Action::Collapse:
        case Random_Action::Expand:
        case Random_Action::Click: {
            // Often during the expand-all key's work, on its item or another.
            Shown_Place pressed;
            const bool during = random.Percent(35) && Pick_Shown(random, kinds, true, pressed);
            if (during && random.Percent(33)) place = pressed;
            const Tree_Item& item = kinds[place.kind].items[place.at];
            touched = kinds[place.kind].kind.handle;
            if (during) {
                action = "* on " + Describe(kinds, pressed) + ", and at once ";
                all = pressed.kind != place.kind;
                key_taken(Press_Number_Pad(tree, kinds[pressed.kind].items[pressed.at].handle, VK_MULTIPLY),
                          Expanding_Answer_Limit, "the key");
            }
            if (act != Random_Action::Click) {
                const bool collapse = act == Random_Action::Collapse;
                action += std::string(collapse ? "-" : "+") + " on " + Describe(kinds, place);
                key_taken(Press_Number_Pad(tree, item.handle, collapse ? VK_SUBTRACT : VK_ADD), Expanding_Answer_Limit,
                          during ? "the key during the work" : "the key");
                // The key's work may have taken the item out of the control:
                // the key then goes to the item selected.
                if (during && Selected(tree) != item.handle)
                    action += " (gone: the key went to \"" + Read_Item(tree, Selected(tree)).text + "\")";
                if (item.has_children && !during) {
                    toggled = item.handle;
                    expand_wanted = !collapse;
                }
            } else {
                action += "a click on the expand button of " + Describe(kinds, place);
                if (!item.has_children) {
                    action += " (it shows none)";
                } else if (during && !Has_Row(tree, item.handle)) {
                    action += " (no longer shown)";
                } else if (!Click_Button(tree, item.handle)) {
                    problems.push_back("the control shows no expand button for it");
                } else if (!during) {
                    toggled = item.handle;
                    expand_wanted = !item.expanded;
                }
            }
            break;
        }
        case Random_Action::Again: {
            // The key again during the key's work: on the same item, on one
            // shown below it, or on any.
            const Tree_Item& first = kinds[place.kind].items[place.at];
            Shown_Place second = place;
            const std::size_t which = random.Below(3);
            if (which == 1) second = Pick_Below(random, kinds, place);
            else if (which == 2) Pick_Shown(random, kinds, true, second);
            const Tree_Item& again = kinds[second.kind].items[second.at];
            action = "* on " + Describe(kinds, place) + ", and at once * on " +
                     (which == 0 ? std::string("it again") : Describe(kinds, second));
            all = second.kind != place.kind;
            touched = kinds[second.kind].kind.handle;
            key_taken(Press_Number_Pad(tree, first.handle, VK_MULTIPLY), Expanding_Answer_Limit, "the key");
            // The first key's work may have taken the second item out of
            // the control: the key then goes to the item selected.
            key_taken(Press_Number_Pad(tree, again.handle, VK_MULTIPLY), Taken_Limit, "the key again");
            top = Selected(tree);
            if (top != again.handle) action += " (gone: the key went to \"" + Read_Item(tree, top).text + "\")";
            note = Read_Item(tree, top).has_children;
            break;
        }
        case Random_Action::Search: {
            // A search of Root during the key's work, or one of Stoppable,
            // with the key on one of its kinds during it, then Stop.
            all = true;
            const bool stop = random.Percent(50);
            stoppable_searched = stop;
            Shown_Place pressed;
            if (!stop && Pick_Shown(random, kinds, true, pressed)) {
                action = "* on " + Describe(kinds, pressed) + ", and at once Search";
                key_taken(Press_Number_Pad(tree, kinds[pressed.kind].items[pressed.at].handle, VK_MULTIPLY),
                          Expanding_Answer_Limit, "the key");
            } else {
                action = stop ? "a search of " + stoppable : "Search";
            }
            outcome_kept = true;
            Type_Root(main, stop ? stoppable : root);
            // The click is taken once the button reads "Stop" or the search
            // writes its progress: read without pause, for a short search
            // shows "Stop" briefly.
            HWND button = Button(main);
            const double clicked = Seconds();
            Click(main);
            bool started = false;
            while (!(started = Text_Of(button) == "Stop" || Status(main).rfind("Searching", 0) == 0) &&
                   Seconds() - clicked < 10) {
            }
            if (!started) problems.push_back("the click on Search was not taken within 10 s: " + Window_State(main));
            else key_taken(Seconds() - clicked, Taken_Limit, "Search");
            if (stop) {
                const bool progress = Await_Progress(main);
                const bool key = random.Percent(60);
                const std::size_t wait = random.Below(400);
                if (key && progress) {
                    // A kind of the new search, once it shows one.
                    std::vector<Tree_Item> shown;
                    Await([&] { return Read_Items(tree, nullptr, 1, false, shown) && !shown.empty(); }, 10000);
                    if (!shown.empty()) {
                        const Tree_Item& kind = shown[random.Below(shown.size())];
                        pressed_kind = kind.handle;
                        action += ", * on \"" + kind.text + "\" during it";
                        const double taken = Press_Number_Pad(tree, kind.handle, VK_MULTIPLY);
                        // The key came during the search when after it
                        // the search had written no outcome and still ran.
                        const std::string status = Status(main);
                        outcome_kept = !Is_Outcome(status) && !Says_Left_Collapsed(status) &&
                                       Text_Of(Button(main)) == "Stop";
                        if (!outcome_kept) action += " (the search had ended)";
                        key_taken(taken, Taken_Limit, "the key during the search");
                    }
                }
                Sleep(static_cast<DWORD>(wait));
                action += ", Stop " + std::to_string(wait) + " ms later";
                if (Text_Of(Button(main)) == "Stop") {
                    const double stop_at = Seconds();
                    Click(main);
                    const bool taken =
                        Await([&] { return !IsWindowEnabled(Button(main)) || Is_Outcome(Status(main)); }, 60000);
                    key_taken(taken ? Seconds() - stop_at : -1, Taken_Limit, "Stop");
                } else {
                    action += " (the search had ended)";
                }
            }
            const bool idle = Await([&] { return Idle(main); }, 300000);
            program_text = Status(main);
            if (!idle || !Is_Outcome(program_text))
                problems.push_back("the search ended with its outcome on the status line: " + Window_State(main));
            if (!stop && program_text != summary)
                problems.push_back("the search of " + root + " ended with \"" + program_text + "\", not \"" + summary +
                                   "\" as before");
            if (!stop) reported = root_reported;
            break;
        }
        }
        actions.push_back(action);
        // The tree settled: its count of items and the rows of the kind
        // touched quiet for half a second.
        Shown_State state;
        HTREEITEM settle_on = touched ? touched : pressed_kind;
        if (!settle_on) {
            std::vector<Tree_Item> tops;
            if (Read_Items(tree, nullptr, 1, false, tops) && !tops.empty()) settle_on = tops.front().handle;
        }
        Await_Settled(tree, settle_on, false, Seconds(), 0.5, Expand_Work_Limit, state);
        const double wait = watch.Lap();
        const double answer_limit = act == Random_Action::Search ? Answer_Limit : Expanding_Answer_Limit;
        // After a search of Stoppable, stopped or not, its report; the save
        // dialog's own waits do not count.
        if (stoppable_searched) {
            if (!save_report()) problems.push_back("its report lists no finding");
            watch.Lap();
        }
        // What the tree shows, then, checked; checked again after two
        // seconds of quiet when it fails, in case the key's work went on
        // unseen.
        std::vector<std::string> seen;
        for (int reading = 0; reading < 2; ++reading) {
            seen.clear();
            if (reading == 1) Await_Settled(tree, settle_on, false, Seconds(), 2.0, Expand_Work_Limit, state);
            if (!Read_Shown_Tree(tree, kinds, touched, all || reading == 1)) {
                seen.push_back("the tree could not be read: " + Reading_Failure());
                continue;
            }
            const std::string difference = Compare_Shown_Kinds(kinds, reported);
            if (!difference.empty()) seen.push_back(difference);
            Shown_Place at;
            if (toggled && Find_Shown(kinds, toggled, at) && kinds[at.kind].items[at.at].expanded != expand_wanted)
                seen.push_back("the item shows " + std::string(expand_wanted ? "collapsed" : "expanded"));
            const std::string status = Status(main);
            if (top && note) {
                const bool shown = Find_Shown(kinds, top, at);
                if (!shown || !kinds[at.kind].items[at.at].expanded) {
                    seen.push_back("the key's item does not show expanded");
                } else {
                    const std::string expected = Expected_Note(kinds, at, program_text);
                    if (status != expected)
                        seen.push_back("the status line reads \"" + status + "\", not \"" + expected + "\"");
                    // Within the key's limit, but for the item's own
                    // children, which go in whatever the room.
                    const std::vector<Tree_Item>& items = kinds[at.kind].items;
                    LRESULT children = 0;
                    for (std::size_t i = at.at + 1; i < items.size() && items[i].depth > items[at.at].depth; ++i)
                        if (items[i].depth == items[at.at].depth + 1) ++children;
                    const LRESULT held = Call(tree, TVM_GETCOUNT);
                    if (held > std::max<LRESULT>(Expand_All_Items, count_before) + children)
                        seen.push_back("the tree holds " + std::to_string(held) + " items after the key, " +
                                       std::to_string(count_before) + " before it");
                }
            }
            if (top && note_kept && status != status_before)
                seen.push_back("the key on an item without children changed the status line from \"" + status_before +
                               "\" to \"" + status + "\"");
            if (outcome_kept && status != program_text)
                seen.push_back("the status line reads \"" + status + "\" once the key's work has ended, not the "
                               "search's outcome \"" + program_text + "\"");
            if (seen.empty()) {
                if (reading == 1) std::printf("   (the tree settled late: it agreed only after 2 s of quiet)\n");
                break;
            }
        }
        problems.insert(problems.end(), seen.begin(), seen.end());
        if (wait > answer_limit)
            problems.push_back("the window took " + Seconds_Image(wait) + " to answer, over " + Seconds_Image(answer_limit));
        std::size_t shown = 0;
        for (const Kind_Reading& k : kinds) shown += k.items.size();
        std::string what = std::to_string(number) + ". " + action + ": ";
        if (problems.empty()) {
            char figures[160];
            std::snprintf(figures, sizeof figures, "%lu items shown, %ld in the tree, %.2f s, the window answered within %.2f s",
                          static_cast<unsigned long>(shown), static_cast<long>(Call(tree, TVM_GETCOUNT)),
                          Seconds() - start, wait);
            Check(true, what + figures);
            continue;
        }
        for (std::size_t i = 0; i < problems.size(); ++i) what += (i ? "; " : "") + problems[i];
        Check(false, what);
        std::printf("the run of seed %s failed at its action %d; played again by random-keys %s %d, its actions:\n",
                    seed_image.c_str(), number, seed_image.c_str(), number);
        for (std::size_t i = 0; i < actions.size(); ++i)
            std::printf("   %s. %s\n", std::to_string(i + 1).c_str(), actions[i].c_str());
        std::fflush(stdout);
        return;
    }
    // The whole tree read anew, every kind of it.
    const bool read = Read_Shown_Tree(tree, kinds, nullptr, true);
    const std::string difference = read ? Compare_Shown_Kinds(kinds, reported) : "it could not be read: " + Reading_Failure();
    Check(difference.empty(), "after the " + std::to_string(count) + " actions of seed " + seed_image +
                                  " the tree as a whole shows what the report has" + Seen(difference.empty(), difference));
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
        watch.Lap();
        const double start = Seconds();
        PostMessageW(main, WM_CLOSE, 0, 0); // as the window's close button does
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

// The window closed as it stands: the program ends within 5 s.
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
    const bool progress = Await_Progress(main);
    Check(progress, "the search shows its progress: " + Status(main));
    PostMessageW(main, WM_CLOSE, 0, 0); // as the window's close button does
    const bool ended = program.Ends(120000);
    Check(ended, "the program ends while its search ran" + Seen(ended, "it still runs 120 s after the close"));
}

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
    const size_t boxes = Children(main, "Edit").size();
    Check(boxes == 2, "the rule book came with the style command: a \"Reference Path:\" box" +
                          Seen(boxes == 2, std::to_string(boxes) + " edit boxes"));
    Quit(main);
}


} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    const std::vector<std::string> args(argv + std::min(argc, 2), argv + argc);
    Wait_Limit = 60000;
    Code_Page = CP_ACP;
    const bool floor = mode.compare(0, 6, "floor-") == 0;
    const char* const title = floor ? Floor_Title : Title;
    HWND main = Find_Main(title, 180000);
    // The result tree is the last control the start-up makes.
    const bool shown = main != nullptr && Await([&] { return Tree(main) != nullptr; });
    Check(shown, std::string("the main window \"") + title + "\" is shown with its controls" +
                     Seen(shown, main ? "it has no result tree" : "no such window within 180 s"));
    if (!main) return Exit_Status();
    if (mode == "first-run" && args.size() == 1)
        First_Run(main, args[0]);
    else if (mode == "search" && args.size() == 2)
        Search(main, args[0], args[1]);
    else if (mode == "search-again" && args.size() == 2)
        Search_Again(main, args[0], args[1]);
    else if (mode == "tree" && args.size() == 1)
        Write_Tree(main, args[0]);
    else if (mode == "save" && args.size() == 1)
        Save(main, args[0]);
    else if (mode == "save-types" && !args.empty())
        Save_Types(main, args);
    else if (mode == "save-long" && args.size() == 3)
        Save_Long_Name(main, args[0], args[1], args[2]);
    else if (mode == "open" && args.size() >= 2)
        Open(main, args[0], args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    else if (mode == "open-then-search" && args.size() == 3)
        Open_Then_Search(main, args[0], args[1], args[2]);
    else if (mode == "stop" && args.size() == 1)
        Stop(main, args[0]);
    else if (mode == "stop-findings" && args.size() == 2)
        Stop_With_Findings(main, args[0], args[1]);
    else if (mode == "close" && args.size() == 1)
        Close_During_Search(main, args[0]);
    else if (mode == "close-now" && args.empty())
        Close_Now(main);
    else if (mode == "restart" && args.size() == 1)
        Restart(main, args[0]);
    else if (mode == "quit" && args.empty())
        Quit(main);
    else if (mode == "time" && args.size() == 1)
        Time_Search(main, args[0]);
    else if (mode == "report-tree" && args.size() == 2)
        Report_Tree(main, args[0], args[1]);
    else if (mode == "save-typed" && args.size() == 1)
        Save_Typed(main, args[0]);
    else if (mode == "stop-at-once" && args.size() == 1)
        Stop_At_Once(main, args[0]);
    else if (mode == "next-search" && args.size() == 3)
        Next_Search(main, args[0], args[1], args[2]);
    else if (mode == "close-after" && args.size() == 1)
        Close_After(main, args[0]);
    else if (mode == "expand-all" && (args.size() == 3 || args.size() == 4))
        Expand_All(main, args[0], args[1], std::atoi(args[2].c_str()), args.size() == 4 ? args[3] : "");
    else if (mode == "expand-kind" && args.size() == 2)
        Expand_Kind(main, args[0], std::atoi(args[1].c_str()));
    else if (mode == "expand-big" && (args.size() == 3 || args.size() == 4))
        Expand_Big(main, args[0], args[1], std::atoi(args[2].c_str()), args.size() == 4 ? args[3] : "");
    else if (mode == "expand-interrupted" && args.size() == 2)
        Expand_Interrupted(main, args[0], args[1]);
    else if (mode == "expand-first" && args.size() == 2)
        Expand_First_Slice(main, args[0], args[1]);
    else if (mode == "expand-in-search" && args.size() == 3)
        Expand_During_Search(main, args[0], args[1], std::atoi(args[2].c_str()));
    else if (mode == "expand-timed" && (args.size() == 3 || args.size() == 4))
        Expand_Timed(main, args[0], args[1], std::atof(args[2].c_str()),
                     args.size() == 4 ? std::atof(args[3].c_str()) : -1);
    else if (mode == "expand-settled" && args.size() >= 3 && args.size() <= 5)
        Expand_Settled(main, args[0], args[1], args[2] == "every", args.size() >= 4 ? std::atof(args[3].c_str()) : 300,
                       args.size() == 5 ? args[4] : "");
    else if (mode == "expand-again" && (args.size() == 3 || args.size() == 4))
        Expand_Again(main, args[0], args[1], args[2] == "every", args.size() == 4 ? std::atof(args[3].c_str()) : 300);
    else if (mode == "random-keys" && args.size() == 5)
        Random_Keys(main, std::strtoull(args[0].c_str(), nullptr, 10), std::atoi(args[1].c_str()), args[2], args[3],
                    args[4]);
    else if (mode == "floor-settled" && (args.size() == 2 || args.size() == 3))
        Floor_Settled(main, args[0], args[1] == "every", args.size() == 3 ? std::atof(args[2].c_str()) : 300);
    else if (mode == "floor-close" && args.empty())
        Close_Now(main);
    else {
        std::fputs("usage: marlock_probe first-run|search|search-again|tree|save|save-types|save-long|open|"
                   "open-then-search|stop|stop-findings|close|close-now|restart|quit|time|report-tree|save-typed|stop-at-once|"
                   "next-search|close-after|expand-all|expand-kind|expand-big|expand-first|expand-interrupted|"
                   "expand-in-search|expand-timed|"
                   "expand-settled|expand-again|random-keys|floor-settled|floor-close ...\n",
                   stderr);
        return 2;
    }
    return Exit_Status();
}
