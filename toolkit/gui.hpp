#pragma once
// Package Gui: one main window with a menu bar, tab pages, a status line and
// child controls, built on Win32 (Windows target only).
//
// Three tasks of the toolkit: the window task creates every window and runs
// the message loop (the window procedure and every notification run on it);
// the action task runs the actions of menu items, buttons and the other
// controls one at a time, off the window task; the termination task carries
// out the closing sequence. Operations that change windows may be called from
// any task: they send synchronous messages to the window task or call Win32
// functions that are safe across threads, and do nothing (returning 0 or an
// empty text) once the main window is gone.
//
// Nothing here names a Win32 type; window handles stay inside the toolkit.

#include "foundation/named_error.hpp"
#include "toolkit/action_queue.hpp"
#include "toolkit/controls.hpp"
#include "toolkit/menu_items.hpp"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Gui {

SCRUTOR_NAMED_ERROR(Sequence_Error, "GUI.SEQUENCE_ERROR");
SCRUTOR_NAMED_ERROR(Main_Window_Creation_Failure, "GUI.MAIN_WINDOW_CREATION_FAILURE");
SCRUTOR_NAMED_ERROR(Status_Line_Creation_Failure, "GUI.STATUS_LINE_CREATION_FAILURE");
SCRUTOR_NAMED_ERROR(Tab_Creation_Failure, "GUI.TAB_CREATION_FAILURE");
SCRUTOR_NAMED_ERROR(Tree_Item_Is_Root, "GUI.TREE_ITEM_IS_ROOT");
SCRUTOR_NAMED_ERROR(Action_Routine_Is_Defined, "GUI.ACTION_ROUTINE_IS_DEFINED");

constexpr Colour Black = Rgb(0, 0, 0);
constexpr Colour Grey = Rgb(128, 128, 128);
constexpr Colour Brown = Rgb(128, 64, 64);
constexpr Colour Red = Rgb(192, 0, 0);
constexpr Colour Olive = Rgb(128, 128, 0);
constexpr Colour Orange = Rgb(255, 128, 0);
constexpr Colour Yellow = Rgb(192, 192, 0);
constexpr Colour Green = Rgb(0, 192, 0);
constexpr Colour Cyan = Rgb(0, 192, 192);
constexpr Colour Blue = Rgb(0, 0, 192);
constexpr Colour Magenta = Rgb(192, 0, 192);
constexpr Colour Snow = Rgb(255, 255, 255);

// ---------------------------------------------------------------------------
// Start-up, main window and closing

// Run when the main window is being closed, on the termination task, after
// the last action has finished and while the window still exists.
using Termination_Routine = std::function<void()>;

// The system's default position or size (CW_USEDEFAULT).
constexpr int Default_Position = static_cast<int>(0x80000000u);

// Initialises the package: the menu bar, the termination task and the common
// controls. Gui::Start does it when it has not been done yet.
void Initialise();

// Starts the toolkit; returns when the main window, its status line and its
// tab control exist. A Width or Height of 0 means the system's default. The
// title is the window's title, its window class and the caption of every
// message box. Raises Sequence_Error when already started, and the creation
// failure of the window that could not be made.
void Start(const std::string& title, Termination_Routine termination, int width, int height,
           int x, int y, const std::string& icon_name, bool topmost);

// Blocks until the toolkit's tasks have ended, that is until the main window
// has been closed (at once when the toolkit was never started). A program's
// main procedure calls it last, so that the process ends only after them.
void Await_Tasks();

// Closes the main window as its close button does; nothing when it is gone.
void Close_Main_Window();

// Sets the text of the status line; returns after the window task has set it.
void Set_Status_Text(const std::string& text);

// The main window's screen rectangle as it was last moved or sized; all
// four values are 0 or more (a left or top beyond the screen's edge is 0).
void Main_Window_Geometry(int& x, int& y, int& width, int& height);
bool Is_Iconic();
bool Is_Zoomed();

// Entry points of the window task into the action mailbox.
void Queue_Action(const Action_Routine& routine);
void Queue_Item_Action(const Item_Action_Routine& routine, int argument);

// ---------------------------------------------------------------------------
// Menus (callable from any task)

struct Popup {
    void* menu = nullptr;
};

Popup Add_Popup_Menu(const std::string& caption);
Popup Add_Sub_Popup(const std::string& caption, Popup parent);
void Add_Separator(Popup popup);
// Routine is called with Tag on the action task when the item is chosen.
Menu_Item Add_Menu_Item(const std::string& caption, Popup popup, Item_Action_Routine routine,
                        int tag);
void Enable_Menu_Item(Menu_Item item);
void Gray_Menu_Item(Menu_Item item);
bool Is_Checked(Menu_Item item);
void Check_Menu_Item(Menu_Item item);
void Uncheck_Menu_Item(Menu_Item item);
// Enables or grays every popup title of the menu bar; the items inside keep
// their own state.
void Enable_Menu_Bar();
void Gray_Menu_Bar();

// ---------------------------------------------------------------------------
// Tab pages and the root of the controls

// Adds a page; the first page becomes the current one, and from the second
// page on the tab control shows. Action is queued each time the page is
// selected. Null when the main window is gone.
Tab_Page* Add_Tab_Page(const std::string& caption, const Page_Layout& layout,
                       Action_Routine action);

// A control on a tab page. Objects are returned by value from the Create
// operations; copies refer to the same control.
class Child {
public:
    // Whether the object refers to a created control.
    bool Exists() const { return record_ != nullptr; }

protected:
    Control_Record* record_ = nullptr;
    friend struct Child_Access;
};

bool Exists(const Child& child);
void Enable(const Child& child);
void Disable(const Child& child);
// Hiding and showing also hide and show the control's label, and lay the
// current page out again.
void Hide(const Child& child);
void Show(const Child& child);
// The whole window text of the control.
std::string Get_Text(const Child& child);

// ---------------------------------------------------------------------------
// Buttons, edit boxes, check boxes and combo boxes

// Runs on the window task at a click, before the click's action is queued;
// true takes the click there, and the action is not queued.
using Click_Filter = std::function<bool()>;

class Button : public Child {
public:
    // A push button; a click queues Action.
    static Button Create(Tab_Page* page, const std::string& caption, Action_Routine action,
                         int width);
    void Set_Caption(const std::string& caption) const;
    // Gives the button a filter of its clicks. A click that the action task
    // would drop, because an action runs, still reaches the filter: it runs
    // between two messages of the window task, so the window (its caption,
    // say) is what the user clicked on. The filter must be quick and must
    // not wait for another task.
    void Set_Click_Filter(Click_Filter filter) const;
};

class Check_Box : public Child {
public:
    // An automatic check box; every click queues Action.
    static Check_Box Create(Tab_Page* page, const std::string& caption, Action_Routine action);
    bool Is_Checked() const;
    void Check() const;
    void Uncheck() const;
};

class Edit_Box : public Child {};

// The form of an edit box: a password field (its text shown as dots), its
// width (0: no limit) and its label's width (0: as wide as its text). The
// program asks for none of them.
struct Edit_Options {
    bool Password = false;
    int Width = 0;
    int Label_Width = 0;
};

class Plain_Edit_Box : public Edit_Box {
public:
    // A single-line edit box with a label in front (none when Label is
    // empty). Action is queued when the box loses the focus.
    static Plain_Edit_Box Create(Tab_Page* page, const std::string& label, const std::string& text,
                                 Action_Routine action, const Edit_Options& options = {});
    static Plain_Edit_Box Create_Wide(Tab_Page* page, const std::wstring& label,
                                      const std::wstring& text, Action_Routine action,
                                      const Edit_Options& options = {});
};

class Checked_Edit_Box : public Edit_Box {
public:
    // As a plain edit box, with a check box as the label; a click on the
    // check box queues Action too.
    static Checked_Edit_Box Create(Tab_Page* page, const std::string& label,
                                   const std::string& text, Action_Routine action,
                                   const Edit_Options& options = {});
    bool Is_Checked() const;
    void Check() const;
    void Uncheck() const;
};

struct Combo_Options {
    bool sorted = false;
    bool editable = false;
};

class Combo_Box : public Child {};

class Plain_Combo_Box : public Combo_Box {
public:
    // A combo box with a label in front, which is required (an empty Label
    // raises std::out_of_range). Action is queued when the selection
    // changes and when the box loses the focus.
    static Plain_Combo_Box Create(Tab_Page* page, const std::string& label, Action_Routine action,
                                  const Combo_Options& options, int width, int label_width);
};

class Checked_Combo_Box : public Combo_Box {
public:
    static Checked_Combo_Box Create(Tab_Page* page, const std::string& label,
                                    Action_Routine action, const Combo_Options& options,
                                    int width, int label_width);
    bool Is_Checked() const;
    void Check() const;
    void Uncheck() const;
};

// ---------------------------------------------------------------------------
// Tree view

class Tree_Batch; // toolkit/tree_batch.hpp

class Tree_View : public Child {
public:
    // A tree item (pointer-sized, as Windows has it).
    using Item = std::uintptr_t;
    // The invisible root: the parent of the top-level items.
    static constexpr Item Root = ~static_cast<Item>(0xFFFF);
    enum class Position { First, Last, Sorted };
    // The expand-all key ("*" of the number pad) expands everything below
    // the selected item as long as the control then holds at most this many
    // items, taking the items below other items out of it to make room;
    // what would go past it is left collapsed, and the status line says so.
    // The control slows down with every item it holds: it looks an item up
    // among all of them for each message, and clearing it costs the square
    // of their count.
    static constexpr std::size_t Expand_All_Limit = 50000;

    // Double_Click is queued with the data of the selected item; Colour
    // gives an item's text colour from its data. Both may be empty.
    static Tree_View Create(Tab_Page* page, Item_Action_Routine double_click,
                            Colour_Function colour);
    // As Create, for a tree of very many items: its control holds only what
    // the user can see, the top-level items and the children of items that
    // have been expanded. An item with children shows its expand button, and
    // its children go into the control when it is first expanded. It looks
    // and answers as a tree made by Create, but filling, clearing and closing
    // it cost what was shown, not what it holds.
    static Tree_View Create_Deferred(Tab_Page* page, Item_Action_Routine double_click,
                                     Colour_Function colour);
    Item Insert_Item(const std::string& text, Item parent, Position position, int data) const;
    Item Insert_Item_Wide(const std::wstring& text, Item parent, Position position,
                          int data) const;
    Item Insert_Item_After(const std::string& text, Item parent, Item insert_after,
                           int data) const;
    Item Insert_Item_After_Wide(const std::wstring& text, Item parent, Item insert_after,
                                int data) const;
    // The parent of Item (Root for a top-level item); raises
    // Tree_Item_Is_Root for the root.
    Item Parent(Item item) const;
    void Set_Item_Text(Item item, const std::string& text) const;
    void Set_Item_Text_Wide(Item item, const std::wstring& text) const;
    // Deletes Item and everything below it; the root deletes every item.
    void Delete_Item(Item item) const;
    void Delete_All() const;
    void Expand(Item item) const;
    void Ensure_Visible(Item item) const;
    // Carries out the changes of Batch in their order in one message to the
    // window task; the tree repaints once, after the last, and each parent
    // is marked as having children once. Returns the items the insertions
    // made, in their order (0 for one that failed; all 0 once the main
    // window is gone).
    std::vector<Item> Apply(const Tree_Batch& batch) const;
};

// ---------------------------------------------------------------------------
// List view

// The form of a list view: unless Keep_Font the list uses the system's
// fixed font; with Colour_Is_Background the colour of a row is its
// background's, otherwise its text's. The program asks for neither.
struct List_Options {
    bool Keep_Font = false;
    bool Colour_Is_Background = false;
};

class List_View : public Child {
public:
    enum class Alignment { Left, Center, Right };

    // A report list whose cells are asked from Text (0-based column, row
    // data) when it paints. Colour colours a row from its data; Compare
    // sorts the rows by a clicked column; Double_Click is queued with the
    // row's data.
    static List_View Create(Tab_Page* page, Text_Function text, Colour_Function colour,
                            Compare_Function compare, Item_Action_Routine double_click,
                            const List_Options& options = {});
    static List_View Create_Wide(Tab_Page* page, Wide_Text_Function text, Colour_Function colour,
                                 Compare_Function compare, Item_Action_Routine double_click,
                                 const List_Options& options = {});
    // Columns and rows are counted from 1.
    void Show_Grid_Lines() const;
    void Hide_Grid_Lines() const;
    int Column_Width(int column) const;
    void Set_Column_Width(int column, int width) const;
    void Set_Column_Text(int column, const std::string& text) const;
    void Add_Column(const std::string& text, int width, Alignment alignment) const;
    void Delete_Last_Column() const;
    int Column_Count() const;
    void Add_Item(int data) const;
    void Update_Item(int index) const;
    void Delete_Item(int index) const;
    void Delete_All_Items() const;
    void Set_Item_Count(int count) const;
    void Sort(int column, bool descending) const;
    int Count_Per_Page() const;
    void Ensure_Last_Visible() const;
};

// ---------------------------------------------------------------------------
// Track bar, progress bar and rich edit

// A range of 16-bit positions.
struct Range {
    std::uint16_t minimum = 0;
    std::uint16_t maximum = 0;
};

class Track_Bar : public Child {
public:
    // A track bar with a label showing Caption in front.
    static Track_Bar Create(Tab_Page* page, const std::string& caption);
    void Set_Range(Range range) const;
    void Set_Tick_Frequency(int frequency) const;
    void Set_Position(int position) const;
    int Position() const;
};

class Progress_Bar : public Child {
public:
    static Progress_Bar Create(Tab_Page* page);
    void Set_Range(Range range, int step) const;
    void Set_Position(int position) const;
    void Step() const;
    void Set_Bar_Color(Colour color) const;
};

class Rich_Edit : public Child {
public:
    // A read-only rich-edit control used as a coloured log.
    static Rich_Edit Create(Tab_Page* page, bool word_wrap);
    void Append_Text(const std::string& text, Colour colour, bool scroll) const;
    void Append_Text_Wide(const std::wstring& text, Colour colour, bool scroll) const;
    void Append_Line(const std::string& text, Colour colour, bool scroll) const;
    void Append_Line_Wide(const std::wstring& text, Colour colour, bool scroll) const;
    void Clear() const;
};

// ---------------------------------------------------------------------------
// Message box, save-file dialog and shell execution (callable from any task)

// A modal box with the window title as caption and an error or an
// information icon; returns when the user closes it.
void Message_Box(const std::string& text, bool error);

// The common save dialog with the filter pairs of Filter (descriptions and
// patterns separated by NUL characters, ending with the description of
// Extension's own pattern, which is appended). Returns the chosen full path,
// or the empty text when the user cancels. Save_Dialog_Failure when the
// dialog fails, or when the name typed into it makes a full path the dialog
// cannot return (of MAX_PATH characters or more, counting the extension the
// dialog adds to a name without one).
SCRUTOR_NAMED_ERROR(Save_Dialog_Failure, "GUI.SAVE_DIALOG_FAILURE");
constexpr std::size_t Save_Name_Room = 32768;
std::string Save_File_Dialog(const std::string& extension, const std::string& filter);

// Opens File through the shell with Parameters (none when empty), by its
// wide name. A name the shell cannot take (Shell_Name_Limit characters or
// more) is opened by its short name when that is shorter than the limit,
// else with the command registered for its extension. A name that holds
// "%", which the shell would expand as an environment variable, never goes
// to the shell: it is opened with the registered command alone. Returns why
// the file could not be opened, or the empty text when it was; a shell that
// has not come back within Shell_Answer_Limit is left to itself on a thread
// of its own, and the reason says so. Until it comes back every further
// call is answered at once, without calling the shell, and its reason says
// so too.
constexpr std::size_t Shell_Name_Limit = 256;
constexpr std::chrono::milliseconds Shell_Answer_Limit{5000};
std::string Shell_Execute(const std::string& file, const std::string& parameters);

} // namespace Gui
