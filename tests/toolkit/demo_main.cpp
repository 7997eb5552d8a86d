// Demonstration program of the window toolkit, built with the tests and not
// shipped: a main window with two pages and every kind of control, menus
// whose actions write what they see to a trace file, and a termination
// routine. The probe checks it from a second process (see gui_test.sh).
//
//   toolkit_demo TRACE_FILE            the demonstration
//   toolkit_demo TRACE_FILE --bad-title  a title no window class accepts

#include "tests/toolkit/demo_protocol.hpp"
#include "toolkit/gui.hpp"

#include <windows.h>

#include <cstdio>
#include <mutex>
#include <string>

namespace {

// Runs a toolkit window whose callbacks write what they see, and the task they run on, as lines of
// a trace file. The main task starts the toolkit, builds menus and pages, then waits for the
// toolkit's tasks to end. Callbacks may run on other tasks meanwhile, so Trace takes a lock, and
// they reach the controls through the variables at file level that the Build functions fill in.
// The thread ids noted at the start and by the first action turn into the task names in the trace.
std::mutex trace_lock;
FILE* trace_file = nullptr;

void Trace(const std::string& line)
{
    // Held over both the write and the flush, so lines from different tasks do not mix.
    std::lock_guard<std::mutex> hold(trace_lock);
    if (!trace_file) return;
    std::fputs((line + "\n").c_str(), trace_file);
    // Puts the line into the file at once, so another process can follow the trace while the
    // program runs.
    std::fflush(trace_file);
}

std::string Yes(bool value)
{
    return value ? "yes" : "no";
}

// Thread ids, with 0 for one not known yet, as no thread has that id. The main one is set first,
// the window's after Gui::Start, and the action task's by the first action.
DWORD main_thread = 0;
DWORD window_thread = 0;
DWORD action_thread = 0;
std::string title;

HWND Main_Window()
{
    // Looked up afresh at each call, with the title as class name too, so it turns null once the
    // window is gone.
    return FindWindowA(title.c_str(), title.c_str());
}

// Which task the caller runs on.
std::string Task()
{
    const DWORD id = GetCurrentThreadId();
    if (id == main_thread) return "the main task";
    if (id == window_thread) return "the window task";
    if (id == action_thread) return "the action task";
    return "another task";
}

// The same for an action: the first one names the action task.
std::string Action_Task()
{
    const DWORD id = GetCurrentThreadId();
    // With main 4000 and window 4400, a first action on 5120 claims the name; a later one on 6000
    // is then reported as "another task". The trace thus shows whether the actions share one
    // thread.
    if (action_thread == 0 && id != main_thread && id != window_thread) action_thread = id;
    return Task();
}

HANDLE release = nullptr;
Gui::Tab_Page* display = nullptr;
Gui::Tab_Page* controls = nullptr;
// These stand at file level because the callbacks capture nothing and still need the controls,
// some of them the very one they belong to.
Gui::Button search;
Gui::Plain_Edit_Box look_in;
Gui::Plain_Edit_Box reference;
Gui::Tree_View findings;
Gui::Check_Box verbose;
Gui::Checked_Edit_Box limit;
Gui::Menu_Item toggle_item = nullptr;
Gui::Menu_Item grayed_item = nullptr;

// Indexed by a row's data, which starts at 1, so entry 0 is a filler. The two orders differ: by
// count the rows run 1, 2, 3, by name 2, 3, 1.
const char* const Row_Names[] = {"", "Gamma", "Alpha", "Beta"};
const int Row_Counts[] = {0, 3, 7, 10};

std::string Saved(const std::string& path)
{
    if (path.empty()) return "[]";
    // Without a slash this is npos, and the + 1 below wraps to 0, so the whole name is kept.
    const size_t slash = path.find_last_of("\\/");
    // Reports whether the path was complete without naming its folder: "C:\out\a.csv" gives "[full
    // path of a.csv]" and "a.csv" gives "[a.csv]". Only paths with a drive letter count as full.
    const bool full = path.size() > 2 && path[1] == ':' && path[2] == '\\';
    return std::string(full ? "[full path of " : "[") + path.substr(slash + 1) + "]";
}

std::string Menu_Bar_States()
{
    HMENU bar = GetMenu(Main_Window());
    std::string states;
    // Without a menu bar the count is -1, so the loop does not run and the result is empty.
    for (int position = 0; position < GetMenuItemCount(bar); ++position) {
        const UINT state = GetMenuState(bar, position, MF_BYPOSITION);
        // Each state brings its own leading space, to follow the "menu bar:" of the callers.
        states += (state & MF_GRAYED) ? " grayed" : " enabled";
    }
    return states;
}

void Build_Menus()
{
    Gui::Popup file = Gui::Add_Popup_Menu("File");
    Gui::Add_Menu_Item("Slow Action", file, [](int tag) {
        Trace("slow action (tag " + std::to_string(tag) + ") begins on " + Action_Task());
        // Holds the task that runs the action until the event is set, or for 60 s at most, so a
        // run that is never released still goes on.
        WaitForSingleObject(release, 60000);
        Trace("slow action ends");
    }, Demo::Slow_Tag);
    Gui::Add_Menu_Item("Quick Action", file, [](int tag) {
        Trace("quick action (tag " + std::to_string(tag) + ") on " + Action_Task());
        Gui::Set_Status_Text("Quick action done");
    }, Demo::Quick_Tag);
    Gui::Add_Separator(file);
    // Shared by two menu items, whose tags 1 and 2 tell their lines in the trace apart.
    auto save = [](int tag) {
        using namespace std::string_literals;
        // The s suffix keeps the nulls inside the literal; as a plain C string it would end after
        // "Comma Delimited".
        const std::string path = Gui::Save_File_Dialog("txt", "Comma Delimited\0*.csv\0Plain text"s);
        Trace("save dialog " + std::to_string(tag) + " returned " + Saved(path));
    };
    Gui::Add_Menu_Item("Save As...", file, save, 1);
    Gui::Add_Menu_Item("Save and Cancel", file, save, 2);
    Gui::Add_Menu_Item("Open Shell", file, [](int) {
        char path[MAX_PATH];
        const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
        std::string probe(path, length);
        // Swaps the file name behind the last backslash, so the probe is taken from the
        // demonstration's own folder, whatever the current directory is.
        probe = probe.substr(0, probe.find_last_of('\\') + 1) + "toolkit_probe.exe";
        Gui::Shell_Execute(probe, "touch shell.txt");
        Trace("shell execute returned");
    }, 0);
    Gui::Add_Menu_Item("Report Texts", file, [](int) {
        Trace("look in: " + Gui::Get_Text(look_in));
        // Just the length is written, as the text itself was made long on purpose.
        Trace("limit text length: " + std::to_string(Gui::Get_Text(limit).size()));
        Trace("search caption: " + Gui::Get_Text(search));
    }, 0);
    Gui::Add_Menu_Item("About", file, [](int) {
        Gui::Message_Box("Toolkit demonstration", false);
        Trace("about box closed");
    }, 0);

    Gui::Popup options = Gui::Add_Popup_Menu("Options");
    Gui::Add_Menu_Item("Hide Reference", options, [](int) {
        Gui::Hide(reference);
        Trace("reference hidden");
    }, 0);
    Gui::Add_Menu_Item("Show Reference", options, [](int) {
        Gui::Show(reference);
        Trace("reference shown");
    }, 0);
    Gui::Popup more = Gui::Add_Sub_Popup("More", options);
    toggle_item = Gui::Add_Menu_Item("Checked Item", more, [](int) {
        // The state is read from the item before the change and again for the trace, so the line
        // shows what the menu really holds.
        if (Gui::Is_Checked(toggle_item))
            Gui::Uncheck_Menu_Item(toggle_item);
        else
            Gui::Check_Menu_Item(toggle_item);
        Trace("checked item is checked: " + Yes(Gui::Is_Checked(toggle_item)));
    }, 0);
    Gui::Add_Menu_Item("Gray Menu Bar", more, [](int) {
        Gui::Gray_Menu_Bar();
        Trace("menu bar:" + Menu_Bar_States());
    }, 0);
    // Also looks at an item that was grayed by itself: enabling the bar is about its top entries,
    // and the item's own state is read from its popup by command id.
    Gui::Add_Menu_Item("Enable Menu Bar", more, [](int) {
        Gui::Enable_Menu_Bar();
        Trace("menu bar:" + Menu_Bar_States() + "; grayed item stays grayed: " +
              Yes(GetMenuState(static_cast<HMENU>(grayed_item->popup), grayed_item->command_id, MF_BYCOMMAND) & MF_GRAYED));
    }, 0);
    Gui::Popup help = Gui::Add_Popup_Menu("Help");
    grayed_item = Gui::Add_Menu_Item("Help", help, nullptr, 0);
    Gui::Gray_Menu_Item(grayed_item);
}

void Build_Display_Page()
{
    display = Gui::Add_Tab_Page("Display", Gui::Page_Layout(), nullptr);
    search = Gui::Button::Create(display, "Search", [] {
        Trace("search pressed on " + Action_Task());
        // Each press swaps the caption, starting from what the button shows at that moment:
        // "Search", "Stop", "Search".
        search.Set_Caption(Gui::Get_Text(search) == "Search" ? "Stop" : "Search");
    }, 100);
    look_in = Gui::Plain_Edit_Box::Create(display, "Look in:", "C:\\Sources", nullptr);
    reference = Gui::Plain_Edit_Box::Create(display, "Reference Path:", "D:\\Reference", nullptr);
    // The number given to Insert_Item comes back in both callbacks; the item with data 14 is the
    // one drawn in red.
    findings = Gui::Tree_View::Create(display, [](int data) {
        Trace("tree item opened: data " + std::to_string(data) + " on " + Action_Task());
    }, [](int data) { return data == 14 ? Gui::Red : Gui::Black; });

    using Position = Gui::Tree_View::Position;
    const auto root = Gui::Tree_View::Root;
    // Put in ahead of "Code Not Reachable", against the alphabet, so the sorted position has
    // something to do.
    const auto unused = findings.Insert_Item("Unused Unit (1)", root, Position::Sorted, 0);
    const auto unreachable = findings.Insert_Item("Code Not Reachable (1)", root, Position::Sorted, 0);
    const auto file = findings.Insert_Item("greeting.adb", unreachable, Position::Last, 11);
    const auto twelve = findings.Insert_Item("12: return X;", file, Position::Last, 12);
    // The space ends the hex escape, which would otherwise swallow hex digits after it. The byte
    // is outside ASCII, so this text depends on the code page.
    findings.Insert_Item("14: Price \x80 5;", file, Position::Last, 14);
    // Renamed after children were added; its handle stays good, as the calls below rely on it.
    findings.Set_Item_Text(unreachable, "Code Not Reachable (2)");
    const auto main_file = findings.Insert_Item("main.adb", unused, Position::Last, 21);
    const auto temporary = findings.Insert_Item("temporary", main_file, Position::Last, 22);
    findings.Delete_Item(temporary); // main.adb loses its expand button again
    // Expanded after the children are in, since an item without any has nothing to open, and from
    // the outside in, so that the file can be scrolled into view.
    findings.Expand(unreachable);
    findings.Expand(file);
    findings.Ensure_Visible(file);
    Trace("parent of a top-level item is the root: " + Yes(findings.Parent(unused) == root));
    // The new item goes in while its file is already expanded, and between two others: 12, 13, 14.
    Trace("parent of a finding is its file: " + Yes(findings.Parent(findings.Insert_Item_After("13: null;", file, twelve, 13)) == file));
    try {
        // Called for its exception alone; the line after it is reached only when none comes.
        findings.Parent(root);
        Trace("parent of the root: no exception");
    } catch (const Gui::Tree_Item_Is_Root& e) {
        Trace(std::string("parent of the root raises ") + e.name());
    }
}

void Build_Controls_Page()
{
    controls = Gui::Add_Tab_Page("Controls", Gui::Page_Layout(), [] {
        Trace("page Controls selected on " + Action_Task());
    });
    Gui::Progress_Bar progress = Gui::Progress_Bar::Create(controls);
    progress.Set_Range(Gui::Range{0, 100}, 10);
    progress.Set_Position(30);
    progress.Step();
    progress.Set_Bar_Color(Gui::Green);
    Gui::Track_Bar level = Gui::Track_Bar::Create(controls, "Level");
    level.Set_Range(Gui::Range{0, 10});
    level.Set_Tick_Frequency(1);
    level.Set_Position(3);
    Trace("track bar position: " + std::to_string(level.Position()));
    verbose = Gui::Check_Box::Create(controls, "Verbose", [] {
        Trace("verbose is checked: " + Yes(verbose.Is_Checked()));
    });
    // Grows by ten characters at a time, so it ends at the first multiple of ten that reaches the
    // wanted length; 25 would give 30.
    std::string long_text;
    while (long_text.size() < static_cast<size_t>(Demo::Long_Text_Length)) long_text += "0123456789";
    limit = Gui::Checked_Edit_Box::Create(controls, "Limit", long_text, [] {
        Trace("limit action, limit is checked: " + Yes(limit.Is_Checked()));
    });
    Gui::Plain_Combo_Box::Create(controls, "Style:", nullptr, Gui::Combo_Options{false, true}, 200, 0);
    Gui::Checked_Combo_Box mode = Gui::Checked_Combo_Box::Create(controls, "Mode", nullptr, Gui::Combo_Options{true, false}, 0, 0);
    mode.Check();
    Gui::List_View counts = Gui::List_View::Create(
        controls,
        [](int column, int data) {
            // The data is used as an index without a check, so rows must carry 0 to 3. The
            // callbacks count columns from 0.
            return column == 0 ? std::string(Row_Names[data]) : std::to_string(Row_Counts[data]);
        },
        [](int data) { return data == 2 ? Gui::Red : Gui::Black; },
        [](int column, int left, int right) {
            const int l = column == 0 ? 0 : Row_Counts[left];
            const int r = column == 0 ? 0 : Row_Counts[right];
            // Names compare as text and counts by difference: rows 1 and 2 give 3 - 7 = -4, Less,
            // in the count column, but Greater by name, as "Gamma" follows "Alpha".
            const int order = column == 0 ? std::string(Row_Names[left]).compare(Row_Names[right]) : l - r;
            return order < 0 ? Gui::Order::Less : order > 0 ? Gui::Order::Greater : Gui::Order::Equal;
        },
        [](int data) { Trace("list row opened: data " + std::to_string(data) + " on " + Action_Task()); });
    counts.Add_Column("Name", 120, Gui::List_View::Alignment::Left);
    counts.Add_Column("Count", 80, Gui::List_View::Alignment::Right);
    counts.Add_Column("Spare", 50, Gui::List_View::Alignment::Center);
    // Takes "Spare" away again, which leaves two columns for the count traced below.
    counts.Delete_Last_Column();
    counts.Set_Column_Text(2, "Number");
    for (int data = 1; data <= 3; ++data) counts.Add_Item(data);
    // A second row with data 3 makes four rows, and the next call takes the fourth away again.
    counts.Add_Item(3);
    counts.Delete_Item(4);
    counts.Delete_Item(9); // beyond the count: nothing
    counts.Show_Grid_Lines();
    Trace("list columns: " + std::to_string(counts.Column_Count()) + ", width of the first: " +
          std::to_string(counts.Column_Width(1)));
    Gui::Rich_Edit log = Gui::Rich_Edit::Create(controls, false);
    log.Append_Line("Old line", Gui::Grey, false);
    // Removes "Old line", so the log ends up with just the two lines that follow.
    log.Clear();
    log.Append_Line("First line", Gui::Blue, true);
    // Has no line end of its own; the wide text below completes the same line in another color.
    log.Append_Text("Second ", Gui::Red, true);
    log.Append_Line_Wide(L"line \u20ac", Gui::Green, true);
}

void Terminate()
{
    int x = 0, y = 0, width = 0, height = 0;
    Gui::Main_Window_Geometry(x, y, width, height);
    // Uses Task and not Action_Task, so that this routine cannot claim the name of the action
    // task.
    Trace("termination routine on " + Task() + ": window exists: " + Yes(IsWindow(Main_Window())) +
          ", geometry " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) +
          " " + std::to_string(height) + ", iconic: " + Yes(Gui::Is_Iconic()) + ", zoomed: " +
          Yes(Gui::Is_Zoomed()));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: toolkit_demo TRACE_FILE [--bad-title]\n", stderr);
        return 2;
    }
    trace_file = std::fopen(argv[1], "w");
    const bool bad_title = argc > 2 && std::string(argv[2]) == "--bad-title";
    main_thread = GetCurrentThreadId();
    // Made before the toolkit starts, as Slow Action waits on it. Its name lets another process
    // set it, and it resets itself after one wait, so each slow action needs a release of its own.
    release = CreateEventA(nullptr, FALSE, FALSE, Demo::Release_Event);
    // The title is the window class name too, and Windows limits that to 256 characters, so 300
    // make the start fail.
    title = bad_title ? std::string(300, 'T') : Demo::Title;

    Gui::Initialise();
    try {
        Gui::Start(title, Terminate, 640, 480, 10, 10, "", false);
        // Noted before any callback is set up, so actions can tell the window task from their own.
        window_thread = GetWindowThreadProcessId(Main_Window(), nullptr);
        Trace("started: main window on its own task: " + Yes(window_thread != 0 && window_thread != main_thread));
        // Has a handler of its own, so the expected exception does not skip the building below.
        try {
            Gui::Start(title, nullptr, 0, 0, 0, 0, "", false);
        } catch (const Gui::Sequence_Error& e) {
            Trace(std::string("second start raises ") + e.name());
        }
        Build_Menus();
        Build_Display_Page();
        Build_Controls_Page();
        Gui::Set_Status_Text("Ready");
        // Comes last, so this line in the trace means that every step before it went through
        // without an exception.
        Trace("built");
    } catch (const Exceptions::Named_Error& e) {
        Trace(std::string("start raised ") + e.name());
    }
    // Also reached after a failed start. Callbacks write to the trace, so the file is closed only
    // after this wait.
    Gui::Await_Tasks();
    Trace("toolkit tasks ended, window gone: " + Yes(!Main_Window()));
    std::fclose(trace_file);
    // The status is 0 even when the start raised an exception; the outcome is told by the trace
    // alone.
    return 0;
}
