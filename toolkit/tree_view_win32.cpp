// The tree view: items with a text and an Integer of data; a double click
// queues the program's action with the selected item's data.

#include "toolkit/gui_win32.hpp"
#include "toolkit/tree_batch.hpp"

namespace Gui {

namespace {

HTREEITEM Handle(Tree_View::Item item)
{
    return reinterpret_cast<HTREEITEM>(item);
}

Tree_View::Item Item_Of(LRESULT handle)
{
    return static_cast<Tree_View::Item>(handle);
}

Tree_View::Item After_Of(Tree_View::Position position)
{
    switch (position) {
    case Tree_View::Position::First:
        return reinterpret_cast<Tree_View::Item>(TVI_FIRST);
    case Tree_View::Position::Last:
        return reinterpret_cast<Tree_View::Item>(TVI_LAST);
    case Tree_View::Position::Sorted:
        break;
    }
    return reinterpret_cast<Tree_View::Item>(TVI_SORT);
}

TVITEMW Children_Change(Tree_View::Item item, bool has_children)
{
    TVITEMW data{};
    data.mask = TVIF_HANDLE | TVIF_CHILDREN;
    data.hItem = Handle(item);
    data.cChildren = has_children ? 1 : 0;
    return data;
}

void Set_Has_Children(const Control_Record* tree, Tree_View::Item item, bool has_children)
{
    TVITEMW data = Children_Change(item, has_children);
    Send(tree, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&data));
}

// An item with Text (in Buffer, which must outlive the insertion) and Data
// below Parent after Insert_After; it has no children yet.
TVINSERTSTRUCTW Insertion(std::wstring& buffer, Tree_View::Item parent, Tree_View::Item insert_after, int data)
{
    TVINSERTSTRUCTW insert{};
    insert.hParent = Handle(parent);
    insert.hInsertAfter = Handle(insert_after);
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN;
    insert.item.pszText = &buffer[0];
    insert.item.cChildren = 0;
    insert.item.lParam = data;
    return insert;
}

// The tree does not repaint while an object lives, and repaints all of it
// after. Turning redrawing back on may show a window (as DefWindowProc
// does): a hidden tree is left alone, it does not paint anyway.
class Redraw_Held {
public:
    explicit Redraw_Held(HWND tree) : tree_(tree), shown_((GetWindowLongW(tree, GWL_STYLE) & WS_VISIBLE) != 0)
    {
        if (shown_) SendMessageW(tree_, WM_SETREDRAW, FALSE, 0);
    }
    ~Redraw_Held()
    {
        if (!shown_) return;
        SendMessageW(tree_, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(tree_, nullptr, TRUE);
    }
    Redraw_Held(const Redraw_Held&) = delete;
    Redraw_Held& operator=(const Redraw_Held&) = delete;

private:
    HWND tree_;
    bool shown_;
};

TVITEMW Text_Change(std::wstring& buffer, Tree_View::Item item)
{
    TVITEMW data{};
    data.mask = TVIF_HANDLE | TVIF_TEXT;
    data.hItem = Handle(item);
    data.pszText = &buffer[0];
    return data;
}

} // namespace

Tree_View Tree_View::Create(Tab_Page* page, Item_Action_Routine double_click, Colour_Function colour)
{
    Control_Record* record = New_Record(Child_Kind::Tree_View);
    record->double_click = std::move(double_click);
    record->colour = std::move(colour);
    if (!Create_On_Window_Task(record, page)) return Tree_View();
    return Child_Access::Make<Tree_View>(record);
}

Tree_View::Item Tree_View::Insert_Item(const std::string& text, Item parent, Position position,
                                       int data) const
{
    return Insert_Item_After_Wide(Widen(text), parent, After_Of(position), data);
}

Tree_View::Item Tree_View::Insert_Item_Wide(const std::wstring& text, Item parent, Position position,
                                            int data) const
{
    return Insert_Item_After_Wide(text, parent, After_Of(position), data);
}

Tree_View::Item Tree_View::Insert_Item_After(const std::string& text, Item parent, Item insert_after,
                                             int data) const
{
    return Insert_Item_After_Wide(Widen(text), parent, insert_after, data);
}

Tree_View::Item Tree_View::Insert_Item_After_Wide(const std::wstring& text, Item parent,
                                                  Item insert_after, int data) const
{
    std::wstring buffer = text;
    TVINSERTSTRUCTW insert = Insertion(buffer, parent, insert_after, data);
    const Item item = Item_Of(Send(record_, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
    if (parent != Root) Set_Has_Children(record_, parent, true);
    return item;
}

Tree_View::Item Tree_View::Parent(Item item) const
{
    if (item == Root) throw Tree_Item_Is_Root();
    const Item parent = Item_Of(Send(record_, TVM_GETNEXTITEM, TVGN_PARENT, static_cast<LPARAM>(item)));
    return parent ? parent : Root;
}

void Tree_View::Set_Item_Text(Item item, const std::string& text) const
{
    Set_Item_Text_Wide(item, Widen(text));
}

void Tree_View::Set_Item_Text_Wide(Item item, const std::wstring& text) const
{
    std::wstring buffer = text;
    TVITEMW data = Text_Change(buffer, item);
    Send(record_, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&data));
}

void Tree_View::Delete_Item(Item item) const
{
    const Item parent = item == Root ? Root : Parent(item);
    Send(record_, TVM_DELETEITEM, 0, static_cast<LPARAM>(item));
    if (parent != Root && Alive() &&
        !Send(record_, TVM_GETNEXTITEM, TVGN_CHILD, static_cast<LPARAM>(parent)))
        Set_Has_Children(record_, parent, false);
}

void Tree_View::Delete_All() const
{
    Delete_Item(Root);
}

void Tree_View::Expand(Item item) const
{
    Send(record_, TVM_EXPAND, TVE_EXPAND, static_cast<LPARAM>(item));
}

void Tree_View::Ensure_Visible(Item item) const
{
    Send(record_, TVM_ENSUREVISIBLE, 0, static_cast<LPARAM>(item));
}

std::vector<Tree_View::Item> Tree_View::Apply(const Tree_Batch& batch) const
{
    std::vector<Item> made;
    if (batch.Is_Empty()) return made;
    Tree_Batch_Request request{&batch, &made};
    Send(State().main_window.load(), Tree_Batch_Message, reinterpret_cast<WPARAM>(record_),
         reinterpret_cast<LPARAM>(&request));
    made.resize(static_cast<size_t>(batch.Insertion_Count()), 0);
    return made;
}

void Apply_Tree_Batch(const Control_Record* record, const Tree_Batch_Request& request)
{
    HWND tree = Window_Of(record);
    if (!tree || !request.batch || !request.made) return;
    const Tree_Batch& batch = *request.batch;
    std::vector<Tree_View::Item>& made = *request.made;
    made.reserve(static_cast<size_t>(batch.Insertion_Count()));
    const Redraw_Held held(tree);
    for (const Tree_Batch::Change& change : batch.Changes()) {
        const Tree_View::Item target = Tree_Batch::Resolve(change.item, made);
        // Below an insertion that failed nothing is inserted: a null parent
        // would make the item a top-level one.
        std::wstring buffer = target ? Widen(change.text) : std::wstring();
        if (change.insertion) {
            Tree_View::Item item = 0;
            if (target) {
                TVINSERTSTRUCTW insert = Insertion(buffer, target, After_Of(change.position), change.data);
                item = Item_Of(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
            }
            made.push_back(item);
        } else if (target) {
            TVITEMW data = Text_Change(buffer, target);
            SendMessageW(tree, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&data));
        }
    }
    for (const Tree_Batch::Target& parent : batch.Parents()) {
        if (const Tree_View::Item item = Tree_Batch::Resolve(parent, made)) {
            TVITEMW data = Children_Change(item, true);
            SendMessageW(tree, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&data));
        }
    }
}

LRESULT Tree_View_Notify(Control_Record* record, NMHDR* header)
{
    HWND tree = Window_Of(record);
    switch (header->code) {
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
