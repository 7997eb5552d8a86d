#pragma once
// Tests on Linux: a stand-in for the window toolkit that keeps what the
// program asks of its window (menus, controls, the tree, the status line,
// dialogs) in plain data, so that the program's packages run without
// Windows. The test plays the user: it sets the boxes' texts, chooses menu
// items and answers the dialogs. Every call is safe from any thread.

#include "toolkit/gui.hpp"

#include <functional>
#include <string>
#include <vector>

namespace Gui_Stand_In {

// Forgets every window, menu, control and recorded call.
void Reset();

// The window: whether Gui::Start ran, its title and geometry.
bool Started();
std::string Title();
void Set_Geometry(int X, int Y, int Width, int Height, bool Iconic, bool Zoomed);
// Closes the window as the toolkit does: its termination routine runs.
void Close();

// The menus, one line per item: "File: Save As... (grayed)",
// "Options: Search Subfolders [x]", "Options > Default Rule Book: User [x]".
std::string Menu_Image();
bool Has_Item(const std::string& Caption);
bool Item_Checked(const std::string& Caption);
bool Item_Grayed(const std::string& Caption);
bool Menu_Bar_Grayed();
// Chooses the item as the user does (nothing when it is grayed).
void Choose(const std::string& Caption);

// The controls, by their caption or label.
bool Has_Control(const std::string& Label);
std::string Text_Of(const std::string& Label);
void Set_Text(const std::string& Label, const std::string& Text);
bool Hidden(const std::string& Label);
std::string Button_Caption();
bool Button_Enabled();
// Clicks the button: its click filter runs, then, unless the filter took
// the click, its action.
void Click_Button();

// The tree, one line per item indented by depth, with the item's data in
// brackets when it has any: "Null Pointer (2)", "  a.adb [1]".
std::string Tree_Image();
// The data of the first item whose text is Text (0 when none).
int Data_Of(const std::string& Text);
// The calls that changed the tree since Reset (insertions, text changes,
// batches, deletions): each is a message to the window task in the toolkit.
int Tree_Calls();

// The status line: its text, and every text it was given since Reset.
std::string Status_Text();
std::vector<std::string> Status_History();
// Called with each new status text (on the caller's thread).
void On_Status_Text(std::function<void(const std::string&)> Hook);

// Dialogs and the shell.
void Answer_Save_Dialog(const std::string& Name);
std::vector<std::string> Message_Boxes();
std::vector<std::string> Shell_Calls(); // "file | parameters"

} // namespace Gui_Stand_In
