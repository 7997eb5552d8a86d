// The tree reader (tree_reader.hpp): loaded into the program's process by a
// window hook, it takes over the reader's message of a tree view control and
// answers it by reading the control in place. Everything else the control
// gets goes on to its window procedure as before, and once the control is
// taken over the hook is gone: the program's messages cost what they cost
// without the reader.

#include "tests/probe/tree_reader.hpp"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <cwchar>

namespace {

using namespace Probe::Tree_Reader;

// The controls taken over, with their window procedures before, and the
// block of the last reading, kept mapped for the next one. Touched only by
// the thread of the controls' windows.
struct Reader_State {
    static constexpr int Most_Controls = 16;
    HWND controls[Most_Controls] = {};
    WNDPROC procedures[Most_Controls] = {};
    UINT message = 0;
    UINT install = 0;
    // The block mapped: the probe's process and the block's number.
    unsigned long block_process = 0;
    unsigned long block_number = 0;
    HANDLE block_mapping = nullptr;
    char* block = nullptr;
};

Reader_State& State()
{
    static Reader_State state;
    return state;
}

double Seconds()
{
    LARGE_INTEGER frequency, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

int Index_Of(HWND control)
{
    const Reader_State& s = State();
    for (int i = 0; i < Reader_State::Most_Controls; ++i)
        if (s.controls[i] == control) return i;
    return -1;
}

WNDPROC Procedure_Before(HWND control)
{
    const int at = Index_Of(control);
    return at < 0 ? nullptr : State().procedures[at];
}

// The block of the probe's process Process numbered Number, mapped; none
// when the probe has none.
char* Block(unsigned long process, unsigned long number)
{
    Reader_State& s = State();
    if (s.block && s.block_process == process && s.block_number == number) return s.block;
    if (s.block) UnmapViewOfFile(s.block);
    if (s.block_mapping) CloseHandle(s.block_mapping);
    s.block = nullptr;
    s.block_mapping = nullptr;
    wchar_t name[96];
    std::swprintf(name, sizeof name / sizeof name[0], Block_Name_Format, process, number);
    s.block_mapping = OpenFileMappingW(FILE_MAP_READ | FILE_MAP_WRITE, FALSE, name);
    if (!s.block_mapping) return nullptr;
    s.block = static_cast<char*>(MapViewOfFile(s.block_mapping, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, 0));
    s.block_process = process;
    s.block_number = number;
    return s.block;
}

// The control's messages as the program's own calls reach it, through its
// window procedure from before the reader.
class Control {
public:
    Control(HWND window, WNDPROC procedure) : window_(window), procedure_(procedure) {}
    LRESULT Call(UINT message, WPARAM w = 0, LPARAM l = 0) const
    {
        return CallWindowProcW(procedure_, window_, message, w, l);
    }
    HTREEITEM Next(HTREEITEM item, WPARAM how) const
    {
        return reinterpret_cast<HTREEITEM>(Call(TVM_GETNEXTITEM, how, reinterpret_cast<LPARAM>(item)));
    }

private:
    HWND window_;
    WNDPROC procedure_;
};

// Writes the items of a reading after the head, as long as they fit.
class Item_Writer {
public:
    // Goes on after what the head says is written.
    explicit Item_Writer(Block_Head* head) : head_(head), at_(head->used), fits_(head->overflow == 0) {}

    // Writes Item; whether it is expanded.
    bool Add(const Control& control, HTREEITEM item, int depth)
    {
        TVITEMW data{};
        data.mask = TVIF_HANDLE | TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN | TVIF_STATE;
        data.stateMask = TVIS_EXPANDED;
        data.hItem = item;
        data.pszText = text_;
        data.cchTextMax = Text_Room;
        text_[0] = L'\0';
        control.Call(TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&data));
        text_[Text_Room - 1] = L'\0';
        const auto length = static_cast<std::uint32_t>(std::wcslen(text_));
        const std::uint64_t size = Record_Size(length);
        if (at_ + size <= head_->capacity) {
            char* place = reinterpret_cast<char*>(head_) + at_;
            Item_Record record{};
            record.handle = reinterpret_cast<std::uint64_t>(item);
            record.data = static_cast<std::int64_t>(data.lParam);
            record.depth = depth;
            record.flags = (data.cChildren != 0 ? Has_Children : 0u) | ((data.state & TVIS_EXPANDED) ? Expanded : 0u);
            record.text_length = length;
            std::memcpy(place, &record, sizeof record);
            std::memcpy(place + sizeof record, text_, length * sizeof(wchar_t));
            ++head_->count;
        } else {
            fits_ = false;
        }
        at_ += size;
        return (data.state & TVIS_EXPANDED) != 0;
    }
    // Keeps what is written in the head, for the next message of the walk.
    void Pause()
    {
        head_->used = at_;
        head_->overflow = fits_ ? 0 : 1;
    }
    void Finish()
    {
        Pause();
        head_->outcome = fits_ ? Outcome::Done : Outcome::Too_Small;
    }

private:
    static constexpr int Text_Room = 4096;
    Block_Head* head_;
    std::uint64_t at_;
    bool fits_;
    wchar_t text_[Text_Room];
};

// While an object lives, a control that is shown counts as not shown, as
// the default window procedure has it: such a control neither lays out its
// rows nor redraws its scroll bars at each expansion, which under Wine
// takes about a hundred times as long as the expansion itself. The control
// is told of every expansion all the same, and so is the program (the
// control's notifications go out as they do for any expansion). Then it
// counts as shown again, lays out all its rows anew (its own handling of
// the drawing turned off and on) and is repainted whole.
class Layout_Held {
public:
    Layout_Held(HWND window, const Control& control)
        : window_(window), control_(control), shown_((GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0)
    {
        if (shown_) DefWindowProcW(window_, WM_SETREDRAW, FALSE, 0);
    }
    ~Layout_Held()
    {
        if (!shown_) return;
        DefWindowProcW(window_, WM_SETREDRAW, TRUE, 0);
        control_.Call(WM_SETREDRAW, FALSE);
        control_.Call(WM_SETREDRAW, TRUE);
        RedrawWindow(window_, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
    Layout_Held(const Layout_Held&) = delete;
    Layout_Held& operator=(const Layout_Held&) = delete;

private:
    HWND window_;
    const Control& control_;
    bool shown_;
};

// The seconds a message of a walk goes on at most.
constexpr double Walk_Slice = 0.05;

// The items below First's level in the tree's order, without a stack: First
// and its siblings at depth 0, Depths levels (0: all), with Shown_Only the
// children of expanded items alone, from the head's cursor on when it has
// one. The walk stops after Walk_Slice, with the cursor at the next item,
// or at its end with none.
void Read_Items(const Control& control, HTREEITEM first, bool expand, bool shown_only, int depths,
                Item_Writer& writer, Block_Head* head)
{
    int depth = head->cursor ? head->cursor_depth : 0;
    HTREEITEM at = head->cursor ? reinterpret_cast<HTREEITEM>(head->cursor) : first;
    for (int walked = 1; at; ++walked) {
        const bool expanded = writer.Add(control, at, depth);
        if (expand) control.Call(TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(at));
        const bool deeper = (depths == 0 || depth + 1 < depths) && (expanded || !shown_only);
        HTREEITEM child = deeper ? control.Next(at, TVGN_CHILD) : nullptr;
        if (child) {
            at = child;
            ++depth;
        } else {
            // The next sibling of this item or of the nearest item above it.
            while (at) {
                if (HTREEITEM next = control.Next(at, TVGN_NEXT)) {
                    at = next;
                    break;
                }
                if (depth == 0) {
                    at = nullptr;
                    break;
                }
                at = control.Next(at, TVGN_PARENT);
                --depth;
            }
        }
        if (at && walked % 16 == 0 && Seconds() - head->began >= Walk_Slice) {
            head->cursor = reinterpret_cast<std::uint64_t>(at);
            head->cursor_depth = depth;
            writer.Pause();
            head->outcome = Outcome::Partial;
            return;
        }
    }
    head->cursor = 0;
    writer.Finish();
}

// The rectangle of Item's row; false when the control has none for it.
bool Row_Of(const Control& control, HTREEITEM item, RECT& row)
{
    if (!item) return false;
    // TVM_GETITEMRECT takes the item in the rectangle's place.
    std::memcpy(&row, &item, sizeof item);
    return control.Call(TVM_GETITEMRECT, FALSE, reinterpret_cast<LPARAM>(&row)) != 0;
}

// The seconds a message of a count below an item goes on at most.
constexpr double Count_Slice = 0.005;

void Read_State(const Control& control, HTREEITEM item, bool count_below, Block_Head* head)
{
    head->items = static_cast<std::int64_t>(control.Call(TVM_GETCOUNT));
    head->rows = 0;
    const HTREEITEM next = control.Next(item, TVGN_NEXT);
    const HTREEITEM last = next ? control.Next(next, TVGN_PREVIOUSVISIBLE) : control.Next(nullptr, TVGN_LASTVISIBLE);
    const LRESULT height = control.Call(TVM_GETITEMHEIGHT);
    RECT first{}, end{};
    if (height > 0 && Row_Of(control, item, first) && Row_Of(control, last, end))
        head->rows = static_cast<std::int32_t>((end.top - first.top) / height) + 1;
    head->outcome = Outcome::Done;
    if (!count_below) {
        head->below = head->expanded = -1;
        return;
    }
    // The items below Item in the tree's order, without a stack, from the
    // cursor on.
    HTREEITEM at = head->cursor ? reinterpret_cast<HTREEITEM>(head->cursor) : control.Next(item, TVGN_CHILD);
    if (!head->cursor) head->below = head->expanded = 0;
    for (int counted = 1; at; ++counted) {
        ++head->below;
        if (control.Call(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(at), TVIS_EXPANDED) & TVIS_EXPANDED) ++head->expanded;
        if (HTREEITEM child = control.Next(at, TVGN_CHILD)) {
            at = child;
        } else {
            while (at && at != item) {
                if (HTREEITEM after = control.Next(at, TVGN_NEXT)) {
                    at = after;
                    break;
                }
                at = control.Next(at, TVGN_PARENT);
            }
            if (at == item) at = nullptr;
        }
        if (at && counted % 16 == 0 && Seconds() - head->began >= Count_Slice) {
            head->cursor = reinterpret_cast<std::uint64_t>(at);
            head->outcome = Outcome::Partial;
            return;
        }
    }
    head->cursor = 0;
}

LRESULT Answer(HWND window, const Control& control, WPARAM process, LPARAM number)
{
    char* block = Block(static_cast<unsigned long>(process), static_cast<unsigned long>(number));
    if (!block) return No_Block;
    auto* head = reinterpret_cast<Block_Head*>(block);
    head->began = Seconds();
    if (!head->cursor) {
        head->count = 0;
        head->used = sizeof(Block_Head);
        head->overflow = 0;
    }
    const auto item = reinterpret_cast<HTREEITEM>(head->item);
    switch (head->request) {
    case Request::Items: {
        Item_Writer writer(head);
        const HTREEITEM first = item ? control.Next(item, TVGN_CHILD) : control.Next(nullptr, TVGN_ROOT);
        const int depths = static_cast<int>(head->depths);
        const bool shown_only = (head->flags & Shown_Only) != 0;
        if (head->flags & Expand) {
            const Layout_Held held(window, control);
            Read_Items(control, first, true, shown_only, depths, writer, head);
        } else {
            Read_Items(control, first, false, shown_only, depths, writer, head);
        }
        break;
    }
    case Request::Item: {
        Item_Writer writer(head);
        writer.Add(control, item, 0);
        writer.Finish();
        break;
    }
    case Request::State:
        Read_State(control, item, (head->flags & Count_Below) != 0, head);
        break;
    default:
        head->outcome = Outcome::Unknown_Request;
        break;
    }
    head->ended = Seconds();
    return Answered;
}

LRESULT CALLBACK Reader_Procedure(HWND window, UINT message, WPARAM w, LPARAM l)
{
    const WNDPROC before = Procedure_Before(window);
    if (!before) return DefWindowProcW(window, message, w, l);
    if (message == State().message) return Answer(window, Control(window, before), w, l);
    if (message == WM_NCDESTROY) {
        // The window's last message: its place is free for another.
        Reader_State& s = State();
        const int at = Index_Of(window);
        s.controls[at] = nullptr;
        s.procedures[at] = nullptr;
    }
    return CallWindowProcW(before, window, message, w, l);
}

// Takes Window over, once.
void Take_Over(HWND window)
{
    Reader_State& s = State();
    if (Index_Of(window) >= 0) return;
    const int free = Index_Of(nullptr);
    if (free < 0) return;
    // The library stays in the process: the control's window procedure is
    // in it once the hook that loaded it is gone.
    HMODULE self = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       reinterpret_cast<LPCWSTR>(&Reader_Procedure), &self);
    s.message = RegisterWindowMessageW(Message_Name);
    s.controls[free] = window;
    s.procedures[free] = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Reader_Procedure)));
}

} // namespace

// The window hook (WH_CALLWNDPROC) that the probe installs for the thread of
// the control: the control that gets the install message is taken over.
extern "C" __declspec(dllexport) LRESULT CALLBACK Tree_Reader_Hook(int code, WPARAM w, LPARAM l)
{
    if (code == HC_ACTION) {
        const auto* sent = reinterpret_cast<const CWPSTRUCT*>(l);
        Reader_State& s = State();
        if (!s.install) s.install = RegisterWindowMessageW(Install_Name);
        if (sent->message == s.install) Take_Over(sent->hwnd);
    }
    return CallNextHookEx(nullptr, code, w, l);
}
