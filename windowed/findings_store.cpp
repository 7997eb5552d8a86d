/*
 * Collects the findings of a search in one list per kind and mirrors them in the result tree. The
 * sink calls append to the lists and record tree changes in a pending batch; Show_Findings later
 * brings the counts up to date and applies that batch in one go. Tree items carry a number into a
 * table of pointers to the listed findings, which Open_In_Editor uses to start the editor. One
 * mutex guards lists, counts, batch and table, while the "List Unchecked Style" switch is atomic.
 * Set_Page must come before the first Reset, which makes the tree.
 */
#include "windowed/findings_store.hpp"

#include "foundation/log.hpp"
#include "foundation/strings.hpp"
#include "foundation/windows_files.hpp"
#include "foundation/windows_version.hpp"
#include "toolkit/tree_batch.hpp"
#include "windowed/settings.hpp"

#include <array>
#include <atomic>
#include <vector>

namespace Error {

using Scrutor::Defect_Kind;
using Scrutor::Style_Kind;
using Item = Gui::Tree_View::Item;
// A tree item, or one that the pending batch makes.
using Target = Gui::Tree_Batch::Target;
using Gui::Tree_View;

namespace {

// The root serves two purposes: it is the parent of the top-level items and the mark for "no item
// yet", which Missing tests.
constexpr Item None = Tree_View::Root;
const std::string Unchecked_Style_Caption = "List Unchecked Style";
const std::string Style_Violations_Title = "Style Violations";

struct Store {
    std::mutex Lock;
    Gui::Tab_Page* Page = nullptr;
    Gui::Tree_View Tree;
    bool Tree_Made = false;

    std::array<Report_List, Scrutor::Defect_Kind_Count> Defect_Lists;
    std::array<Report_List, Scrutor::Style_Kind_Count> Style_Lists;
    std::string Current_File_Text;
    // The total is the sum of both counts. After 3 findings in one file, Set_Current_File moves
    // the 3 to Earlier_Count; 2 more in the next file make 3 + 2 = 5.
    int Current_Count = 0;
    int Earlier_Count = 0;
    std::array<int, Scrutor::Defect_Kind_Count> Defect_Counts{};
    std::array<int, Scrutor::Style_Kind_Count> Style_Counts{};
    int Style_Total = 0;

    // The changes of the tree since the last batch, and the counts that the
    // kinds' texts show with them.
    Gui::Tree_Batch Pending;
    // These lag behind the real counts between batches. Three findings of a new kind leave its
    // item at "(1)" with a shown count of 1, until Show_Findings sees 3 and rewrites the text
    // once.
    std::array<int, Scrutor::Defect_Kind_Count> Shown_Defect_Counts{};
    std::array<int, Scrutor::Style_Kind_Count> Shown_Style_Counts{};
    int Shown_Style_Total = 0;

    std::array<Target, Scrutor::Defect_Kind_Count> Defect_Items{};
    std::array<Target, Scrutor::Defect_Kind_Count> Defect_File_Items{};
    Target Style_Violations_Item = None;
    std::array<Target, Scrutor::Style_Kind_Count> Style_Items{};
    std::array<Target, Scrutor::Style_Kind_Count> Style_File_Items{};

    // What the data of a tree item refers to: data N is the finding in
    // slot N - 1; 0 is no finding. Valid until the next Reset.
    std::vector<const Finding*> References;

    // The switch and its menu item; atomic, because the settings code
    // asks for them while it holds the settings.
    std::atomic<bool> Unchecked_Style{false};
    std::atomic<bool> Item_Present{false};
    Gui::Popup Options_Popup;
    Gui::Menu_Item Unchecked_Style_Item = nullptr;
};

Store& The_Store()
{
    // The store is never destroyed, so a task still running while the program's static objects are
    // torn down can go on using it.
    static Store* S = new Store;
    return *S;
}

int At(Defect_Kind K) { return static_cast<int>(K); }
int At(Style_Kind K) { return static_cast<int>(K); }

// Integer'Image without its blank: the count text "3)".
std::string Count_Text(int N) { return std::to_string(N) + ")"; }

std::string Position_Text(int Line, int Column)
{
    if (Column == Scrutor::No_Column) return "At line " + std::to_string(Line);
    return "Line " + std::to_string(Line) + " at position " + std::to_string(Column);
}

// Appends F to List and returns the data that refers to it.
int Append(Store& S, Report_List& List, const Finding& F)
{
    List.Append(F);
    // The pointer leads to the list's own element, so the list must neither move nor drop it while
    // the table is in use. The first finding gets slot 0 and data 1, which leaves 0 free for items
    // without a finding.
    S.References.push_back(List.Last_Access());
    return static_cast<int>(S.References.size());
}

bool Missing(const Target& T) { return !T.Is_Made_By_Batch() && T.existing == None; }

// The text of a kind's item with its count: "Null Pointer (3)".
std::string Counted(const std::string& Title, int Count) { return Title + " (" + Count_Text(Count); }

// A kind's item, sorted among its siblings. Its count follows at once, as
// every other kind's item has one when the next is sorted in.
Target Kind_Item(Store& S, const std::string& Title, Target Parent, int Count, int& Shown)
{
    // Data 0 makes a double click on a kind's item do nothing.
    const Target Made = S.Pending.Insert_Item(Title, Parent, Tree_View::Position::Sorted, 0);
    S.Pending.Set_Item_Text(Made, Counted(Title, Count));
    Shown = Count;
    return Made;
}

// The count of a kind's item rewritten (when it shows an older one).
void Update_Count(Store& S, const Target& Kind_Item, const std::string& Title, int Count, int& Shown)
{
    if (Missing(Kind_Item)) return;
    S.Pending.Set_Item_Text(Kind_Item, Counted(Title, Count));
    Shown = Count;
}

// The file item of the current file under Kind_Item, made when missing.
Target File_Item(Store& S, Target& Current, const Target& Kind_Item, int Data)
{
    // Current is the store's own slot, so later findings of this kind in the same file reuse the
    // item. The item keeps the data of the finding that made it: a double click on the file opens
    // its first finding.
    if (Missing(Current))
        Current = S.Pending.Insert_Item(S.Current_File_Text, Kind_Item, Tree_View::Position::Last, Data);
    return Current;
}

// The finding item and, when the finding has a text, its message item.
void Finding_Items(Store& S, const Target& File, const Finding& F, int Data)
{
    const Target Finding_Item =
        S.Pending.Insert_Item(Position_Text(F.Line, F.Column), File, Tree_View::Position::Last, Data);
    // The message item gets data 0; only its parent opens the editor.
    if (!F.Message.empty()) S.Pending.Insert_Item(F.Message, Finding_Item, Tree_View::Position::Last, 0);
}

// The store's items made by the batch that made Made: now items of the tree.
void Resolve_Items(Store& S, const std::vector<Item>& Made)
{
    // A target made by a batch is a number within that batch and means nothing in the next one, so
    // it is exchanged for the real item. Targets that are already items stay unchanged.
    auto Resolve = [&Made](Target& T) {
        if (T.Is_Made_By_Batch()) T = Target(Gui::Tree_Batch::Resolve(T, Made));
    };
    for (Target& T : S.Defect_Items) Resolve(T);
    for (Target& T : S.Defect_File_Items) Resolve(T);
    Resolve(S.Style_Violations_Item);
    for (Target& T : S.Style_Items) Resolve(T);
    for (Target& T : S.Style_File_Items) Resolve(T);
}

void Toggle_Unchecked_Style(int);

void Store_Unchecked_Style(bool State)
{
    Settings::Guard Hold;
    // Another section may be current when the menu action or the search calls this.
    Settings::Set_Section("Options");
    Settings::Write_Dword(Unchecked_Style_Caption, State ? 1 : 0);
    The_Store().Item_Present = true;
}

void Add_Unchecked_Style_Item(bool State)
{
    Store& S = The_Store();
    S.Unchecked_Style_Item = Gui::Add_Menu_Item(Unchecked_Style_Caption, S.Options_Popup, Toggle_Unchecked_Style, 0);
    S.Unchecked_Style = State;
    if (State) Gui::Check_Menu_Item(S.Unchecked_Style_Item);
    else Gui::Uncheck_Menu_Item(S.Unchecked_Style_Item);
}

void Toggle_Unchecked_Style(int)
{
    Store& S = The_Store();
    // The check mark decides the new state; the atomic copy is for the search job, which does not
    // ask the menu.
    const bool State = !Gui::Is_Checked(S.Unchecked_Style_Item);
    if (State) Gui::Check_Menu_Item(S.Unchecked_Style_Item);
    else Gui::Uncheck_Menu_Item(S.Unchecked_Style_Item);
    S.Unchecked_Style = State;
    Store_Unchecked_Style(State);
}

} // namespace

void Set_Page(Gui::Tab_Page* Page)
{
    std::lock_guard<std::mutex> Hold(The_Store().Lock);
    The_Store().Page = Page;
}

namespace {

// The lists, the counts and the tree items of the last search forgotten.
void Clear_Findings(Store& S)
{
    S.Current_Count = 0;
    S.Earlier_Count = 0;
    S.Defect_Counts.fill(0);
    S.Style_Counts.fill(0);
    S.Style_Total = 0;
    // Changes not yet shown belong to the old search and would otherwise turn up in the tree of
    // the new one.
    S.Pending.Clear();
    S.Shown_Defect_Counts.fill(0);
    S.Shown_Style_Counts.fill(0);
    S.Shown_Style_Total = 0;
    S.Current_File_Text = "Unknown file";
    for (Report_List& L : S.Defect_Lists) L.Clear();
    for (Report_List& L : S.Style_Lists) L.Clear();
    // The pointers lead into the lists just cleared, so they must go under the same hold of the
    // lock.
    S.References.clear();
    S.Defect_Items.fill(Target(None));
    S.Defect_File_Items.fill(Target(None));
    S.Style_Violations_Item = None;
    S.Style_Items.fill(Target(None));
    S.Style_File_Items.fill(Target(None));
}

} // namespace

void Reset()
{
    Store& S = The_Store();
    std::lock_guard<std::mutex> Hold(S.Lock);
    if (!S.Tree_Made) {
        // The control holds what the user expands: a search may find
        // hundreds of thousands of findings.
        S.Tree = Gui::Tree_View::Create_Deferred(S.Page, Open_In_Editor, nullptr);
        S.Tree_Made = true;
    }
    // The tree is emptied together with the table, since an item left over would carry a number
    // that soon refers to a finding of the new search.
    S.Tree.Delete_All();
    Clear_Findings(S);
}

void Reset_Package_State()
{
    Store& S = The_Store();
    std::lock_guard<std::mutex> Hold(S.Lock);
    S.Page = nullptr;
    S.Tree = Gui::Tree_View();
    // The next Reset makes a new tree, on the page set by then.
    S.Tree_Made = false;
    Clear_Findings(S);
    S.Unchecked_Style = false;
    S.Item_Present = false;
    S.Options_Popup = Gui::Popup();
    S.Unchecked_Style_Item = nullptr;
}

void Set_Current_File(std::string_view File)
{
    Store& S = The_Store();
    std::lock_guard<std::mutex> Hold(S.Lock);
    S.Current_File_Text.assign(File);
    S.Earlier_Count += S.Current_Count;
    S.Current_Count = 0;
    // Forgetting the file items makes the next finding of each kind start a new one. Names are not
    // compared, so a file announced twice gets two items under a kind.
    S.Defect_File_Items.fill(Target(None));
    S.Style_File_Items.fill(Target(None));
}

void Add_Defect(Defect_Kind Kind, int Line, int Column, std::string_view Text)
{
    Store& S = The_Store();
    std::lock_guard<std::mutex> Hold(S.Lock);
    const Finding F{S.Current_File_Text, Line, Column, Reduce_Blanks(Text)};
    const int K = At(Kind);
    Report_List& List = S.Defect_Lists[K];
    // An empty list means that the kind has no item yet. The text starts with 1 for the finding
    // being added, and Defect_Counts reaches the same 1 at the end of this call.
    if (List.Is_Empty())
        S.Defect_Items[K] = Kind_Item(S, Defect_Title(Kind), None, 1, S.Shown_Defect_Counts[K]);
    // The finding is appended before its items are recorded, because they need its data number.
    const int Data = Append(S, List, F);
    const Target File = File_Item(S, S.Defect_File_Items[K], S.Defect_Items[K], Data);
    Finding_Items(S, File, F, Data);
    ++S.Current_Count;
    ++S.Defect_Counts[K];
}

void Add_Style_Violation(Style_Kind Kind, int Line, int Column, std::string_view Text)
{
    Store& S = The_Store();
    // A note dropped here is neither listed nor counted. The test needs no lock, as the switch is
    // atomic.
    if (Kind == Style_Kind::NO_STYLE_CHECKS && !S.Unchecked_Style) return;
    std::lock_guard<std::mutex> Hold(S.Lock);
    const Finding F{S.Current_File_Text, Line, Column, Reduce_Blanks(Text)};
    const int K = At(Kind);
    // The common parent has to be recorded before the first style kind, whose item is inserted
    // below it.
    if (S.Style_Total == 0)
        S.Style_Violations_Item = Kind_Item(S, Style_Violations_Title, None, 1, S.Shown_Style_Total);
    Report_List& List = S.Style_Lists[K];
    if (List.Is_Empty())
        S.Style_Items[K] = Kind_Item(S, Style_Title(Kind), S.Style_Violations_Item, 1, S.Shown_Style_Counts[K]);
    const int Data = Append(S, List, F);
    const Target File = File_Item(S, S.Style_File_Items[K], S.Style_Items[K], Data);
    if (Line != 0) Finding_Items(S, File, F, Data);
    ++S.Current_Count;
    ++S.Style_Counts[K];
    ++S.Style_Total;
}

void Show_Findings()
{
    Store& S = The_Store();
    std::lock_guard<std::mutex> Hold(S.Lock);
    // The count texts come before the test for an empty batch, because rewriting them adds to the
    // batch.
    for (int K = 0; K < Scrutor::Defect_Kind_Count; ++K)
        if (S.Defect_Counts[K] != S.Shown_Defect_Counts[K])
            Update_Count(S, S.Defect_Items[K], Defect_Title(static_cast<Defect_Kind>(K)), S.Defect_Counts[K],
                         S.Shown_Defect_Counts[K]);
    for (int K = 0; K < Scrutor::Style_Kind_Count; ++K)
        if (S.Style_Counts[K] != S.Shown_Style_Counts[K])
            Update_Count(S, S.Style_Items[K], Style_Title(static_cast<Style_Kind>(K)), S.Style_Counts[K],
                         S.Shown_Style_Counts[K]);
    if (S.Style_Total != S.Shown_Style_Total)
        Update_Count(S, S.Style_Violations_Item, Style_Violations_Title, S.Style_Total, S.Shown_Style_Total);
    if (S.Pending.Is_Empty()) return;
    Gui::Tree_Batch Batch;
    // The swap leaves an empty batch for the findings that follow. The lock stays held until the
    // items are resolved, so no sink call can use a target of the batch being applied.
    std::swap(Batch, S.Pending);
    // One entry for each insertion is there from the start, so that Resolve_Items can look up its
    // targets even when Apply throws.
    std::vector<Item> Made(static_cast<size_t>(Batch.Insertion_Count()), 0);
    try {
        Made = S.Tree.Apply(Batch);
    } catch (...) {
        Resolve_Items(S, Made); // the next batch starts afresh
        throw;
    }
    Resolve_Items(S, Made);
}

void Note_Style_Command()
{
    Store& S = The_Store();
    // An existing item keeps its state: a style command in the source does not switch on again
    // what the user has switched off.
    if (S.Item_Present) return;
    Add_Unchecked_Style_Item(true);
    Store_Unchecked_Style(true);
}

Scrutor::Findings_Sink& Sink()
{
    static Scrutor::Function_Sink<Set_Current_File, Add_Defect, Add_Style_Violation, Note_Style_Command> The_Sink;
    return The_Sink;
}

int Total_Count()
{
    Store& S = The_Store();
    std::lock_guard<std::mutex> Hold(S.Lock);
    return S.Earlier_Count + S.Current_Count;
}

std::string Editor_Arguments(int Line, int Column, const std::string& Product_Version)
{
    const std::string L = std::to_string(Line);
    const std::string C = std::to_string(Column == Scrutor::No_Column ? 1 : Column);
    if (Product_Version.compare(0, 10, "CodeWright") == 0) return "-XMovAbs(" + L + "," + C + ")";
    return "/" + L + "/" + C;
}

void Open_In_Editor(int Data)
{
    Finding F;
    {
        Store& S = The_Store();
        std::lock_guard<std::mutex> Hold(S.Lock);
        if (Data <= 0 || static_cast<size_t>(Data) > S.References.size()) return;
        // The finding is copied so that the lock can be released before the shell is called; a
        // Reset in the meantime would destroy the original.
        F = *S.References[static_cast<size_t>(Data) - 1];
    }
    // Only a file that exists is handed to the shell: the name may be a
    // placeholder such as "Unknown file".
    if (!Windows::Files::File_Exists(F.Path, false)) {
        Log::Put("Error.Open_In_Editor: no file " + F.Path);
        return;
    }
    std::string Version;
    // Without version information the text stays empty and Editor_Arguments falls back to the
    // "/L/C" form.
    try {
        Version = Windows::Version::Product_Version();
    } catch (const Windows::Version::No_Version_Info&) {
    }
    const std::string Failure = Gui::Shell_Execute(F.Path, Editor_Arguments(F.Line, F.Column, Version));
    if (!Failure.empty()) Log::Put("Error.Open_In_Editor: " + F.Path + " not opened: " + Failure);
}

void Install_Unchecked_Style(Gui::Popup Options_Popup)
{
    Store& S = The_Store();
    // The popup is kept even when no value is stored, because Note_Style_Command may have to add
    // the item during a search.
    S.Options_Popup = Options_Popup;
    Settings::Guard Hold;
    if (Settings::Value_Exists(Unchecked_Style_Caption)) {
        S.Item_Present = true;
        // A stored 0 still brings the item, unchecked.
        Add_Unchecked_Style_Item(Settings::Read_Integer(Unchecked_Style_Caption, 0) != 0);
    }
}

void Save_Unchecked_Style()
{
    Settings::Guard Hold;
    Settings::Set_Section("Options");
    // A switch that is off and was never stored is left out, as writing 0 would make the item
    // appear at the next start.
    if (Settings::Value_Exists(Unchecked_Style_Caption) || The_Store().Unchecked_Style)
        Settings::Write_Dword(Unchecked_Style_Caption, The_Store().Unchecked_Style ? 1 : 0);
}

bool Unchecked_Style_Item_Exists() { return The_Store().Item_Present; }
bool Unchecked_Style() { return The_Store().Unchecked_Style; }

// The title comes from the enumeration name: NULL_POINTER becomes "Null Pointer".
std::string Defect_Title(Defect_Kind Kind) { return Strings::Image_To_Title(Scrutor::Image(Kind)); }
std::string Style_Title(Style_Kind Kind) { return Strings::Image_To_Title(Scrutor::Image(Kind)); }

std::string Reduce_Blanks(std::string_view S)
{
    std::string Result;
    Result.reserve(S.size());
    bool Blank = false;
    for (char Ch : S) {
        if (Ch == ' ') {
            // A blank is only remembered and is written before the next other character. "  a  b "
            // becomes "a b": the leading blanks meet an empty result, and the last one is never
            // written. Tabs count as ordinary characters.
            Blank = !Result.empty();
            continue;
        }
        if (Blank) Result += ' ';
        Blank = false;
        Result += Ch;
    }
    return Result;
}

// The lock is held for as long as the object lives, and the lists it returns may be used only that
// long.
Reading::Reading() : Hold(The_Store().Lock) {}

const Report_List& Reading::Defects(Defect_Kind Kind) const { return The_Store().Defect_Lists[At(Kind)]; }
const Report_List& Reading::Styles(Style_Kind Kind) const { return The_Store().Style_Lists[At(Kind)]; }
int Reading::Style_Total() const { return The_Store().Style_Total; }
// The sum is read directly, because the free function Total_Count would lock the mutex that this
// task already holds.
int Reading::Total_Count() const { return The_Store().Earlier_Count + The_Store().Current_Count; }

} // namespace Error
