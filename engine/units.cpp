#include "engine/units.hpp"

#include "engine/declarations.hpp"
#include "engine/name_table.hpp"
#include "engine/reporting.hpp"
#include "foundation/text_list.hpp"

#include <string>
#include <vector>

namespace Scrutor::Vorn::Units {

namespace {

using Key_Set = Name_Set;

// Entries in the order they were first named, each name once (the first
// entry's place); names compare ignoring case.
struct Unit_Names {
    std::vector<Name_Entry> Entries;
    Key_Set Keys;

    void Add(const Token_Place& Identifier, std::string& Key)
    {
        if (Keys.Insert(Hashed_Key_Of(Identifier.Name, Key)).second) Entries.push_back(Identifier.Entry());
    }
    void Clear()
    {
        Entries.clear();
        Keys.Clear();
    }
};

// A unit declared in the current file, with the region it was declared in.
struct Declared_Unit {
    std::string Key;
    Declarations::Region_Mark Region;
};

struct Unit_State {
    // Per file.
    Unit_Names Declared_Units;
    // Every declaration of a unit, in order: those whose region is still
    // open are visible at a body stub.
    std::vector<Declared_Unit> Unit_Declarations;
    Unit_Names Withed_Units;
    Key_Set Unit_References; // every name referenced in the file
    // Per pair: what the specification left for its body.
    bool Spec_Read = true;
    Key_Set Spec_Declared_Units;
    std::vector<Name_Entry> Spec_Unreferenced_Withs;
    // Per run: never reported (compared with exact case).
    Text::List Collected_Formal_Names;
    std::string Key; // lookup buffer
};

Unit_State& The_State()
{
    // Never destroyed: the program's end has nothing of it to release.
    static Unit_State& state = *new Unit_State;
    return state;
}

bool Referenced(const Name_Entry& Entry)
{
    Unit_State& s = The_State();
    return s.Unit_References.Contains(Hashed_Key_Of(Entry.Name, s.Key));
}

void Report(const std::vector<Name_Entry>& Unused_Units)
{
    const Text::List& exempt = The_State().Collected_Formal_Names;
    for (const Name_Entry& e : Unused_Units)
        if (!exempt.Contains(e.Name, true)) Report_Defect(Defect_Kind::UNUSED_UNIT, e.Line, e.Column, e.Source_Line);
}

} // namespace

void Clear_Exempt_Names() { The_State().Collected_Formal_Names.Clear(); }

void Start_File()
{
    Unit_State& s = The_State();
    s.Declared_Units.Clear();
    s.Withed_Units.Clear();
    s.Unit_Declarations.clear();
    s.Unit_References.Clear();
    // A with clause naming System is never reported.
    s.Unit_References.insert("system");
}

void End_Specification(bool Read)
{
    Unit_State& s = The_State();
    s.Spec_Read = Read;
    s.Spec_Declared_Units = s.Declared_Units.Keys;
    s.Spec_Unreferenced_Withs.clear();
    for (const Name_Entry& e : s.Withed_Units.Entries)
        if (!Referenced(e)) s.Spec_Unreferenced_Withs.push_back(e);
}

void Report_Body()
{
    Unit_State& s = The_State();
    // The declared units, then the with'ed ones not declared too; without
    // what completes the specification and without what the body named.
    // Without a specification read, what the body declares may complete
    // it: only its with'ed units are judged.
    std::vector<Name_Entry> unused;
    auto consider = [&](const Name_Entry& e) {
        const Name_Key key = Hashed_Key_Of(e.Name, s.Key);
        if (!s.Spec_Declared_Units.Contains(key) && !s.Unit_References.Contains(key)) unused.push_back(e);
    };
    if (s.Spec_Read)
        for (const Name_Entry& e : s.Declared_Units.Entries) consider(e);
    for (const Name_Entry& e : s.Withed_Units.Entries)
        if (!s.Declared_Units.Keys.Contains(Hashed_Key_Of(e.Name, s.Key))) consider(e);
    Report(unused);
}

void Report_Specification()
{
    Unit_State& s = The_State();
    std::vector<Name_Entry> unused;
    for (const Name_Entry& e : s.Spec_Unreferenced_Withs)
        if (!Referenced(e)) unused.push_back(e);
    Report(unused);
}

void Add_Declared_Unit(const Token_Place& Identifier)
{
    Unit_State& s = The_State();
    s.Declared_Units.Add(Identifier, s.Key);
    s.Unit_Declarations.push_back({Key_Of(Identifier.Name, s.Key), Declarations::Current_Region()});
}

void Add_With_Unit(const Token_Place& Identifier)
{
    Unit_State& s = The_State();
    s.Withed_Units.Add(Identifier, s.Key);
}

void Add_Reference(std::string_view Name)
{
    Unit_State& s = The_State();
    s.Unit_References.Insert(Hashed_Key_Of(Name, s.Key));
}

namespace {

// Refers to each unit visible at a body stub that Refer_To accepts.
template <class Test>
void Refer_To_Visible_Units(Test&& Refer_To)
{
    Unit_State& s = The_State();
    for (const Declared_Unit& u : s.Unit_Declarations)
        if (Declarations::Is_Open(u.Region) && Refer_To(u.Key)) s.Unit_References.insert(u.Key);
    const auto Refer_To_With = [&](const Name_Entry& e) {
        const std::string& key = Key_Of(e.Name, s.Key);
        if (Refer_To(key)) s.Unit_References.insert(key);
    };
    for (const Name_Entry& e : s.Withed_Units.Entries) Refer_To_With(e);
    for (const Name_Entry& e : s.Spec_Unreferenced_Withs) Refer_To_With(e);
}

} // namespace

void At_Body_Stub(std::string_view Own_Name)
{
    const std::string own = Key_Of(Own_Name, The_State().Key);
    Refer_To_Visible_Units([&](const std::string& Key) { return Key != own; });
}

void At_Subunit(const Subunit_Names& Uses)
{
    Refer_To_Visible_Units([&](const std::string& Key) { return Uses.References.count(Key) != 0; });
}

void Add_Box_Default_Name(std::string_view Name)
{
    Text::List& names = The_State().Collected_Formal_Names;
    if (!Name.empty() && !names.Contains(Name, true)) names.Append(std::string(Name));
}

} // namespace Scrutor::Vorn::Units
