#include "engine/check_driver.hpp"

#include "engine/declarations.hpp"
#include "engine/engine_state.hpp"
#include "engine/granularity.hpp"
#include "engine/instances.hpp"
#include "engine/non_short_circuit.hpp"
#include "engine/null_pointer.hpp"
#include "engine/recursive_entry_call.hpp"
#include "engine/reporting.hpp"
#include "engine/source_guard.hpp"
#include "engine/subunit_uses.hpp"
#include "engine/units.hpp"
#include "foundation/log.hpp"

#include <exception>

namespace Scrutor {

using namespace Vorn;

namespace {

// An exception that no check expected: a log record, then an INTERNAL_ERROR
// at Line, which no mark silences and which is not counted.
void Internal_Error(const char* Where, int Line)
{
    Log::Put_Exception(Where, std::current_exception());
    State().Sink->Add_Defect(Defect_Kind::INTERNAL_ERROR, Line, No_Column, "");
}

} // namespace

// The resets of the checks, a function per level (check_driver.hpp).
void Vorn::Start_Run_Of_Checks() { Units::Clear_Exempt_Names(); }

void Vorn::Reset_Check_State()
{
    State().Mark_List_Of_File.Clear();
    Recursive_Entry_Call::Reset();
    Declarations::Reset();
}

void Vorn::Start_File_Of_Checks()
{
    Units::Start_File();
    Null_Pointer::Start_File();
    Non_Short_Circuit::Start_File();
    Granularity::Start_File();
}

namespace {

void Start_Check(bool Style_Checks, bool Report_Marks)
{
    Engine_State& s = State();
    s.Style_Checks = Style_Checks;
    s.Report_Marks = Report_Marks;
    Reset_Check_State();
}

// Runs closing reports of a check; an exception other than Stop in them
// becomes an INTERNAL_ERROR at line 0 (in the current file) instead of
// escaping to the front end, and the reports after it are skipped.
template <class Reports>
void Closing_Reports(const char* Where, Reports&& Run)
{
    try {
        Run();
    } catch (const Stop&) {
        throw;
    } catch (...) {
        Internal_Error(Where, 0);
    }
}

// The closing reports of a check, of a pair and of a single file alike: one
// place, so that a check's report at the end of a check is made by both
// kinds. Spec names the specification of a pair (null: a single file). A
// report stands under the file its findings belong to: those of the file
// checked (the single file, or the body) while it is still the current file,
// before the pair's own, its unused marks last; those of the specification
// after the pair has made the specification the current file, its unused
// marks last. Its findings then take the specification's marks alone: a
// mark of the body, reported as unused, silences none of them.
void Closing_Reports_Of_Check(const char* Where, const std::string* Spec)
{
    Closing_Reports(Where, [Spec] {
        if (Spec != nullptr) Units::Report_Body();
        Report_Unused_Marks(Mark_File::Checked);
        if (Spec == nullptr) return;
        State().Marks_Of = Mark_File::Specification;
        State().Sink->Set_Current_File(*Spec);
        Units::Report_Specification();
        Declarations::Report_Library_Exceptions();
        Report_Unused_Marks(Mark_File::Specification);
    });
}

// Parses one file as Mode says; Check_Pair and Check_File run it. False
// when the file could not be opened. Fresh: the parse takes nothing over
// from the file parsed before, as the body of a pair whose specification
// could not be opened (a body's parse goes on from its specification's).
bool Check_Source(const std::string& File, Ada95::Parse_Mode Mode, const Text::List& Names,
                  const Check_Switches& Switches, bool Fresh = false)
{
    Engine_State& s = State();
    s.Line_Count = 0;
    s.Marks_Of = Mode == Ada95::Parse_Mode::Specification_Of_Pair ? Mark_File::Specification : Mark_File::Checked;
    bool Opened = false;
    try {
        // The file's lists are emptied before it is opened: a file that
        // cannot be opened leaves none of the file before for the closing
        // reports.
        Start_File_Of_Checks();
        // The current file is set before the file is opened, so that a file
        // that cannot be opened gets its INTERNAL_ERROR under its own name.
        s.Sink->Set_Current_File(File);
        const Source_Guard Open(s.Source, File);
        Opened = true;
        s.Current_Style = Switches.Options;
        s.File_Style = Switches.Options;
        s.Style_Command_Seen = false;
        Ada95::Parse_Switches Parsing;
        Parsing.Gnat_Extensions = Switches.Gnat_Extensions;
        Parsing.Is_Adq = Switches.Is_Adq;
        const Subunits::File_Guard Stubs(Mode == Ada95::Parse_Mode::Specification_Of_Pair ? nullptr
                                                                                       : Switches.Subunits);
        // Of a pair only the specification's parse starts afresh.
        const bool Starts_Afresh = Fresh && Mode == Ada95::Parse_Mode::Body_Of_Pair;
        A95().Parse(Starts_Afresh ? Ada95::Parse_Mode::Specification_Of_Pair : Mode, s.Current_Style, Parsing, Names);
        if (s.Style_Command_Seen) s.Sink->Note_Style_Command();
        else s.Files_Without_Style.push_back(File);
        Report_No_Style_Checks();
    } catch (const Stop&) {
        throw;
    } catch (...) {
        Internal_Error("Scrutor.Check_Source exception", s.Line_Count);
    }
    return Opened;
}

} // namespace

void Start(int Limit, Findings_Sink& Sink)
{
    Log::Put("Start");
    Engine_State& s = State();
    s.Sink = &Sink;
    s.Finding_Limit = Limit;
    s.Finding_Count = 0;
    s.Style_Checks = false;
    s.Files_Without_Style.clear();
    Start_Run_Of_Checks();
}

void Check_Pair(const std::string& Spec, const std::string& Impl, const Text::List& Spec_Names,
                const Text::List& Impl_Names, const Check_Switches& Switches)
{
    Log::Put("Check: " + Spec + " & " + Impl);
    Start_Check(Switches.Style_Checks, Switches.Report_Marks);
    try {
        // A specification that cannot be opened leaves its body nothing to
        // be judged against: neither units it declares nor, for the body's
        // parse, with'ed units and parameter modes.
        const bool Read = Check_Source(Spec, Ada95::Parse_Mode::Specification_Of_Pair, Spec_Names, Switches);
        Closing_Reports("Scrutor.Check_Pair exception", [Read] { Units::End_Specification(Read); });
        Check_Source(Impl, Ada95::Parse_Mode::Body_Of_Pair, Impl_Names, Switches, !Read);
        Closing_Reports_Of_Check("Scrutor.Check_Pair exception", &Spec);
    } catch (const Stop&) {
        // The check ends here.
    }
}

void Check_File(const std::string& File, const Text::List& Names, const Check_Switches& Switches)
{
    Log::Put("Check: " + File);
    Start_Check(Switches.Style_Checks, Switches.Report_Marks);
    try {
        Check_Source(File, Ada95::Parse_Mode::Single_File, Names, Switches);
        Closing_Reports_Of_Check("Scrutor.Check_File exception", nullptr);
    } catch (const Stop&) {
    }
}

void Report_No_Style_Checks()
{
    Engine_State& s = State();
    for (const std::string& file : s.Files_Without_Style) {
        s.Sink->Set_Current_File(file);
        s.Sink->Add_Style_Violation(Style_Kind::NO_STYLE_CHECKS, 0, No_Column, "");
    }
    s.Files_Without_Style.clear();
}

} // namespace Scrutor
