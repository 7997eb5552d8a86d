/*
 * Runs the engine's checks for a search, with switches built from the current options just before
 * each check. A search begins with Start_Search, which directs findings to Error, and ends with
 * Finish_Search. Before a file is checked, Torvane_Unit either analyses it fully, when
 * RELAXED_STYLES is set, or reads just its subunits. That step has to come first, because the
 * switches point at the subunit list it leaves behind, and the irregular names and the choice
 * between a single and a pair check come from the same analysis.
 */
#include "windowed/windowed_driver.hpp"

#include "console/vorn.hpp"
#include "engine/check_driver.hpp"
#include "engine/engine_state.hpp"
#include "engine/instances.hpp"
#include "engine/source_guard.hpp"
#include "foundation/log.hpp"
#include "foundation/text.hpp"
#include "unit_analysis/torvane_unit.hpp"
#include "windowed/check_switches.hpp"
#include "windowed/findings_store.hpp"
#include "windowed/options.hpp"

namespace Scrutor {

using Control::Option;

namespace {

// The switches of a check, computed afresh for each from the menus.
Check_Switches Windowed_Switches(bool Is_Adq)
{
    // Subunits receives the address of unit analysis's list, not a copy, so these switches belong
    // to the file analysed last.
    Check_Switches Switches;
    Switches.Gnat_Extensions = Gnat_Extensions_Set();
    Switches.Report_Marks = Control::Style_Enabled(Style_Kind::SUPERFLUOUS_CODE_MARK);
    Switches.Is_Adq = Is_Adq;
    Switches.Style_Checks = true;
    Switches.Options = Build_Style_Options();
    // Unit analysis, or the reading of the subunits alone, has read those
    // of the file checked.
    Switches.Subunits = &Torvane_Unit::Stub_Subunits();
    return Switches;
}

void Pair(const std::string& Spec, const std::string& Impl, const Text::List& S, const Text::List& I, bool Is_Adq)
{
    Check_Pair(Spec, Impl, S, I, Windowed_Switches(Is_Adq));
}

void Single(const std::string& File, const Text::List& Names, bool Is_Adq)
{
    Check_File(File, Names, Windowed_Switches(Is_Adq));
}

} // namespace

bool Gnat_Extensions_Set() { return Control::Option_Set(Option::GNAT_EXTENSIONS); }

void Start_Search() { Start(0, Error::Sink()); }

void Prepare(const std::string& File, bool Is_Adq)
{
    Log::Put("Prepare: " + File);
    Vorn::Engine_State& S = Vorn::State();
    S.Line_Count = 0;
    try {
        const Vorn::Source_Guard Open(S.Source, File);
        Ada95::Parse_Switches Parsing;
        // Set whatever the menu says, unlike in the checks, which follow Gnat_Extensions_Set.
        Parsing.Gnat_Extensions = true;
        Parsing.Is_Adq = Is_Adq;
        // A Vorn::Stop thrown here ends the preparation of this file without adding a defect;
        // other exceptions are logged and become one.
        Vorn::A95_Prepare().Parse(Ada95::Parse_Mode::Single_File, Ada95::Default_Style, Parsing);
    } catch (const Vorn::Stop&) {
    } catch (...) {
        Log::Put_Exception("Scrutor.Prepare exception", std::current_exception());
        // Filed under the prepared file, not under whichever file the store
        // had last.
        Error::Set_Current_File(File);
        Error::Add_Defect(Defect_Kind::INTERNAL_ERROR, S.Line_Count, No_Column, "");
    }
}

void Check_Pair_Windowed(const std::string& Spec, const std::string& Impl, bool Is_Adq)
{
    // Both lists stay empty unless RELAXED_STYLES is set, so no irregular names are passed on.
    Text::List S;
    Text::List I;
    if (Control::Option_Set(Option::RELAXED_STYLES)) {
        // Analysing the body alone supplies the names for both files.
        Torvane_Unit::Analyse(Impl, "");
        S = Torvane_Unit::Irregular_Specification_Names();
        I = Torvane_Unit::Irregular_Implementation_Names();
        ::Vorn::Log_Irregular_Names("Specification", S);
        ::Vorn::Log_Irregular_Names("Implementation", I);
    } else {
        // Still needed without the analysis, since the switches hand over the subunits of this
        // body.
        Torvane_Unit::Read_Subunits(Impl, "");
    }
    Pair(Spec, Impl, S, I, Is_Adq);
}

void Check_Single_Windowed(const std::string& File, bool Is_Adq)
{
    if (!Control::Option_Set(Option::RELAXED_STYLES)) {
        Torvane_Unit::Read_Subunits(File, "");
        Single(File, Text::List(), Is_Adq);
        return;
    }
    Torvane_Unit::Analyse(File, "");
    const Text::List S = Torvane_Unit::Irregular_Specification_Names();
    // The plan rests on the Analyse call above, so no other file may be analysed in between.
    switch (Torvane_Unit::Planned_Check()) {
    case Torvane_Unit::Check_Plan::Alone:
    case Torvane_Unit::Check_Plan::Specification_Not_Needed:
        // As the console checks it alone: with the names it excuses.
        ::Vorn::Log_Irregular_Names("Specification", S);
        Single(File, S, Is_Adq);
        break;
    case Torvane_Unit::Check_Plan::Specification_Missing:
        // A library package body without its specification, which the
        // console refuses: checked alone, without excused names.
        Log::Put("VORN: Specification for \"" + File + "\" not found!");
        // The names in S are left out here, in contrast to the case above.
        Single(File, Text::List(), Is_Adq);
        break;
    case Torvane_Unit::Check_Plan::With_Specification: {
        const Text::List I = Torvane_Unit::Irregular_Implementation_Names();
        ::Vorn::Log_Irregular_Names("Specification", S);
        ::Vorn::Log_Irregular_Names("Implementation", I);
        // File is the body here, so it goes second, after the specification that the analysis
        // found.
        Pair(Torvane_Unit::Specification_File(), File, S, I, Is_Adq);
        break;
    }
    }
}

void Finish_Search()
{
    // A Vorn::Stop raised while reporting goes no further than this, whereas other exceptions
    // reach the caller.
    try {
        Report_No_Style_Checks();
    } catch (const Vorn::Stop&) {
    }
}

} // namespace Scrutor
