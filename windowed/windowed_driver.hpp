#pragma once
// The windowed program's way into the checking engine and unit analysis:
// a search starts and finishes a run of the engine, prepares the
// specifications of the preparation pass, and checks one file or one
// specification and body pair with switches taken from the Options and Style
// menus and the rule book. Its findings go to package Error. Everything here
// runs on the search job.

#include <string>

namespace Scrutor {

// Starts a run without a finding limit, its findings going to Error.
void Start_Search();

// The preparation pass over one specification: collects the designators of
// generic formal subprograms with a box default, which the unused-unit
// check of this run never reports. A failure becomes an INTERNAL_ERROR of
// File.
void Prepare(const std::string& File, bool Is_Adq);

// Checks a specification with its body; with RELAXED_STYLES unit analysis
// first gives both files their irregular names.
void Check_Pair_Windowed(const std::string& Spec, const std::string& Impl, bool Is_Adq);

// Checks one file; with RELAXED_STYLES unit analysis may find that it is a
// body whose specification lies in a reference folder, and the two are
// checked as a pair. A file that needs no specification is checked with
// the names the console gives it alone; a library package body whose
// specification is found nowhere without excused names.
void Check_Single_Windowed(const std::string& File, bool Is_Adq);

// The notes of files checked without a style command that still wait.
void Finish_Search();

bool Gnat_Extensions_Set();

} // namespace Scrutor
