#pragma once
// What the probes of the window tests share: checks printed one a line,
// waiting for a condition, texts and tree items read from the other
// process's windows (its memory, for the messages whose data Windows does not
// carry between processes), double clicks, its dialog boxes and its end.

#include <windows.h>
#include <commctrl.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Probe {

// How long Await waits by default, in milliseconds (the limit only keeps a
// broken run from hanging), and the code page of the texts read from the
// other process; a probe sets them for its program before it starts.
extern DWORD Wait_Limit;
extern UINT Code_Page;

// Prints "ok: What" or "FAILED: What"; with PROBE_LOG set in the
// environment, also appends the line to the file it names.
void Check(bool ok, const std::string& what);
// Prints the closing line, Closing_Line and the counts of the checks that
// held and failed; 0 when every check held, else 1. A probe's main returns
// it once its checks are done: a run whose output lacks that line ended
// before, whatever its exit status.
int Exit_Status();
constexpr const char* Closing_Line = "the probe's checks ended: ";

// Polls Condition until it holds; false when it still fails after Limit.
bool Await(const std::function<bool()>& condition, DWORD limit = Wait_Limit);

// The seconds of the performance counter, for timings.
double Seconds();

// Sends a message and waits for its answer, at most 20 s (0 when none comes).
LRESULT Call(HWND window, UINT message, WPARAM w = 0, LPARAM l = 0);

std::string Narrow(const std::wstring& text);
// The window's text, or "<no answer>".
std::string Text_Of(HWND window);
std::string Read_File(const std::string& path);

DWORD Process_Of(HWND window);

// The visible main window whose class and title are both Title.
HWND Find_Main(const char* title, DWORD limit = Wait_Limit);

// Memory in the process of a window.
class Remote {
public:
    Remote(HWND window, std::size_t size);
    ~Remote();
    Remote(const Remote&) = delete;
    Remote& operator=(const Remote&) = delete;

    bool Valid() const { return base_ != nullptr; }
    char* At(std::size_t offset) const { return base_ + offset; }
    LPARAM Address(std::size_t offset = 0) const { return reinterpret_cast<LPARAM>(base_ + offset); }
    void Write(const void* data, std::size_t length, std::size_t offset = 0) const;
    void Read(void* data, std::size_t length, std::size_t offset = 0) const;
    std::wstring Read_Text(std::size_t offset, std::size_t length) const;

private:
    HANDLE process_ = nullptr;
    char* base_ = nullptr;
};

// A block of remote memory for a message's structure and, at Text_Offset,
// the text of up to Text_Length characters that it asks for.
constexpr std::size_t Text_Offset = 512;
constexpr std::size_t Text_Length = 1024;
constexpr std::size_t Text_Block = Text_Offset + (Text_Length + 1) * sizeof(wchar_t);

// An item of a tree view as Walk_Tree visits it.
struct Tree_Item {
    HTREEITEM handle;
    std::string text;
    LPARAM data;
    bool has_children; // marked as having children
    bool expanded;
    int depth; // 0 at the level read
};

// Tree views are read by the tree reader (tree_reader.hpp), which the
// probe loads into the other process the first time it reads a control:
// a reading is one message, whatever it reads. A reading fails when the
// reader cannot be had or the window leaves its message unanswered for
// 20 s; Reading_Failure then says why.
std::string Reading_Failure();

HTREEITEM Next_Item(HWND tree, HTREEITEM item, WPARAM how);
// An item of Tree read alone, at depth 0; an empty text when the reading
// failed.
Tree_Item Read_Item(HWND tree, HTREEITEM item);

// The items below Parent (the whole tree when Parent is null) in the
// tree's order, depth first, Depths levels deep (0: all), into Items; with
// Expand each item is expanded before its children are read. False when
// the reading failed.
bool Read_Items(HWND tree, HTREEITEM parent, int depths, bool expand, std::vector<Tree_Item>& items);
// The items below Parent (the whole tree when Parent is null) that a user
// sees by scrolling: those below expanded items alone, in the tree's order,
// depth first, into Items. False when the reading failed.
bool Read_Shown(HWND tree, HTREEITEM parent, std::vector<Tree_Item>& items);

// Visits the items of Tree depth first, from the root, until Visit returns
// false; with Expand every item has been expanded before its children were
// read (the whole tree is read first). False when the reading failed.
bool Walk_Tree(HWND tree, bool expand, const std::function<bool(const Tree_Item&)>& visit);

// What a tree view shows of an item and everything below it: the control's
// count of all its items, the rows from the item to the last row below it
// as the control has laid them out (0 while the last is not laid out), and,
// when asked for, how many of the control's items are below it and how many
// of those are expanded (else -1). At is the moment of the reading in the
// other process, in the seconds of Seconds() (the performance counter is
// the machine's), Asked the moment the probe asked for it, and Took the
// seconds the longest of its messages took in the other process (a count
// below the item goes on over several messages, a few milliseconds each,
// so that the window answers others meanwhile).
struct Tree_State {
    LRESULT items = 0;
    int rows = 0;
    int below = -1;
    int expanded = -1;
    double asked = 0;
    double at = 0;
    double took = 0;
};
bool Read_State(HWND tree, HTREEITEM item, bool count_below, Tree_State& state);

// The rectangle of an item's row of Tree (with Text_Only, of its text
// alone), read through Memory, which holds at least a RECT; false when the
// control has none for it.
bool Row_Rectangle(HWND tree, const Remote& memory, HTREEITEM item, bool text_only, RECT& rectangle);

// A double click posted to a control at a point of its client area.
void Double_Click(HWND window, int x, int y);
// A double click on the middle of a tree item's text.
void Double_Click_Item(HWND tree, HTREEITEM item);

// A visible dialog box (message box or common dialog) of Process (0: of any
// process) for which Wanted holds.
HWND Find_Dialog(DWORD process, const std::function<bool(HWND)>& wanted);
// Waits for it; checks that it came, as What says (when it did not, the
// check names the dialog boxes that Process shows instead).
HWND Await_Dialog(DWORD process, const std::function<bool(HWND)>& wanted, const std::string& what);
// The titles of the visible dialog boxes of Process, for a check's message:
// "dialog boxes shown: none", or their titles in quotes.
std::string Dialogs_Shown(DWORD process);
// Clicks a button of a dialog box (its notification, as the button sends it).
void Press(HWND dialog, int button);

// Whether Dialog is a save dialog; puts Name into its file name box.
bool Is_Save_Dialog(HWND dialog);
void Set_File_Name(HWND dialog, const std::string& name);

// The process of a window, held open to see it end.
class Watched_Process {
public:
    explicit Watched_Process(HWND window);
    ~Watched_Process();
    Watched_Process(const Watched_Process&) = delete;
    Watched_Process& operator=(const Watched_Process&) = delete;

    // Whether it ends within Limit milliseconds.
    bool Ends(DWORD limit) const;
    // Ends it, as a user ends a program that does not answer.
    void Terminate() const;
    // Its exit status; 1 when it cannot be had.
    DWORD Exit_Status() const;

private:
    HANDLE process_ = nullptr;
};

} // namespace Probe
