#pragma once
// The record behind each control of the toolkit and the tab page that holds
// it. Records and pages are allocated once and kept to the end of the
// program; their windows are created, listed and counted on the window task.

#include "foundation/enum_rows.hpp"
#include "toolkit/action_queue.hpp"
#include "toolkit/slice_pace.hpp"

#include <array>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace Gui {

// A Windows colour value: red + 256 * green + 65536 * blue.
using Colour = std::uint32_t;

constexpr Colour Rgb(unsigned red, unsigned green, unsigned blue)
{
    return red | green << 8 | blue << 16;
}

// Colour of a list or tree item from its data.
using Colour_Function = std::function<Colour(int data)>;
// Text of a list-view cell from its 0-based column and its row's data.
using Text_Function = std::function<std::string(int column, int data)>;
using Wide_Text_Function = std::function<std::wstring(int column, int data)>;

enum class Order { Less, Equal, Greater };
// Order of two list-view rows (by their data) for a 0-based column.
using Compare_Function = std::function<Order(int column, int left, int right)>;

// The kinds of control, in the order of their numbers.
enum class Child_Kind {
    Button,
    Progress_Bar,
    Track_Bar,
    Edit,
    Check_Box,
    Combo_Box,
    Label,
    List_View,
    Tree_View,
    Rich_Edit,
};
constexpr int Child_Kind_Count = static_cast<int>(Child_Kind::Rich_Edit) + 1;
static_assert(Enum_Rows::Counts<Child_Kind, Child_Kind_Count>(), "Child_Kind_Count counts every enumerator");

constexpr int Number(Child_Kind kind) { return static_cast<int>(kind); }

// Place of a kind in the layout order of a page (smaller comes first).
int Layout_Rank(Child_Kind kind);

// One-shot signal from the window task to the task creating a control.
class Creation_Signal {
public:
    // Blocks until Set, then resets the signal.
    void Wait();
    void Set();

private:
    std::mutex lock_;
    std::condition_variable changed_;
    bool signalled_ = false;
};

struct Tab_Page;
class Tree_Model;        // toolkit/tree_model.hpp
class Expand_All_Status; // toolkit/expand_all_status.hpp

struct Control_Record {
    void* window = nullptr; // null until created
    Child_Kind kind = Child_Kind::Button;
    Tab_Page* page = nullptr;
    bool has_caption = false;
    std::wstring caption; // window text at creation; label text for labels
    // Preferred width in pixels, 0 for none; for a label, minus the
    // caption's length means that the layout measures the caption.
    int width = 0;
    int id = 0;
    Control_Record* next = nullptr;  // next control of the page, in layout order
    Control_Record* label = nullptr; // label placed to the left of the control
    bool hidden = false;
    bool is_label = false;
    bool password = false;
    bool sorted = false;
    bool editable = false;
    Action_Routine action;
    // Buttons: see Button::Set_Click_Filter (window task only).
    std::function<bool()> click_filter;
    // Tree views: every item, and which of them the control holds (window
    // task only).
    std::shared_ptr<Tree_Model> tree_model;
    // The tree control's own window procedure, to which the toolkit's
    // passes what it does not handle itself (window task only).
    void* tree_procedure = nullptr;
    // The character that follows the number-pad key last pressed on the
    // tree ("+", "-" or "*"), which the control is not given; 0 for none
    // (window task only).
    wchar_t tree_key_character = 0;
    // How long each slice of the expand-all key's work goes on with its
    // steps, before the rows are laid out, and what its work leaves on the
    // status line (window task only).
    Slice_Pace expand_all_pace;
    std::shared_ptr<Expand_All_Status> expand_all_status;
    // List and tree views.
    Colour_Function colour;
    Item_Action_Routine double_click;
    // List views.
    bool wide_text = false;
    Text_Function text;
    Wide_Text_Function wide_text_function;
    Compare_Function compare;
    int sort_column = 0;
    bool sort_descending = false;
    int item_count = 0;
    int column_count = 0;
    bool keep_font = false;
    bool colour_is_background = false;
    // An exception of a compare function, raised again after the sort.
    std::exception_ptr callback_failure;
    Creation_Signal creation;
};

struct Page_Layout {
    bool equal_buttons = false; // the buttons share the width equally
    bool fill_buttons = false;  // the button row's height comes from the free height
};

struct Tab_Page {
    int child_count = 0;
    // Controls of each kind on the page that are not hidden.
    std::array<int, Child_Kind_Count> count_per_kind{};
    Control_Record* first_child = nullptr;
    int button_widths = 0;     // sum of the widths of the page's buttons
    int last_button_width = 0; // width of the button created last
    bool equal_buttons = false;
    bool fill_buttons = false;
    Action_Routine action; // queued each time the page is selected
    int index = 0;         // position among the pages of the window

    int Count(Child_Kind kind) const { return count_per_kind[Number(kind)]; }
};

// Lists a newly created control on its page in layout order and counts it.
void Insert_Child(Tab_Page& page, Control_Record& record);

// Hiding and showing change the page's count for the kind (never below 0).
// Both return whether the record's state changed.
bool Mark_Hidden(Control_Record& record);
bool Mark_Shown(Control_Record& record);

} // namespace Gui
