// The tree view: items with a text and an Integer of data; a double click
// queues the program's action with the selected item's data.

#include "toolkit/gui_win32.hpp"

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

void Set_Has_Children(const Control_Record* tree, Tree_View::Item item, bool has_children)
{
    TVITEMW data{};
    data.mask = TVIF_HANDLE | TVIF_CHILDREN;
    data.hItem = Handle(item);
    data.cChildren = has_children ? 1 : 0;
    Send(tree, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&data));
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
    TVINSERTSTRUCTW insert{};
    insert.hParent = Handle(parent);
    insert.hInsertAfter = Handle(insert_after);
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN;
    insert.item.pszText = &buffer[0];
    insert.item.cChildren = 0;
    insert.item.lParam = data;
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
    TVITEMW data{};
    data.mask = TVIF_HANDLE | TVIF_TEXT;
    data.hItem = Handle(item);
    data.pszText = &buffer[0];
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
