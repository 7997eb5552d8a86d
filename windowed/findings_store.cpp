#include "windowed/findings_store.hpp"

#include "foundation/log.hpp"
#include "foundation/strings.hpp"
#include "foundation/windows_files.hpp"
#include "foundation/windows_version.hpp"
#include "windowed/settings.hpp"

#include <array>
#include <atomic>
#include <vector>

namespace Error {

using Scrutor::Defect_Kind;
using Scrutor::Style_Kind;
using Item = Gui::Tree_View::Item;

namespace {

constexpr Item None = Gui::Tree_View::Root;
const std::string Unchecked_Style_Caption = "List Unchecked Style";

struct Store {
    std::mutex Lock;
    Gui::Tab_Page* Page = nullptr;
    Gui::Tree_View Tree;
    bool Tree_Made = false;

    std::array<Report_List, Scrutor::Defect_Kind_Count> Defect_Lists;
    std::array<Report_List, Scrutor::Style_Kind_Count> Style_Lists;
    std::string Current_File_Text;
    int Current_Count = 0;
    int Earlier_Count = 0;
    std::array<int, Scrutor::Defect_Kind_Count> Defect_Counts{};
    std::array<int, Scrutor::Style_Kind_Count> Style_Counts{};
    int Style_Total = 0;

    std::array<Item, Scrutor::Defect_Kind_Count> Defect_Items{};
    std::array<Item, Scrutor::Defect_Kind_Count> Defect_File_Items{};
    Item Style_Violations_Item = None;
    std::array<Item, Scrutor::Style_Kind_Count> Style_Items{};
    std::array<Item, Scrutor::Style_Kind_Count> Style_File_Items{};

    // What the data of a tree item refers to: data N is the finding in
    // slot N - 1; 0 is no finding. Valid until the next Reset.
    std::vector<const Finding*> References;

    // The switch and its menu item; atomic, because the settings code
    // asks for them while it holds the settings.
    std::atomic<bool> Unchecked_Style{false};
    std::atomic<bool> Item_Present{false};
    Gui::Popup Options_Popup;
    Gui::Menu_Item Unchecked_Style_Item = nullptr;

    Store()
    {
        Defect_Items.fill(None);
        Defect_File_Items.fill(None);
        Style_Items.fill(None);
        Style_File_Items.fill(None);
    }
};

Store& The_Store()
{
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
    S.References.push_back(List.Last_Access());
    return static_cast<int>(S.References.size());
}

// The file item of the current file under Kind_Item, made when missing.
Item File_Item(Store& S, Item& Current, Item Kind_Item, int Data)
{
    if (Current == None) Current = S.Tree.Insert_Item(S.Current_File_Text, Kind_Item, Gui::Tree_View::Position::Last, Data);
    return Current;
}

// The finding item and, when the finding has a text, its message item.
void Finding_Items(Store& S, Item File, const Finding& F, int Data)
{
    const Item Finding_Item = S.Tree.Insert_Item(Position_Text(F.Line, F.Column), File, Gui::Tree_View::Position::Last, Data);
    if (!F.Message.empty()) S.Tree.Insert_Item(F.Message, Finding_Item, Gui::Tree_View::Position::Last, 0);
}

void Toggle_Unchecked_Style(int);

void Store_Unchecked_Style(bool State)
{
    Settings::Guard Hold;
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
    S.Current_File_Text = "Unknown file";
    for (Report_List& L : S.Defect_Lists) L.Clear();
    for (Report_List& L : S.Style_Lists) L.Clear();
    S.References.clear();
    S.Defect_Items.fill(None);
    S.Defect_File_Items.fill(None);
    S.Style_Violations_Item = None;
    S.Style_Items.fill(None);
    S.Style_File_Items.fill(None);
}

} // namespace

void Reset()
{
    Store& S = The_Store();
    std::lock_guard<std::mutex> Hold(S.Lock);
    if (!S.Tree_Made) {
        S.Tree = Gui::Tree_View::Create(S.Page, Open_In_Editor, nullptr);
        S.Tree_Made = true;
    }
    S.Tree.Delete_All();
    Clear_Findings(S);
}

void Reset_Package_State()
{
    Store& S = The_Store();
    std::lock_guard<std::mutex> Hold(S.Lock);
    S.Page = nullptr;
    S.Tree = Gui::Tree_View();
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
    S.Defect_File_Items.fill(None);
    S.Style_File_Items.fill(None);
}

void Add_Defect(Defect_Kind Kind, int Line, int Column, std::string_view Text)
{
    Store& S = The_Store();
    std::lock_guard<std::mutex> Hold(S.Lock);
    const Finding F{S.Current_File_Text, Line, Column, Reduce_Blanks(Text)};
    const int K = At(Kind);
    Report_List& List = S.Defect_Lists[K];
    if (List.Is_Empty())
        S.Defect_Items[K] = S.Tree.Insert_Item(Defect_Title(Kind), None, Gui::Tree_View::Position::Sorted, 0);
    const int Data = Append(S, List, F);
    const Item File = File_Item(S, S.Defect_File_Items[K], S.Defect_Items[K], Data);
    Finding_Items(S, File, F, Data);
    ++S.Current_Count;
    ++S.Defect_Counts[K];
    S.Tree.Set_Item_Text(S.Defect_Items[K], Defect_Title(Kind) + " (" + Count_Text(S.Defect_Counts[K]));
}

void Add_Style_Violation(Style_Kind Kind, int Line, int Column, std::string_view Text)
{
    Store& S = The_Store();
    if (Kind == Style_Kind::NO_STYLE_CHECKS && !S.Unchecked_Style) return;
    std::lock_guard<std::mutex> Hold(S.Lock);
    const Finding F{S.Current_File_Text, Line, Column, Reduce_Blanks(Text)};
    const int K = At(Kind);
    if (S.Style_Total == 0)
        S.Style_Violations_Item = S.Tree.Insert_Item("Style Violations", None, Gui::Tree_View::Position::Sorted, 0);
    Report_List& List = S.Style_Lists[K];
    if (List.Is_Empty())
        S.Style_Items[K] = S.Tree.Insert_Item(Style_Title(Kind), S.Style_Violations_Item, Gui::Tree_View::Position::Sorted, 0);
    const int Data = Append(S, List, F);
    const Item File = File_Item(S, S.Style_File_Items[K], S.Style_Items[K], Data);
    if (Line != 0) Finding_Items(S, File, F, Data);
    ++S.Current_Count;
    ++S.Style_Counts[K];
    S.Tree.Set_Item_Text(S.Style_Items[K], Style_Title(Kind) + " (" + Count_Text(S.Style_Counts[K]));
    ++S.Style_Total;
    S.Tree.Set_Item_Text(S.Style_Violations_Item, "Style Violations (" + Count_Text(S.Style_Total));
}

void Note_Style_Command()
{
    Store& S = The_Store();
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
        F = *S.References[static_cast<size_t>(Data) - 1];
    }
    // Only a file that exists is handed to the shell: the name may be a
    // placeholder such as "Unknown file".
    if (!Windows::Files::File_Exists(F.Path, false)) {
        Log::Put("Error.Open_In_Editor: no file " + F.Path);
        return;
    }
    std::string Version;
    try {
        Version = Windows::Version::Product_Version();
    } catch (const Windows::Version::No_Version_Info&) {
    }
    Gui::Shell_Execute(F.Path, Editor_Arguments(F.Line, F.Column, Version));
}

void Install_Unchecked_Style(Gui::Popup Options_Popup)
{
    Store& S = The_Store();
    S.Options_Popup = Options_Popup;
    Settings::Guard Hold;
    if (Settings::Value_Exists(Unchecked_Style_Caption)) {
        S.Item_Present = true;
        Add_Unchecked_Style_Item(Settings::Read_Integer(Unchecked_Style_Caption, 0) != 0);
    }
}

void Save_Unchecked_Style()
{
    Settings::Guard Hold;
    Settings::Set_Section("Options");
    if (Settings::Value_Exists(Unchecked_Style_Caption) || The_Store().Unchecked_Style)
        Settings::Write_Dword(Unchecked_Style_Caption, The_Store().Unchecked_Style ? 1 : 0);
}

bool Unchecked_Style_Item_Exists() { return The_Store().Item_Present; }
bool Unchecked_Style() { return The_Store().Unchecked_Style; }

std::string Defect_Title(Defect_Kind Kind) { return Strings::Image_To_Title(Scrutor::Image(Kind)); }
std::string Style_Title(Style_Kind Kind) { return Strings::Image_To_Title(Scrutor::Image(Kind)); }

std::string Reduce_Blanks(std::string_view S)
{
    std::string Result;
    Result.reserve(S.size());
    bool Blank = false;
    for (char Ch : S) {
        if (Ch == ' ') {
            Blank = !Result.empty();
            continue;
        }
        if (Blank) Result += ' ';
        Blank = false;
        Result += Ch;
    }
    return Result;
}

Reading::Reading() : Hold(The_Store().Lock) {}

const Report_List& Reading::Defects(Defect_Kind Kind) const { return The_Store().Defect_Lists[At(Kind)]; }
const Report_List& Reading::Styles(Style_Kind Kind) const { return The_Store().Style_Lists[At(Kind)]; }
int Reading::Style_Total() const { return The_Store().Style_Total; }
int Reading::Total_Count() const { return The_Store().Earlier_Count + The_Store().Current_Count; }

} // namespace Error
