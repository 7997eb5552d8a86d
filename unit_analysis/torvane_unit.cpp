#include "unit_analysis/torvane_unit.hpp"

#include "unit_analysis/spec_search.hpp"
#include "unit_analysis/unit_state.hpp"

#include "engine/instances.hpp"
#include "engine/source_guard.hpp"
#include "foundation/log.hpp"
#include "foundation/text.hpp"
#include "foundation/text_parser.hpp"
#include "parser/style_options.hpp"

#include <exception>
#include <map>
#include <optional>
#include <stdexcept>

namespace Torvane_Unit {

namespace {

std::unique_ptr<Unit_State>& The_State()
{
    // Never destroyed: the program's end has nothing of it to release.
    static std::unique_ptr<Unit_State>& state = *new std::unique_ptr<Unit_State>;
    return state;
}

// The dependencies named in Dependency_List: each found along the path of
// the analysed file (its folder, not that of the file that named it) is
// parsed in stop mode. Only the units named directly are read.
void Parse_Dependencies(const std::string& Folder, const std::string& Search_Path)
{
    const Text::Text_Array Units = State().Dependency_List.To_Array();
    for (const std::string& Unit : Units) {
        const std::string Found = Find_Spec_On_Path(Unit, Folder, Search_Path);
        if (!Found.empty()) Parse_File(Found, Dependency_File);
    }
}

// The subunits of the analysed file's stubs, found and read once each.
class Subunit_Search {
public:
    explicit Subunit_Search(const std::string& Search_Path) : Search_Path_(Search_Path) {}

    // What the subunit Full_Name (in lower case) uses, with the subunits of
    // its own stubs; none when it or one of those was not read. Parent_File:
    // the file read that holds the unit of its stub.
    std::optional<Scrutor::Subunit_Names> Uses_Of(const std::string& Full_Name, std::size_t Parent_File, int Depth)
    {
        const auto Known = Known_.find(Full_Name);
        if (Known != Known_.end()) return Known->second;
        std::optional<Scrutor::Subunit_Names> Uses;
        if (Depth <= Max_Depth) Uses = Read(Full_Name, Parent_File, Depth);
        Known_.emplace(Full_Name, Uses);
        return Uses;
    }

private:
    // Subunits of subunits read at most this deep below the analysed file.
    static constexpr int Max_Depth = 30;

    std::optional<Scrutor::Subunit_Names> Read(const std::string& Full_Name, std::size_t Parent_File, int Depth)
    {
        Subunit_Reader& Reader = State().Subunits;
        const Subunit_Reader::Subunit* Unit = Reader.Find(Full_Name);
        if (Unit == nullptr) {
            const std::string Folder = Folder_Of(Reader.Files_Read()[Parent_File]);
            const std::string File = Find_Subunit_On_Path(Full_Name, Folder, Search_Path_);
            if (File.empty() || Was_Read(File)) return std::nullopt;
            Parse_File(File, Subunit_File);
            Unit = Reader.Find(Full_Name);
        }
        if (Unit == nullptr || !Unit->Complete) return std::nullopt;
        Scrutor::Subunit_Names Uses = Unit->Uses;
        const std::vector<std::string> Stubs = Unit->Stubs;
        const std::size_t File = Unit->File;
        for (const std::string& Stub : Stubs) {
            const std::optional<Scrutor::Subunit_Names> Inner = Uses_Of(Stub, File, Depth + 1);
            if (!Inner) return std::nullopt;
            Uses.Merge(*Inner);
        }
        return Uses;
    }

    static bool Was_Read(const std::string& File)
    {
        for (const std::string& Read : State().Subunits.Files_Read())
            if (Read == File) return true;
        return false;
    }

    const std::string& Search_Path_;
    std::map<std::string, std::optional<Scrutor::Subunit_Names>> Known_;
};

// The table of the analysed file's stubs, from what its parse noted.
void Read_Stub_Subunits(const std::string& Search_Path)
{
    Unit_State& S = State();
    Subunit_Search Search(Search_Path);
    const std::vector<std::string> Stubs = S.Subunits.Stubs_Of_File();
    for (const std::string& Stub : Stubs) S.Stub_Subunits.Add_Stub(Search.Uses_Of(Stub, 0, 1));
}

// Whether the parser reads the word SEPARATE, in any letter case, in File
// (outside its comments): a file without it has no body stub.
bool Mentions_Separate(const std::string& File)
{
    try {
        // The file is opened once: its bytes, and its text only when they
        // hold the word.
        const Scrutor::Vorn::Source_Guard Open(State().Source, File);
        return Open_Source_May_Hold_Word(File, "separate") && Source_Holds_Word("separate");
    } catch (...) {
        return false; // a file that cannot be read is the check's to report
    }
}

} // namespace

Unit_State* State_Detail::Made = nullptr;

void State_Detail::Used_Before_Initialise()
{
    throw std::logic_error("Torvane_Unit used before Torvane_Unit.Initialise");
}

Unit_Parser& A95() { return *State().A95; }
Command_Parser& Cmd() { return *State().Cmd; }

void Initialise()
{
    auto s = std::make_unique<Unit_State>();
    // The parser copies the engine's word lists into tables of its own.
    s->A95 = std::make_unique<Unit_Parser>(s->Actions, Scrutor::Vorn::Word_Tables(), "TORVANE_UNIT.A95");
    s->Cmd = std::make_unique<Command_Parser>("TORVANE_UNIT.CMD");
    The_State() = std::move(s);
    State_Detail::Made = The_State().get();
}

void Parse_File(const std::string& Name, const Reading& How)
{
    Unit_State& S = State();
    Ada95::Style_Options Options = Ada95::Default_Style;
    if (How.Casing_Rule) Options.Identifier_Casing = Ada95::Casing_Mode::Regular_Case;
    S.Stop_Mode = How.Stop_Mode;
    // Reset before the file is opened, so that a file that cannot be opened
    // leaves nothing of the previous parse behind: it counts as a file
    // without compilation units, which is checked alone.
    S.Unit_Marked = false;
    S.Dependency_List.Clear();
    S.Parsed_Only_Parameterless_Procedures = true;
    S.Parsed_Without_Body = false;
    S.Units.Clear();
    S.Parsed_Package_Body = false;
    S.Parsed_Its_Specification = false;
    bool Parsed = false;
    if (How.Notes != Reading::Subunits::Not_Noted)
        S.Subunits.Start_File(Name, How.Notes == Reading::Subunits::Of_Analysed_File);
    try {
        const Scrutor::Vorn::Source_Guard Open(S.Source, Name);
        bool Needed = true;
        if (How.Fitted_To_Words) {
            Words_Held Held = Words_In_Open_Source(Name);
            if (How.Only_Marks_And_Subunits && !Held.Torvane && Held.Separate && !Log::Is_Open()) {
                // The word may stand in a comment only, as it often does:
                // the text that the parser would read tells, and the file
                // is read again from its start when it holds the word.
                Held.Separate = Source_Holds_Word("separate");
                if (Held.Separate) S.Source.Open(Name);
            }
            if (!Held.Torvane) Options.Identifier_Casing = Ada95::Default_Style.Identifier_Casing;
            if (!Held.Separate) S.Subunits.End_File();
            Needed = Held.Torvane || Held.Separate || !How.Only_Marks_And_Subunits || Log::Is_Open();
        }
        if (Needed) {
            Parsed = true;
            Ada95::Parse_Switches Parsing;
            Parsing.Is_Adq = Is_Adq_File(Name);
            S.A95->Parse(Ada95::Parse_Mode::Single_File, Options, Parsing);
        }
    } catch (const Stop&) {
        // The dependency was read as far as needed.
    } catch (...) {
        Log::Put_Exception("Torvane_Unit.Analyse (" + Name + ")", std::current_exception());
    }
    S.Subunits.End_File();
    if (Parsed) {
        S.Parsed_Only_Parameterless_Procedures = S.A95->Unit_Flag_1();
        S.Parsed_Without_Body = S.A95->Unit_Flag_2();
        if (!S.Parsed_Without_Body) {
            const std::string_view Body = S.Units.Last_Package_Body();
            S.Parsed_Package_Body = !Body.empty();
            S.Parsed_Its_Specification = S.Units.Holds_Specification_Of(Body);
        }
    }
}

namespace {

// The irregular names of a marked unit, once the analysed file (in Folder,
// with its specification Spec) has been parsed.
void Excuse_Names(const std::string& Folder, const std::string& Search_Path, const std::string& Spec)
{
    Unit_State& S = State();
    if (!S.Unit_Marked) return;
    S.Referenced_Names.Clear();

    switch (Planned_Check()) {
    case Check_Plan::Specification_Missing:
        // Nothing excuses the names of a body without its specification.
        return;
    case Check_Plan::Alone:
    case Check_Plan::Specification_Not_Needed:
        // A specification, a subprogram body, a main procedure, a subunit,
        // a body that is its own specification or follows it in the file:
        // its own with'ed units excuse its names.
        if (S.Collected_Names.Is_Empty()) return;
        Parse_Dependencies(Folder, Search_Path);
        S.Specification_List = S.Referenced_Names.List();
        return;
    case Check_Plan::With_Specification:
        break;
    }

    // A body checked with its specification.
    const Name_List Saved_Names = S.Collected_Names;
    Text::List Saved_Units = S.Dependency_List;
    Parse_File(Spec, Analysed_File);
    Saved_Units.Append_List(S.Dependency_List);
    if (!S.Collected_Names.Is_Empty()) Parse_Dependencies(Folder, Search_Path);
    S.Specification_List = S.Referenced_Names.List();
    if (!Saved_Names.Is_Empty()) {
        S.Collected_Names = Saved_Names;
        S.Dependency_List = Saved_Units;
        Parse_Dependencies(Folder, Search_Path);
    }
    S.Implementation_List = S.Referenced_Names.List();
}

} // namespace

void Analyse(const std::string& File, const std::string& Search_Path)
{
    Unit_State& S = State();
    const std::string Unit = Text_Parser::Base_Name(File);
    const std::string Folder = Folder_Of(File);
    const std::string Spec = Find_Spec_On_Path(Unit, Folder, Search_Path);
    Log::Put("Torvane_Unit.Analyse (" + File + ", " + Search_Path + ")");

    S.Specification_List.Clear();
    S.Implementation_List.Clear();
    S.Stub_Subunits.Clear();
    S.Specification_File = Spec;
    // The search starts in the file's folder with X.ads: a body saved so
    // finds itself, and is no pair with itself.
    S.Own_Specification = !Spec.empty() && File_Extension(File) == "ads";
    S.Collected_Names.Clear();

    Parse_File(File, S.Own_Specification ? Own_Specification_Fitted : Analysed_File_Fitted);
    S.Parameterless_Procedure = S.Parsed_Only_Parameterless_Procedures;
    S.No_Body = S.Parsed_Without_Body;
    S.Ends_With_Package_Body = S.Parsed_Package_Body;
    S.Holds_Its_Specification = S.Parsed_Its_Specification;
    Excuse_Names(Folder, Search_Path, Spec);
    // Last, as its parses leave the state of their own files.
    Read_Stub_Subunits(Search_Path);
}

void Read_Subunits(const std::string& File, const std::string& Search_Path)
{
    Unit_State& S = State();
    S.Stub_Subunits.Clear();
    if (!Mentions_Separate(File)) return;
    Parse_File(File, File_With_Subunits);
    Read_Stub_Subunits(Search_Path);
}

const Scrutor::Subunit_Uses& Stub_Subunits() { return State().Stub_Subunits; }

bool Is_Parameterless_Procedure() { return State().Parameterless_Procedure; }
bool No_Body_Found() { return State().No_Body; }
const std::string& Specification_File() { return State().Specification_File; }

bool Ends_With_Package_Body() { return State().Ends_With_Package_Body; }
bool Holds_Its_Specification() { return State().Holds_Its_Specification; }

Check_Plan Planned_Check()
{
    const Unit_State& S = State();
    if (S.No_Body || S.Parameterless_Procedure || S.Own_Specification) return Check_Plan::Alone;
    if (!S.Specification_File.empty()) return Check_Plan::With_Specification;
    if (S.Ends_With_Package_Body && !S.Holds_Its_Specification) return Check_Plan::Specification_Missing;
    return Check_Plan::Specification_Not_Needed;
}
Text::List Irregular_Specification_Names() { return State().Specification_List; }
Text::List Irregular_Implementation_Names() { return State().Implementation_List; }
Text::List& Reference_Folders() { return State().Reference_Folders; }

void Set_Reference_Path(const std::string& Path)
{
    Text::List& Folders = Reference_Folders();
    Folders.Clear();
    for (const std::string_view Element : Text::Trimmed_Elements(Path, ';'))
        if (!Element.empty()) Folders.Append_String(Element);
}

const Text::List& Collected_Names() { return State().Collected_Names.List(); }
const Text::List& Referenced_Names() { return State().Referenced_Names.List(); }
const Text::List& Dependency_List() { return State().Dependency_List; }
bool Unit_Marked() { return State().Unit_Marked; }

} // namespace Torvane_Unit
