#pragma once
// What the scenarios of the windowed program's probe share: Marlock's
// windows and how a user works them (the "Look in:" box, the button, the
// menu, the save dialog), the status line and the result tree as read
// through the tree reader, the waits for the window to answer and for the
// tree to settle, and the limits that bound the program. Built with the
// probe (tests/probe/window_probe_win32.hpp), not shipped.

#include "tests/probe/window_probe_win32.hpp"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Probe::Marlock {

// The title of Marlock's main window, and that of the floor program of
// the expand-all key (bench/tree_floor.cpp).
const char* const Title = "Marlock 1.0.0";
const char* const Floor_Title = "Tree Floor";

// ---------------------------------------------------------------------------
// The program's windows

// Sets the text of a window of the other process.
void Set_Text(HWND window, const std::string& text);

// The children of Main of one window class, in the order they were made.
// They are taken from one list of the windows below Main, made by the
// system at once: each layout of the program puts its controls on top again,
// and a walk from one control to the next in that order, while it changes,
// passes over some of them.
std::vector<HWND> Children(HWND main, const char* window_class);

// The Index-th of them; none when there are fewer.
HWND Child(HWND main, const char* window_class, size_t index = 0);

// The main window's status line, its button (Search and Stop), its
// "Look in:" box and its result tree.
HWND Status_Line(HWND main);
HWND Button(HWND main);
HWND Look_In(HWND main);
HWND Tree(HWND main);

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
void Choose(HWND main, int command);

// Clicks the button (its notification, as the button sends it).
void Click(HWND main);

// The status line's text; whether it shows Text within Limit
// milliseconds; whether the button shows "Search", enabled.
std::string Status(HWND main);
bool Status_Is(HWND main, const std::string& text, DWORD limit = 120000);
bool Idle(HWND main);

// ---------------------------------------------------------------------------
// A check's message

// What a check saw, for its message when it did not hold: ": " and Seen;
// nothing when it held, its message then saying it all.
std::string Seen(bool held, const std::string& seen);

// Seconds as a check's message gives them.
std::string Seconds_Image(double seconds);

// The seconds an action took to be taken, or that it was not (-1).
std::string Taken_Image(double seconds);

// The seconds to a program's end, or that it had not ended then.
std::string Ended_Image(bool ended, double seconds);

// The button and the status line as they stand, for a check's message.
std::string Window_State(HWND main);

// Waits for the button to show "Search", enabled, as What says.
void Check_Idle(HWND main, const std::string& what);

// ---------------------------------------------------------------------------
// Searches and reports

// Types Root into the "Look in:" box, as a user does before a click on
// Search. A box that does not hold it then would have the search look in
// another folder, its figures those of another tree: that fails at once.
void Type_Root(HWND main, const std::string& root);

// Types Root into the "Look in:" box and clicks Search.
void Start_Search(HWND main, const std::string& root);

// Waits for the first progress text of a search.
bool Await_Progress(HWND main);

// The report Name saved: it exists, whole, and the program is ready again.
// The program holds the report open for itself alone while it writes it, so
// it is whole once another process can open it.
void Await_Report(HWND main, const std::string& name);

// File > Save As... Name, and the report saved there whole.
void Save(HWND main, const std::string& name);

// A search of Root from the click on Search to its summary (any summary
// when Summary is empty); its seconds. The status line is cleared first,
// so that the summary of an earlier search does not count.
double Timed_Search(HWND main, const std::string& root, const std::string& summary);

// ---------------------------------------------------------------------------
// The window's answers, and the limits that bound the program

// Whether the main window answers a message within a few seconds.
bool Answers(HWND main);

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

// The longest the window may take to answer, in seconds, while it
// searches, and while the expand-all key works; the most an action given
// during the key's work may wait for the window to take it. Each bounds
// the program, not the probe's reading: the first two are the longest wait
// of a message sent to the window (Answer_Watch), with room for a loaded
// machine; the third runs from the action to the first look that sees it
// taken, each look one message.
constexpr double Answer_Limit = 2.0;
constexpr double Expanding_Answer_Limit = 0.5;
constexpr double Taken_Limit = 1.0;
// The items the expand-all key lets the tree hold.
constexpr int Expand_All_Items = 50000;
// The most the expand-all key's work on a kind too big to show whole may
// take to its end, in seconds: to the status line's note, or to the tree's
// last change as Await_Settled has it.
constexpr double Expand_Work_Limit = 300;

// ---------------------------------------------------------------------------
// The result tree

// The count of a kind's item: 12 of "Unused Unit (12)"; -1 without one.
// The text without its count.
int Count_Of(const std::string& text);
std::string Without_Count(const std::string& text);

// The top-level items of the tree, read in one message; none when the
// reading failed.
std::vector<Tree_Item> Kinds_Of(HWND tree);

// The top-level item of Kind among Kinds, whatever its count; none when
// there is none.
const Tree_Item* Kind_In(const std::vector<Tree_Item>& kinds, const std::string& kind);
// The tree's top-level item of Kind; none when there is none.
HTREEITEM Kind_Item(HWND tree, const std::string& kind);

// The texts of the tree's top-level items, for a check's message.
std::string Kinds_Shown(HWND tree);

// The findings of the tree as "kind | file | position", in the tree's
// order; every kind's count is checked against its findings. A file item
// without children is a finding of the whole file ("At line 0").
std::vector<std::string> Tree_Findings(HWND tree);

// The findings of a comma-separated report in the tree's terms.
std::vector<std::string> Report_Findings(const std::string& report);

// The findings of the tree, every item expanded, against those of the
// report Report saved now, finding for finding.
void Compare_Tree_With_Report(HWND main, const std::string& report, const std::string& what);

// ---------------------------------------------------------------------------
// What the tree shows, and waits for it to settle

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
Shown_State State_Below(HWND tree, HTREEITEM item, bool count_below);

// The reading's failure, for a check's message: "" when every reading of
// State was answered.
std::string Unread(const Shown_State& state);

// Prints what the readings of a wait cost the probe and the program.
void Print_Readings(const Shown_State& state);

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
// the two counts as a change at the moment of the later. The control takes
// a time that grows with all the items it holds to find each item asked
// for, so a count while the key's work goes on would hold that work up.
double Await_Settled(HWND tree, HTREEITEM item, bool every_item, double start, double quiet, double limit,
                     Shown_State& state);

// Whether the status line says that the expand-all key left items
// collapsed, which it says once its work has ended.
bool Says_Left_Collapsed(const std::string& status);

} // namespace Probe::Marlock
