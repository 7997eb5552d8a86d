#pragma once
// The check driver: runs the checks parser over one file, or over a
// specification and its body as one check, and hands every finding to the
// front end's findings sink.
//
// A front end calls Start once per run (the console once, the windowed
// program once per search), then Check_Pair or Check_File for each check.

#include "engine/findings_sink.hpp"
#include "foundation/text_list.hpp"
#include "parser/style_options.hpp"

#include <string>

namespace Scrutor {

// Starts a run whose findings go to Sink; a check ends once Limit findings
// have been counted (0: never).
void Start(int Limit, Findings_Sink& Sink);

// Checks a specification and its body: Spec_Names and Impl_Names are the
// irregular names of each file, Gnat_Extensions admits the
// implementation-defined attributes, Is_Adq marks Ada with embedded SQL,
// Style_Checks honours style commands and ends the check at a line over 400
// characters, Options is the style the check starts from.
void Check_Pair(const std::string& Spec, const std::string& Impl, const Text::List& Spec_Names,
                const Text::List& Impl_Names, bool Gnat_Extensions, bool Report_Marks, bool Is_Adq,
                bool Style_Checks, const Ada95::Style_Options& Options);

// Checks one file alone.
void Check_File(const std::string& File, const Text::List& Names, bool Gnat_Extensions, bool Report_Marks,
                bool Is_Adq, bool Style_Checks, const Ada95::Style_Options& Options);

// How Check_Source parses a file.
enum Source_Mode : int { Body_Of_Pair = 0, Specification_Of_Pair = 1, Single_File = 2 };

// Parses one file; used by the two above.
void Check_Source(const std::string& File, const Ada95::Style_Options& Options, bool Gnat_Extensions,
                  Source_Mode Mode, const Text::List& Names, bool Is_Adq);

// NO_STYLE_CHECKS for each file waiting for it.
void Report_No_Style_Checks();

} // namespace Scrutor
