#pragma once
// Internal to the toolkit's Win32 sources: the package state and the helpers
// they share. Only toolkit sources include this header (it brings in
// <windows.h>).

#include "toolkit/gui.hpp"

#include <windows.h>
#include <commctrl.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "toolkit/bounded_call.hpp"
#include "toolkit/closing.hpp"

namespace Gui {

// Private messages of the main window.
constexpr UINT Create_Control_Message = WM_USER + 0x453; // wParam page, lParam record
constexpr UINT Visibility_Message = WM_USER + 0x454;     // wParam show, lParam record
constexpr UINT Close_Confirmed_Message = WM_USER + 0x455;
constexpr UINT Add_Page_Message = WM_USER + 0x456; // lParam the page's request
constexpr UINT Window_Call_Message = WM_USER + 0x457; // lParam the call

constexpr int Status_Line_Id = 50;
constexpr int Tab_Control_Id = 51;
constexpr int First_Control_Id = 100;

// The package state: one instance per process.
struct Toolkit {
    std::once_flag initialised;
    HINSTANCE instance = nullptr;
    HMENU menu_bar = nullptr;
    std::string title;
    Termination_Routine termination;

    std::atomic<HWND> main_window{nullptr};
    std::atomic<bool> window_alive{false};
    // Written by the window task before Gui::Start returns.
    HWND status_line = nullptr;
    HWND tab_control = nullptr;
    HMODULE rich_edit_library = nullptr; // window task only
    // How many times the program has written the status line (window task
    // only): the toolkit's own texts, written by Show_Status_Text, do not
    // count.
    std::uint64_t status_writes = 0;

    std::mutex rectangle_lock;
    RECT window_rectangle{};

    Action_Queue actions;
    Termination_Handler closing;
    Menu_Items menu_items;

    // The shell's calls, one pending at most (Shell_Execute).
    Lone_Call shell_calls;

    std::mutex task_lock;
    bool started = false;
    std::thread action_task;
    std::thread window_task;
    std::thread termination_task;

    // Pages and control records: allocated once, kept to the end. The page
    // lists, counts and the current page change on the window task only.
    std::deque<Tab_Page> pages;
    Tab_Page* current_page = nullptr;
    std::mutex records_lock;
    std::deque<Control_Record> records;
    std::atomic<int> next_control_id{First_Control_Id};
};

Toolkit& State();

// Whether the main window exists and accepts the toolkit's messages.
bool Alive();
// SendMessageW to Window; skipped (result 0) while the main window is gone.
LRESULT Send(HWND window, UINT message, WPARAM w = 0, LPARAM l = 0);
LRESULT Send(const Control_Record* record, UINT message, WPARAM w = 0, LPARAM l = 0);

// Runs Call on the window task and returns when it has run (at once when
// called on the window task); false, without running it, when the main
// window is gone. An exception that Call raises is raised again here.
bool On_Window_Task(const std::function<void()>& call);

// Runs Routine as Shell_Execute runs its call of the shell: on a thread of
// its own with COM initialised there as the shell asks (apartment-threaded,
// without OLE1 DDE, released on that thread after Routine), waited for at
// most Limit, and at once answered Busy, without running it, while the
// routine of an earlier such call (of Shell_Execute or of this) has not
// come back.
Lone_Call::Answer On_Shell_Thread(std::chrono::milliseconds limit, std::function<std::string()> routine);

// The status line's text as the toolkit itself shows it, on the window
// task; the program's writes (Set_Status_Text) are counted apart.
void Show_Status_Text(const std::string& text);

// Conversions with the system code page.
std::wstring Widen(const std::string& text);
std::string Narrow(const std::wstring& text);

// Shows the text of the exception in an error message box; never throws.
void Report(const std::string& text) noexcept;

inline HWND Window_Of(const Control_Record* record)
{
    return record ? static_cast<HWND>(record->window) : nullptr;
}

struct Child_Access {
    static Control_Record* Of(const Child& child) { return child.record_; }
    template <typename T> static T Make(Control_Record* record)
    {
        T child;
        child.record_ = record;
        return child;
    }
};

// What a Create operation needs to know of its control.
Control_Record* New_Record(Child_Kind kind);
// The label of a control (a Label or a Check_Box), or null when Caption is
// empty; a Width of 0 makes the layout measure the caption.
Control_Record* Create_Label(const std::wstring& caption, int width, Child_Kind kind,
                             Tab_Page* page, const Action_Routine& action);
// Has the window task create the record's window on Page; returns when it
// exists. Returns false at once when there is no page or no main window.
bool Create_On_Window_Task(Control_Record* record, Tab_Page* page);

// What Add_Page_Message carries to the window task.
struct Page_Request {
    std::string caption;
    Page_Layout layout;
    Action_Routine action;
    Tab_Page* page = nullptr;
};

// Window task: the handlers the window procedure dispatches to.
void Create_Control_Window(Tab_Page* page, Control_Record* record);
void Set_Visibility(Control_Record* record, bool show);
Tab_Page* Add_Page(const std::string& caption, const Page_Layout& layout,
                   const Action_Routine& action);
void Lay_Out_Current_Page();
void Select_Page();
Control_Record* Find_On_Current_Page(int id);
void Route_Command(int id, int code);
LRESULT Tree_View_Notify(Control_Record* record, NMHDR* header);
LRESULT List_View_Notify(Control_Record* record, NMHDR* header);
void After_List_View_Created(Control_Record* record);
void After_Tree_View_Created(Control_Record* record);

} // namespace Gui
