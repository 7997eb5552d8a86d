// Probe of the toolkit's demonstration program: a second process that finds
// the demonstration's windows and checks them through Win32 alone (window
// texts, rectangles, tree and list items read from the other process's
// memory), clicks its menu, tabs and headers with synthesised mouse input,
// and reads the demonstration's trace file. Built with the tests, not shipped.
//
//   toolkit_probe layout TRACE   controls of the first page, their places, the tree
//   toolkit_probe page2 TRACE    selecting the second page and its controls
//   toolkit_probe actions TRACE  menu actions off the window task, dropped clicks, dialogs
//   toolkit_probe close TRACE    closing while an action runs
//   toolkit_probe dismiss        closes the box reporting a failed start
//   toolkit_probe touch FILE     started through the shell: notes how it was shown
//
// Prints one line per check; exit status 1 when a check failed.

#include "tests/probe/window_probe_win32.hpp"
#include "tests/toolkit/demo_protocol.hpp"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Probe;

// How long the demonstration may take to show its window: starting a Wine
// program on a busy machine can take well over the usual wait.
const DWORD Start_Limit = 180000;

// ---------------------------------------------------------------------------
// The trace file of the demonstration

std::string trace_path;

// The file is read afresh on each call, because the demonstration goes on writing to it. A line
// counts once its newline has arrived; a last line still without one is left out, so a
// half-written line is never compared.
std::vector<std::string> Trace_Lines()
{
    std::vector<std::string> lines;
    std::string line;
    for (const char c : Read_File(trace_path)) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    return lines;
}

// Compares whole lines, so a longer line that merely contains the text does not count. The count
// covers the whole trace, including what earlier runs of the probe caused.
int Trace_Count(const std::string& line)
{
    int count = 0;
    for (const std::string& l : Trace_Lines()) count += l == line;
    return count;
}

// Waits until the trace holds Line Count times. The pause after it lets the
// action that wrote the line return, so that the next click is not dropped.
void Expect_Trace(const std::string& line, int count = 1)
{
    // "At least" is enough here: a surplus line does not fail this check. Where a dropped click
    // must be proved, the caller compares Trace_Count with an exact number afterwards.
    Check(Await([&] { return Trace_Count(line) >= count; }), "trace shows \"" + line + "\"");
    Sleep(300);
}

// Whether the window's task answers messages.
bool Answers(HWND window)
{
    DWORD_PTR result = 0;
    // WM_NULL has no effect on the window, so a nonzero return says only that its thread took a
    // message within 20 seconds.
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 20000, &result) != 0;
}

// Sends a menu command and waits until the window task has handled it.
void Command(HWND main, int command)
{
    // The high word 0 and the zero last parameter are what a menu item sends. The action itself
    // runs on another task and may still be running when this returns, which is why callers go on
    // with Expect_Trace.
    Call(main, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

// ---------------------------------------------------------------------------
// Windows of the demonstration

struct Box {
    // Right and bottom lie just outside the box, as in a RECT. Two controls that touch therefore
    // share a number, and the layout checks can compare one's right with the other's left for
    // equality.
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    // Position, then size: a box from 10,20 to 110,50 gives "(10,20 100x30)".
    std::string Image() const
    {
        return "(" + std::to_string(left) + "," + std::to_string(top) + " " + std::to_string(Width()) + "x" +
               std::to_string(Height()) + ")";
    }
};

// The rectangle of Child in the client coordinates of Main.
Box Place_Of(HWND main, HWND child)
{
    // GetWindowRect answers in screen coordinates, so the screen position of Main's client corner
    // is taken off. With that corner at 14,60, a child at screen position 114,90 comes out at
    // 100,30.
    RECT r{};
    GetWindowRect(child, &r);
    POINT origin{0, 0};
    ClientToScreen(main, &origin);
    return Box{static_cast<int>(r.left - origin.x), static_cast<int>(r.top - origin.y),
               static_cast<int>(r.right - origin.x), static_cast<int>(r.bottom - origin.y)};
}

// Tree items as an outline: text, [data], "+" when marked as having children.
std::string Tree_Outline(HWND tree)
{
    std::string out;
    // On failure the partial outline is thrown away and the reason returned instead. That text
    // equals no expected outline, so the caller's check fails and prints it.
    if (!Walk_Tree(tree, false, [&](const Tree_Item& item) {
            out += std::string(static_cast<size_t>(item.depth) * 2, ' ') + item.text + " [" + std::to_string(item.data) + "]" +
                   (item.has_children ? " +" : "") + "\n";
            return true;
        }))
        return "<the tree could not be read: " + Reading_Failure() + ">";
    return out;
}

// The cells of a list view's rows, "|" between the cells.
std::string List_Rows(HWND list, int columns)
{
    // LVM_GETITEMTEXTW works with pointers that must be valid in the list's own process. One block
    // there holds both parts: the LVITEMW at its start and the cell's text at Text_Offset.
    Remote memory(list, Text_Block);
    if (!memory.Valid()) return "<no memory in the other process>";
    std::string out;
    const int rows = static_cast<int>(Call(list, LVM_GETITEMCOUNT));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            LVITEMW item{};
            item.iSubItem = column;
            // This address belongs to the other process; it is only passed on and must not be
            // followed here.
            item.pszText = reinterpret_cast<wchar_t*>(memory.At(Text_Offset));
            item.cchTextMax = Text_Length;
            // An empty string goes in before each request, so that a cell the list does not fill
            // in reads as empty and not as the text of the cell before it.
            const wchar_t nothing = L'\0';
            memory.Write(&nothing, sizeof nothing, Text_Offset);
            memory.Write(&item, sizeof item);
            // The row travels as the message parameter and the column in iSubItem. A row with the
            // cells Gamma and 3 becomes "Gamma|3" and a newline.
            Call(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), memory.Address());
            out += (column ? "|" : "") + Narrow(memory.Read_Text(Text_Offset, Text_Length));
        }
        out += "\n";
    }
    return out;
}

// The display area of the pages: the tab control's inside above the status line.
Box Display_Area(HWND main)
{
    HWND status = GetDlgItem(main, 50);
    HWND tab = GetDlgItem(main, 51);
    RECT client{};
    GetClientRect(main, &client);
    const Box status_box = Place_Of(main, status);
    // The whole client area less the height of the status line is what the tab control is asked
    // about. The answer is thus in Main's client coordinates, the same as those of Place_Of, and
    // the two can be compared directly.
    RECT area{0, 0, client.right, client.bottom - status_box.Height()};
    Remote memory(tab, sizeof area);
    memory.Write(&area, sizeof area);
    // FALSE asks for the way from the control's outer rectangle to the area inside it, without the
    // tabs and borders. The message reads and overwrites the same RECT, hence the write before it
    // and the read after it.
    Call(tab, TCM_ADJUSTRECT, FALSE, memory.Address());
    memory.Read(&area, sizeof area);
    return Box{static_cast<int>(area.left), static_cast<int>(area.top), static_cast<int>(area.right), static_cast<int>(area.bottom)};
}

// Synthesised mouse input, as the user's hand would give it.
void Mouse(int x, int y, DWORD buttons)
{
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute mouse positions run from 0 to 65535 across the primary screen, whatever its size.
    // The last pixel maps to 65535, and adding half the width rounds: at 1024 pixels, x = 512
    // gives (33553920 + 512) / 1023 = 32800.
    input.mi.dx = (x * 65535 + width / 2) / (width - 1);
    input.mi.dy = (y * 65535 + height / 2) / (height - 1);
    // With no button flag the event only moves the pointer. Press and release repeat the position,
    // so they take place at the same point.
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons;
    SendInput(1, &input, sizeof input);
}

// The pointer arrives first, and the button is held for a moment, so that moving, pressing and
// releasing come as separate events. The input goes to whatever window lies at that point of the
// screen, so the target must not be covered there.
void Click_Screen(int x, int y)
{
    Mouse(x, y, 0);
    Sleep(100);
    Mouse(x, y, MOUSEEVENTF_LEFTDOWN);
    Sleep(50);
    Mouse(x, y, MOUSEEVENTF_LEFTUP);
}

// Clicks the point of Window's client area.
void Click_In(HWND window, int x, int y)
{
    POINT point{x, y};
    ClientToScreen(window, &point);
    Click_Screen(point.x, point.y);
}

// Clicks the middle of item Index of Control, whose rectangle Message
// (TCM_GETITEMRECT, HDM_GETITEMRECT) gives.
void Click_Item(HWND control, UINT message, WPARAM index)
{
    // The control fills in the RECT through a pointer, so it has to lie in the control's process
    // and be copied back. It is in the control's own client coordinates, which is what Click_In
    // expects: an item from 60 to 120 is clicked at 90.
    Remote memory(control, sizeof(RECT));
    Call(control, message, index, memory.Address());
    RECT item{};
    memory.Read(&item, sizeof item);
    Click_In(control, (item.left + item.right) / 2, (item.top + item.bottom) / 2);
}

// Opens the first popup of the menu bar with the mouse and clicks its first item.
void Click_First_Menu_Item(HWND main)
{
    POINT origin{0, 0};
    ClientToScreen(main, &origin);
    // The menu bar lies directly above the client area, so half a menu height above the client
    // corner hits it, and 12 pixels to the right is inside the first title.
    Click_Screen(origin.x + 12, origin.y - GetSystemMetrics(SM_CYMENU) / 2);
    HWND popup = nullptr;
    // "#32768" is the window class of popup menus in Windows. Each try looks the window up again,
    // so popup holds the latest result when the waiting ends.
    Check(Await([&] { return (popup = FindWindowA("#32768", nullptr)) != nullptr && IsWindowVisible(popup); }),
          "the File popup opens on a click on the menu bar");
    if (!popup) return;
    RECT r{};
    GetWindowRect(popup, &r);
    // A little inside the popup's top left corner lies its first item, which is Demo::Slow_Action.
    Click_Screen(r.left + 20, r.top + 8);
}

// Whether one of Window's children shows Text (or a text containing it).
bool Shows(HWND window, const std::string& text)
{
    // Looks at direct children only and stops at the first match. This is how a message box is
    // told from other dialogs, since its text is in a child control and not in its caption.
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (Text_Of(child).find(text) != std::string::npos) return true;
    return false;
}

// ---------------------------------------------------------------------------
// The checks

void Check_Layout()
{
    HWND main = Find_Main(Demo::Title, Start_Limit);
    Check(main != nullptr, "the main window exists, found by its class and title");
    if (!main) return;
    // No control is looked at before this line is in the trace, as the window can be found while
    // the demonstration is still starting.
    Expect_Trace("built");
    Check(Text_Of(main) == Demo::Title, "the main window's title");
    RECT r{};
    GetWindowRect(main, &r);
    // Both sizes include the frame: the corners 10,10 and 650,490 give 640 by 480.
    Check(r.left == 10 && r.top == 10 && r.right - r.left == 640 && r.bottom - r.top == 480,
          "the main window has the position and size given to Gui::Start");

    HWND status = GetDlgItem(main, 50);
    HWND tab = GetDlgItem(main, 51);
    Check(status && Text_Of(status) == "Ready", "the status line shows \"Ready\": \"" + Text_Of(status) + "\"");
    Check(tab && IsWindowVisible(tab), "the tab control shows (the window has two pages)");

    const Box display = Display_Area(main);
    RECT client{};
    GetClientRect(main, &client);
    const Box status_box = Place_Of(main, status);
    Check(status_box.bottom == client.bottom && status_box.left == 0 && status_box.right == client.right,
          "the status line lies along the bottom " + status_box.Image());
    Check(display.top > 0 && display.bottom < status_box.top, "the pages' area lies inside the tab control " + display.Image());

    // A null text means that the text is not compared; the tree view uses it, its contents being
    // checked by their outline further down.
    struct Expected {
        int id;
        const char* window_class;
        const char* text;
    };
    const Expected first_page[] = {
        {Demo::Search_Button, "Button", "Search"},       {Demo::Look_In_Label, "Static", "Look in:"},
        {Demo::Look_In_Box, "Edit", "C:\\Sources"},       {Demo::Reference_Label, "Static", "Reference Path:"},
        {Demo::Reference_Box, "Edit", "D:\\Reference"},  {Demo::Findings_Tree, "SysTreeView32", nullptr},
    };
    for (const Expected& e : first_page) {
        HWND control = GetDlgItem(main, e.id);
        char name[64] = "";
        GetClassNameA(control, name, sizeof name);
        // Window class names ignore case, so the comparison does too. When the control is missing,
        // name stays empty and the check fails on the null handle.
        Check(control && lstrcmpiA(name, e.window_class) == 0 && IsWindowVisible(control) &&
                  (!e.text || Text_Of(control) == e.text),
              std::string("control ") + std::to_string(e.id) + " is a visible " + e.window_class +
                  (e.text ? std::string(" showing \"") + e.text + "\"" : std::string()));
    }
    // The loop relies on the ids of the second page following each other without a gap, 106 to
    // 117. A control created between others shifts all later ids, and Demo::Control must change
    // with it.
    for (int id = Demo::Progress; id <= Demo::Log_Rich; ++id) {
        HWND control = GetDlgItem(main, id);
        Check(control && !IsWindowVisible(control), "control " + std::to_string(id) + " of the second page exists, hidden");
    }

    // Measures anew on every call, so the same function serves before and after the page is laid
    // out again.
    auto place = [main](int id) { return Place_Of(main, GetDlgItem(main, id)); };
    const Box button = place(Demo::Search_Button);
    const Box look = place(Demo::Look_In_Box);
    const Box look_label = place(Demo::Look_In_Label);
    const Box ref = place(Demo::Reference_Box);
    const Box ref_label = place(Demo::Reference_Label);
    const Box tree = place(Demo::Findings_Tree);
    // From here on the boxes are checked against each other and not against fixed pixels, since
    // heights of tabs and label widths depend on the system's font and theme.
    Check(button.right == display.right && button.top == display.top && button.Width() == 100 && button.Height() >= 30,
          "the button sits in the top right corner, 100 wide " + button.Image());
    Check(look.top >= display.top && look.bottom <= button.bottom && look.right == button.left &&
              look.left == look_label.right && look_label.left == display.left,
          "the first edit box shares the button's row, its label in front " + look_label.Image() + look.Image());
    Check(ref.top >= button.bottom && ref.right == display.right && ref.left == ref_label.right &&
              ref_label.left == display.left && ref_label.top == ref.top,
          "the second edit box has the next row to itself " + ref_label.Image() + ref.Image());
    Check(tree.left == display.left && tree.right == display.right && tree.top >= ref.bottom &&
              tree.bottom == display.bottom,
          "the tree view fills the rest down to the status line " + tree.Image());

    // Each level indents by two spaces, so a finding at depth 2 has four. The number in brackets
    // is the item's data, which the double click below expects back as 12. The euro sign shows
    // that text outside ASCII survives the way from the other process.
    const std::string expected_tree = u8"Code Not Reachable (2) [0] +\n"
                                      u8"  greeting.adb [11] +\n"
                                      u8"    12: return X; [12]\n"
                                      u8"    13: null; [13]\n"
                                      u8"    14: Price \u20ac 5; [14]\n"
                                      u8"Unused Unit (1) [0] +\n"
                                      u8"  main.adb [21]\n";
    const std::string outline = Tree_Outline(GetDlgItem(main, Demo::Findings_Tree));
    Check(outline == expected_tree, "the tree view's items, sorted at the root, in order below:\n" + outline);

    // A click on the button and a double click on a finding queue their actions.
    Call(GetDlgItem(main, Demo::Search_Button), BM_CLICK);
    Expect_Trace("search pressed on the action task");
    // The caption stays "Stop" after this, and Check_Actions later expects to read it back.
    Check(Await([&] { return Text_Of(GetDlgItem(main, Demo::Search_Button)) == "Stop"; }),
          "the button's caption was changed by its action");
    {
        HWND findings = GetDlgItem(main, Demo::Findings_Tree);
        // From the first root item to its first child, greeting.adb, whose own first child is the
        // finding with data 12.
        const HTREEITEM file = Next_Item(findings, Next_Item(findings, nullptr, TVGN_ROOT), TVGN_CHILD);
        Double_Click_Item(findings, Next_Item(findings, file, TVGN_CHILD));
        Expect_Trace("tree item opened: data 12 on the action task");
    }

    // Hiding the second edit box moves the tree view up by one row; showing
    // it moves the tree back.
    Command(main, Demo::Hide_Reference);
    Expect_Trace("reference hidden");
    const Box tree_up = place(Demo::Findings_Tree);
    Check(!IsWindowVisible(GetDlgItem(main, Demo::Reference_Box)) && !IsWindowVisible(GetDlgItem(main, Demo::Reference_Label)),
          "the hidden edit box and its label are not visible");
    // The step between rows is the distance between the tops of the two edit boxes: with tops at
    // 30 and 64 the tree starts 34 higher. Its bottom must not move, so it grows by that much.
    Check(tree_up.top == tree.top - (ref.top - look.top) && tree_up.bottom == display.bottom,
          "the tree view moved up by the row " + tree_up.Image());
    Command(main, Demo::Show_Reference);
    Expect_Trace("reference shown");
    Check(place(Demo::Findings_Tree).top == tree.top && IsWindowVisible(GetDlgItem(main, Demo::Reference_Box)),
          "showing the edit box moves the tree view back");

    // A new size lays the page out again.
    SetWindowPos(main, nullptr, 10, 10, 800, 500, SWP_NOZORDER | SWP_NOACTIVATE);
    // The display area changes with the window as well, so it is measured again on each try along
    // with the button.
    Check(Await([&] { return place(Demo::Search_Button).right == Display_Area(main).right; }),
          "after resizing, the button is at the new right edge");
    const Box resized = Display_Area(main);
    Check(place(Demo::Findings_Tree).bottom == resized.bottom && place(Demo::Findings_Tree).right == resized.right,
          "after resizing, the tree view fills the new area");
}

void Check_Second_Page()
{
    HWND main = Find_Main(Demo::Title, Start_Limit);
    if (!main) {
        Check(false, "the main window exists");
        return;
    }
    HWND tab = GetDlgItem(main, 51);
    // Tabs are counted from 0, so 1 is the second page.
    Click_Item(tab, TCM_GETITEMRECT, 1);
    Check(Await([&] {
              return IsWindowVisible(GetDlgItem(main, Demo::Log_Rich)) && !IsWindowVisible(GetDlgItem(main, Demo::Search_Button));
          }),
          "a click on the second tab shows the second page and hides the first");
    Expect_Trace("page Controls selected on the action task");
    Check(Call(tab, TCM_GETCURSEL) == 1, "the second tab is selected");

    auto control = [main](int id) { return GetDlgItem(main, id); };
    auto place = [main](int id) { return Place_Of(main, GetDlgItem(main, id)); };
    const Box display = Display_Area(main);
    for (int id = Demo::Progress; id <= Demo::Log_Rich; ++id)
        Check(IsWindowVisible(control(id)), "control " + std::to_string(id) + " of the second page is visible");

    const Box progress = place(Demo::Progress);
    Check(progress.left == display.left && progress.right == display.right && progress.top == display.top + 10 &&
              progress.Height() == 10,
          "the progress bar is 10 high at the top " + progress.Image());
    Check(Call(control(Demo::Progress), PBM_GETPOS) == 40, "the progress bar stands at 40 (30 and one step)");

    // The bar above ends 20 below the top of the area, at 10 + 10; this row starts at 30, which
    // leaves a gap of 10.
    const Box level = place(Demo::Level_Track);
    const Box level_label = place(Demo::Level_Label);
    Check(Text_Of(control(Demo::Level_Label)) == "Level" && level_label.left == display.left &&
              level.left == level_label.right && level.right == display.right && level.top == display.top + 30,
          "the track bar has the next row with its label " + level_label.Image() + level.Image());
    Check(Call(control(Demo::Level_Track), TBM_GETPOS) == 3 && Call(control(Demo::Level_Track), TBM_GETRANGEMAX) == 10,
          "the track bar's range and position");

    const Box limit = place(Demo::Limit_Box);
    const Box limit_check = place(Demo::Limit_Check);
    Check(Text_Of(control(Demo::Limit_Check)) == "Limit" && limit_check.left == display.left &&
              limit.left == limit_check.right && limit.right == display.right,
          "the checked edit box has its check box in front " + limit_check.Image() + limit.Image());
    // Asking for the length alone needs no buffer shared between the processes.
    Check(Call(control(Demo::Limit_Box), WM_GETTEXTLENGTH) == Demo::Long_Text_Length, "the edit box holds its long text");
    const Box style = place(Demo::Style_Combo);
    Check(Text_Of(control(Demo::Style_Label)) == "Style:" && style.left == place(Demo::Style_Label).right &&
              style.Width() == 200,
          "the combo box has its label and its given width " + style.Image());
    Check(Text_Of(control(Demo::Mode_Check)) == "Mode" && Call(control(Demo::Mode_Check), BM_GETCHECK) == BST_CHECKED,
          "the checked combo box's check box is checked");
    Check(Text_Of(control(Demo::Verbose_Box)) == "Verbose", "the check box shows its caption");

    const Box list = place(Demo::Counts_List);
    const Box rich = place(Demo::Log_Rich);
    // The list view gets half of the height left, and the rich edit half of what remains below it.
    // With 400 pixels left they are 200 and 100 high, and the last 100 stay free. Odd heights
    // round down.
    Check(list.left == display.left && list.right == display.right && rich.left == display.left &&
              rich.top == list.bottom && list.Height() == (display.bottom - list.top) / 2 &&
              rich.Height() == (display.bottom - rich.top) / 2,
          "the list view and the rich edit share the rest " + list.Image() + rich.Image());

    // The box stays checked from here on. Check_Actions builds on that: another click that got
    // through would write "verbose is checked: no".
    Call(control(Demo::Verbose_Box), BM_CLICK);
    Expect_Trace("verbose is checked: yes");
    Call(control(Demo::Limit_Check), BM_CLICK);
    Expect_Trace("limit action, limit is checked: yes");

    // The list view: cells from the program's text function, sorting by
    // header clicks (ascending, then the other way whichever column).
    HWND counts = control(Demo::Counts_List);
    // The header is a window of its own inside the list view, so its items are asked for and
    // clicked through its own handle.
    HWND header = reinterpret_cast<HWND>(Call(counts, LVM_GETHEADER));
    Check(Call(header, HDM_GETITEMCOUNT) == 2, "the list view has two columns");
    Check(List_Rows(counts, 2) == "Gamma|3\nAlpha|7\nBeta|10\n", "the list view's rows:\n" + List_Rows(counts, 2));
    // Each click changes the order, so that a click that did nothing shows.
    const struct {
        // The second column must sort by number: as text, "10" would come before "3" and "7", and
        // the third entry could not be met.
        int column;
        const char* rows;
    } sorts[] = {
        {0, "Alpha|7\nBeta|10\nGamma|3\n"},
        {0, "Gamma|3\nBeta|10\nAlpha|7\n"},
        {1, "Gamma|3\nAlpha|7\nBeta|10\n"}, // another column goes on alternating
        {1, "Beta|10\nAlpha|7\nGamma|3\n"},
    };
    for (const auto& sort : sorts) {
        Click_Item(header, HDM_GETITEMRECT, static_cast<WPARAM>(sort.column));
        Check(Await([&] { return List_Rows(counts, 2) == sort.rows; }),
              "a click on header " + std::to_string(sort.column + 1) + " sorts the rows:\n" + List_Rows(counts, 2));
        Sleep(600); // keeps the next click from making a double click
    }
    {
        Remote memory(counts, sizeof(RECT));
        RECT item{};
        // LVM_GETITEMRECT takes the wanted part of the row from the left field and then overwrites
        // the whole RECT, so the value must be in the other process before the call.
        item.left = LVIR_BOUNDS;
        memory.Write(&item, sizeof item);
        Call(counts, LVM_GETITEMRECT, 0, memory.Address());
        memory.Read(&item, sizeof item);
        Double_Click(counts, item.left + 10, (item.top + item.bottom) / 2);
        // After the last sort, row 0 is "Beta|10". The 3 expected here is therefore the data of
        // that row and not the count shown beside Gamma.
        Expect_Trace("list row opened: data 3 on the action task");
    }

    const std::string log = Text_Of(control(Demo::Log_Rich));
    // A rich edit may report its line ends as CR LF or as CR alone; either is accepted.
    Check(log == u8"First line\r\nSecond line \u20ac\r\n" || log == u8"First line\rSecond line \u20ac\r",
          "the rich edit holds the lines appended after clearing it: \"" + log + "\"");
}

void Check_Actions()
{
    HWND main = Find_Main(Demo::Title, Start_Limit);
    if (!main) {
        Check(false, "the main window exists");
        return;
    }
    const DWORD process = Process_Of(main);
    // The right to modify is all that SetEvent needs. While the event is not set, the slow action
    // keeps running, and that gives the checks below their time.
    HANDLE release = OpenEventA(EVENT_MODIFY_STATE, FALSE, Demo::Release_Event);
    Check(release != nullptr, "the demonstration's release event exists");

    Command(main, Demo::Quick_Action);
    Expect_Trace("quick action (tag 42) on the action task");
    Check(Await([&] { return Text_Of(GetDlgItem(main, 50)) == "Quick action done"; }),
          "the action set the status line from the action task");

    // A mouse click on the menu runs the item's action off the window task;
    // clicks while it runs are dropped.
    Click_First_Menu_Item(main);
    Expect_Trace("slow action (tag 7) begins on the action task");
    // This command and the click after it must come between the line that the action begins and
    // SetEvent, or they would not meet a busy action task.
    Command(main, Demo::Quick_Action);
    Call(GetDlgItem(main, Demo::Verbose_Box), BM_CLICK);
    Check(Answers(main), "the window task still answers while the action runs");
    SetEvent(release);
    Expect_Trace("slow action ends");
    Command(main, Demo::Quick_Action);
    Expect_Trace("quick action (tag 42) on the action task", 2);
    // One quick action ran before the slow one and one after it. Had the click in between been
    // kept, there would be three, which the waiting above would have let pass.
    Check(Trace_Count("quick action (tag 42) on the action task") == 2 && Trace_Count("verbose is checked: no") == 0,
          "the clicks during the slow action were dropped");

    // The save dialog: an existing file is confirmed before its path returns.
    if (FILE* file = std::fopen("report.txt", "w")) std::fclose(file);
    // The file was created just before, so that choosing its name leads to the question about
    // replacing it.
    Command(main, Demo::Save_As);
    HWND dialog = Await_Dialog(process, Is_Save_Dialog, "the save dialog opens");
    if (dialog) {
        Set_File_Name(dialog, "report.txt");
        Press(dialog, IDOK);
        // The confirmation is recognised by having a Yes button, which does not depend on the
        // language of the system.
        HWND confirm = Await_Dialog(process, [](HWND w) { return GetDlgItem(w, IDYES) != nullptr; },
                                    "choosing an existing file asks for confirmation");
        if (confirm) Press(confirm, IDYES);
    }
    // The words in brackets are compared literally: the demonstration's trace holds this phrase,
    // not the path, so the check does not depend on the directory.
    Expect_Trace("save dialog 1 returned [full path of report.txt]");
    Command(main, Demo::Cancel_Save);
    dialog = Await_Dialog(process, Is_Save_Dialog, "the save dialog opens again");
    if (dialog) Press(dialog, IDCANCEL);
    Expect_Trace("save dialog 2 returned []");

    // Shell execution starts the program shown normally, with the parameters.
    DeleteFileA("shell.txt");
    Command(main, Demo::Open_Shell);
    Expect_Trace("shell execute returned");
    // The started program runs on its own, so its file may appear after the call has returned. The
    // newline is the last thing Touch writes; once it is there, the contents can be compared.
    Check(Await([] { return Read_File("shell.txt").find('\n') != std::string::npos; }), "the shell started the probe");
    Check(Read_File("shell.txt") == "touch shell.txt, shown normally\n",
          "the program started through the shell: " + Read_File("shell.txt"));

    Command(main, Demo::Report_Texts);
    // This caption was set by the button press in Check_Layout, so the layout checks must have run
    // against the same demonstration before these.
    Expect_Trace("search caption: Stop");
    Check(Trace_Count("look in: C:\\Sources") == 1 && Trace_Count("limit text length: 300") == 1,
          "Gui::Get_Text returns whole texts");

    Command(main, Demo::About);
    HWND about = Await_Dialog(process, [](HWND w) { return Shows(w, "Toolkit demonstration"); },
                              "the message box shows its text");
    if (about) {
        Check(Text_Of(about) == Demo::Title, "the message box's caption is the window title");
        Press(about, IDOK);
    }
    Expect_Trace("about box closed");

    Command(main, Demo::Toggle_Check);
    Expect_Trace("checked item is checked: yes");
    Command(main, Demo::Toggle_Check);
    Expect_Trace("checked item is checked: no");
    Command(main, Demo::Gray_Bar);
    Expect_Trace("menu bar: grayed grayed grayed");
    // A sent WM_COMMAND does not pass through the menu, so it reaches the window although the bar
    // is grayed; a mouse click could not open a popup now.
    Command(main, Demo::Enable_Bar);
    Expect_Trace("menu bar: enabled enabled enabled; grayed item stays grayed: yes");
    if (release) CloseHandle(release);
}

void Check_Close()
{
    HWND main = Find_Main(Demo::Title, Start_Limit);
    if (!main) {
        Check(false, "the main window exists");
        return;
    }
    // Taken while the window still exists, because the process is found through it and its end and
    // exit status are wanted after the window is gone.
    const Watched_Process demo(main);
    HANDLE release = OpenEventA(EVENT_MODIFY_STATE, FALSE, Demo::Release_Event);
    Click_First_Menu_Item(main);
    // The second such line in the trace: Check_Actions caused the first. This mode therefore has
    // to follow the actions mode on the same demonstration and trace file.
    Expect_Trace("slow action (tag 7) begins on the action task", 2);
    Call(main, WM_CLOSE); // as the close button does
    // Sent after the close request but before the release, so the window is still there to receive
    // it.
    Command(main, Demo::Quick_Action);
    Check(IsWindow(main) && IsWindowVisible(main), "the window stays while the running action finishes");
    SetEvent(release);
    Check(demo.Ends(30000), "the demonstration ends after closing");
    Check(demo.Exit_Status() == 0, "its exit status is 0");
    // Both lines come from Check_Actions. The count is taken after the process has been waited
    // for, when a late third line would already be in the file.
    Check(Trace_Count("quick action (tag 42) on the action task") == 2, "the click after the close request was dropped");
    if (release) CloseHandle(release);
}

void Dismiss_Failure_Box()
{
    // There is no main window to take a process from in this case, so 0 is passed and the box is
    // recognised by its text alone.
    HWND box = Await_Dialog(0, [](HWND w) { return Shows(w, "GUI.MAIN_WINDOW_CREATION_FAILURE"); },
                            "a message box names the failure of the main window");
    if (box) Press(box, IDOK);
}

void Touch(const std::string& path, const std::string& arguments)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);
    // The show value means something only when its flag is set; without the flag the program
    // counts as not shown normally.
    const bool normal = (startup.dwFlags & STARTF_USESHOWWINDOW) && startup.wShowWindow == SW_SHOWNORMAL;
    // Binary mode keeps the line end a single newline, as the exact comparison in Check_Actions
    // expects.
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fprintf(file, "%s, %s\n", arguments.c_str(), normal ? "shown normally" : "not shown normally");
        std::fclose(file);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (argc > 2) trace_path = argv[2];
    // Without a file name this mode matches no branch and ends at the usage text. That returns 2,
    // which sets a wrong call apart from a failed check.
    if (mode == "touch" && argc > 2)
        Touch(argv[2], std::string("touch ") + argv[2]);
    else if (mode == "layout")
        Check_Layout();
    else if (mode == "page2")
        Check_Second_Page();
    else if (mode == "actions")
        Check_Actions();
    else if (mode == "close")
        Check_Close();
    else if (mode == "dismiss")
        Dismiss_Failure_Box();
    else {
        std::fputs("usage: toolkit_probe layout|page2|actions|close TRACE | dismiss | touch FILE\n", stderr);
        return 2;
    }
    return Exit_Status();
}
