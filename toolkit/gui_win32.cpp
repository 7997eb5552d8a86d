// Start-up, the main window and its window procedure, the message loop, the
// status line and the closing sequence; message box, save dialog and shell.

#include "toolkit/bounded_call.hpp"
#include "toolkit/gui_win32.hpp"
#include "toolkit/save_name.hpp"
#include "toolkit/shell_command.hpp"

#include "foundation/win32_names.hpp"

#include <commdlg.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlwapi.h>

#include <algorithm>
#include <cstring>
#include <future>
#include <vector>

namespace Gui {

Toolkit& State()
{
    // Never destroyed: the tasks may still run while the process ends.
    static Toolkit* state = new Toolkit;
    return *state;
}

bool Alive()
{
    const Toolkit& s = State();
    return s.window_alive.load() && s.main_window.load() != nullptr;
}

LRESULT Send(HWND window, UINT message, WPARAM w, LPARAM l)
{
    if (!window || !Alive()) return 0;
    return SendMessageW(window, message, w, l);
}

LRESULT Send(const Control_Record* record, UINT message, WPARAM w, LPARAM l)
{
    return Send(Window_Of(record), message, w, l);
}

std::wstring Widen(const std::string& text)
{
    if (text.empty()) return std::wstring();
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), size, &wide[0], length);
    return wide;
}

std::string Narrow(const std::wstring& text)
{
    if (text.empty()) return std::string();
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(CP_ACP, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), size, &narrow[0], length, nullptr, nullptr);
    return narrow;
}

void Report(const std::string& text) noexcept
{
    try {
        Message_Box(text, true);
    } catch (...) {
    }
}

namespace {

void Remember_Window_Rectangle(HWND window)
{
    Toolkit& s = State();
    RECT rectangle;
    if (!GetWindowRect(window, &rectangle)) return;
    std::lock_guard<std::mutex> hold(s.rectangle_lock);
    s.window_rectangle = rectangle;
}

// Sets the creator's signal even when creating the control failed.
struct Signal_On_Exit {
    Control_Record* record;
    ~Signal_On_Exit()
    {
        if (record) record->creation.Set();
    }
};

// What Window_Call_Message carries.
struct Window_Call {
    const std::function<void()>* call = nullptr;
    bool ran = false;
    std::exception_ptr failure;
};

void Run_Window_Call(Window_Call& request)
{
    request.ran = true;
    try {
        (*request.call)();
    } catch (...) {
        request.failure = std::current_exception();
    }
}

LRESULT Notify(NMHDR* header)
{
    if (!header) return 0;
    if (header->idFrom == static_cast<UINT_PTR>(Tab_Control_Id) &&
        header->code == static_cast<UINT>(TCN_SELCHANGE)) {
        Select_Page();
        return 0;
    }
    Control_Record* record = Find_On_Current_Page(static_cast<int>(header->idFrom));
    if (!record) return 0;
    switch (record->kind) {
    case Child_Kind::Tree_View:
        return Tree_View_Notify(record, header);
    case Child_Kind::List_View:
        return List_View_Notify(record, header);
    default:
        return 0;
    }
}

LRESULT Handle_Message(HWND window, UINT message, WPARAM w, LPARAM l)
{
    Toolkit& s = State();
    switch (message) {
    case WM_NOTIFY:
        return Notify(reinterpret_cast<NMHDR*>(l));
    case Create_Control_Message: {
        auto* page = reinterpret_cast<Tab_Page*>(w);
        auto* record = reinterpret_cast<Control_Record*>(l);
        Signal_On_Exit signal{record};
        if (page && record) Create_Control_Window(page, record);
        return 1; // the creator may wait for its signal
    }
    case Visibility_Message:
        Set_Visibility(reinterpret_cast<Control_Record*>(l), w != 0);
        return 0;
    case Add_Page_Message: {
        auto* request = reinterpret_cast<Page_Request*>(l);
        request->page = Add_Page(request->caption, request->layout, request->action);
        return 0;
    }
    case Window_Call_Message:
        if (l) Run_Window_Call(*reinterpret_cast<Window_Call*>(l));
        return 0;
    case WM_MOVE:
        Remember_Window_Rectangle(window);
        return 0;
    case WM_SIZE:
        Remember_Window_Rectangle(window);
        Lay_Out_Current_Page();
        return 0;
    case WM_COMMAND:
        Route_Command(LOWORD(w), HIWORD(w));
        return DefWindowProcA(window, message, w, l);
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_CLOSE:
        s.closing.Close(); // a second request while closing is ignored
        return 0;
    case Close_Confirmed_Message:
        s.window_alive = false;
        return DefWindowProcA(window, WM_CLOSE, w, l);
    default:
        return DefWindowProcA(window, message, w, l);
    }
}

// Nothing unwinds into Windows: an exception while a message is handled is
// shown and the message's result is 0.
LRESULT CALLBACK Window_Procedure(HWND window, UINT message, WPARAM w, LPARAM l)
{
    try {
        return Handle_Message(window, message, w, l);
    } catch (...) {
        Report(Describe(std::current_exception()));
        return 0;
    }
}

struct Window_Parameters {
    std::string title;
    int width;
    int height;
    int x;
    int y;
    std::string icon_name;
    bool topmost;
};

HWND Create_Child(const wchar_t* window_class, DWORD style, int id)
{
    const Toolkit& s = State();
    return CreateWindowExW(0, window_class, L"", style, 0, 0, 0, 0, s.main_window.load(),
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), s.instance, nullptr);
}

// The two start calls of Gui::Start, served by the window task: the first
// returns when the main window has been created, the second when its status
// line and tab control exist. Shared, since Gui::Start may have returned with
// an exception while the window task still holds them.
struct Start_Calls {
    std::promise<void> first;
    std::promise<void> second;
    bool first_served = false;
    bool second_served = false;

    // Ends the start call not served yet with Error.
    void Fail(const std::exception_ptr& error)
    {
        if (!first_served)
            first.set_exception(error);
        else if (!second_served)
            second.set_exception(error);
        first_served = second_served = true;
    }
};

// Body of the window task.
void Display(Window_Parameters parameters, std::shared_ptr<Start_Calls> calls)
{
    Toolkit& s = State();
    try {
        // Start call 1: the window class and the main window.
        try {
            HICON icon = nullptr;
            if (!parameters.icon_name.empty())
                icon = LoadIconA(s.instance, parameters.icon_name.c_str());
            WNDCLASSA window_class{};
            window_class.style = 0;
            window_class.lpfnWndProc = Window_Procedure;
            window_class.hInstance = s.instance;
            window_class.hIcon = icon;
            window_class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
            window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_SCROLLBAR + 1);
            window_class.lpszClassName = parameters.title.c_str();
            RegisterClassA(&window_class);
            HWND window = CreateWindowExA(
                parameters.topmost ? WS_EX_TOPMOST : 0, parameters.title.c_str(),
                parameters.title.c_str(), WS_OVERLAPPEDWINDOW, parameters.x, parameters.y,
                parameters.width, parameters.height, nullptr, s.menu_bar, s.instance, nullptr);
            s.main_window = window;
        } catch (...) {
            calls->Fail(std::current_exception()); // raised in Gui::Start as well
            throw;
        }
        calls->first_served = true;
        calls->first.set_value();
        if (!s.main_window.load()) throw Main_Window_Creation_Failure();

        s.status_line = Create_Child(STATUSCLASSNAMEW, WS_CHILD | WS_VISIBLE | WS_BORDER | SBARS_SIZEGRIP,
                                     Status_Line_Id);
        if (!s.status_line) throw Status_Line_Creation_Failure();
        // Visible only while the window has two or more pages.
        s.tab_control = Create_Child(WC_TABCONTROLW, WS_CHILD | WS_CLIPSIBLINGS, Tab_Control_Id);
        if (!s.tab_control) throw Tab_Creation_Failure();

        // Start call 2.
        calls->second_served = true;
        calls->second.set_value();

        HWND window = s.main_window.load();
        ShowWindow(window, SW_SHOW);
        UpdateWindow(window);
        MSG message;
        while (GetMessageA(&message, nullptr, 0, 0) == 1) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        s.window_alive = false;
        DestroyWindow(window);
        s.main_window = nullptr;
        UnregisterClassA(parameters.title.c_str(), s.instance);
        if (s.rich_edit_library) FreeLibrary(s.rich_edit_library);
        s.rich_edit_library = nullptr;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        // Gui::Start ends with the failure instead of waiting for the box.
        calls->Fail(error);
        s.window_alive = false;
        HWND window = s.main_window.exchange(nullptr);
        Report(Describe(error));
        if (window) DestroyWindow(window);
        UnregisterClassA(parameters.title.c_str(), s.instance);
        s.closing.Close(); // the closing sequence runs without a window
    }
}

} // namespace

bool On_Window_Task(const std::function<void()>& call)
{
    Window_Call request{&call, false, nullptr};
    Send(State().main_window.load(), Window_Call_Message, 0, reinterpret_cast<LPARAM>(&request));
    if (request.failure) std::rethrow_exception(request.failure);
    return request.ran;
}

void Initialise()
{
    Toolkit& s = State();
    std::call_once(s.initialised, [&s] {
        s.instance = GetModuleHandleA(nullptr);
        s.menu_bar = CreateMenu();
        s.termination_task = std::thread([&s] {
            s.closing.Run([&s] { s.actions.Close(); },
                          [&s] {
                              if (s.termination) s.termination();
                          },
                          [&s] { Send(s.main_window.load(), Close_Confirmed_Message); }, Report);
        });
        InitCommonControls();
    });
}

void Start(const std::string& title, Termination_Routine termination, int width, int height,
           int x, int y, const std::string& icon_name, bool topmost)
{
    Initialise();
    Toolkit& s = State();
    auto calls = std::make_shared<Start_Calls>();
    std::future<void> first_call = calls->first.get_future();
    std::future<void> second_call = calls->second.get_future();
    {
        std::lock_guard<std::mutex> hold(s.task_lock);
        if (s.started) throw Sequence_Error();
        s.started = true;
        s.termination = std::move(termination);
        s.title = title;
        if (width == 0) width = CW_USEDEFAULT;
        if (height == 0) height = CW_USEDEFAULT;
        s.action_task = std::thread([&s] {
            Run_Action_Task(s.actions, Report);
            s.closing.Action_Task_Ended();
        });
        s.window_alive = true;
        s.window_task = std::thread(Display, Window_Parameters{title, width, height, x, y, icon_name, topmost},
                                    calls);
    }
    first_call.get();
    second_call.get();
}

void Await_Tasks()
{
    Toolkit& s = State();
    bool initialised = false;
    {
        std::lock_guard<std::mutex> hold(s.task_lock);
        initialised = s.termination_task.joinable();
        if (initialised && !s.started) {
            // Never started: there is no window and no action task.
            s.started = true;
            s.closing.Close();
            s.closing.Action_Task_Ended();
        }
    }
    if (!initialised) return;
    for (std::thread* task : {&s.window_task, &s.action_task, &s.termination_task})
        if (task->joinable() && task->get_id() != std::this_thread::get_id()) task->join();
}

void Close_Main_Window()
{
    Send(State().main_window.load(), WM_CLOSE);
}

void Show_Status_Text(const std::string& text)
{
    const std::wstring wide = Widen(text);
    Send(State().status_line, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

// On the window task, so that the count and the text change together for
// the expand-all key, which reads both there.
void Set_Status_Text(const std::string& text)
{
    On_Window_Task([&text] {
        ++State().status_writes;
        Show_Status_Text(text);
    });
}

void Main_Window_Geometry(int& x, int& y, int& width, int& height)
{
    Toolkit& s = State();
    std::lock_guard<std::mutex> hold(s.rectangle_lock);
    const RECT& r = s.window_rectangle;
    x = std::max<LONG>(r.left, 0);
    y = std::max<LONG>(r.top, 0);
    width = std::max<LONG>(r.right - r.left, 0);
    height = std::max<LONG>(r.bottom - r.top, 0);
}

bool Is_Iconic()
{
    HWND window = State().main_window.load();
    return window && IsIconic(window);
}

bool Is_Zoomed()
{
    HWND window = State().main_window.load();
    return window && IsZoomed(window);
}

void Queue_Action(const Action_Routine& routine)
{
    if (routine) State().actions.Put(routine);
}

void Queue_Item_Action(const Item_Action_Routine& routine, int argument)
{
    if (routine) State().actions.Put_Item(routine, argument);
}

// ---------------------------------------------------------------------------
// Message box, save-file dialog and shell execution

void Message_Box(const std::string& text, bool error)
{
    const Toolkit& s = State();
    MessageBoxA(s.main_window.load(), text.c_str(), s.title.c_str(),
                MB_OK | (error ? MB_ICONERROR : MB_ICONINFORMATION));
}

namespace {

// The common dialog copies the path of the name typed into it into buffers
// of MAX_PATH characters (some versions without checking its length, so that
// a long name ends the program). While Save_File_Dialog runs, a hook of the
// calling thread puts a guard in front of the dialog: a name that makes a
// path the dialog cannot take closes it as refused, and Save_File_Dialog
// raises Save_Dialog_Failure.
constexpr int file_name_edit = 0x480;  // the old-style dialog's file name box
constexpr int file_name_combo = 0x47c; // the Explorer-style one's

constexpr int file_type_list = 0x470;  // the "Save as type" list

struct Save_Guard {
    HWND dialog = nullptr;
    WNDPROC procedure = nullptr;
    std::vector<std::wstring> patterns; // of the file types, in order
    std::wstring extension;             // the default one
    size_t first_type = 0;              // chosen when the dialog opens
    bool refused = false;
};
thread_local Save_Guard* save_guard = nullptr;

// A descendant of Window with the control identifier Id, or none.
HWND Descendant(HWND window, int id)
{
    struct Search {
        int id;
        HWND found;
    } search{id, nullptr};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            if (GetDlgCtrlID(child) != s->id) return TRUE;
            s->found = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The edit box that holds the typed file name.
HWND File_Name_Box(HWND dialog)
{
    if (HWND edit = Descendant(dialog, file_name_edit)) return edit;
    HWND box = Descendant(dialog, file_name_combo);
    for (HWND inner = box; inner; inner = GetWindow(inner, GW_CHILD)) {
        wchar_t name[16] = L"";
        GetClassNameW(inner, name, 16);
        if (lstrcmpiW(name, L"Edit") == 0) return inner;
    }
    return box;
}

// Whether the name typed into Dialog makes a full path that the dialog
// cannot return: MAX_PATH characters or more, joined to the dialog's folder
// when it is relative, and with the extension that the dialog adds to a
// name without one (that of the chosen file type, or the default one).
bool Name_Too_Long(HWND dialog, const Save_Guard& guard)
{
    HWND box = File_Name_Box(dialog);
    if (!box) return false;
    const int length = GetWindowTextLengthW(box);
    if (length <= 0) return false;
    std::wstring name(static_cast<size_t>(length) + 1, L'\0');
    name.resize(static_cast<size_t>(GetWindowTextW(box, &name[0], length + 1)));
    std::vector<wchar_t> folder(Save_Name_Room, L'\0');
    const LRESULT size = SendMessageW(dialog, CDM_GETFOLDERPATH, folder.size(), reinterpret_cast<LPARAM>(folder.data()));
    const std::wstring folder_path = size > 0 ? std::wstring(folder.data()) : std::wstring();
    size_t type = guard.first_type;
    if (HWND types = Descendant(dialog, file_type_list)) {
        const LRESULT chosen = SendMessageW(types, CB_GETCURSEL, 0, 0);
        if (chosen >= 0) type = static_cast<size_t>(chosen);
    }
    const std::wstring pattern = type < guard.patterns.size() ? guard.patterns[type] : std::wstring();
    return Saved_Path_Length(name, folder_path, Added_Extension(pattern, guard.extension)) >= MAX_PATH;
}

LRESULT CALLBACK Guarded_Save_Dialog(HWND dialog, UINT message, WPARAM w, LPARAM l)
{
    Save_Guard& guard = *save_guard;
    if (message == WM_COMMAND && LOWORD(w) == IDOK && Name_Too_Long(dialog, guard)) {
        guard.refused = true;
        return CallWindowProcW(guard.procedure, dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                               reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
    }
    return CallWindowProcW(guard.procedure, dialog, message, w, l);
}

// Puts the guard in front of the save dialog when it is first activated
// (after its controls are made; later boxes of the dialog are left alone).
LRESULT CALLBACK Save_Dialog_Hook(int code, WPARAM w, LPARAM l)
{
    Save_Guard* guard = save_guard;
    if (code == HCBT_ACTIVATE && guard && !guard->dialog) {
        HWND window = reinterpret_cast<HWND>(w);
        wchar_t name[16] = L"";
        GetClassNameW(window, name, 16);
        if (lstrcmpW(name, L"#32770") == 0 && File_Name_Box(window)) {
            guard->dialog = window;
            guard->procedure = reinterpret_cast<WNDPROC>(
                SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Guarded_Save_Dialog)));
        }
    }
    return CallNextHookEx(nullptr, code, w, l);
}

} // namespace

std::string Save_File_Dialog(const std::string& extension, const std::string& filter)
{
    const Toolkit& s = State();
    // The filter pairs end with two NUL characters.
    std::string filters = filter;
    filters += '\0';
    filters += "*." + extension;
    filters += '\0';
    filters += '\0';
    // Room for any path the dialog can return, so that a long name typed
    // into it is never cut or refused for the buffer's size.
    std::vector<char> file(Save_Name_Room, '\0');
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = s.main_window.load();
    dialog.hInstance = s.instance;
    dialog.lpstrFilter = filters.c_str();
    dialog.nFilterIndex = static_cast<DWORD>(std::count(filter.begin(), filter.end(), '\0') / 2);
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_CREATEPROMPT;
    dialog.lpstrDefExt = extension.c_str();
    Save_Guard guard;
    guard.patterns = Filter_Patterns(Widen(filters));
    guard.extension = Widen(extension);
    guard.first_type = dialog.nFilterIndex > 0 ? dialog.nFilterIndex - 1 : 0;
    save_guard = &guard;
    HHOOK hook = SetWindowsHookExW(WH_CBT, Save_Dialog_Hook, nullptr, GetCurrentThreadId());
    const BOOL chosen = GetSaveFileNameA(&dialog);
    const DWORD failure = chosen ? 0 : CommDlgExtendedError();
    if (hook) UnhookWindowsHookEx(hook);
    save_guard = nullptr;
    if (guard.refused || failure != 0) throw Save_Dialog_Failure();
    if (!chosen) return std::string(); // cancelled
    const size_t start = std::min<size_t>(dialog.nFileOffset, file.size() - 1);
    return std::string(file.data(), start + strnlen(file.data() + start, file.size() - start));
}

namespace {

std::string Error_Text(const char* what, unsigned long code)
{
    return std::string(what) + " " + std::to_string(code);
}

// The short name of a file, without the "\\?\" prefix that reaches a long
// one; empty when the system gives none.
std::wstring Short_Name(const std::wstring& file)
{
    const std::wstring name = Win32_Names::For_System(file);
    std::vector<wchar_t> buffer(Save_Name_Room, L'\0');
    const DWORD length = GetShortPathNameW(name.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0 || length >= buffer.size()) return std::wstring();
    std::wstring result(buffer.data(), length);
    if (result.rfind(L"\\\\?\\UNC\\", 0) == 0) return L"\\" + result.substr(7);
    if (result.rfind(L"\\\\?\\", 0) == 0) return result.substr(4);
    return result;
}

// Starts the command registered for the extension of File, as the shell
// would; the empty text, or why it could not.
std::string Start_Registered_Command(const std::wstring& file, const std::wstring& parameters)
{
    const size_t dot = file.rfind(L'.');
    const size_t last_part = file.find_last_of(L"\\/");
    if (dot == std::wstring::npos || (last_part != std::wstring::npos && dot < last_part))
        return "its name has no extension";
    const std::wstring extension = file.substr(dot);
    std::vector<wchar_t> command(Save_Name_Room, L'\0');
    DWORD size = static_cast<DWORD>(command.size());
    if (FAILED(AssocQueryStringW(0, ASSOCSTR_COMMAND, extension.c_str(), nullptr, command.data(), &size)))
        return "no command is registered for " + Narrow(extension);
    std::vector<wchar_t> expanded(Save_Name_Room, L'\0');
    const DWORD expanded_size = ExpandEnvironmentStringsW(command.data(), expanded.data(), static_cast<DWORD>(expanded.size()));
    std::wstring line = Registered_Command_Line(
        expanded_size > 0 && expanded_size <= expanded.size() ? expanded.data() : command.data(), file, parameters);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        return Error_Text("its registered command could not start, error", GetLastError()) + ": " + Narrow(line);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return std::string();
}

// Opens Name as Shell_Execute does, on the calling thread.
std::string Open_Through_Shell(HWND owner, const std::wstring& name, const std::wstring& parameters)
{
    // The shell takes "%NAME%" anywhere in a file's name for the value of
    // the environment variable NAME: such a name goes to the command
    // registered for its extension alone, which takes it as it stands.
    if (name.find(L'%') != std::wstring::npos) {
        const std::string started = Start_Registered_Command(name, parameters);
        return started.empty() ? started : "its name holds \"%\", which the shell would expand, " + started;
    }
    const auto open = [&](const std::wstring& opened) {
        return reinterpret_cast<INT_PTR>(ShellExecuteW(owner, nullptr, opened.c_str(),
                                                       parameters.empty() ? nullptr : parameters.c_str(), nullptr,
                                                       SW_SHOWNORMAL));
    };
    const INT_PTR result = open(name);
    if (result > 32) return std::string();
    std::string reason = Error_Text("the shell gave error", static_cast<unsigned long>(result));
    if (name.size() < Shell_Name_Limit) return reason;
    const std::wstring short_name = Short_Name(name);
    if (!short_name.empty() && short_name.size() < Shell_Name_Limit) {
        const INT_PTR again = open(short_name);
        if (again > 32) return std::string();
        reason += Error_Text(", by its short name error", static_cast<unsigned long>(again));
    } else {
        reason += ", it has no short name the shell can take";
    }
    const std::string started = Start_Registered_Command(name, parameters);
    return started.empty() ? started : reason + ", " + started;
}

} // namespace

Lone_Call::Answer On_Shell_Thread(std::chrono::milliseconds limit, std::function<std::string()> routine)
{
    // A shell that never comes back holds its own thread, not the caller's,
    // and only one: the calls after it are answered until it comes back.
    return State().shell_calls.Call_Within(limit, [routine = std::move(routine)] {
        // Some file associations run through COM handlers: the shell asks
        // every caller to initialise COM on its thread first,
        // apartment-threaded and without OLE1 DDE.
        const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
        struct Release {
            bool initialised;
            ~Release()
            {
                if (initialised) CoUninitialize();
            }
        } const release{SUCCEEDED(com)};
        return routine();
    });
}

std::string Shell_Execute(const std::string& file, const std::string& parameters)
{
    HWND owner = State().main_window.load();
    const std::wstring name = Widen(file);
    const std::wstring wide_parameters = Widen(parameters);
    const Lone_Call::Answer answer = On_Shell_Thread(
        Shell_Answer_Limit, [owner, name, wide_parameters] { return Open_Through_Shell(owner, name, wide_parameters); });
    if (answer.outcome == Lone_Call::Outcome::Returned) return answer.result;
    if (answer.outcome == Lone_Call::Outcome::Busy) return "a call to the shell made before has not come back";
    return "the shell did not answer within " + std::to_string(Shell_Answer_Limit.count() / 1000) + " s";
}

} // namespace Gui
