// The list view: a report list with virtual rows whose cell texts, colours
// and order the program's functions give from each row's data.

#include "toolkit/gui_win32.hpp"

#include "foundation/enum_rows.hpp"

#include <algorithm>
#include <cstring>

namespace Gui {

namespace {

// The cell text handed to the control (one notification at a time, all on
// the window task). Longer texts are cut.
constexpr size_t Cell_Text_Length = 2000;
// One slot longer than the limit, so that the terminator has room at index 2000. The buffer
// outlives the notification, because the control reads the text after List_View_Notify has
// returned.
wchar_t Wide_Cell[Cell_Text_Length + 1];
char Narrow_Cell[Cell_Text_Length + 1];

// Picks the text source by the wide_text flag, not by which function is set: a wide list with an
// empty function shows empty cells. The column counts from 0 here, as the control numbers its
// subitems, so the program's functions see 0 for the first column although the methods of
// List_View count from 1.
std::wstring Cell_Text(const Control_Record* list, int column, int data)
{
    if (list->wide_text) return list->wide_text_function ? list->wide_text_function(column, data) : std::wstring();
    return list->text ? Widen(list->text(column, data)) : std::wstring();
}

// Called by the control during LVM_SORTITEMS, on the window task. An
// exception must not unwind through the control: it is kept and raised
// again once the sort has returned.
int CALLBACK Compare_Rows(LPARAM left, LPARAM right, LPARAM sort)
{
    // LVM_SORTITEMS hands over the lParam of two rows, which is the data given to Add_Item, not
    // their positions. The third value is the record that Sort_Rows passed along.
    auto* list = reinterpret_cast<Control_Record*>(sort);
    // After a failure the remaining comparisons answer "equal" without calling the program's
    // function again, so the first exception is the one kept.
    if (list->callback_failure) return 0;
    try {
        int result = 0;
        switch (list->compare(list->sort_column, static_cast<int>(left), static_cast<int>(right))) {
        case Order::Less:
            result = -1;
            break;
        case Order::Equal:
            result = 0;
            break;
        case Order::Greater:
            result = 1;
            break;
        }
        // One negation serves both directions: Less gives -1 ascending and 1 descending, while
        // Equal stays 0.
        return list->sort_descending ? -result : result;
    } catch (...) {
        list->callback_failure = std::current_exception();
        return 0;
    }
}

void Sort_Rows(Control_Record* list)
{
    // A failure left from before would make Compare_Rows treat the rows as equal from the start.
    list->callback_failure = nullptr;
    Send(list, LVM_SORTITEMS, reinterpret_cast<WPARAM>(list), reinterpret_cast<LPARAM>(&Compare_Rows));
    if (std::exception_ptr failure = list->callback_failure) {
        // Cleared before the rethrow, so that the record doesn't hold on to the exception.
        list->callback_failure = nullptr;
        std::rethrow_exception(failure);
    }
}

// Turns failure answers such as -1 into 0, so callers get a usable count or width.
int Not_Negative(LRESULT value)
{
    return value > 0 ? static_cast<int>(value) : 0;
}

// The shared end of both Create functions. The fields are filled before Create_On_Window_Task,
// because the window's making already reads them: compare decides the header style and keep_font
// the font. An empty List_View comes back when creation could not be started.
List_View Create_List(Tab_Page* page, Control_Record* record, Colour_Function colour,
                      Compare_Function compare, Item_Action_Routine double_click, const List_Options& options)
{
    record->colour = std::move(colour);
    record->compare = std::move(compare);
    record->double_click = std::move(double_click);
    record->keep_font = options.Keep_Font;
    record->colour_is_background = options.Colour_Is_Background;
    if (!Create_On_Window_Task(record, page)) return List_View();
    return Child_Access::Make<List_View>(record);
}

} // namespace

// Runs on the window task right after the window is made, before the record joins its page. The
// Unicode format makes the control ask for texts with LVN_GETDISPINFOW. The fixed font is a stock
// object, so nobody has to delete it.
void After_List_View_Created(Control_Record* record)
{
    HWND list = Window_Of(record);
    SendMessageW(list, CCM_SETUNICODEFORMAT, TRUE, 0);
    if (!record->keep_font) SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(SYSTEM_FIXED_FONT)), FALSE);
}

List_View List_View::Create(Tab_Page* page, Text_Function text, Colour_Function colour,
                            Compare_Function compare, Item_Action_Routine double_click, const List_Options& options)
{
    Control_Record* record = New_Record(Child_Kind::List_View);
    record->text = std::move(text);
    return Create_List(page, record, std::move(colour), std::move(compare), std::move(double_click), options);
}

List_View List_View::Create_Wide(Tab_Page* page, Wide_Text_Function text, Colour_Function colour,
                                 Compare_Function compare, Item_Action_Routine double_click,
                                 const List_Options& options)
{
    Control_Record* record = New_Record(Child_Kind::List_View);
    // Set even if the function is empty, since Cell_Text goes by this flag.
    record->wide_text = true;
    record->wide_text_function = std::move(text);
    return Create_List(page, record, std::move(colour), std::move(compare), std::move(double_click), options);
}

// The set message with a zero mask replaces the whole extended style, so the present bits are read
// first and written back with the grid bit added.
void List_View::Show_Grid_Lines() const
{
    const LRESULT style = Send(record_, LVM_GETEXTENDEDLISTVIEWSTYLE);
    Send(record_, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style | LVS_EX_GRIDLINES);
}

void List_View::Hide_Grid_Lines() const
{
    const LRESULT style = Send(record_, LVM_GETEXTENDEDLISTVIEWSTYLE);
    Send(record_, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style & ~static_cast<LRESULT>(LVS_EX_GRIDLINES));
}

// Columns count from 1 in this interface and from 0 in the control: column 3 is sent as 2.
int List_View::Column_Width(int column) const
{
    return Not_Negative(Send(record_, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column - 1)));
}

void List_View::Set_Column_Width(int column, int width) const
{
    Send(record_, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column - 1), width);
}

void List_View::Set_Column_Text(int column, const std::string& text) const
{
    // The message wants a writable buffer, so the text is widened into a local string that lives
    // until Send returns. For an empty text, &buffer[0] is its terminator.
    std::wstring buffer = Widen(text);
    LVCOLUMNW data{};
    // With the text bit alone in the mask, the column keeps its width and alignment.
    data.mask = LVCF_TEXT;
    data.pszText = &buffer[0];
    Send(record_, LVM_SETCOLUMNW, static_cast<WPARAM>(column - 1), reinterpret_cast<LPARAM>(&data));
}

void List_View::Add_Column(const std::string& text, int width, Alignment alignment) const
{
    if (!record_ || !Alive()) return;
    static constexpr Enum_Rows::Row<Alignment, int> Formats[] = {
        {Alignment::Left, LVCFMT_LEFT}, {Alignment::Center, LVCFMT_CENTER}, {Alignment::Right, LVCFMT_RIGHT}};
    static_assert(Enum_Rows::In_Order(Formats, static_cast<int>(Alignment::Right) + 1), "one format per alignment");
    static_assert(Enum_Rows::Counts<Alignment, static_cast<int>(Alignment::Right) + 1>(), "Right is the last alignment");
    std::wstring buffer = Widen(text);
    LVCOLUMNW data{};
    data.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
    data.fmt = Enum_Rows::Row_Of(Formats, alignment).Data;
    data.cx = width;
    data.pszText = &buffer[0];
    // The count before the insertion is the index after the last column: with two columns present
    // the new one goes to index 2.
    Send(record_, LVM_INSERTCOLUMNW, static_cast<WPARAM>(record_->column_count), reinterpret_cast<LPARAM>(&data));
    record_->column_count += 1;
}

// Works on the last index, so the remaining columns keep their numbers. The count drops only if
// the control reports the deletion.
void List_View::Delete_Last_Column() const
{
    if (!record_ || record_->column_count == 0) return;
    if (Send(record_, LVM_DELETECOLUMN, static_cast<WPARAM>(record_->column_count - 1)))
        record_->column_count -= 1;
}

int List_View::Column_Count() const
{
    return record_ ? record_->column_count : 0;
}

// Appends a row that stores no text. LPSTR_TEXTCALLBACKW makes the control ask through
// List_View_Notify whenever it needs a cell, and data travels with the row through sorting to the
// text, colour, compare and double-click functions.
void List_View::Add_Item(int data) const
{
    if (!record_ || !Alive()) return;
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = record_->item_count;
    item.pszText = LPSTR_TEXTCALLBACKW;
    item.lParam = data;
    Send(record_, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    record_->item_count += 1; // counted even when the control refused it
}

void List_View::Update_Item(int index) const
{
    Send(record_, LVM_UPDATE, static_cast<WPARAM>(index - 1));
}

// The index counts from 1 and means the row's present position, which a sort can change. The range
// check keeps item_count in step: with 5 rows, 0 and 6 do nothing.
void List_View::Delete_Item(int index) const
{
    if (!record_ || !Alive() || index < 1 || index > record_->item_count) return;
    Send(record_, LVM_DELETEITEM, static_cast<WPARAM>(index - 1));
    record_->item_count -= 1;
}

void List_View::Delete_All_Items() const
{
    if (!record_ || !Alive()) return;
    Send(record_, LVM_DELETEALLITEMS);
    record_->item_count = 0;
}

// Lets the control reserve room ahead of many Add_Item calls. It adds no rows and leaves
// item_count alone.
void List_View::Set_Item_Count(int count) const
{
    Send(record_, LVM_SETITEMCOUNT, static_cast<WPARAM>(count));
}

void List_View::Sort(int column, bool descending) const
{
    if (!record_ || !record_->compare || !Alive()) return;
    // Stored counting from 0, as a header click stores it, so compare gets the same number either
    // way: Sort(2, false) passes 1.
    record_->sort_column = column - 1;
    record_->sort_descending = descending;
    Sort_Rows(record_);
    record_->sort_descending = !descending; // the next header click sorts the other way
}

int List_View::Count_Per_Page() const
{
    return Not_Negative(Send(record_, LVM_GETCOUNTPERPAGE));
}

void List_View::Ensure_Last_Visible() const
{
    // The last row's index is one below the count, and an empty list has none. FALSE asks for the
    // whole row to be visible, not just a part.
    if (record_ && record_->item_count > 0)
        Send(record_, LVM_ENSUREVISIBLE, static_cast<WPARAM>(record_->item_count - 1), FALSE);
}

LRESULT List_View_Notify(Control_Record* record, NMHDR* header)
{
    switch (header->code) {
    case LVN_GETDISPINFOW: {
        auto* info = reinterpret_cast<NMLVDISPINFOW*>(header);
        // The control may ask for other item data without the text, and then there is nothing to
        // fill in.
        if (!(info->item.mask & LVIF_TEXT)) return 0;
        const std::wstring text = Cell_Text(record, info->item.iSubItem, static_cast<int>(info->item.lParam));
        // A text of 2500 characters is cut to 2000, with the terminator in the last slot.
        const size_t length = std::min(text.size(), Cell_Text_Length);
        std::copy_n(text.data(), length, Wide_Cell);
        Wide_Cell[length] = L'\0';
        info->item.pszText = Wide_Cell;
        return 0;
    }
    case LVN_GETDISPINFOA: {
        auto* info = reinterpret_cast<NMLVDISPINFOA*>(header);
        if (!(info->item.mask & LVIF_TEXT)) return 0;
        // The cut below counts characters after narrowing, whose number can differ from that of
        // the wide text.
        const std::string text = Narrow(Cell_Text(record, info->item.iSubItem, static_cast<int>(info->item.lParam)));
        const size_t length = std::min(text.size(), Cell_Text_Length);
        std::memcpy(Narrow_Cell, text.data(), length);
        Narrow_Cell[length] = '\0';
        info->item.pszText = Narrow_Cell;
        return 0;
    }
    case LVN_COLUMNCLICK: {
        if (!record->compare) return 0;
        // The clicked column already counts from 0, so nothing is subtracted as in Sort.
        record->sort_column = reinterpret_cast<NMLISTVIEW*>(header)->iSubItem;
        Sort_Rows(record);
        // Flipped after sorting, whichever column was clicked: a click on another column also goes
        // the other way. If compare throws, this isn't reached and the direction stays.
        record->sort_descending = !record->sort_descending;
        return 0;
    }
    case NM_DBLCLK: {
        auto* activate = reinterpret_cast<NMITEMACTIVATE*>(header);
        // A double click beside the rows reports item -1.
        if (!record->double_click || activate->iItem < 0) return 0;
        LVITEMW item{};
        item.mask = LVIF_PARAM;
        item.iItem = activate->iItem;
        // Fetches the row's data by its present position, as the action wants the data and not the
        // index. The action is queued, not run inside the notification.
        if (SendMessageW(Window_Of(record), LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)))
            Queue_Item_Action(record->double_click, static_cast<int>(item.lParam));
        return 0;
    }
    case NM_CUSTOMDRAW: {
        auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
        // Item stages are sent only if asked for here, so a list without a colour function skips
        // the call per row.
        if (draw->nmcd.dwDrawStage == CDDS_PREPAINT)
            return record->colour ? CDRF_NOTIFYITEMDRAW : CDRF_DODEFAULT;
        if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT && record->colour) {
            const Colour colour = record->colour(static_cast<int>(draw->nmcd.lItemlParam));
            if (record->colour_is_background)
                draw->clrTextBk = colour;
            else
                draw->clrText = colour;
        }
        // The control still does the drawing, with the colour set above.
        return CDRF_DODEFAULT;
    }
    default:
        return 0;
    }
}

} // namespace Gui
