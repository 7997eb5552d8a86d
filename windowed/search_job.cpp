#include "windowed/search_job.hpp"

#include "engine/source_file.hpp"
#include "foundation/log.hpp"
#include "foundation/text.hpp"
#include "foundation/text_parser.hpp"
#include "unit_analysis/folder_identity.hpp"
#include "unit_analysis/torvane_unit.hpp"
#include "windowed/control.hpp"
#include "windowed/findings_store.hpp"
#include "windowed/options.hpp"
#include "windowed/windowed_driver.hpp"

#include <atomic>
#include <chrono>
#include <optional>
#include <set>
#include <stdexcept>

namespace Control {

namespace Files = Windows::Files;

namespace {

struct Job_State {
    std::atomic<int> Files_Count{0};
    std::atomic<int> Skipped_Count{0};
    bool Preparing = false;
    std::string Last_Reference_Path;
    // When the progress was shown last; none yet in this walk.
    std::optional<std::chrono::steady_clock::time_point> Last_Progress;
};

// The progress of a walk, and with it the findings so far, are shown at
// most this often: every update is a message to the window task, which
// also repaints the status line and the tree, and a search runs through
// thousands of files a second.
constexpr std::chrono::milliseconds Progress_Interval{50};

bool Progress_Due(Job_State& S)
{
    const auto Now = std::chrono::steady_clock::now();
    if (S.Last_Progress && Now - *S.Last_Progress < Progress_Interval) return false;
    S.Last_Progress = Now;
    return true;
}

Job_State& State()
{
    static Job_State S;
    return S;
}

bool Ends_With_Underscore(const std::string& Base) { return !Base.empty() && Base.back() == '_'; }

bool Exists(const std::string& Name) { return Files::File_Exists(Name, false); }

// Whether a body is checked with Spec: Spec exists and is a regular file,
// no FIFO, device or socket, which the console passes over too. The
// entries of both files ask it, so that the body gets one answer: with
// Spec where the walk meets Spec, or else alone where it meets the body.
bool Pairs_With(const std::string& Spec) { return Exists(Spec) && !Scrutor::Vorn::Is_Special_File(Spec); }

bool Read_Only(const std::string& Name) { return Files::Is_Read_Only(Files::Get_Attributes(Name).Attributes); }

Source_Work Work(Source_Work::Kind What, const std::string& File, bool Is_Adq, int Files_Added)
{
    Source_Work W;
    W.What = What;
    W.File = File;
    W.Is_Adq = Is_Adq;
    W.Files_Added = Files_Added;
    return W;
}

// The check of a specification: with its body when the body exists. One
// that no body pairs with is then passed over: its body is checked alone.
Source_Work Specification(const std::string& Name, const std::string& Partner, bool Is_Adq)
{
    if (!Exists(Partner)) return Work(Source_Work::Kind::Single, Name, Is_Adq, 1);
    if (!Pairs_With(Name)) return Source_Work();
    Source_Work W = Work(Source_Work::Kind::Pair, Name, Is_Adq, 2);
    W.Body = Partner;
    return W;
}

// The check of a body: nothing when its specification exists, whose pair
// the walk checks there, unless that specification was skipped as
// read-only; alone when there is none to pair with.
Source_Work Body(const std::string& Name, const std::string& Partner, bool Is_Adq, bool Skip_Read_Only)
{
    if (!Pairs_With(Partner)) return Work(Source_Work::Kind::Single, Name, Is_Adq, 1);
    if (!(Skip_Read_Only && Read_Only(Partner))) return Source_Work();
    Source_Work W = Work(Source_Work::Kind::Pair, Partner, Is_Adq, 2);
    W.Body = Name;
    W.Skipped_Change = -1;
    return W;
}

void Process_Source(const std::string& Name)
{
    Job_State& S = State();
    const Source_Work W = Work_For(Name, S.Preparing, Option_Set(Option::SKIP_READ_ONLY_FILES));
    S.Files_Count += W.Files_Added;
    S.Skipped_Count += W.Skipped_Change;
    switch (W.What) {
    case Source_Work::Kind::Nothing: break;
    case Source_Work::Kind::Prepare: Scrutor::Prepare(W.File, W.Is_Adq); break;
    case Source_Work::Kind::Single: Scrutor::Check_Single_Windowed(W.File, W.Is_Adq); break;
    case Source_Work::Kind::Pair: Scrutor::Check_Pair_Windowed(W.File, W.Body, W.Is_Adq); break;
    }
}

void Process_Entry(const std::string& Folder, const Files::Find_Entry& Entry)
{
    if (Files::Is_Directory_Entry(Entry) || !Running()) return;
    Job_State& S = State();
    if (Option_Set(Option::SKIP_READ_ONLY_FILES) && Files::Is_Read_Only_Entry(Entry)) {
        ++S.Skipped_Count;
        return;
    }
    Process_Source(Folder + "\\" + Files::Entry_Name(Entry));
    if (S.Files_Count > 1 && Progress_Due(S)) {
        // The tree holds the findings of the files the progress counts.
        Error::Show_Findings();
        Gui::Set_Status_Text(Progress_Text(S.Preparing, S.Files_Count, S.Skipped_Count));
    }
}

// The folders a walk has entered, by their identity, which every link or
// junction to a folder shares with it.
using Entered_Folders = std::set<Torvane_Unit::Folder_Id>;

// Whether the walk enters Folder: not when it has entered it already under
// another name. A folder that cannot be identified is entered; the depth
// limit still ends the walk.
bool First_Entry(Entered_Folders& Entered, const std::string& Folder)
{
    Torvane_Unit::Folder_Id Id;
    return !Torvane_Unit::Identify_Folder(Folder, Id) || Entered.insert(Id).second;
}

void Walk(const std::string& Folder, const std::string& Pattern, int Depth, Entered_Folders& Entered)
{
    {
        Files::Search Matches(Folder + "\\" + Pattern);
        Files::Find_Entry Entry;
        while (Matches.Next(Entry)) Process_Entry(Folder, Entry);
    }
    // After Stop the walk ends without going further down: there is no
    // work left to find there.
    if (!Option_Set(Option::SEARCH_SUBFOLDERS) || !Running()) return;
    Files::Search Folders(Folder + "\\*.*", true);
    Files::Find_Entry Entry;
    while (Folders.Next(Entry) && Running()) {
        const std::string& Name = Files::Entry_Name(Entry);
        if (!Files::Is_Directory_Entry(Entry) || Files::Is_Dot_Entry(Name)) continue;
        // A folder below the deepest level is not searched; the log says
        // so, so that the count of files is never silently short.
        if (Depth >= Max_Walk_Depth)
            Log::Put("Folder not searched, deeper than " + std::to_string(Max_Walk_Depth) + " levels: " + Folder + "\\" + Name);
        else if (First_Entry(Entered, Folder + "\\" + Name))
            Walk(Folder + "\\" + Name, Pattern, Depth + 1, Entered);
    }
}

// The walk of one pass from the search's folder: each folder below it is
// entered once, however many links lead to it, and a link that leads back
// up is passed over.
void Walk(const std::string& Folder, const std::string& Pattern)
{
    Entered_Folders Entered;
    First_Entry(Entered, Folder.size() >= 3 ? Folder : Folder + "\\"); // "D:" is the drive's root here
    Walk(Folder, Pattern, 0, Entered);
}

} // namespace

// --------------------------------------------------------------------------
// The task

Job_Task::~Job_Task()
{
    if (Thread.joinable()) Thread.detach();
}

void Job_Task::Activate(std::function<void()> Search, std::function<void(std::exception_ptr)> Failure)
{
    std::lock_guard<std::mutex> Hold(Lock);
    if (!Ended) throw std::logic_error("Control.Job is already active");
    if (Thread.joinable()) Thread.join(); // ended after an earlier Quit
    Search_Body = std::move(Search);
    Failure_Body = std::move(Failure);
    Ended = false;
    Thread = std::thread([this] { Body(); });
}

bool Job_Task::Call_Taken(Call What)
{
    std::unique_lock<std::mutex> Hold(Lock);
    Changed.wait(Hold, [this] { return Ended || (Waiting && Pending == Call::None); });
    if (Ended) return false;
    Pending = What;
    Changed.notify_all();
    Changed.wait(Hold, [this] { return Ended || Pending == Call::None; });
    return true;
}

void Job_Task::Start() { Call_Taken(Call::Start); }

void Job_Task::Quit() { Call_Taken(Call::Quit); }

void Job_Task::Join()
{
    if (Thread.joinable() && Thread.get_id() != std::this_thread::get_id()) Thread.join();
}

void Job_Task::Body()
{
    for (;;) {
        Call Taken;
        {
            std::unique_lock<std::mutex> Hold(Lock);
            Waiting = true;
            Changed.notify_all();
            Changed.wait(Hold, [this] { return Pending != Call::None; });
            Taken = Pending;
            Pending = Call::None;
            Waiting = false;
            if (Taken == Call::Quit) Ended = true;
            Changed.notify_all();
        }
        if (Taken == Call::Quit) return;
        try {
            Search_Body();
        } catch (...) {
            Failure_Body(std::current_exception());
        }
    }
}

Job_Task& Job()
{
    static Job_Task* The_Job = new Job_Task; // lives to the program's end
    return *The_Job;
}

// --------------------------------------------------------------------------
// Status texts

std::string Plural(int N) { return N == 1 ? "" : "s"; }

std::string Skipped_Text(int Skipped)
{
    if (Skipped <= 0) return "";
    return " (" + Text::Integer_Image(Skipped) + " Read-Only file" + Plural(Skipped) + " skipped )";
}

std::string Summary_Text(int Found, int Files, int Skipped)
{
    return Text::Integer_Image(Found) + " potential bug" + Plural(Found) + " found in search of" +
           Text::Integer_Image(Files) + " file" + Plural(Files) + Skipped_Text(Skipped);
}

std::string Progress_Text(bool Preparing, int Files, int Skipped)
{
    return std::string(Preparing ? "Preparation..." : "Searching...") + Text::Integer_Image(Files) + " file" +
           Plural(Files) + " processed." + Skipped_Text(Skipped);
}

// --------------------------------------------------------------------------
// Folders, patterns and reference paths

Search_Root Split_Look_In(const std::string& Look_In)
{
    Search_Root R;
    const size_t P = Look_In.rfind('\\');
    if (Look_In.empty() || P == std::string::npos) return R;
    R.Pattern = "*";
    if (P == Look_In.size() - 1) {
        R.Folder = Look_In.substr(0, P);
    } else if (Files::Directory_Exists(Look_In, false)) {
        R.Folder = Look_In;
    } else {
        R.Pattern = Look_In.substr(P + 1);
        if (R.Pattern.find_first_of("*.") == std::string::npos) return R;
        R.Folder = Look_In.substr(0, P);
    }
    const bool Folder_Found = R.Folder.size() >= 3 ? Files::Directory_Exists(R.Folder, false)
                                                   : Files::Directory_Exists(R.Folder + "\\", false);
    if (!Folder_Found) return R;
    if (R.Pattern.find('.') == std::string::npos) R.Pattern += ".*";
    R.Acceptable = true;
    return R;
}

bool Check_Folder(const std::string& Element)
{
    if (Element.size() > 2 && Element.compare(Element.size() - 2, 2, "\\*") == 0)
        return Files::Directory_Exists(Element.substr(0, Element.size() - 2), false);
    return Files::Directory_Exists(Element, false);
}

bool Check_Reference_Path(const std::string& Path)
{
    std::vector<std::string_view> Elements = Text::Trimmed_Elements(Path, ';');
    // An empty last element (no path at all, or a ";" at its end) is no
    // folder; an empty element before it is checked as any other.
    if (Elements.back().empty()) Elements.pop_back();
    for (const std::string_view Element : Elements)
        if (!Check_Folder(std::string(Element))) return false;
    return true;
}

// --------------------------------------------------------------------------
// Pairing

Source_Work Work_For(const std::string& Name, bool Preparing, bool Skip_Read_Only)
{
    const std::string Ext = Text::To_Lower(Text_Parser::Extension(Name));
    const std::string Base = Name.substr(0, Name.size() - Ext.size() - 1);
    const bool Underscore = Ends_With_Underscore(Base);
    const std::string Stem = Underscore ? Base.substr(0, Base.size() - 1) : Base;
    using Kind = Source_Work::Kind;

    if (Ext.empty()) return Source_Work();
    if (Preparing) {
        if (Ext == "ads") return Work(Kind::Prepare, Name, false, 1);
        if (Ext == "ada" && Underscore && !Exists(Base + ".adq")) return Work(Kind::Prepare, Name, false, 1);
        if (Ext == "adq" && Underscore) return Work(Kind::Prepare, Name, true, 1);
        return Source_Work();
    }
    if (Ext == "ads") return Specification(Name, Base + ".adb", false);
    if (Ext == "adb") return Body(Name, Base + ".ads", false, Skip_Read_Only);
    if (Ext == "ada") {
        if (Exists(Base + ".adq")) return Source_Work();
        if (Underscore) return Specification(Name, Stem + ".ada", false);
        return Body(Name, Base + "_.ada", false, Skip_Read_Only);
    }
    if (Ext == "adq") {
        if (Underscore) return Specification(Name, Stem + ".adq", true);
        return Body(Name, Base + "_.adq", true, Skip_Read_Only);
    }
    return Source_Work();
}

// --------------------------------------------------------------------------
// The search

int Files_Count() { return State().Files_Count; }
int Skipped_Count() { return State().Skipped_Count; }

bool Search(const std::string& Look_In)
{
    const Search_Root Root = Split_Look_In(Look_In);
    if (!Root.Acceptable) return false;
    Job_State& S = State();
    S.Files_Count = 0;
    S.Skipped_Count = 0;
    Gui::Gray_Menu_Item(Window().Save_As_Item);
    Scrutor::Start_Search();
    if (Option_Set(Option::PREPARATION_PHASE)) {
        S.Preparing = true;
        S.Last_Progress.reset();
        Walk(Root.Folder, Root.Pattern);
    }
    S.Preparing = false;
    S.Files_Count = 0;
    S.Skipped_Count = 0;
    S.Last_Progress.reset();
    Walk(Root.Folder, Root.Pattern);
    Scrutor::Finish_Search();
    Error::Show_Findings();
    return true;
}

void Run_Search()
{
    Job_State& S = State();
    try {
        bool Valid = true;
        if (Option_Set(Option::RELAXED_STYLES)) {
            const std::string P = Gui::Get_Text(Window().Reference_Path);
            if (!Text::Equal(P, S.Last_Reference_Path, false)) {
                Valid = Check_Reference_Path(P);
                if (Valid) {
                    Torvane_Unit::Set_Reference_Path(P);
                    S.Last_Reference_Path = P;
                }
            }
        } else {
            S.Last_Reference_Path.clear();
            Torvane_Unit::Set_Reference_Path("");
        }
        if (Valid) {
            Gui::Set_Status_Text("Searching...");
            const bool Found = Search(Text::Trimmed_String(Gui::Get_Text(Window().Look_In)));
            if (!Found) Gui::Set_Status_Text("File or Root Directory not found");
            else if (Running()) Gui::Set_Status_Text(Summary_Text(Error::Total_Count(), S.Files_Count, S.Skipped_Count));
            else Gui::Set_Status_Text("Search aborted by user");
        } else {
            Gui::Set_Status_Text("Invalid directory found in reference path");
        }
    } catch (...) {
        // The search ends here; the window stays usable for the next one,
        // and the tree shows what the search found.
        Log::Put_Exception("Control.Scrutor", std::current_exception());
        S.Preparing = false;
        try {
            Error::Show_Findings();
        } catch (...) {
            Log::Put_Exception("Control.Scrutor", std::current_exception());
        }
        Gui::Set_Status_Text("Search aborted by an internal error");
    }
    End_Of_Search();
}

} // namespace Control
