// What the probes of the window tests share.

#include "tests/probe/window_probe_win32.hpp"

#include "tests/probe/tree_reader.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <vector>

namespace Probe {

// Inspects and drives the windows of another process by messages: some sent, some posted, some
// with their data in memory allocated over there. Trees are read through Ask, which makes a shared
// block, loads the reader library, hooks it into the control's thread when a request goes
// unrecognised, and returns the head of the answer for Items_Of or Read_State to copy out. Block
// and library live in one static link without a lock, so readings belong on one thread and a head
// holds until the next reading. Check counts results in another static object, which Exit_Status
// turns into the closing line and exit value.
DWORD Wait_Limit = 30000;
UINT Code_Page = CP_UTF8;

namespace {

// The checks of a run: how many held and failed, and the file named by
// PROBE_LOG that each of their lines goes to besides the standard output,
// for when that output is lost.
struct Checks {
    int held = 0;
    int failed = 0;
    // Set before the file is tried, so an unset PROBE_LOG or a failed open is not tried again for
    // each later line.
    bool log_opened = false;
    FILE* log = nullptr;
};

Checks& Run()
{
    static Checks checks;
    return checks;
}

void Put(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    // Flushed line by line, so that what was printed survives when the probe is killed or crashes
    // later.
    std::fflush(stdout);
    Checks& checks = Run();
    if (!checks.log_opened) {
        checks.log_opened = true;
        // Appending lets several runs share one log, and binary mode keeps the line ends as a bare
        // "\n".
        if (const char* name = std::getenv("PROBE_LOG")) checks.log = std::fopen(name, "ab");
    }
    if (checks.log) {
        std::fprintf(checks.log, "%s\n", line.c_str());
        std::fflush(checks.log);
    }
}

} // namespace

void Check(bool ok, const std::string& what)
{
    Put((ok ? "ok: " : "FAILED: ") + what);
    // Both branches are int lvalues, so the conditional names the counter itself and the increment
    // lands in the shared object.
    ++(ok ? Run().held : Run().failed);
}

int Exit_Status()
{
    // Only prints and returns; ending the process is left to the caller. A run without any check
    // gives "0 held, 0 failed" and status 0.
    const Checks& checks = Run();
    Put(std::string(Closing_Line) + std::to_string(checks.held) + " held, " + std::to_string(checks.failed) + " failed");
    return checks.failed == 0 ? 0 : 1;
}

bool Await(const std::function<bool()>& condition, DWORD limit)
{
    // The condition is tested before the limit, so it runs at least once even with a limit of 0,
    // and once more after the last sleep. With a limit of 120 it is tested at 0, 50, 100 and 150
    // ms, then given up. Time spent inside the condition is not counted.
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
    // A timeout and a true answer of 0 look the same to the caller; use SendMessageTimeoutW
    // directly, as Text_Of does, where the two must be told apart.
    if (!SendMessageTimeoutW(window, message, w, l, SMTO_NORMAL, 20000, &result)) return 0;
    return static_cast<LRESULT>(result);
}

std::string Narrow(const std::wstring& text)
{
    // The conversion reports an error for a length of 0, so empty text is answered here.
    if (text.empty()) return std::string();
    // The first call measures, the second fills. The length is passed explicitly, so no terminator
    // is counted and embedded nulls are carried over. The one character U+20AC measures 3 bytes
    // under UTF-8 but 1 under code page 1252.
    const int length = WideCharToMultiByte(Code_Page, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(Code_Page, 0, text.data(), static_cast<int>(text.size()), &result[0], length, nullptr, nullptr);
    return result;
}

std::string Text_Of(HWND window)
{
    wchar_t buffer[4096];
    DWORD_PTR length = 0;
    // Windows itself carries the buffer of WM_GETTEXT between processes, so a local array does and
    // no Remote is needed. The 4096 includes the terminator: at most 4095 characters arrive, and
    // the answer is their number without it.
    if (!window || !SendMessageTimeoutW(window, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(buffer), SMTO_NORMAL, 20000, &length))
        return "<no answer>";
    return Narrow(std::wstring(buffer, length));
}

std::string Read_File(const std::string& path)
{
    std::string text;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        // The int keeps the byte 0xFF apart from EOF. A file that cannot be opened gives the same
        // empty string as an empty one.
        for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
        std::fclose(file);
    }
    return text;
}

DWORD Process_Of(HWND window)
{
    // Stays 0 when the window no longer exists; Find_Dialog takes a process of 0 to mean any
    // process.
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
    // A pointer inside a message is followed in the receiver's address space, so the structure has
    // to lie there. Writing needs the operation right besides the write right, as do allocating
    // and freeing. When either step fails base_ stays null, which is what Valid tests.
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, Process_Of(window));
    if (process_) base_ = static_cast<char*>(VirtualAllocEx(process_, nullptr, size, MEM_COMMIT, PAGE_READWRITE));
}

Remote::~Remote()
{
    // Freeing goes through the process handle, so it comes before the close; MEM_RELEASE demands a
    // size of 0 and gives back the whole allocation.
    if (base_) VirtualFreeEx(process_, base_, 0, MEM_RELEASE);
    if (process_) CloseHandle(process_);
}

void Remote::Write(const void* data, std::size_t length, std::size_t offset) const
{
    // Offset and length are not checked against the size given to the constructor; the caller
    // keeps their sum within it and tests Valid first.
    WriteProcessMemory(process_, base_ + offset, data, length, nullptr);
}

void Remote::Read(void* data, std::size_t length, std::size_t offset) const
{
    ReadProcessMemory(process_, base_ + offset, data, length, nullptr);
}

std::wstring Remote::Read_Text(std::size_t offset, std::size_t length) const
{
    // The extra zeroed character ends the text even when it fills the whole length. The string is
    // then built up to the first null: four characters read as "ab", null, "x" give "ab".
    std::vector<wchar_t> text(length + 1, L'\0');
    Read(text.data(), length * sizeof(wchar_t), offset);
    return std::wstring(text.data());
}

// ---------------------------------------------------------------------------
// Tree views

HTREEITEM Next_Item(HWND tree, HTREEITEM item, WPARAM how)
{
    // The item travels as a plain handle value, not as a pointer to data, so it needs no remote
    // memory. Null means that there is no such item or that no answer came.
    return reinterpret_cast<HTREEITEM>(Call(tree, TVM_GETNEXTITEM, how, reinterpret_cast<LPARAM>(item)));
}

namespace {

namespace Reader = Tree_Reader;

// The probe's side of the tree reader: the library, loaded here to hand its
// hook to the other process, the block of shared memory of the readings and
// why the last reading failed.
struct Reader_Link {
    HMODULE library = nullptr;
    // Doubles as the sign that the library is ready: Have_Library returns at once when it is set.
    HOOKPROC hook = nullptr;
    UINT message = 0;
    UINT install = 0;
    // Goes up with each block made. A named mapping lives as long as any process holds it, so
    // reusing a name could bring back the former block at its former size.
    unsigned long number = 0; // of the block
    HANDLE mapping = nullptr;
    Reader::Block_Head* head = nullptr;
    std::uint64_t capacity = 0;
    std::string failure;
};

Reader_Link& Link()
{
    static Reader_Link link;
    return link;
}

// A block of at least Capacity bytes; false when none can be had.
bool Have_Block(std::uint64_t capacity)
{
    Reader_Link& link = Link();
    // A larger block is kept as it is. Otherwise the old one goes first, with its contents, so the
    // caller must write its request again.
    if (link.head && link.capacity >= capacity) return true;
    if (link.head) UnmapViewOfFile(link.head);
    if (link.mapping) CloseHandle(link.mapping);
    // Cleared before the new attempt, so that after a failure the next call starts from scratch
    // and does not trust a view already unmapped.
    link.head = nullptr;
    link.capacity = 0;
    wchar_t name[96];
    std::swprintf(name, sizeof name / sizeof name[0], Reader::Block_Name_Format,
                  static_cast<unsigned long>(GetCurrentProcessId()), ++link.number);
    // The size goes in as two halves: 16 MiB is high 0 and low 0x1000000, while 5 GiB would be
    // high 1 and low 0x40000000. Without a file behind it the block is backed by the paging file.
    link.mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, static_cast<DWORD>(capacity >> 32),
                                      static_cast<DWORD>(capacity), name);
    if (link.mapping)
        link.head = static_cast<Reader::Block_Head*>(MapViewOfFile(link.mapping, FILE_MAP_ALL_ACCESS, 0, 0, 0));
    // Covers both failures, as the head also stays null when the mapping itself could not be made.
    if (!link.head) {
        link.failure = "no shared memory of " + std::to_string(capacity) + " bytes for the tree reader (error " +
                       std::to_string(GetLastError()) + ")";
        return false;
    }
    link.capacity = capacity;
    return true;
}

// Loads the library beside this program; false when it cannot be had.
bool Have_Library()
{
    Reader_Link& link = Link();
    if (link.hook) return true;
    wchar_t path[MAX_PATH + 64];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring name(path, length);
    // Keeps the path up to and including the last backslash: "C:\t\probe.exe" gives "C:\t\" before
    // the library's name. Without a backslash npos + 1 wraps to 0, and the bare file name remains.
    name = name.substr(0, name.find_last_of(L'\\') + 1) + Reader::Library_File;
    link.library = LoadLibraryW(name.c_str());
    // The cast goes through void* because GetProcAddress returns an unlike function type.
    if (link.library) link.hook = reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(link.library, Reader::Hook_Name)));
    if (!link.hook) {
        link.failure = "the tree reader " + Narrow(name) + " could not be loaded (error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    // Windows gives the same number to the same string throughout a session, so both processes can
    // agree on these messages by name alone.
    link.message = RegisterWindowMessageW(Reader::Message_Name);
    link.install = RegisterWindowMessageW(Reader::Install_Name);
    return true;
}

// Has the reader take Tree over in its process: a window hook on the
// control's thread, there for one message.
bool Install(HWND tree)
{
    Reader_Link& link = Link();
    if (!Have_Library()) return false;
    const DWORD thread = GetWindowThreadProcessId(tree, nullptr);
    // A hook on a thread of another process must lie in a library, whose module handle lets
    // Windows load it there; a function of the probe itself would not do.
    HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, link.hook, link.library, thread);
    if (!hook) {
        link.failure = "the tree reader's hook could not be set on the control's thread (error " +
                       std::to_string(GetLastError()) + ")";
        return false;
    }
    DWORD_PTR result = 0;
    // Sending a message is what makes the hook run over there, so the hook stays set until the
    // answer or the timeout and is removed in both cases. An answer alone does not prove that the
    // reader took over; Ask finds that out by repeating its request.
    const bool answered = SendMessageTimeoutW(tree, link.install, 0, 0, SMTO_NORMAL, 20000, &result) != 0;
    UnhookWindowsHookEx(hook);
    if (!answered) link.failure = "the tree control did not take the tree reader within 20 s";
    return answered;
}

// Sends a request to Tree and waits for the answer; the head, answered, or
// none when the reading failed. The block grows when the answer does not
// fit, and a request answered in part is sent on until it has gone
// through; Longest is the longest time one of its messages took in the
// other process.
Reader::Block_Head* Ask(HWND tree, Reader::Request request, std::uint32_t flags, HTREEITEM item, int depths,
                        double* longest = nullptr)
{
    Reader_Link& link = Link();
    constexpr std::uint64_t First_Capacity = 16u << 20;
    // The library is needed here already, not just in Install: before it is loaded the message
    // number is 0, which is WM_NULL.
    if (!Have_Block(First_Capacity) || !Have_Library()) return nullptr;
    bool installed = false;
    // True while the next message starts a request anew. It is false after a partial answer, so
    // that the progress kept in the head is not wiped.
    bool fresh = true;
    if (longest) *longest = 0;
    // Counts installs and growths of the block, not partial answers, so a long count may take as
    // many messages as it needs. One install and three growths use up the four tries.
    for (int tries = 0; tries < 4;) {
        // Fetched anew in each round, since Have_Block may have replaced the block.
        Reader::Block_Head* head = link.head;
        if (fresh) {
            *head = Reader::Block_Head{};
            head->request = request;
            head->flags = flags;
            head->item = reinterpret_cast<std::uint64_t>(item);
            head->depths = static_cast<std::uint32_t>(depths);
            head->capacity = link.capacity;
        }
        DWORD_PTR answer = 0;
        // The process id and the block's number are the two values its name was made from, which
        // is how the receiver can find it.
        if (!SendMessageTimeoutW(tree, link.message, GetCurrentProcessId(), link.number, SMTO_NORMAL, 20000, &answer)) {
            link.failure = IsWindow(tree) ? "the tree control did not answer the reading within 20 s"
                                          : "the tree control is gone";
            return nullptr;
        }
        if (static_cast<std::intptr_t>(answer) == Reader::No_Block) {
            link.failure = "the tree reader could not open the probe's shared memory";
            return nullptr;
        }
        if (static_cast<std::intptr_t>(answer) != Reader::Answered) {
            // A control that the reader has not taken over yet.
            if (installed) {
                link.failure = "the tree reader did not take the control over";
                return nullptr;
            }
            // The same request is sent again in the next round, now with the reader in place.
            if (!Install(tree)) return nullptr;
            installed = true;
            ++tries;
            continue;
        }
        // Taken before the outcome is looked at, so partial answers count as well. Both moments
        // come from the other process's clock, so the trip between the processes is left out.
        if (longest) *longest = std::max(*longest, head->ended - head->began);
        if (head->outcome == Reader::Outcome::Partial) {
            fresh = false;
            continue;
        }
        fresh = true;
        if (head->outcome == Reader::Outcome::Too_Small) {
            // A quarter is added to the reported need, so that a tree growing in between still
            // fits: a need of 20 MiB asks for 25 MiB.
            if (!Have_Block(head->used + head->used / 4)) return nullptr;
            ++tries;
            continue;
        }
        if (head->outcome != Reader::Outcome::Done) {
            link.failure = "the tree reader did not know the request";
            return nullptr;
        }
        return head;
    }
    link.failure = "the tree reader did not answer in full";
    return nullptr;
}

// The items of an answer.
void Items_Of(const Reader::Block_Head* head, std::vector<Tree_Item>& items)
{
    // The records follow the head without a gap, each with its text straight behind it.
    const char* at = reinterpret_cast<const char*>(head) + sizeof(Reader::Block_Head);
    items.reserve(items.size() + head->count);
    std::wstring text;
    for (std::uint32_t i = 0; i < head->count; ++i) {
        Reader::Item_Record record;
        // Copied out, so the record's place in the block need not be aligned for it.
        std::memcpy(&record, at, sizeof record);
        // The text is taken by its length in characters, without relying on a terminator.
        text.assign(reinterpret_cast<const wchar_t*>(at + sizeof record), record.text_length);
        items.push_back(Tree_Item{reinterpret_cast<HTREEITEM>(record.handle), Narrow(text),
                                  static_cast<LPARAM>(record.data), (record.flags & Reader::Has_Children) != 0,
                                  (record.flags & Reader::Expanded) != 0, record.depth});
        // Records differ in size with their texts, so the next one is found only by stepping over
        // this one.
        at += Reader::Record_Size(record.text_length);
    }
}

} // namespace

// A later success does not clear the text, so it has meaning only right after a reading that
// failed.
std::string Reading_Failure() { return Link().failure; }

// On failure the result still carries the handle asked for, with the other fields blank.
Tree_Item Read_Item(HWND tree, HTREEITEM item)
{
    std::vector<Tree_Item> items;
    if (const Reader::Block_Head* head = Ask(tree, Reader::Request::Item, 0, item, 0)) Items_Of(head, items);
    return items.empty() ? Tree_Item{item, "", 0, false, false, 0} : items.front();
}

bool Read_Items(HWND tree, HTREEITEM parent, int depths, bool expand, std::vector<Tree_Item>& items)
{
    // Emptied first, so a failed reading leaves no items of an earlier one behind.
    items.clear();
    const Reader::Block_Head* head = Ask(tree, Reader::Request::Items, expand ? Reader::Expand : 0u, parent, depths);
    if (!head) return false;
    Items_Of(head, items);
    return true;
}

bool Read_Shown(HWND tree, HTREEITEM parent, std::vector<Tree_Item>& items)
{
    items.clear();
    const Reader::Block_Head* head = Ask(tree, Reader::Request::Items, Reader::Shown_Only, parent, 0);
    if (!head) return false;
    Items_Of(head, items);
    return true;
}

bool Walk_Tree(HWND tree, bool expand, const std::function<bool(const Tree_Item&)>& visit)
{
    std::vector<Tree_Item> items;
    // The items are copies by the time the first visit runs, so a visit may itself read the tree
    // and reuse the shared block. Stopping early still counts as success.
    if (!Read_Items(tree, nullptr, 0, expand, items)) return false;
    for (const Tree_Item& item : items)
        if (!visit(item)) break;
    return true;
}

bool Read_State(HWND tree, HTREEITEM item, bool count_below, Tree_State& state)
{
    // Taken before Ask, so on a first reading the span up to the answer includes loading and
    // installing the reader.
    const double asked = Seconds();
    double longest = 0;
    const Reader::Block_Head* head =
        Ask(tree, Reader::Request::State, count_below ? Reader::Count_Below : 0u, item, 0, &longest);
    // Bounds the moment the other process reports. With asked 10.000 and answered 10.020, an end
    // at 10.012 is kept; one at 3.5 lies outside even with 1 ms of leeway, and 10.020 is used.
    const double answered = Seconds();
    if (!head) return false;
    state.items = static_cast<LRESULT>(head->items);
    state.rows = head->rows;
    state.below = head->below;
    state.expanded = head->expanded;
    state.asked = asked;
    state.took = longest;
    // The other process's moment, when its clock is the probe's: between
    // the question and the answer.
    state.at = head->ended >= asked - 0.001 && head->ended <= answered + 0.001 ? head->ended : answered;
    return true;
}

// ---------------------------------------------------------------------------
// Input

void Double_Click(HWND window, int x, int y)
{
    const LPARAM at = MAKELPARAM(x, y);
    // Windows makes double clicks out of real input, not out of posted messages, so the whole
    // sequence is spelled out. Posting keeps its order and does not hold the probe up while the
    // control handles it.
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
    // The address is one in the tree's process. On an answer of 0 the caller's rectangle is left
    // untouched.
    if (!Call(tree, TVM_GETITEMRECT, text_only, memory.Address())) return false;
    memory.Read(&rectangle, sizeof rectangle);
    return true;
}

void Double_Click_Item(HWND tree, HTREEITEM item)
{
    Remote memory(tree, sizeof(RECT));
    RECT r{};
    Row_Rectangle(tree, memory, item, true, r);
    // The middle of the text in client coordinates: left 40, right 100, top 16 and bottom 32 give
    // the point 70, 24. The item needs a rectangle for this, so its parents must be expanded.
    Double_Click(tree, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// ---------------------------------------------------------------------------
// Dialog boxes

HWND Find_Dialog(DWORD process, const std::function<bool(HWND)>& wanted)
{
    // The callback must be a plain function pointer, so its lambda captures nothing and gets its
    // state through the LPARAM. EnumWindows returns only when it is done, so the state can live on
    // the stack.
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
            // "#32770" is the window class of dialog boxes. Wanted comes last, so it is called for
            // visible dialog boxes of the right process alone.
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
    // The list of other dialog boxes is gathered only on failure. The dialog returned is then
    // null, which the caller has to expect.
    Check(came, came ? what : what + ": " + Dialogs_Shown(process));
    return dialog;
}

std::string Dialogs_Shown(DWORD process)
{
    std::string titles;
    // Turning each dialog down makes the search go through them all, and the titles are collected
    // on the way.
    Find_Dialog(process, [&](HWND dialog) {
        titles += (titles.empty() ? "\"" : ", \"") + Text_Of(dialog) + "\"";
        return false;
    });
    return "dialog boxes shown: " + (titles.empty() ? std::string("none") : titles);
}

void Press(HWND dialog, int button)
{
    // Posted, so the probe does not wait while the button's action runs.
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
    // An OK button alone proves little, as message boxes have one too; a file name box must be
    // there as well.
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
    // The open handle keeps the process object alive after its end, so this can be asked again and
    // answers the same. A limit of 0 only looks.
    return process_ && WaitForSingleObject(process_, limit) == WAIT_OBJECT_0;
}

void Watched_Process::Terminate() const
{
    // The call may return before the process is gone; Ends tells when it is.
    if (process_) TerminateProcess(process_, 1);
}

DWORD Watched_Process::Exit_Status() const
{
    // The 1 stays when the status cannot be read. Ask after Ends has returned true: a process
    // still running reports 259.
    DWORD status = 1;
    GetExitCodeProcess(process_, &status);
    return status;
}

} // namespace Probe
