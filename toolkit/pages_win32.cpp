// Tab pages, the creation of control windows on the window task, command
// routing, enabling, hiding and showing, and the layout of the current page.

#include "toolkit/gui_win32.hpp"
#include "toolkit/layout.hpp"

#include "foundation/enum_rows.hpp"

#include <richedit.h>

#include <algorithm>

namespace Gui {

namespace {

// Key is there for the order check below, which lets Number(kind) index the table directly without
// a search.
struct Kind_Style {
    Child_Kind Key;
    const wchar_t* window_class;
    DWORD style; // added to WS_CHILD
};

constexpr Kind_Style Kind_Styles[] = {
    {Child_Kind::Button, L"button", BS_PUSHBUTTON},
    {Child_Kind::Progress_Bar, PROGRESS_CLASSW, 0},
    {Child_Kind::Track_Bar, TRACKBAR_CLASSW, TBS_AUTOTICKS | TBS_TOOLTIPS},
    {Child_Kind::Edit, L"Edit", WS_BORDER | ES_AUTOHSCROLL},
    {Child_Kind::Check_Box, L"Button", BS_AUTOCHECKBOX},
    {Child_Kind::Combo_Box, L"Combobox", WS_VSCROLL | CBS_AUTOHSCROLL},
    {Child_Kind::Label, L"Static", 0},
    {Child_Kind::List_View, WC_LISTVIEWW, WS_BORDER | LVS_REPORT},
    {Child_Kind::Tree_View, WC_TREEVIEWW, WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT},
    {Child_Kind::Rich_Edit, L"RichEdit20W",
     ES_MULTILINE | ES_READONLY | ES_SUNKEN | ES_SAVESEL | WS_HSCROLL | WS_VSCROLL},
};
static_assert(Enum_Rows::In_Order(Kind_Styles, Child_Kind_Count), "one style per kind, in its order");

// Adds to the table's style what depends on the record, so those fields must be set before the
// window is made. A sorted combo box that isn't editable gets CBS_DROPDOWNLIST and CBS_SORT on top
// of its row.
DWORD Style_Of(const Control_Record& record)
{
    DWORD style = Kind_Styles[Number(record.kind)].style;
    switch (record.kind) {
    case Child_Kind::Edit:
        if (record.password) style |= ES_PASSWORD;
        break;
    case Child_Kind::Combo_Box:
        style |= record.editable ? CBS_DROPDOWN : CBS_DROPDOWNLIST;
        if (record.sorted) style |= CBS_SORT;
        break;
    case Child_Kind::List_View:
        if (!record.compare) style |= LVS_NOSORTHEADER;
        // Without a compare function a header click could do nothing, so the header doesn't act as
        // buttons.
        break;
    default:
        break;
    }
    return style;
}

// Whether a command notification of a control queues its action.
bool Command_Qualifies(Child_Kind kind, int code)
{
    // An edit field acts when it loses the focus, not at each keystroke. A combo box acts on a new
    // selection and on losing the focus. The other kinds act on whatever code arrives.
    switch (kind) {
    case Child_Kind::Edit:
        return code == EN_KILLFOCUS;
    case Child_Kind::Combo_Box:
        return code == CBN_SELCHANGE || code == CBN_KILLFOCUS;
    default:
        return true;
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Creating controls

Control_Record* New_Record(Child_Kind kind)
{
    Toolkit& s = State();
    // Tasks may create controls at the same time, so the append and the next id are taken together
    // under the lock.
    std::lock_guard<std::mutex> hold(s.records_lock);
    s.records.emplace_back();
    // The address is used long after the lock is released, so the container must not move its
    // records as it grows.
    Control_Record* record = &s.records.back();
    record->kind = kind;
    record->id = s.next_control_id++;
    return record;
}

// The calling task blocks until record->creation is signalled, so the record must be completely
// filled before. True means that the wait is over; record->window is still null if CreateWindowExW
// failed.
bool Create_On_Window_Task(Control_Record* record, Tab_Page* page)
{
    // Without a page the window task creates nothing, and without a window
    // nobody would signal: in both cases there is nothing to wait for.
    if (!page) return false;
    if (Send(State().main_window.load(), Create_Control_Message, reinterpret_cast<WPARAM>(page),
             reinterpret_cast<LPARAM>(record)) == 0)
        return false;
    record->creation.Wait();
    return true;
}

// An empty caption means no label and gives null, as does a failed start of the creation.
Control_Record* Create_Label(const std::wstring& caption, int width, Child_Kind kind,
                             Tab_Page* page, const Action_Routine& action)
{
    if (caption.empty()) return nullptr;
    Control_Record* label = New_Record(kind);
    label->is_label = true;
    label->has_caption = true;
    label->caption = caption;
    // A negative width is a number of characters, to be measured at layout: the caption "Speed"
    // with width 0 is stored as -5.
    label->width = width != 0 ? width : -static_cast<int>(caption.size());
    label->action = action;
    if (!Create_On_Window_Task(label, page)) return nullptr;
    return label;
}

void Create_Control_Window(Tab_Page* page, Control_Record* record)
{
    Toolkit& s = State();
    // A record that already has a window skips the making and is just inserted into the page, so
    // the button totals don't count it twice.
    if (!record->window) {
        if (record->kind == Child_Kind::Button) {
            page->last_button_width = record->width;
            page->button_widths += record->width;
        }
        // Loaded for the first rich edit, before its window is made; the kept handle prevents a
        // second load.
        if (record->kind == Child_Kind::Rich_Edit && !s.rich_edit_library)
            s.rich_edit_library = LoadLibraryW(L"RichEd32.DLL");
        DWORD style = WS_CHILD | Style_Of(*record);
        // Controls of other pages start invisible, and Select_Page shows them later.
        if (page == s.current_page) style |= WS_VISIBLE;
        // The window starts with no size or place, as the layout gives both. For a child window
        // the menu argument is its id, the one Route_Command receives.
        HWND window = CreateWindowExW(
            0, Kind_Styles[Number(record->kind)].window_class,
            record->has_caption ? record->caption.c_str() : nullptr, style, 0, 0, 0, 0,
            s.main_window.load(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(record->id)),
            s.instance, nullptr);
        record->window = window;
        if (window && record->kind == Child_Kind::List_View) After_List_View_Created(record);
        if (window && record->kind == Child_Kind::Tree_View) After_Tree_View_Created(record);
    }
    // Inserted even when the window could not be made. The layout must follow, because it walks
    // the page's children.
    Insert_Child(*page, *record);
    if (page == s.current_page) Lay_Out_Current_Page();
}

// ---------------------------------------------------------------------------
// Pages

Tab_Page* Add_Tab_Page(const std::string& caption, const Page_Layout& layout, Action_Routine action)
{
    Toolkit& s = State();
    // The request lives on this stack, so Send must not return before the window task is done with
    // it.
    Page_Request request{caption, layout, std::move(action), nullptr};
    Send(s.main_window.load(), Add_Page_Message, 0, reinterpret_cast<LPARAM>(&request));
    return request.page;
}

Tab_Page* Add_Page(const std::string& caption, const Page_Layout& layout, const Action_Routine& action)
{
    Toolkit& s = State();
    s.pages.emplace_back();
    Tab_Page* page = &s.pages.back();
    page->equal_buttons = layout.equal_buttons;
    page->fill_buttons = layout.fill_buttons;
    page->action = action;
    page->index = static_cast<int>(s.pages.size()) - 1;
    // The first page becomes current at once, without its action being queued.
    if (!s.current_page) s.current_page = page;
    std::wstring text = Widen(caption);
    TCITEMW item{};
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = &text[0];
    item.lParam = page->index; // an index into the pages, not a pointer
    SendMessageW(s.tab_control, TCM_INSERTITEMW, static_cast<WPARAM>(page->index),
                 reinterpret_cast<LPARAM>(&item));
    // A single page is laid out without tabs, so the step from one page to two changes the room
    // left for the controls.
    if (s.pages.size() == 2) Lay_Out_Current_Page(); // the tab control shows
    return page;
}

void Select_Page()
{
    Toolkit& s = State();
    if (!Alive()) return;
    const LRESULT selected = SendMessageW(s.tab_control, TCM_GETCURSEL, 0, 0);
    // The tab control answers -1 when no tab is selected.
    if (selected < 0) return;
    TCITEMW item{};
    item.mask = TCIF_PARAM;
    if (!SendMessageW(s.tab_control, TCM_GETITEMW, static_cast<WPARAM>(selected),
                      reinterpret_cast<LPARAM>(&item)))
        return;
    // The stored page index is checked against the pages before it is used.
    if (item.lParam < 0 || static_cast<size_t>(item.lParam) >= s.pages.size()) return;
    Tab_Page* page = &s.pages[static_cast<size_t>(item.lParam)];
    // Hides the old page's windows without marking the records hidden, so the marks keep what the
    // program asked for. The loop below relies on that to leave out controls the program has
    // hidden.
    if (s.current_page)
        for (Control_Record* r = s.current_page->first_child; r; r = r->next)
            ShowWindow(Window_Of(r), SW_HIDE);
    s.current_page = page;
    for (Control_Record* r = page->first_child; r; r = r->next)
        if (!r->hidden) ShowWindow(Window_Of(r), SW_SHOW);
    Lay_Out_Current_Page();
    // Queued last, when the new page is already current and laid out.
    Queue_Action(page->action);
}

// Searches the current page alone, so a late command from a control on a page just left finds
// nothing and is dropped.
Control_Record* Find_On_Current_Page(int id)
{
    const Tab_Page* page = State().current_page;
    if (!page) return nullptr;
    for (Control_Record* r = page->first_child; r; r = r->next)
        if (r->id == id) return r;
    return nullptr;
}

void Route_Command(int id, int code)
{
    Toolkit& s = State();
    // Ids are split by range: 1002 is looked up among the menu items, while 12 belongs to a
    // control.
    if (id >= Menu_Items::First_Command_Id) {
        if (Menu_Item item = s.menu_items.Find(id)) Queue_Item_Action(item->routine, item->tag);
        return;
    }
    Control_Record* record = Find_On_Current_Page(id);
    if (!record || !record->action || !Command_Qualifies(record->kind, code)) return;
    // The filter runs right here, before anything is queued; true means it has dealt with the
    // command and the action is dropped.
    if (record->click_filter && record->click_filter()) return; // taken here
    Queue_Action(record->action);
}

// ---------------------------------------------------------------------------
// Layout

void Lay_Out_Current_Page()
{
    Toolkit& s = State();
    HWND main_window = s.main_window.load();
    // Size changes can arrive before the status line and tab control exist, or after the window
    // has gone.
    if (!Alive() || !s.status_line || !s.tab_control) return;
    RECT status;
    GetWindowRect(s.status_line, &status);
    const int status_height = status.bottom - status.top;
    RECT client;
    GetClientRect(main_window, &client);
    // The status line's height is taken off the bottom: a client height of 600 and a status line
    // of 20 leave 580.
    RECT display{0, 0, client.right, client.bottom - status_height};
    const bool tabs = s.pages.size() > 1;
    Tab_Page* page = s.current_page;

    // Gathers the moves so that the windows change together. The count covers the page's children,
    // the status line and, with more than one page, the tab control.
    HDWP positions = BeginDeferWindowPos((page ? page->child_count : 0) + 1 + (tabs ? 1 : 0));
    // Each DeferWindowPos may return a new handle, which must replace the old one. Null means the
    // batch has failed, so further moves and the final EndDeferWindowPos are skipped.
    auto defer = [&positions](HWND window, HWND after, int x, int y, int width, int height, UINT flags) {
        // A control whose window could not be made is laid out but not moved.
        if (positions && window)
            positions = DeferWindowPos(positions, window, after, x, y, width, height, flags);
    };
    if (tabs) {
        // Shrinks the rectangle to the area inside the tabs, so it has to happen before the page
        // is laid out in it.
        SendMessageW(s.tab_control, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
        defer(s.tab_control, nullptr, 0, 0, display.right, display.bottom,
              SWP_NOMOVE | SWP_NOZORDER | SWP_SHOWWINDOW);
    }
    if (page) {
        HDC context = GetDC(main_window);
        SIZE extent{};
        GetTextExtentPoint32A(context, "X", 1, &extent);
        // Text height plus 8 pixels: a 16 pixel font gives lines of 24.
        const int line_height = extent.cy + 8;
        Lay_Out(
            *page, Rect{display.left, display.top, display.right, display.bottom}, status_height,
            line_height,
            [context](const Control_Record& label) {
                SIZE size{};
                // Turns the negative width back into a character count: -5 measures the first five
                // characters. The cap keeps a larger count from reading past the caption.
                const int length = std::min<int>(-label.width, static_cast<int>(label.caption.size()));
                GetTextExtentPoint32W(context, label.caption.c_str(), length, &size);
                return static_cast<int>(size.cx);
            },
            [&defer](const Control_Record& record, const Placement& p) {
                // A moved control repaints in full: copying its old pixels
                // leaves it blank when the main window changes size with it.
                defer(Window_Of(&record), HWND_TOP, p.x, p.y, p.width, p.height, SWP_NOCOPYBITS);
            });
        // Released after Lay_Out, whose measuring function still uses the context.
        ReleaseDC(main_window, context);
    }
    defer(s.status_line, nullptr, 0, 0, 0, 0, 0);
    if (positions) EndDeferWindowPos(positions);
}

// ---------------------------------------------------------------------------
// Enabling, hiding and showing

void Set_Visibility(Control_Record* record, bool show)
{
    Toolkit& s = State();
    // Follows the label links, so a control and its label change together. ShowWindow is called
    // only where the mark function answers true.
    for (Control_Record* r = record; r; r = r->label) {
        if (show) {
            // A control of another page shows when its page is selected.
            if (Mark_Shown(*r) && r->page == s.current_page) ShowWindow(Window_Of(r), SW_SHOW);
        } else if (Mark_Hidden(*r)) {
            ShowWindow(Window_Of(r), SW_HIDE);
        }
    }
    Lay_Out_Current_Page();
}

bool Exists(const Child& child)
{
    return child.Exists();
}

// Enables the control and then its label by following the links. Records without a window are
// passed over, and a child without a record does nothing.
void Enable(const Child& child)
{
    for (Control_Record* r = Child_Access::Of(child); r; r = r->label)
        if (HWND window = Window_Of(r)) EnableWindow(window, TRUE);
}

void Disable(const Child& child)
{
    for (Control_Record* r = Child_Access::Of(child); r; r = r->label)
        if (HWND window = Window_Of(r)) EnableWindow(window, FALSE);
}

// Sent to the window task instead of done here, because it changes the records' marks and lays out
// the page, which that task also works on.
void Hide(const Child& child)
{
    if (Control_Record* record = Child_Access::Of(child))
        Send(State().main_window.load(), Visibility_Message, FALSE, reinterpret_cast<LPARAM>(record));
}

void Show(const Child& child)
{
    if (Control_Record* record = Child_Access::Of(child))
        Send(State().main_window.load(), Visibility_Message, TRUE, reinterpret_cast<LPARAM>(record));
}

std::string Get_Text(const Child& child)
{
    HWND window = Window_Of(Child_Access::Of(child));
    if (!window || !Alive()) return std::string();
    const int length = GetWindowTextLengthW(window);
    if (length <= 0) return std::string();
    // One more than the length, as GetWindowTextW writes a terminator: "abc" needs 4 slots and
    // reports 3.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const int got = GetWindowTextW(window, &text[0], length + 1);
    // The text may have changed since its length was read, so the string is cut to what was really
    // copied, which also drops the terminator.
    text.resize(static_cast<size_t>(std::max(got, 0)));
    return Narrow(text);
}

} // namespace Gui
