// tree_floor FILES FINDINGS [SINGLES [ROOT]]: the floor of the windowed
// program's expand-all key, what the tree control itself takes to hold and
// show as many items as the key puts in. A main window with one tree view
// styled as the windowed program's result tree, whose top level is that
// tree after a search of a folder of FILES bodies of FINDINGS unused
// objects each and SINGLES bodies of one unreachable statement each (as
// tests/windowed/make_findings_tree.sh writes them into ROOT): an item per
// kind with its count, collapsed, with its expand button and no children in
// the control yet.
//
// The expand-all key ("*" of the number pad) on a kind puts in, in one go,
// its files, each file's findings and each finding's source line, in order,
// each item inserted expanded when its children fit below the limit of
// the windowed program's key (50,000 items in the control) and collapsed
// with its button when they do not, and then expands the kind; the window
// then paints. marlock_probe floor-settled times it as it times the key in
// the windowed program (bench/marlock_findings.sh, ROWS=expand). Windows
// only; a bench program, not shipped.

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The title and the window class of the main window, by which the probe
// finds it.
const char* const Title = "Tree Floor";

// The items that the windowed program's expand-all key lets the control
// hold.
constexpr std::size_t Expand_Limit = 50000;

// The windowed program's main window as it first shows, without its menu
// bar: its client area, and in it the result tree's place (below the
// "Look in:" box, above the status line).
constexpr int Client_Width = 492;
constexpr int Client_Height = 254;
constexpr int Tree_Top = 33;
constexpr int Tree_Bottom_Gap = 20;

// A file below a kind: its item's text, and the line, the position and the
// source text of each of its findings.
struct Finding {
    int line;
    int position;
    std::wstring source;
};

struct File {
    std::wstring text;
    std::vector<Finding> findings;
};

struct Kind {
    std::wstring text;
    std::vector<File> files;
    HTREEITEM item = nullptr;
    bool filled = false;
};

// The program's state: its windows, the tree's own window procedure and
// the kinds shown.
struct Floor {
    HWND main = nullptr;
    HWND tree = nullptr;
    WNDPROC tree_procedure = nullptr;
    std::vector<Kind> kinds;
};

Floor& The_Floor()
{
    static Floor floor;
    return floor;
}

std::wstring Widen(const std::string& text)
{
    std::wstring wide(text.size() + 1, L'\0');
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &wide[0],
                                           static_cast<int>(wide.size()));
    wide.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    return wide;
}

// The kinds of a search of the folder Root as the windowed program sorts
// them: the unreachable statements of the singles (in subfolders of 1,000
// when there are more than 1,000), then the unused objects.
std::vector<Kind> Kinds_Of(int files, int findings, int singles, const std::wstring& root)
{
    std::vector<Kind> kinds;
    if (singles > 0) {
        Kind kind;
        kind.text = L"Code Not Reachable (" + std::to_wstring(singles) + L")";
        for (int f = 1; f <= singles; ++f) {
            std::wstring folder = root;
            if (singles > 1000) folder += L"\\s" + std::to_wstring((f - 1) / 1000);
            kind.files.push_back({folder + L"\\reach_" + std::to_wstring(f) + L".adb", {{6, 4, L"Count := 2;"}}});
        }
        kinds.push_back(std::move(kind));
    }
    if (files > 0 && findings > 0) {
        Kind kind;
        kind.text = L"Unused Declaration (" + std::to_wstring(files * findings) + L")";
        for (int f = 1; f <= files; ++f) {
            File file{root + L"\\many_" + std::to_wstring(f) + L".adb", {}};
            for (int v = 1; v <= findings; ++v) file.findings.push_back({v + 1, 4, L"V" + std::to_wstring(v) + L" : Integer;"});
            kind.files.push_back(std::move(file));
        }
        kinds.push_back(std::move(kind));
    }
    return kinds;
}

// Inserts an item last below Parent, as the windowed program does: its
// text, its data, whether it shows a button and whether it is expanded.
HTREEITEM Insert(HWND tree, HTREEITEM parent, std::wstring text, LPARAM data, bool has_children, bool expanded)
{
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN | TVIF_STATE;
    insert.item.pszText = &text[0];
    insert.item.cChildren = has_children ? 1 : 0;
    insert.item.lParam = data;
    insert.item.state = expanded ? TVIS_EXPANDED : 0;
    insert.item.stateMask = TVIS_EXPANDED;
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

// Everything below Kind into the control at once, in the tree's order,
// below the kind still collapsed: an item goes in expanded when the control
// can then still hold its children and the items still to come of the
// levels above, as the expand-all key's walk decides, else collapsed with
// its button. Then the kind expands.
void Expand_All(Floor& floor, Kind& kind)
{
    if (!kind.filled) {
        kind.filled = true;
        std::size_t count = static_cast<std::size_t>(SendMessageW(floor.tree, TVM_GETCOUNT, 0, 0));
        std::size_t reserved = kind.files.size();
        LPARAM data = 0;
        for (const File& file : kind.files) {
            --reserved;
            const bool open = count + 1 + reserved + file.findings.size() <= Expand_Limit;
            const HTREEITEM file_item = Insert(floor.tree, kind.item, file.text, ++data, true, open);
            ++count;
            if (!open) continue;
            reserved += file.findings.size();
            for (const Finding& finding : file.findings) {
                --reserved;
                const bool shown = count + 1 + reserved + 1 <= Expand_Limit;
                const HTREEITEM item = Insert(floor.tree, file_item,
                                              L"Line " + std::to_wstring(finding.line) + L" at position " +
                                                  std::to_wstring(finding.position),
                                              ++data, true, shown);
                ++count;
                if (!shown) continue;
                Insert(floor.tree, item, finding.source, 0, false, false);
                ++count;
            }
        }
    }
    SendMessageW(floor.tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(kind.item));
}

// The tree's window procedure: the expand-all key on a kind is the floor's,
// every other message the control's.
LRESULT CALLBACK Tree_Procedure(HWND tree, UINT message, WPARAM w, LPARAM l)
{
    Floor& floor = The_Floor();
    if (message == WM_KEYDOWN && w == VK_MULTIPLY) {
        const auto selected = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
        for (Kind& kind : floor.kinds)
            if (selected && kind.item == selected) {
                Expand_All(floor, kind);
                return 0;
            }
    }
    return CallWindowProcW(floor.tree_procedure, tree, message, w, l);
}

LRESULT CALLBACK Main_Procedure(HWND window, UINT message, WPARAM w, LPARAM l)
{
    Floor& floor = The_Floor();
    switch (message) {
    case WM_SIZE:
        if (floor.tree)
            MoveWindow(floor.tree, 0, Tree_Top, LOWORD(l), std::max(0, HIWORD(l) - Tree_Top - Tree_Bottom_Gap), TRUE);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, w, l);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 5) {
        std::fputs("usage: tree_floor FILES FINDINGS [SINGLES [ROOT]]\n", stderr);
        return 2;
    }
    Floor& floor = The_Floor();
    floor.kinds = Kinds_Of(std::atoi(argv[1]), std::atoi(argv[2]), argc > 3 ? std::atoi(argv[3]) : 0,
                           argc > 4 ? Widen(argv[4]) : std::wstring(L"C:\\findings"));
    InitCommonControls();
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA window_class{};
    window_class.lpfnWndProc = Main_Procedure;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_SCROLLBAR + 1);
    window_class.lpszClassName = Title;
    RegisterClassA(&window_class);
    RECT frame{0, 0, Client_Width, Client_Height};
    AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
    floor.main = CreateWindowExA(0, Title, Title, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                 frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    if (!floor.main) return 1;
    floor.tree = CreateWindowExW(0, WC_TREEVIEWW, L"",
                                 WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT,
                                 0, 0, 0, 0, floor.main, nullptr, instance, nullptr);
    if (!floor.tree) return 1;
    floor.tree_procedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(floor.tree, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Tree_Procedure)));
    for (Kind& kind : floor.kinds) kind.item = Insert(floor.tree, TVI_ROOT, kind.text, 0, true, false);
    RECT client{};
    GetClientRect(floor.main, &client);
    SendMessageW(floor.main, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
    ShowWindow(floor.main, SW_SHOW);
    UpdateWindow(floor.main);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) == 1) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}
