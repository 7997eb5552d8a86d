/*
 * Runs the program from its menus and its one button: it builds the window, starts and stops the
 * search job, and keeps switches, check marks and stored settings in step. Initialise has to come
 * before Start, which passes on the version texts and creates the button that starts the activated
 * job. A search goes from Idle to Running in Search_Or_Stop and back to Idle in End_Of_Search,
 * which may also add the rule book's menu. The functions share one Program object. Terminate asks
 * the job to quit, and Finish also waits for it.
 */
#include "windowed/control.hpp"

#include "foundation/log.hpp"
#include "foundation/windows.hpp"
#include "foundation/windows_files.hpp"
#include "foundation/windows_version.hpp"
#include "windowed/findings_store.hpp"
#include "windowed/options.hpp"
#include "windowed/registered.hpp"
#include "windowed/reports.hpp"
#include "windowed/search_job.hpp"
#include "windowed/settings.hpp"

#include <array>
#include <atomic>
#include <mutex>

namespace Control {

using Scrutor::Style_Kind;

namespace {

// Where a search stands. Search_Or_Stop and the end of a search change it,
// the running flag and the button together under one lock, so that a Stop
// meeting the end of a search can neither toggle a flag the job has just
// cleared nor disable a button the job has just enabled.
enum class Search_State { Idle, Running, Stopping };

struct Program {
    std::string Product_Name;
    std::string Product_Version;
    std::mutex Run_Lock;
    Search_State State = Search_State::Idle;
    // Atomic because Running() reads it and Stop_Clicked and Terminate clear it without holding
    // Run_Lock.
    std::atomic<bool> Running{false};
    std::atomic<bool> Rule_Book_Present{false};

    Window_Parts Window;
    Gui::Popup Options_Popup;
    Gui::Popup Style_Popup;
    std::array<Gui::Menu_Item, Option_Count> Option_Items{};
    std::array<Gui::Menu_Item, Style_Item_Count> Style_Items{};
    std::array<Gui::Menu_Item, Mode_Count> Mode_Items{};
};

Program& The_Program()
{
    static Program* P = new Program; // used by the program's tasks to their end
    return *P;
}

// Only a missing version resource becomes an empty text; any other exception of Read goes on to
// the caller.
std::string Version_Text(std::string (*Read)())
{
    try {
        return Read();
    } catch (const Windows::Version::No_Version_Info&) {
        return std::string();
    }
}

void Set_Checked(Gui::Menu_Item Item, bool Checked)
{
    if (Checked) Gui::Check_Menu_Item(Item);
    else Gui::Uncheck_Menu_Item(Item);
}

// The Style item of kind K: its switch from the section "Style" (current).
void Add_Style_Item(int K)
{
    Program& P = The_Program();
    const Style_Kind Kind = Style_Kind_Of(K);
    P.Style_Items[K] = Gui::Add_Menu_Item(Caption(Kind), P.Style_Popup, Toggle_Style, K);
    // A missing or zero setting leaves the switch and the mark untouched, so both count on being
    // off beforehand.
    if (Settings::Read_Integer(Caption(Kind), 0) != 0) {
        Set_Style(Kind, true);
        Gui::Check_Menu_Item(P.Style_Items[K]);
    }
}

// The Options item of O: its switch from the section "Options" (current).
void Add_Option_Item(Option O)
{
    Program& P = The_Program();
    const int Tag = static_cast<int>(O);
    P.Option_Items[Tag] = Gui::Add_Menu_Item(Caption(O), P.Options_Popup, Toggle_Option, Tag);
    // The switch's present value is the default for the setting: an option that starts out on
    // stays on until a 0 has been stored for it.
    Set_Option(O, Settings::Read_Integer(Caption(O), Option_Set(O) ? 1 : 0) != 0);
    Set_Checked(P.Option_Items[Tag], Option_Set(O));
}

void Log_Failure(const char* Where)
{
    Log::Put_Exception(Where, std::current_exception());
}

// The click filter of the button, on the window task: a click on "Stop"
// stops the search that the button belongs to there and then, even while
// the action that started the search still runs (the toolkit would drop a
// click queued meanwhile). The caption is the one clicked on: every change
// of it reaches the window task as a message, and none comes between. Only
// a click on "Search" is queued as the action.
bool Stop_Clicked()
{
    Program& P = The_Program();
    if (Gui::Get_Text(P.Window.Search_Button) != "Stop") return false;
    // State stays Running here. End_Of_Search sets it to Idle from whatever it was, and enables
    // the button again.
    P.Running = false;
    Gui::Disable(P.Window.Search_Button);
    return true;
}

} // namespace

const std::string& Product_Name() { return The_Program().Product_Name; }
const std::string& Product_Version() { return The_Program().Product_Version; }
Window_Parts& Window() { return The_Program().Window; }
bool Running() { return The_Program().Running; }
bool Rule_Book_Present() { return The_Program().Rule_Book_Present; }

void Read_Version_Texts()
{
    Program& P = The_Program();
    P.Product_Name = Version_Text(Windows::Version::Product_Name);
    P.Product_Version = Version_Text(Windows::Version::Product_Version);
}

void Activate_Job()
{
    Job().Activate(Run_Search, [](std::exception_ptr E) { Log::Put_Exception("Control.Scrutor", E); });
}

void Initialise()
{
    Read_Version_Texts();
    Activate_Job();
    Log::Start(false);
    Windows::Set_Idle_Priority();
}

// Forgets the handles of the window's parts without destroying them; the product texts stay. The
// null items matter later, as Select_Style_Mode takes null to mean that an item has not been
// added.
void Reset_Package_State()
{
    Program& P = The_Program();
    {
        std::lock_guard<std::mutex> Hold(P.Run_Lock);
        P.State = Search_State::Idle;
        P.Running = false;
    }
    P.Rule_Book_Present = false;
    P.Window = Window_Parts();
    P.Options_Popup = Gui::Popup();
    P.Style_Popup = Gui::Popup();
    P.Option_Items.fill(nullptr);
    P.Style_Items.fill(nullptr);
    P.Mode_Items.fill(nullptr);
    Reset_Switches();
    Error::Reset_Package_State();
}

void Finish()
{
    // Quit comes first, since Join waits for a job that has been told to end.
    Job().Quit();
    Job().Join();
}

void Start()
{
    Program& P = The_Program();
    Window_Parts& W = P.Window;
    // A failure while building is logged and goes no further, which leaves the window with the
    // parts made up to that point.
    try {
        Log::Put("Scrutate Started");
        Gui::Registered::Start(1, P.Product_Name, P.Product_Version, Terminate, 500, 300, Gui::Default_Position,
                               Gui::Default_Position, "Scrutate", false);
        W.Page = Gui::Add_Tab_Page("Display", Gui::Page_Layout{}, nullptr);
        Error::Set_Page(W.Page);
        W.Search_Button = Gui::Button::Create(W.Page, "Search", Search_Or_Stop, 100);
        W.Search_Button.Set_Click_Filter(Stop_Clicked);
        {
            // The section is shared by all readers and writers of the settings, so the guard is
            // held from choosing it until the last read that depends on it.
            Settings::Guard Hold;
            Settings::Set_Section("");
            W.Look_In = Gui::Plain_Edit_Box::Create(
                W.Page, "Look in:", Settings::Read_String("Search Root", Windows::Files::Current_Directory()), nullptr);
        }
        const Gui::Popup File = Gui::Add_Popup_Menu("File");
        W.Save_As_Item = Gui::Add_Menu_Item("Save As...", File, Save_As, 0);
        Gui::Gray_Menu_Item(W.Save_As_Item);
        Gui::Add_Separator(File);
        Gui::Add_Menu_Item("Close", File, Close, 0);
        P.Options_Popup = Gui::Add_Popup_Menu("Options");
        P.Style_Popup = Gui::Add_Popup_Menu("Style");
        {
            Settings::Guard Hold;
            Settings::Set_Section("Style");
            // Relies on the basic kinds having the lowest indexes. Add_Rule_Book continues from
            // Basic_Item_Count, so each slot of Style_Items is filled by just one of the two
            // loops.
            for (int K = 0; K < Scrutor::Basic_Item_Count(); ++K) Add_Style_Item(K);
            Settings::Set_Section("Options");
            for (int O = 0; O <= static_cast<int>(Option::SEARCH_SUBFOLDERS); ++O) Add_Option_Item(static_cast<Option>(O));
            // Has to come before Add_Rule_Book, which asks whether this item exists.
            Error::Install_Unchecked_Style(P.Options_Popup);
        }
        Add_Rule_Book();
        // Choosing the current mode again brings the Style items into line with it: they have just
        // been set from the stored values, while a preset mode wants them on and gray.
        if (Rule_Book_Present()) Select_Style_Mode(static_cast<int>(Style_Mode()));
        const Gui::Popup Help = Gui::Add_Popup_Menu("Help");
        Gui::Gray_Menu_Item(Gui::Add_Menu_Item("Help", Help, nullptr, 0));
        Gui::Add_Separator(Help);
        Gui::Add_Menu_Item("About", Help, About, 0);
        Error::Reset();
    } catch (...) {
        Log_Failure("Control.Start");
    }
}

// Called at the start and after each search, so the rule book can appear in a running program once
// the unchecked style item exists. Rule_Book_Present makes later calls return at once, and the
// controls are added a single time.
void Add_Rule_Book()
{
    Program& P = The_Program();
    Settings::Guard Hold;
    if (P.Rule_Book_Present) return;
    Settings::Set_Section("Options");
    if (Settings::Value_Exists("Default Rule Book")) {
        const int V = Settings::Read_Integer("Default Rule Book", 0);
        // Keeps the cast within the five modes: a stored 0 to 4 is taken as it is, while 5 or -1
        // becomes USER.
        Set_Style_Mode(V > 4 || V < 0 ? Rule_Book_Mode::USER : static_cast<Rule_Book_Mode>(V));
        P.Rule_Book_Present = true;
    } else if (Error::Unchecked_Style_Item_Exists()) {
        Set_Style_Mode(Rule_Book_Mode::USER);
        P.Rule_Book_Present = true;
    }
    if (!P.Rule_Book_Present) return;
    // Reads its switch from the section chosen above, so it has to stay ahead of the change to the
    // unnamed section.
    Add_Option_Item(Option::RELAXED_STYLES);
    Settings::Set_Section("");
    Window_Parts& W = P.Window;
    W.Reference_Path =
        Gui::Plain_Edit_Box::Create(W.Page, "Reference Path:", Settings::Read_String("Reference Path", ""), nullptr);
    // The box is created even when the option is off, so that Toggle_Option only has to show or
    // hide it.
    if (!Option_Set(Option::RELAXED_STYLES)) Gui::Hide(W.Reference_Path);
    const Gui::Popup Book = Gui::Add_Sub_Popup("Default Rule Book", P.Options_Popup);
    // M is both the item's tag and the mode's number, which lets Select_Style_Mode cast the tag
    // straight back to a mode.
    for (int M = 0; M < Mode_Count; ++M)
        P.Mode_Items[M] = Gui::Add_Menu_Item(Caption(static_cast<Rule_Book_Mode>(M)), Book, Select_Style_Mode, M);
    Gui::Check_Menu_Item(P.Mode_Items[static_cast<int>(Style_Mode())]);
    Settings::Set_Section("Style");
    for (int K = Scrutor::Basic_Item_Count(); K < Style_Item_Count; ++K) Add_Style_Item(K);
}

void Save_Settings()
{
    Program& P = The_Program();
    Settings::Guard Hold;
    Settings::Set_Section("");
    Settings::Write_String("Search Root", Gui::Get_Text(P.Window.Look_In));
    // The box exists only once the rule book has been added; until then the stored path is left
    // alone.
    if (Gui::Exists(P.Window.Reference_Path))
        Settings::Write_String("Reference Path", Gui::Get_Text(P.Window.Reference_Path));
    Settings::Set_Section("Options");
    for (int O = 0; O <= static_cast<int>(Option::SEARCH_SUBFOLDERS); ++O)
        Settings::Write_Dword(Caption(static_cast<Option>(O)), Option_Set(static_cast<Option>(O)) ? 1 : 0);
    // The mere existence of "Default Rule Book" makes Add_Rule_Book install the rule book at the
    // next start, so it must not be written before the rule book is present.
    if (P.Rule_Book_Present) {
        Settings::Write_Dword(Caption(Option::RELAXED_STYLES), Option_Set(Option::RELAXED_STYLES) ? 1 : 0);
        Settings::Write_Dword("Default Rule Book", static_cast<int>(Style_Mode()));
    }
    Error::Save_Unchecked_Style();
    const Rule_Book_Mode Mode = Style_Mode();
    // In the other modes the switches are forced by the mode, and saving them would overwrite the
    // user's own choices. A rule stored as 0 is switched on by TORVANE, but its 0 stays stored and
    // is read back when USER is chosen again.
    if (Mode == Rule_Book_Mode::USER || Mode == Rule_Book_Mode::USER_95) {
        Settings::Set_Section("Style");
        // Without the rule book: the basic items and the first of the rule
        // book's (off then).
        const int Last = P.Rule_Book_Present ? Style_Item_Count - 1 : Scrutor::Basic_Item_Count();
        for (int K = 0; K <= Last; ++K)
            Settings::Write_Dword(Caption(Style_Kind_Of(K)), Style_Enabled(Style_Kind_Of(K)) ? 1 : 0);
    }
}

// --------------------------------------------------------------------------
// Actions

void Search_Or_Stop()
{
    Program& P = The_Program();
    {
        std::lock_guard<std::mutex> Hold(P.Run_Lock);
        switch (P.State) {
        case Search_State::Stopping: return; // the job ends the search
        case Search_State::Running:
            // From here until End_Of_Search further calls return at once, so one stop request is
            // made per search.
            P.State = Search_State::Stopping;
            P.Running = false;
            Gui::Disable(P.Window.Search_Button);
            return;
        case Search_State::Idle:
            P.State = Search_State::Running;
            P.Running = true;
            P.Window.Search_Button.Set_Caption("Stop");
            // Stays gray until End_Of_Search, which keeps the menus' switches from being changed
            // during the search.
            Gui::Gray_Menu_Bar();
            break;
        }
    }
    // The job ends every search it takes with End_Of_Search, also when
    // saving the settings fails here.
    try {
        Save_Settings();
    } catch (...) {
        Log_Failure("Control.Save_Settings");
    }
    // The store is emptied before the job starts; the other way round, findings of the new search
    // could be lost.
    Error::Reset();
    Job().Start();
}

void End_Of_Search()
{
    Program& P = The_Program();
    {
        // Flag, state, caption and button change under the same lock as in Search_Or_Stop, so a
        // call there sees the search either wholly running or wholly ended.
        std::lock_guard<std::mutex> Hold(P.Run_Lock);
        P.Running = false;
        P.State = Search_State::Idle;
        P.Window.Search_Button.Set_Caption("Search");
        Gui::Enable(P.Window.Search_Button);
        Gui::Enable_Menu_Bar();
    }
    try {
        // Done after the lock is released. A failure is only logged, so the report item below is
        // still enabled when there are findings.
        Add_Rule_Book();
    } catch (...) {
        Log_Failure("Control.Add_Rule_Book");
    }
    if (Error::Total_Count() > 0) Gui::Enable_Menu_Item(P.Window.Save_As_Item);
}

void Save_As(int)
{
    using namespace std::string_literals; // the filter's length is the literal's, NUL characters and all
    const Gui::Menu_Item Item = The_Program().Window.Save_As_Item;
    std::string Name;
    try {
        Name = Gui::Save_File_Dialog("txt", "Comma Delimited\0*.csv\0Plain text"s);
    } catch (const Gui::Save_Dialog_Failure&) {
        Log_Failure("Control.Save_As");
        Gui::Message_Box("The name could not be used for the report", true);
        return;
    }
    // An empty name, or one that begins with a NUL, means that no file was chosen, and nothing is
    // written.
    if (Name.empty() || Name[0] == '\0') return;
    // Gray while the report is being written. Failures are caught below, so the item is enabled
    // again on either outcome.
    Gui::Gray_Menu_Item(Item);
    try {
        Write_Report(Name);
    } catch (...) {
        Log_Failure("Control.Save_As");
        Gui::Message_Box("The report could not be saved as " + Name, true);
    }
    Gui::Enable_Menu_Item(Item);
}

void Close(int) { Gui::Close_Main_Window(); }

void About(int)
{
    const Program& P = The_Program();
    Gui::Message_Box(P.Product_Name + " " + P.Product_Version + "\n" + Version_Text(Windows::Version::Legal_Notice), true);
}

void Toggle_Style(int Tag)
{
    if (Tag < 0 || Tag >= Style_Item_Count) return;
    const Gui::Menu_Item Item = The_Program().Style_Items[Tag];
    // The check mark decides: the new value is its opposite, and switch and mark are then both set
    // to it, so they agree even if they differed before.
    const bool Switch = !Gui::Is_Checked(Item);
    Set_Style(Style_Kind_Of(Tag), Switch);
    Set_Checked(Item, Switch);
    Save_Settings();
}

void Toggle_Option(int Tag)
{
    if (Tag < 0 || Tag >= Option_Count) return;
    Program& P = The_Program();
    const Gui::Menu_Item Item = P.Option_Items[Tag];
    const bool Switch = !Gui::Is_Checked(Item);
    Set_Option(static_cast<Option>(Tag), Switch);
    Set_Checked(Item, Switch);
    // The reference path is in view only while relaxed styles are on. The box is there whenever
    // this item is, as Add_Rule_Book makes both.
    if (static_cast<Option>(Tag) == Option::RELAXED_STYLES) {
        if (Switch) Gui::Show(P.Window.Reference_Path);
        else Gui::Hide(P.Window.Reference_Path);
    }
    Save_Settings();
}

void Select_Style_Mode(int Tag)
{
    Program& P = The_Program();
    if (Tag < 0 || Tag >= Mode_Count || !P.Rule_Book_Present) return;
    // Save_Settings takes the guard again while it is held here, so the guard has to allow nesting
    // within one thread.
    Settings::Guard Hold;
    // The old mark goes before Set_Style_Mode, because Style_Mode() is what tells which item
    // carries it. Choosing the current mode again just removes its mark and puts it back.
    Gui::Uncheck_Menu_Item(P.Mode_Items[static_cast<int>(Style_Mode())]);
    const Rule_Book_Mode Mode = static_cast<Rule_Book_Mode>(Tag);
    Set_Style_Mode(Mode);
    Settings::Set_Section("Style");
    for (int K = 0; K < Style_Item_Count; ++K) {
        const Style_Kind Kind = Style_Kind_Of(K);
        const Gui::Menu_Item Item = P.Style_Items[K];
        // SUPERFLUOUS_CODE_MARK keeps the user's switch in every mode and is never grayed here.
        if (Kind == Style_Kind::SUPERFLUOUS_CODE_MARK || Item == nullptr) continue;
        switch (Mode) {
        case Rule_Book_Mode::NONE:
            Set_Style(Kind, false);
            Gui::Gray_Menu_Item(Item);
            break;
        case Rule_Book_Mode::USER:
        case Rule_Book_Mode::USER_95:
            // Brings back the user's stored choice, which the preset modes and NONE replace in
            // memory only.
            Set_Style(Kind, Settings::Read_Integer(Caption(Kind), 0) != 0);
            Gui::Enable_Menu_Item(Item);
            break;
        case Rule_Book_Mode::TORVANE:
        case Rule_Book_Mode::TORVANE_95:
            Set_Style(Kind, true);
            Gui::Gray_Menu_Item(Item);
            break;
        }
        Set_Checked(Item, Style_Enabled(Kind));
    }
    Gui::Check_Menu_Item(P.Mode_Items[Tag]);
    // Comes after the loop, so that a user mode stores the switches just read for it and not those
    // the previous mode had forced.
    Save_Settings();
}

void Terminate()
{
    // Clearing the flag ends a running search's claim to go on, and Quit then tells the job itself
    // to end. Nothing is waited for here; that is left to Finish.
    The_Program().Running = false;
    Job().Quit();
}

} // namespace Control
