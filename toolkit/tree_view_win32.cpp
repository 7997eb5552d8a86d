// The tree view: items with a text and an Integer of data; a double click
// queues the program's action with the selected item's data. Every item
// lives in the tree's model (toolkit/tree_model.hpp), on the window task;
// the control holds those that the model puts there.

#include "toolkit/expand_all_status.hpp"
#include "toolkit/gui_win32.hpp"
#include "toolkit/tree_batch.hpp"
#include "toolkit/tree_model.hpp"

#include <algorithm>
#include <chrono>
#include <exception>
#include <optional>
#include <string>

namespace Gui {

namespace {

using Handle = Tree_Control::Handle;

HTREEITEM Item_Handle(Handle item)
{
    return item ? reinterpret_cast<HTREEITEM>(item) : TVI_ROOT;
}

std::wstring Wide_Text(const Tree_Text& text)
{
    return text.Is_Wide() ? text.Wide() : Widen(text.Narrow());
}

// What a tree is kept from while a Drawing_Held lives.
enum class Hold {
    // Painting: the control is told and goes on laying out its rows.
    Painting,
    // Painting and counting as shown, as the default window procedure has
    // it, so that the control's own handling does not lay the rows out anew
    // when drawing comes back. A control that is shown lays out its rows and
    // redraws its scroll bars at each expansion or collapse, which takes much
    // longer than the expansion itself under Wine; one that is not does
    // neither.
    Showing,
};

// The tree is held as Hold says while an object lives, and repainted all of
// it after, its scroll bars too when it did not count as shown. Turning
// redrawing back on may show a window (as DefWindowProc does): a hidden tree
// is left alone, it does not paint anyway.
class Drawing_Held {
public:
    Drawing_Held(HWND tree, Hold hold)
        : tree_(tree), hold_(hold), shown_((GetWindowLongW(tree, GWL_STYLE) & WS_VISIBLE) != 0)
    {
        if (shown_) Set_Redraw(FALSE);
    }
    ~Drawing_Held()
    {
        if (!shown_) return;
        Set_Redraw(TRUE);
        if (hold_ == Hold::Painting) {
            InvalidateRect(tree_, nullptr, TRUE);
        } else {
            RedrawWindow(tree_, nullptr, nullptr,
                         RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        }
    }
    Drawing_Held(const Drawing_Held&) = delete;
    Drawing_Held& operator=(const Drawing_Held&) = delete;

private:
    void Set_Redraw(BOOL on) const
    {
        if (hold_ == Hold::Painting) {
            SendMessageW(tree_, WM_SETREDRAW, on, 0);
        } else {
            DefWindowProcW(tree_, WM_SETREDRAW, on, 0);
        }
    }

    HWND tree_;
    Hold hold_;
    bool shown_;
};

// The tree control of a tree view, on the window task. For a batch it
// stops repainting at the first change and repaints once at the end.
class Win32_Tree : public Tree_Control {
public:
    Win32_Tree(HWND tree, bool batch) : tree_(tree), batch_(batch) {}

    Handle Insert(Handle parent, Place place, Handle after, const Tree_Text& text, int data,
                  bool has_children) override
    {
        Changing();
        std::wstring buffer = Wide_Text(text);
        TVINSERTSTRUCTW insert{};
        insert.hParent = Item_Handle(parent);
        insert.hInsertAfter = place == Place::First ? TVI_FIRST : place == Place::Last ? TVI_LAST : Item_Handle(after);
        insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN;
        insert.item.pszText = &buffer[0];
        insert.item.cChildren = has_children ? 1 : 0;
        insert.item.lParam = data;
        return static_cast<Handle>(SendMessageW(tree_, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
    }
    void Set_Text(Handle item, const Tree_Text& text) override
    {
        Changing();
        std::wstring buffer = Wide_Text(text);
        TVITEMW data{};
        data.mask = TVIF_HANDLE | TVIF_TEXT;
        data.hItem = Item_Handle(item);
        data.pszText = &buffer[0];
        SendMessageW(tree_, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&data));
    }
    void Set_Has_Children(Handle item, bool has_children) override
    {
        Changing();
        TVITEMW data{};
        data.mask = TVIF_HANDLE | TVIF_CHILDREN;
        data.hItem = Item_Handle(item);
        data.cChildren = has_children ? 1 : 0;
        SendMessageW(tree_, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&data));
    }
    void Delete(Handle item) override
    {
        Changing();
        SendMessageW(tree_, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(Item_Handle(item)));
    }
    void Delete_All() override { Delete(0); }
    void Expand(Handle item) override
    {
        SendMessageW(tree_, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(Item_Handle(item)));
    }
    void Collapse(Handle item) override
    {
        SendMessageW(tree_, TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(Item_Handle(item)));
    }
    void Mark_Expanded(Handle item) override
    {
        TVITEMW data{};
        data.mask = TVIF_HANDLE | TVIF_STATE;
        data.hItem = Item_Handle(item);
        data.state = TVIS_EXPANDED;
        data.stateMask = TVIS_EXPANDED;
        SendMessageW(tree_, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&data));
    }
    void Mark_Collapsed(Handle item) override
    {
        TVITEMW data{};
        data.mask = TVIF_HANDLE | TVIF_STATE;
        data.hItem = Item_Handle(item);
        data.state = 0;
        data.stateMask = TVIS_EXPANDED;
        SendMessageW(tree_, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&data));
    }
    bool Is_Expanded(Handle item) override
    {
        return (SendMessageW(tree_, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(Item_Handle(item)), TVIS_EXPANDED) &
                TVIS_EXPANDED) != 0;
    }
    void Ensure_Visible(Handle item) override
    {
        SendMessageW(tree_, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(Item_Handle(item)));
    }
    Handle Selected() override { return static_cast<Handle>(SendMessageW(tree_, TVM_GETNEXTITEM, TVGN_CARET, 0)); }
    Handle First_Shown() override
    {
        return static_cast<Handle>(SendMessageW(tree_, TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0));
    }
    void Select(Handle item) override
    {
        SendMessageW(tree_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(Item_Handle(item)));
    }
    void Show_First(Handle item) override
    {
        SendMessageW(tree_, TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(Item_Handle(item)));
    }
    // The control sorts an item in before the first sibling whose text
    // lstrcmpW finds greater.
    bool Sorts_Before(const Tree_Text& a, const Tree_Text& b) override
    {
        return lstrcmpW(Wide_Text(a).c_str(), Wide_Text(b).c_str()) < 0;
    }

private:
    void Changing()
    {
        if (batch_ && !held_) held_.emplace(tree_, Hold::Painting);
    }

    HWND tree_;
    bool batch_;
    std::optional<Drawing_Held> held_;
};

// Runs Work with the tree's model and control on the window task; Result
// when the main window or the control is gone.
template <typename Result, typename Work>
Result With_Model(const Control_Record* record, Result result, bool batch, Work work)
{
    On_Window_Task([&] {
        HWND tree = Window_Of(record);
        if (!tree || !record->tree_model) return;
        Win32_Tree control(tree, batch);
        result = work(*record->tree_model, control);
    });
    return result;
}

// The expand-all key's work goes on at each tick of this timer of the tree
// control, a slice each time: a timer's message comes when no other waits,
// the tree's repainting included, so that the window answers everything
// else in between and shows how far the work has come. A slice's steps go
// on as long as the record's pace says (toolkit/slice_pace.hpp), the clock
// read after every step; they end sooner once they have put in Most_Items
// items, whose layout would keep the window waiting.
constexpr UINT_PTR Expand_All_Timer = 0x2A;
constexpr std::size_t Most_Items = 8000;

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

class Slice_Time : public Slice_Budget {
public:
    Slice_Time(double milliseconds, const Tree_Model& model)
        : end_(Clock::now() +
               std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(milliseconds))),
          model_(model), most_(model.Shown_Count() + Most_Items)
    {
    }
    bool Spent() override { return Clock::now() >= end_ || model_.Shown_Count() >= most_; }

private:
    Clock::time_point end_;
    const Tree_Model& model_;
    std::size_t most_;
};

// The text the status line shows now.
std::string Status_Text()
{
    HWND status = State().status_line;
    if (!status) return std::string();
    const LRESULT length = SendMessageW(status, SB_GETTEXTLENGTHW, 0, 0) & 0xFFFF;
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(status, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(&text[0]));
    text.resize(static_cast<size_t>(length));
    return Narrow(text);
}

// The control lays out only the rows from the one an expansion or an
// insertion names, counting on that row's place being right, and it takes
// an item it has just been given for one it shows: its places can end up
// wrong for rows below items expanded and collapsed while hidden, and the
// rows it shows then stop short of the items it holds. Turning its drawing
// off and on again lays every row out anew from the first.
void Lay_Out_All_Rows(HWND tree)
{
    SendMessageW(tree, WM_SETREDRAW, FALSE, 0);
    SendMessageW(tree, WM_SETREDRAW, TRUE, 0);
}

// Does a slice of the expand-all key's work; once it has gone to its end,
// the timer stops and the status line says what was left collapsed, or
// gives the program's text back.
void Expand_All_Slice_Of(HWND tree, Control_Record& record)
{
    Tree_Model& model = *record.tree_model;
    Win32_Tree control(tree, false);
    Slice_Time budget(record.expand_all_pace.Steps(), model);
    const Clock::time_point start = Clock::now();
    Clock::time_point steps_done;
    bool more;
    {
        const Drawing_Held held(tree, Hold::Showing);
        more = model.Expand_All_Steps(control, budget);
        steps_done = Clock::now();
        if (!more) Lay_Out_All_Rows(tree);
    }
    if (more) {
        record.expand_all_pace.Slice_Took(Milliseconds(start, steps_done), Milliseconds(steps_done, Clock::now()));
        return;
    }
    KillTimer(tree, Expand_All_Timer);
    const Tree_Model::Expand_All_Outcome outcome = model.Last_Expand_All();
    if (!outcome.ended) return;
    const Tree_Text text = model.Text(outcome.top);
    const std::string message =
        Expand_All_Message(outcome, text.Is_Wide() ? Narrow(text.Wide()) : text.Narrow(), model.Expand_Limit());
    std::string status;
    if (record.expand_all_status->After(State().status_writes, Status_Text(), message, status))
        Show_Status_Text(status);
}

// The key's work ends when a slice of it throws, the first one too: its
// timer stops, and what was thrown is reported.
void Stop_Expand_All(HWND tree, const std::exception_ptr& thrown)
{
    KillTimer(tree, Expand_All_Timer);
    Report(Describe(thrown));
}

// The character the keyboard sends after a key of the number pad that
// works the tree: "+" expands, "-" collapses and "*" expands all. It is no
// type-ahead: given it, the control would look through every row it shows
// for an item that begins with it, looking each one up among all its
// items, which with the 50,000 rows of a big kind shown keeps the window
// waiting for seconds.
wchar_t Number_Pad_Character(WPARAM key)
{
    switch (key) {
    case VK_ADD:
        return L'+';
    case VK_SUBTRACT:
        return L'-';
    case VK_MULTIPLY:
        return L'*';
    default:
        return 0;
    }
}

// The window procedure of a tree control: the expand-all key ("*" of the
// number pad) expands the selected item and everything below it through
// the model, a slice at a time; the character of each number-pad key that
// works the tree goes no further; everything else is the control's.
// Nothing unwinds into Windows.
LRESULT CALLBACK Tree_Procedure(HWND tree, UINT message, WPARAM w, LPARAM l)
{
    auto* record = reinterpret_cast<Control_Record*>(GetWindowLongPtrW(tree, GWLP_USERDATA));
    const auto base = reinterpret_cast<WNDPROC>(record ? record->tree_procedure : nullptr);
    if (!base) return DefWindowProcW(tree, message, w, l);
    if (message == WM_KEYDOWN) record->tree_key_character = Number_Pad_Character(w);
    if (message == WM_CHAR && record->tree_key_character != 0) {
        const bool follows_the_key = static_cast<wchar_t>(w) == record->tree_key_character;
        record->tree_key_character = 0;
        if (follows_the_key) return 0;
    }
    if (message == WM_KEYDOWN && w == VK_MULTIPLY && record->tree_model) {
        const LRESULT selected = CallWindowProcW(base, tree, TVM_GETNEXTITEM, TVGN_CARET, 0);
        if (selected) {
            try {
                Win32_Tree control(tree, false);
                record->tree_model->Start_Expand_All(control, static_cast<Handle>(selected));
                record->expand_all_status->Pressed(State().status_writes);
                record->expand_all_pace.Begin();
                SetTimer(tree, Expand_All_Timer, USER_TIMER_MINIMUM, nullptr);
                Expand_All_Slice_Of(tree, *record);
            } catch (...) {
                Stop_Expand_All(tree, std::current_exception());
            }
            return 0;
        }
    }
    if (message == WM_TIMER && w == Expand_All_Timer) {
        try {
            if (record->tree_model) Expand_All_Slice_Of(tree, *record);
            else KillTimer(tree, Expand_All_Timer);
        } catch (...) {
            Stop_Expand_All(tree, std::current_exception());
        }
        return 0;
    }
    return CallWindowProcW(base, tree, message, w, l);
}

Tree_View Create_Tree(Tab_Page* page, Item_Action_Routine double_click, Colour_Function colour, bool fill_all)
{
    Control_Record* record = New_Record(Child_Kind::Tree_View);
    record->double_click = std::move(double_click);
    record->colour = std::move(colour);
    record->tree_model = std::make_shared<Tree_Model>(fill_all);
    record->expand_all_status = std::make_shared<Expand_All_Status>();
    if (!Create_On_Window_Task(record, page)) return Tree_View();
    return Child_Access::Make<Tree_View>(record);
}

} // namespace

Tree_View Tree_View::Create(Tab_Page* page, Item_Action_Routine double_click, Colour_Function colour)
{
    return Create_Tree(page, std::move(double_click), std::move(colour), true);
}

Tree_View Tree_View::Create_Deferred(Tab_Page* page, Item_Action_Routine double_click, Colour_Function colour)
{
    return Create_Tree(page, std::move(double_click), std::move(colour), false);
}

Tree_View::Item Tree_View::Insert_Item(const std::string& text, Item parent, Position position,
                                       int data) const
{
    return With_Model(record_, Item(0), false, [&](Tree_Model& model, Tree_Control& control) {
        return model.Insert(control, Tree_Text(text), parent, position, data);
    });
}

Tree_View::Item Tree_View::Insert_Item_Wide(const std::wstring& text, Item parent, Position position,
                                            int data) const
{
    return With_Model(record_, Item(0), false, [&](Tree_Model& model, Tree_Control& control) {
        return model.Insert(control, Tree_Text(text), parent, position, data);
    });
}

Tree_View::Item Tree_View::Insert_Item_After(const std::string& text, Item parent, Item insert_after,
                                             int data) const
{
    return With_Model(record_, Item(0), false, [&](Tree_Model& model, Tree_Control& control) {
        return model.Insert_After(control, Tree_Text(text), parent, insert_after, data);
    });
}

Tree_View::Item Tree_View::Insert_Item_After_Wide(const std::wstring& text, Item parent,
                                                  Item insert_after, int data) const
{
    return With_Model(record_, Item(0), false, [&](Tree_Model& model, Tree_Control& control) {
        return model.Insert_After(control, Tree_Text(text), parent, insert_after, data);
    });
}

Tree_View::Item Tree_View::Parent(Item item) const
{
    if (item == Root) throw Tree_Item_Is_Root();
    return With_Model(record_, Root, false, [&](Tree_Model& model, Tree_Control&) { return model.Parent(item); });
}

void Tree_View::Set_Item_Text(Item item, const std::string& text) const
{
    With_Model(record_, 0, false, [&](Tree_Model& model, Tree_Control& control) {
        model.Set_Text(control, item, Tree_Text(text));
        return 0;
    });
}

void Tree_View::Set_Item_Text_Wide(Item item, const std::wstring& text) const
{
    With_Model(record_, 0, false, [&](Tree_Model& model, Tree_Control& control) {
        model.Set_Text(control, item, Tree_Text(text));
        return 0;
    });
}

void Tree_View::Delete_Item(Item item) const
{
    With_Model(record_, 0, false, [&](Tree_Model& model, Tree_Control& control) {
        model.Delete(control, item);
        return 0;
    });
}

void Tree_View::Delete_All() const
{
    Delete_Item(Root);
}

void Tree_View::Expand(Item item) const
{
    With_Model(record_, 0, false, [&](Tree_Model& model, Tree_Control& control) {
        model.Expand(control, item);
        return 0;
    });
}

void Tree_View::Ensure_Visible(Item item) const
{
    With_Model(record_, 0, false, [&](Tree_Model& model, Tree_Control& control) {
        model.Ensure_Visible(control, item);
        return 0;
    });
}

std::vector<Tree_View::Item> Tree_View::Apply(const Tree_Batch& batch) const
{
    std::vector<Item> made;
    if (batch.Is_Empty()) return made;
    made.reserve(static_cast<size_t>(batch.Insertion_Count()));
    With_Model(record_, 0, true, [&](Tree_Model& model, Tree_Control& control) {
        for (const Tree_Batch::Change& change : batch.Changes()) {
            const Item target = Tree_Batch::Resolve(change.item, made);
            // Below an insertion that failed nothing is inserted: a null
            // parent would make the item a top-level one.
            if (change.insertion)
                made.push_back(target ? model.Insert(control, Tree_Text(change.text), target, change.position, change.data)
                                      : 0);
            else if (target)
                model.Set_Text(control, target, Tree_Text(change.text));
        }
        return 0;
    });
    made.resize(static_cast<size_t>(batch.Insertion_Count()), 0);
    return made;
}

void After_Tree_View_Created(Control_Record* record)
{
    HWND tree = Window_Of(record);
    SetWindowLongPtrW(tree, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(record));
    record->tree_procedure = reinterpret_cast<void*>(
        SetWindowLongPtrW(tree, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Tree_Procedure)));
}

LRESULT Tree_View_Notify(Control_Record* record, NMHDR* header)
{
    HWND tree = Window_Of(record);
    switch (header->code) {
    case TVN_ITEMEXPANDINGW:
    case TVN_ITEMEXPANDINGA: {
        // The same layout in both forms, up to the texts, which are not read.
        const auto* change = reinterpret_cast<const NMTREEVIEWW*>(header);
        if ((change->action & TVE_TOGGLE) == TVE_EXPAND && record->tree_model) {
            Win32_Tree control(tree, false);
            record->tree_model->Fill(control, reinterpret_cast<Handle>(change->itemNew.hItem));
        }
        return FALSE; // the item expands
    }
    case TVN_ITEMEXPANDEDW:
    case TVN_ITEMEXPANDEDA: {
        const auto* change = reinterpret_cast<const NMTREEVIEWW*>(header);
        if (record->tree_model)
            record->tree_model->Expanded_Changed(reinterpret_cast<Handle>(change->itemNew.hItem),
                                                 (change->action & TVE_TOGGLE) == TVE_EXPAND);
        return 0;
    }
    case NM_DBLCLK: {
        if (!record->double_click || !Alive()) return 0;
        const LRESULT selected = SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0);
        if (!selected) return 0;
        TVITEMW data{};
        data.mask = TVIF_HANDLE | TVIF_PARAM;
        data.hItem = reinterpret_cast<HTREEITEM>(selected);
        if (SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&data)))
            Queue_Item_Action(record->double_click, static_cast<int>(data.lParam));
        return 0;
    }
    case NM_CUSTOMDRAW: {
        auto* draw = reinterpret_cast<NMTVCUSTOMDRAW*>(header);
        if (draw->nmcd.dwDrawStage == CDDS_PREPAINT)
            return record->colour ? CDRF_NOTIFYITEMDRAW : CDRF_DODEFAULT;
        if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT && record->colour) {
            draw->clrTextBk = Snow;
            draw->clrText = record->colour(static_cast<int>(draw->nmcd.lItemlParam));
        }
        return CDRF_DODEFAULT;
    }
    default:
        return 0;
    }
}

} // namespace Gui
