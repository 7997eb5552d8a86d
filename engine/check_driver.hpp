#pragma once
// The check driver: runs the checks parser over one file, or over a
// specification and its body as one check, and hands every finding to the
// front end's findings sink.
//
// A front end calls Start once per run (the console once, the windowed
// program once per search), then Check_Pair or Check_File for each check.

#include "engine/findings_sink.hpp"
#include "engine/subunit_uses.hpp"
#include "foundation/text_list.hpp"
#include "parser/style_options.hpp"

#include <string>

namespace Scrutor {

// Starts a run whose findings go to Sink; a check ends once Limit findings
// have been counted (0: never).
void Start(int Limit, Findings_Sink& Sink);

// The switches of one check.
struct Check_Switches {
    // Admits the implementation-defined attributes.
    bool Gnat_Extensions = false;
    // Reports the marks that silenced no finding.
    bool Report_Marks = false;
    // The files are Ada with embedded SQL (for a pair, the body's switch
    // holds for both files).
    bool Is_Adq = false;
    // Honours style commands and ends the check at a line over 400
    // characters.
    bool Style_Checks = true;
    // The style the check starts from.
    Ada95::Style_Options Options = Ada95::NONE;
    // What the subunits of the body stubs of the file checked (the body of
    // a pair) use, as unit analysis read them; null: none was read.
    const Subunit_Uses* Subunits = nullptr;
};

// Checks a specification and its body: Spec_Names and Impl_Names are the
// irregular names of each file.
void Check_Pair(const std::string& Spec, const std::string& Impl, const Text::List& Spec_Names,
                const Text::List& Impl_Names, const Check_Switches& Switches);

// Checks one file alone.
void Check_File(const std::string& File, const Text::List& Names, const Check_Switches& Switches);

// NO_STYLE_CHECKS for each file waiting for it.
void Report_No_Style_Checks();

namespace Vorn {

// The checks start their own state afresh at the level it lives at, as
// Engine_State has the levels: a run, a check, a file. A defect check adds
// its reset to the one function of its level; state that need not outlive a
// file belongs to the file, so that a parse ended early in one file cannot
// change the findings of the next. The driver calls them; so do the tests
// that play events into the checks.

// From Start to the next.
void Start_Run_Of_Checks();
// Before each Check_Pair or Check_File; what a specification leaves stays
// for its body.
void Reset_Check_State();
// Before each file.
void Start_File_Of_Checks();

} // namespace Vorn

} // namespace Scrutor
