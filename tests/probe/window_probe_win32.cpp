// What the probes of the window tests share.

#include "tests/probe/window_probe_win32.hpp"

#include <cstdio>
#include <vector>

namespace Probe {

DWORD Wait_Limit = 30000;
UINT Code_Page = CP_UTF8;

namespace {

int failures = 0;
// The messages Call sent that the window did not answer in time.
int unanswered = 0;

} // namespace

void Check(bool ok, const std::string& what)
{
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", what.c_str());
    std::fflush(stdout);
    if (!ok) ++failures;
}

int Exit_Status() { return failures == 0 ? 0 : 1; }

bool Await(const std::function<bool()>& condition, DWORD limit)
{
    for (DWORD waited = 0;; waited += 50) {
        if (condition()) return true;
        if (waited >= limit) return false;
        Sleep(50);
    }
}

double Seconds()
{
    LARGE_INTEGER frequency, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

LRESULT Call(HWND window, UINT message, WPARAM w, LPARAM l)
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, message, w, l, SMTO_NORMAL, 20000, &result)) {
        ++unanswered;
        return 0;
    }
    return static_cast<LRESULT>(result);
}

std::string Narrow(const std::wstring& text)
{
    if (text.empty()) return std::string();
    const int length = WideCharToMultiByte(Code_Page, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(Code_Page, 0, text.data(), static_cast<int>(text.size()), &result[0], length, nullptr, nullptr);
    return result;
}

std::string Text_Of(HWND window)
{
    wchar_t buffer[4096];
    DWORD_PTR length = 0;
    if (!window || !SendMessageTimeoutW(window, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(buffer), SMTO_NORMAL, 20000, &length))
        return "<no answer>";
    return Narrow(std::wstring(buffer, length));
}

std::string Read_File(const std::string& path)
{
    std::string text;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
        std::fclose(file);
    }
    return text;
}

DWORD Process_Of(HWND window)
{
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    return id;
}

HWND Find_Main(const char* title, DWORD limit)
{
    HWND main = nullptr;
    Await([&] { return (main = FindWindowA(title, title)) != nullptr && IsWindowVisible(main); }, limit);
    return main;
}

// ---------------------------------------------------------------------------
// Memory in the other process

Remote::Remote(HWND window, std::size_t size)
{
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, Process_Of(window));
    if (process_) base_ = static_cast<char*>(VirtualAllocEx(process_, nullptr, size, MEM_COMMIT, PAGE_READWRITE));
}

Remote::~Remote()
{
    if (base_) VirtualFreeEx(process_, base_, 0, MEM_RELEASE);
    if (process_) CloseHandle(process_);
}

void Remote::Write(const void* data, std::size_t length, std::size_t offset) const
{
    WriteProcessMemory(process_, base_ + offset, data, length, nullptr);
}

void Remote::Read(void* data, std::size_t length, std::size_t offset) const
{
    ReadProcessMemory(process_, base_ + offset, data, length, nullptr);
}

std::wstring Remote::Read_Text(std::size_t offset, std::size_t length) const
{
    std::vector<wchar_t> text(length + 1, L'\0');
    Read(text.data(), length * sizeof(wchar_t), offset);
    return std::wstring(text.data());
}

// ---------------------------------------------------------------------------
// Tree views

HTREEITEM Next_Item(HWND tree, HTREEITEM item, WPARAM how)
{
    return reinterpret_cast<HTREEITEM>(Call(tree, TVM_GETNEXTITEM, how, reinterpret_cast<LPARAM>(item)));
}

namespace {

Tree_Item Item_Of(HWND tree, const Remote& memory, HTREEITEM item, int depth)
{
    TVITEMW data{};
    data.mask = TVIF_HANDLE | TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN | TVIF_STATE;
    data.stateMask = TVIS_EXPANDED;
    data.hItem = item;
    data.pszText = reinterpret_cast<wchar_t*>(memory.At(Text_Offset));
    data.cchTextMax = Text_Length;
    memory.Write(&data, sizeof data);
    Call(tree, TVM_GETITEMW, 0, memory.Address());
    memory.Read(&data, sizeof data);
    return Tree_Item{item, Narrow(memory.Read_Text(Text_Offset, Text_Length)), data.lParam, data.cChildren != 0,
                     (data.state & TVIS_EXPANDED) != 0, depth};
}

// False when Visit stopped the walk.
bool Walk(HWND tree, const Remote& memory, HTREEITEM first, int depth, bool expand,
          const std::function<bool(const Tree_Item&)>& visit)
{
    for (HTREEITEM item = first; item; item = Next_Item(tree, item, TVGN_NEXT)) {
        if (!visit(Item_Of(tree, memory, item, depth))) return false;
        if (expand) Call(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item));
        if (!Walk(tree, memory, Next_Item(tree, item, TVGN_CHILD), depth + 1, expand, visit)) return false;
    }
    return true;
}

} // namespace

Tree_Item Read_Item(HWND tree, HTREEITEM item)
{
    Remote memory(tree, Text_Block);
    if (!memory.Valid()) return Tree_Item{item, "", 0, false, false, 0};
    return Item_Of(tree, memory, item, 0);
}

bool Walk_Tree(HWND tree, bool expand, const std::function<bool(const Tree_Item&)>& visit)
{
    Remote memory(tree, Text_Block);
    if (!memory.Valid()) return false;
    const int before = unanswered;
    Walk(tree, memory, Next_Item(tree, nullptr, TVGN_ROOT), 0, expand, visit);
    return unanswered == before;
}

// ---------------------------------------------------------------------------
// Input

void Double_Click(HWND window, int x, int y)
{
    const LPARAM at = MAKELPARAM(x, y);
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(window, WM_LBUTTONUP, 0, at);
    PostMessageW(window, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    PostMessageW(window, WM_LBUTTONUP, 0, at);
}

bool Row_Rectangle(HWND tree, const Remote& memory, HTREEITEM item, bool text_only, RECT& rectangle)
{
    if (!item || !memory.Valid()) return false;
    // TVM_GETITEMRECT takes the item in the rectangle's place.
    memory.Write(&item, sizeof item);
    if (!Call(tree, TVM_GETITEMRECT, text_only, memory.Address())) return false;
    memory.Read(&rectangle, sizeof rectangle);
    return true;
}

void Double_Click_Item(HWND tree, HTREEITEM item)
{
    Remote memory(tree, sizeof(RECT));
    RECT r{};
    Row_Rectangle(tree, memory, item, true, r);
    Double_Click(tree, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// ---------------------------------------------------------------------------
// Dialog boxes

HWND Find_Dialog(DWORD process, const std::function<bool(HWND)>& wanted)
{
    struct Search {
        DWORD process;
        const std::function<bool(HWND)>* wanted;
        HWND found;
    } search{process, &wanted, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            char name[64];
            GetClassNameA(window, name, sizeof name);
            if ((s->process == 0 || Process_Of(window) == s->process) && std::string(name) == "#32770" &&
                IsWindowVisible(window) && (*s->wanted)(window)) {
                s->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND Await_Dialog(DWORD process, const std::function<bool(HWND)>& wanted, const std::string& what)
{
    HWND dialog = nullptr;
    const bool came = Await([&] { return (dialog = Find_Dialog(process, wanted)) != nullptr; });
    Check(came, came ? what : what + ": " + Dialogs_Shown(process));
    return dialog;
}

std::string Dialogs_Shown(DWORD process)
{
    std::string titles;
    Find_Dialog(process, [&](HWND dialog) {
        titles += (titles.empty() ? "\"" : ", \"") + Text_Of(dialog) + "\"";
        return false;
    });
    return "dialog boxes shown: " + (titles.empty() ? std::string("none") : titles);
}

void Press(HWND dialog, int button)
{
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
}

namespace {

// The file name box of the save dialog: an edit box in the old-style
// dialog, a combo box in the Explorer-style one.
constexpr int File_Name_Edit = 0x480;
constexpr int File_Name_Combo = 0x47c;

} // namespace

bool Is_Save_Dialog(HWND dialog)
{
    return GetDlgItem(dialog, IDOK) && (GetDlgItem(dialog, File_Name_Edit) || GetDlgItem(dialog, File_Name_Combo));
}

void Set_File_Name(HWND dialog, const std::string& name)
{
    SetDlgItemTextA(dialog, GetDlgItem(dialog, File_Name_Edit) ? File_Name_Edit : File_Name_Combo, name.c_str());
}

// ---------------------------------------------------------------------------
// The end of the other process

Watched_Process::Watched_Process(HWND window)
    : process_(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION | PROCESS_TERMINATE, FALSE, Process_Of(window)))
{
}

Watched_Process::~Watched_Process()
{
    if (process_) CloseHandle(process_);
}

bool Watched_Process::Ends(DWORD limit) const
{
    return process_ && WaitForSingleObject(process_, limit) == WAIT_OBJECT_0;
}

void Watched_Process::Terminate() const
{
    if (process_) TerminateProcess(process_, 1);
}

DWORD Watched_Process::Exit_Status() const
{
    DWORD status = 1;
    GetExitCodeProcess(process_, &status);
    return status;
}

} // namespace Probe
