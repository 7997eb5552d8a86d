#include "engine/declarations.hpp"

#include "engine/engine_state.hpp"
#include "engine/name_table.hpp"
#include "engine/reporting.hpp"
#include "parser/event_codes.hpp"

#include <string>
#include <utility>
#include <vector>

namespace Scrutor::Vorn::Declarations {

namespace {

// One category (objects, types or exceptions) at one depth: the names
// declared there, in declaration order, and which of them are still
// waiting for a use. A use strikes off the first waiting entry of its name;
// names compare ignoring case.
class Category {
public:
    // Files Entry; Waiting says whether it can be struck off and reported
    // (a loop parameter only declares).
    void Add(Name_Entry Entry, bool Waiting, std::string& Key)
    {
        Slot& slot = *Index.Insert(Hashed_Key_Of(Entry.Name, Key)).first;
        const int at = static_cast<int>(Entries.size());
        if (Waiting) {
            if (slot.Last < 0) slot.First = at;
            else Next_Waiting[static_cast<size_t>(slot.Last)] = at;
            slot.Last = at;
        }
        Entries.push_back(std::move(Entry));
        Left.push_back(Waiting);
        Next_Waiting.push_back(-1);
    }

    bool Declares(const Name_Key& Key) const { return Index.Contains(Key); }

    // Strikes off the first waiting entry named Key; true when the name is
    // declared here at all.
    bool Strike(const Name_Key& Key)
    {
        Slot* slot = Index.Find(Key);
        if (slot == nullptr) return false;
        if (slot->First >= 0) {
            Left[static_cast<size_t>(slot->First)] = false;
            slot->First = Next_Waiting[static_cast<size_t>(slot->First)];
            if (slot->First < 0) slot->Last = -1;
        }
        return true;
    }

    // Reports every entry still waiting, in declaration order.
    void Report(Defect_Kind Kind) const
    {
        for (size_t i = 0; i < Entries.size(); ++i)
            if (Left[i]) Report_Defect(Kind, Entries[i].Line, Entries[i].Column, Entries[i].Source_Line);
    }

    // Strikes off every entry.
    void Strike_All()
    {
        Index.For_Each([](std::string_view, Slot& Named) { Named = Slot{}; });
        Left.assign(Left.size(), false);
    }

    void Clear()
    {
        Entries.clear();
        Left.clear();
        Next_Waiting.clear();
        Index.Clear();
    }

private:
    // The entries of a name not yet struck off that can be, in declaration
    // order: a chain through Next_Waiting from First to Last (-1: none).
    struct Slot {
        int First = -1;
        int Last = -1;
    };
    std::vector<Name_Entry> Entries;
    std::vector<bool> Left;
    std::vector<int> Next_Waiting; // of each entry: the next in its name's chain
    Name_Table<Slot> Index;        // by lower-case name
};

struct Region {
    Category Objects;
    Category Types;
    Category Exceptions;
    // Names of the types declared in a private part at this depth.
    Name_Set Private_Types;
    bool In_Private_Part = false;
    // The mark of the region open at this depth (Region_Mark).
    std::uint64_t Serial = 0;
};

struct Declaration_State {
    int Scope_Depth = 0;
    // Regions opened past Max_Depth and not yet closed: they share the
    // deepest depth, and their closes only count down.
    int Regions_Beyond = 0;
    // The regions of depth 0 up to the deepest opened since the program
    // started; a region is made when its depth is first opened.
    std::vector<Region> Regions = std::vector<Region>(1);
    // The identifiers of the declaration being parsed, waiting for its class.
    std::vector<Name_Entry> Pending_Names;
    std::string Key; // lookup buffer
    // The mark of the region opened last.
    std::uint64_t Last_Serial = 0;

    Region& At(int Depth) { return Regions[static_cast<size_t>(Depth)]; }
    Region& Current() { return At(Scope_Depth); }
};

Declaration_State& The_State()
{
    // Never destroyed: the program's end has nothing of it to release.
    static Declaration_State& state = *new Declaration_State;
    return state;
}

// NO_DECLARATION_OVERLOADING once for each depth From .. To whose category
// declares Name_Key.
void Overloading_Test(Category Region::*Which, const Name_Key& Key, int From, int To)
{
    Declaration_State& s = The_State();
    for (int l = From; l <= To; ++l)
        if ((s.At(l).*Which).Declares(Key)) Report_Style_Here(Style_Kind::NO_DECLARATION_OVERLOADING);
}

bool Overloading_Checked() { return State().Current_Style.No_Declaration_Overloading; }

// Strikes off Name in the innermost depth whose category declares it.
void Use(Category Region::*Which, std::string_view Name)
{
    Declaration_State& s = The_State();
    const Name_Key key = Hashed_Key_Of(Name, s.Key);
    for (int l = s.Scope_Depth; l >= 0; --l)
        if ((s.At(l).*Which).Strike(key)) return;
}

void Clear_Region(Region& R)
{
    R.Objects.Clear();
    R.Types.Clear();
    R.Exceptions.Clear();
}

} // namespace

void Reset()
{
    Declaration_State& s = The_State();
    s.Scope_Depth = 0;
    s.Regions_Beyond = 0;
    s.At(0).In_Private_Part = false;
    s.At(0).Serial = ++s.Last_Serial;
    s.Pending_Names.clear();
    for (Region& r : s.Regions) {
        Clear_Region(r);
        r.Private_Types.Clear();
    }
}

int Depth() { return The_State().Scope_Depth; }

void Open_Scope()
{
    Declaration_State& s = The_State();
    if (s.Scope_Depth == Max_Depth) {
        ++s.Regions_Beyond;
        return;
    }
    ++s.Scope_Depth;
    if (static_cast<size_t>(s.Scope_Depth) == s.Regions.size()) s.Regions.emplace_back();
    s.Current().In_Private_Part = false;
    s.Current().Serial = ++s.Last_Serial;
    s.Pending_Names.clear();
}

void Close_Scope()
{
    Declaration_State& s = The_State();
    if (s.Regions_Beyond > 0) {
        --s.Regions_Beyond;
        return;
    }
    Region& r = s.Current();
    r.Objects.Report(Defect_Kind::UNUSED_DECLARATION);
    r.Objects.Clear();
    r.Types.Report(Defect_Kind::UNUSED_DECLARATION);
    r.Types.Clear();
    r.Exceptions.Report(Defect_Kind::EXCEPTION_NOT_RAISED);
    r.Exceptions.Clear();
    if (s.Scope_Depth > 0) --s.Scope_Depth;
}

void Abandon_Scope()
{
    Declaration_State& s = The_State();
    if (s.Regions_Beyond > 0) {
        --s.Regions_Beyond;
        return;
    }
    if (s.Scope_Depth == 0) return;
    Clear_Region(s.Current());
    --s.Scope_Depth;
}

void Declare_Name(const Token_Place& Identifier)
{
    Declaration_State& s = The_State();
    if (s.Current().In_Private_Part) return;
    if (Overloading_Checked())
        Overloading_Test(&Region::Objects, Hashed_Key_Of(Identifier.Name, s.Key), 0, s.Scope_Depth - 1);
    s.Pending_Names.push_back(Identifier.Entry());
}

void At_Declaration(Ada95::Declaration_Kind Class)
{
    using Ada95::Declaration_Kind;
    Declaration_State& s = The_State();
    const int d = s.Scope_Depth;
    struct Empty_Pending {
        std::vector<Name_Entry>& Names;
        ~Empty_Pending() { Names.clear(); }
    } empty{s.Pending_Names};
    if (s.Current().In_Private_Part) return;
    if (d == 0 && Class == Declaration_Kind::Variable && State().Current_Style.No_Variable_In_Specification)
        Report_Style_Here(Style_Kind::NO_VARIABLE_IN_SPECIFICATION);
    if (Class == Declaration_Kind::Exception_Renaming && d == 0) return;
    const bool Is_Exception = Class == Declaration_Kind::Exception || Class == Declaration_Kind::Exception_Renaming;
    Category& into = Is_Exception ? s.Current().Exceptions : s.Current().Objects;
    for (Name_Entry& e : s.Pending_Names) into.Add(std::move(e), true, s.Key);
}

Private_Part_Guard::Private_Part_Guard()
    : Depth(The_State().Scope_Depth), Saved_In_Private_Part(The_State().Current().In_Private_Part)
{
    The_State().Current().In_Private_Part = true;
}

Private_Part_Guard::~Private_Part_Guard() { The_State().At(Depth).In_Private_Part = Saved_In_Private_Part; }

void Declare_Loop_Parameter(const Token_Place& Identifier)
{
    Declaration_State& s = The_State();
    if (s.Scope_Depth == 0) return;
    // Library-level objects are not consulted for a loop parameter.
    if (Overloading_Checked())
        Overloading_Test(&Region::Objects, Hashed_Key_Of(Identifier.Name, s.Key), 1, s.Scope_Depth - 1);
    s.Current().Objects.Add(Identifier.Entry(), false, s.Key);
}

void Declare_Type(const Token_Place& Identifier)
{
    Declaration_State& s = The_State();
    const int d = s.Scope_Depth;
    const Name_Key key = Hashed_Key_Of(Identifier.Name, s.Key);
    if (s.Current().In_Private_Part) {
        s.Current().Private_Types.Insert(key);
        return;
    }
    // A type that completes or repeats one of a private part is not filed.
    for (int l = 0; l <= d; ++l)
        if (s.At(l).Private_Types.Contains(key)) return;
    if (Overloading_Checked()) Overloading_Test(&Region::Types, key, 0, d - 1);
    s.Current().Types.Add(Identifier.Entry(), true, s.Key);
}

void Use_Object(std::string_view Name) { Use(&Region::Objects, Name); }
void Use_Name(std::string_view Name) { Use(&Region::Types, Name); }
void Use_Exception(std::string_view Name) { Use(&Region::Exceptions, Name); }
void At_Pragma(std::string_view Name) { Use_Exception(Name); }

void At_Body_Stub()
{
    Declaration_State& s = The_State();
    for (int l = 0; l <= s.Scope_Depth; ++l) {
        Region& r = s.At(l);
        r.Objects.Strike_All();
        r.Types.Strike_All();
        r.Exceptions.Strike_All();
    }
}

void At_Subunit(const Subunit_Names& Uses)
{
    const auto Play = [](Category Region::*Which, const std::unordered_map<std::string, int>& Names) {
        for (const auto& [Name, Count] : Names)
            for (int i = 0; i < Count; ++i) Use(Which, Name);
    };
    Play(&Region::Objects, Uses.Objects);
    Play(&Region::Types, Uses.Types);
    Play(&Region::Exceptions, Uses.Exceptions);
}

Region_Mark Current_Region()
{
    const Declaration_State& s = The_State();
    return {s.Scope_Depth, s.Regions[static_cast<size_t>(s.Scope_Depth)].Serial};
}

bool Is_Open(const Region_Mark& Mark)
{
    Declaration_State& s = The_State();
    return Mark.Depth <= s.Scope_Depth && s.At(Mark.Depth).Serial == Mark.Serial;
}

void Report_Library_Exceptions() { The_State().At(0).Exceptions.Report(Defect_Kind::EXCEPTION_NOT_RAISED); }

} // namespace Scrutor::Vorn::Declarations
