// Menus of the main window. The menu functions are safe across threads, so
// every operation calls them directly from the calling task.

#include "toolkit/gui_win32.hpp"

namespace Gui {

namespace {

HMENU Menu_Of(Popup popup)
{
    return static_cast<HMENU>(popup.menu);
}

// A null item gives a null menu here and command 0 in Command_Of, so the functions below need no
// check of their own.
HMENU Popup_Of(Menu_Item item)
{
    return item ? static_cast<HMENU>(item->popup) : nullptr;
}

UINT Command_Of(Menu_Item item)
{
    return item ? static_cast<UINT>(item->command_id) : 0;
}

void Set_Menu_Bar(UINT state)
{
    const Toolkit& s = State();
    // EnableMenuItem answers -1 for a position past the end, which stops the loop: with three
    // menus it changes 0, 1 and 2 and ends at 3.
    for (UINT position = 0; EnableMenuItem(s.menu_bar, position, MF_BYPOSITION | state) != -1; ++position) {
    }
    // A changed menu bar isn't repainted until it is asked to.
    DrawMenuBar(s.main_window.load());
}

} // namespace

Popup Add_Popup_Menu(const std::string& caption)
{
    const Toolkit& s = State();
    HMENU popup = CreateMenu();
    // With MF_POPUP the id argument carries the handle of the menu to open.
    AppendMenuW(s.menu_bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), Widen(caption).c_str());
    DrawMenuBar(s.main_window.load());
    return Popup{popup};
}

Popup Add_Sub_Popup(const std::string& caption, Popup parent)
{
    HMENU popup = CreateMenu();
    AppendMenuW(Menu_Of(parent), MF_POPUP, reinterpret_cast<UINT_PTR>(popup), Widen(caption).c_str());
    return Popup{popup};
}

void Add_Separator(Popup popup)
{
    AppendMenuW(Menu_Of(popup), MF_SEPARATOR, 0, nullptr);
}

Menu_Item Add_Menu_Item(const std::string& caption, Popup popup, Item_Action_Routine routine, int tag)
{
    // The record comes first, because its command id is what the menu entry reports back and
    // Route_Command looks up.
    Menu_Item item = State().menu_items.Add(std::move(routine), tag, popup.menu);
    AppendMenuW(Menu_Of(popup), MF_STRING, static_cast<UINT_PTR>(item->command_id),
                Widen(caption).c_str());
    return item;
}

void Enable_Menu_Item(Menu_Item item)
{
    EnableMenuItem(Popup_Of(item), Command_Of(item), MF_BYCOMMAND | MF_ENABLED);
}

void Gray_Menu_Item(Menu_Item item)
{
    EnableMenuItem(Popup_Of(item), Command_Of(item), MF_BYCOMMAND | MF_GRAYED);
}

bool Is_Checked(Menu_Item item)
{
    const UINT state = GetMenuState(Popup_Of(item), Command_Of(item), MF_BYCOMMAND);
    // A missing item gives -1, which has the MF_CHECKED bit set as well, so it must be ruled out
    // before the bit is tested.
    return state != static_cast<UINT>(-1) && (state & MF_CHECKED) != 0;
}

void Check_Menu_Item(Menu_Item item)
{
    CheckMenuItem(Popup_Of(item), Command_Of(item), MF_BYCOMMAND | MF_CHECKED);
}

void Uncheck_Menu_Item(Menu_Item item)
{
    CheckMenuItem(Popup_Of(item), Command_Of(item), MF_BYCOMMAND | MF_UNCHECKED);
}

void Enable_Menu_Bar()
{
    Set_Menu_Bar(MF_ENABLED);
}

void Gray_Menu_Bar()
{
    Set_Menu_Bar(MF_GRAYED);
}

} // namespace Gui
