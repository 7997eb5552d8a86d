#pragma once
// The package state of unit analysis, one object created by Initialise and
// owned by the thread that runs the analyses.

#include "unit_analysis/library_units.hpp"
#include "unit_analysis/subunit_reader.hpp"
#include "unit_analysis/unit_parser.hpp"

#include "foundation/text_list.hpp"
#include "engine/source_file.hpp"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

namespace Torvane_Unit {

// A list of distinct names, newest first, whose membership test and
// deletion take constant time: a file can collect tens of thousands of
// names, and every identifier of the file and of its dependencies is looked
// up. A deleted name stays in the list until the list is next read.
class Name_List {
public:
    bool Contains(std::string_view Name) const { return Members.count(Key_Of(Name)) != 0; }
    bool Is_Empty() const { return Members.empty(); }
    // Adds Name at the front unless it is in the list.
    void Prepend(std::string_view Name)
    {
        if (Members.emplace(Name).second) Items.Prepend_String(Name);
    }
    void Delete(std::string_view Name)
    {
        if (Members.erase(Key_Of(Name)) != 0) ++Stale;
    }
    void Clear()
    {
        Items.Clear();
        Members.clear();
        Stale = 0;
    }
    // The names, newest first.
    const Text::List& List() const
    {
        if (Stale != 0) {
            // A name deleted and added again is in front of its stale
            // entries: the first entry of each member is kept.
            Text::List Live;
            std::unordered_set<std::string_view> Seen;
            for (const std::string& Name : Items)
                if (Members.count(Name) != 0 && Seen.insert(Name).second) Live.Append_String(Name);
            Items = std::move(Live);
            Stale = 0;
        }
        return Items;
    }

private:
    // Name as a key, in a buffer kept from one lookup to the next.
    const std::string& Key_Of(std::string_view Name) const { return Key.assign(Name); }

    mutable std::string Key;
    mutable Text::List Items;
    std::unordered_set<std::string> Members;
    mutable std::size_t Stale = 0;
};

struct Unit_State {
    // Identifiers that the casing rule rejected in the analysed file (and,
    // for a body, its specification): newest first, each spelling once.
    Name_List Collected_Names;
    // Collected names that a dependency declares: newest first.
    Name_List Referenced_Names;
    // The with'ed units of the file parsed last, in source order.
    Text::List Dependency_List;
    Text::List Reference_Folders;

    // The file parsed last carries the unit-marking comment.
    bool Unit_Marked = false;
    // The current parse reads a dependency and may end early.
    bool Stop_Mode = false;

    // The parser's unit flags after the last parse (Unit_Flag_1: the file
    // holds parameterless library procedures and nothing else; Unit_Flag_2:
    // its last compilation unit holds no package, task or protected body).
    // A file that could not be opened counts as one without compilation
    // units.
    bool Parsed_Only_Parameterless_Procedures = false;
    bool Parsed_Without_Body = false;
    // The library units of the file being parsed; after the parse, whether
    // it ends with a library package body and holds its specification.
    Library_Units Units;
    bool Parsed_Package_Body = false;
    bool Parsed_Its_Specification = false;

    // Results of the last analysis: the two flags of the analysed file.
    std::string Specification_File;
    bool Parameterless_Procedure = false;
    bool No_Body = false;
    // The specification found is the analysed file itself: a file named
    // X.ads, which the search for its specification finds first.
    bool Own_Specification = false;
    // The analysed file ends with a library package body, and one of its
    // library units is that package's specification.
    bool Ends_With_Package_Body = false;
    bool Holds_Its_Specification = false;
    Text::List Specification_List;
    Text::List Implementation_List;
    // What the subunits of the analysed file's body stubs use, a stub after
    // the other; and what the parses noted of them.
    Scrutor::Subunit_Uses Stub_Subunits;
    Subunit_Reader Subunits;

    // The file being parsed, read as the check reads it.
    Scrutor::Vorn::Source_File Source;
    // A piece of it, scanned as its parser reads it.
    std::string Scanned_Piece;
    // The last pieces handed to the parser, which reads each in place until
    // it has asked for two more; a slot's room only grows.
    std::array<std::string, 3> Line_Ring;
    std::size_t Lines_Delivered = 0;
    // A block of a file's bytes as stored, searched before its lines are.
    std::string Raw_Block;

    Unit_Actions Actions;
    std::unique_ptr<Unit_Parser> A95;
    std::unique_ptr<Command_Parser> Cmd;
};

namespace State_Detail {
// The package state made by the last Initialise; null before the first.
extern Unit_State* Made;
[[noreturn]] void Used_Before_Initialise();
} // namespace State_Detail

// The package state; std::logic_error before Initialise. Inline, as every
// action of the parser asks for it.
inline Unit_State& State()
{
    Unit_State* s = State_Detail::Made;
    if (s == nullptr) State_Detail::Used_Before_Initialise();
    return *s;
}

} // namespace Torvane_Unit
