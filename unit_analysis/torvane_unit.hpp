#pragma once
// Unit analysis (package Torvane_Unit): runs before a file is checked. It
// looks the file's specification up, parses the file with its own parser
// instance to learn whether it is checked alone or with its specification,
// and, for a unit marked by the style command STYLE : TORVANE or
// STYLE : TORVANE_95, collects the irregularly cased names that the unit
// may use because a unit it names in a with clause declares them so. The
// checks exempt those names from the casing rule.
//
// It also reads the subunits of the file's body stubs for the names they
// use, which the check of the file takes at each stub (engine/subunit_uses.hpp).
//
// Calling order: Initialise once at program start (after the parser, before
// Scrutor::Initialise), then for each file Analyse and any of its results,
// which hold until the next Analyse (or Read_Subunits). Unit analysis
// reports nothing to the user; it writes log records only.

#include "engine/subunit_uses.hpp"
#include "foundation/named_error.hpp"
#include "foundation/text_list.hpp"

#include <cstdint>
#include <string>

namespace Torvane_Unit {

// Ends the parse of a dependency early; never leaves Parse_File.
SCRUTOR_NAMED_ERROR(Stop, "TORVANE_UNIT.STOP");

// Builds the package state: its lists, the parser instance A95 and the
// comment-command tokenizer Cmd. Every other operation that needs the
// package state fails (std::logic_error) before this has run.
void Initialise();

// Analyses File (a name as the caller has it: absolute, relative or bare)
// with Search_Path, a list of folders separated by ";" (may be empty).
// Raises nothing of its own.
void Analyse(const std::string& File, const std::string& Search_Path);

// Results of the last Analyse. The file is checked alone when either flag is
// set: it is a parameterless library procedure, or the parse met no package,
// task or protected body. A file that is its own specification, which is
// checked alone whatever it holds, may be left unparsed (Reading): its flags
// are then those of a file without compilation units.
bool Is_Parameterless_Procedure();
bool No_Body_Found();
// The specification found for the file; empty when there is none.
const std::string& Specification_File();
// The file ends with a library package body (not the proper body of a
// subunit), and one of its library units is that package's specification
// (what another unit declares counts for nothing). Both false when its last
// compilation unit holds no package, task or protected body.
bool Ends_With_Package_Body();
bool Holds_Its_Specification();
// How the file is checked, as the two flags, the specification found and
// the file's last library unit decide: alone when either flag is set or
// when the file is its own specification (a body saved as X.ads);
// otherwise with its specification when one was found. When none was
// found, the specification is missing only for a file that ends with a
// library package body whose specification it does not hold; any other
// file (a subprogram body or a subunit that holds a body, a package
// specification followed by its body) needs none, and is checked alone as
// well.
enum class Check_Plan : std::uint8_t { Alone, With_Specification, Specification_Missing, Specification_Not_Needed };
Check_Plan Planned_Check();
// The irregular names excused in the specification and in the body (the
// second holds the first's names too); both empty for an unmarked unit and
// for a missing specification. A file checked alone has the first only.
Text::List Irregular_Specification_Names();
Text::List Irregular_Implementation_Names();

// What the subunits of the file's body stubs use, a stub after the other in
// the file's order. The subunit of a stub is looked for under its standard
// name (Find_Subunit_On_Path: the full name of the unit that the stub stands
// in, ".", the stub's name, P.Q.R for the stub of R in the subunit
// separate (P) Q) in the folder of the file that holds that unit and then
// along the search path, unless a file read before holds it (a subunit later
// in the analysed file is found so); each file is read once. A subunit whose
// file is not found, or whose parse ended early, was not read; nor was one
// whose own stubs have a subunit not read. Empty for a file whose analysis
// was not asked for them.
const Scrutor::Subunit_Uses& Stub_Subunits();
// For a front end that does not analyse the file: reads the subunits of
// File's body stubs so, and nothing else (a file that does not hold the
// word SEPARATE has no stub and is not parsed).
void Read_Subunits(const std::string& File, const std::string& Search_Path);

// Folders (or folder trees, "\*" at the end) that replace the search path
// when not empty. Empty in the console program; the windowed program fills
// it at the start of a search.
Text::List& Reference_Folders();
// Fills the reference folders from Path: its elements between ";",
// trimmed, empty ones left out, a trailing "\*" kept.
void Set_Reference_Path(const std::string& Path);

// How Parse_File reads a file (beside the parser's own switches, which it
// sets from the file's name).
struct Reading {
    // The identifiers that are not regularly cased are collected.
    bool Casing_Rule = false;
    // A dependency: the parse ends at the first private part, and in a
    // marked dependency at its first declared name after the mark.
    bool Stop_Mode = false;
    // The subunits that the file holds, and the body stubs of its units, are
    // noted for the search of the stubs' subunits: those of the file
    // analysed (its stubs in their order, after the files read before are
    // forgotten), or of the file of a subunit.
    enum class Subunits : std::uint8_t { Not_Noted, Of_Analysed_File, Of_Subunit_File };
    Subunits Notes = Subunits::Not_Noted;
    // What the file is read for follows from its bytes: without the word
    // TORVANE it cannot be marked, and no name is collected; without
    // SEPARATE it has no body stub and holds no subunit, and none is noted.
    bool Fitted_To_Words = false;
    // Fitted_To_Words, and the caller needs no flag or library unit of the
    // file: when it has neither word, its parse could tell nothing but the
    // log record of its failure, and it is not parsed while no log is open.
    bool Only_Marks_And_Subunits = false;
};

// The analysed file and its specification; a unit they name in a with
// clause; the analysed file read for its subunits alone; a subunit's file.
inline constexpr Reading Analysed_File = [] {
    Reading R;
    R.Casing_Rule = true;
    return R;
}();
inline constexpr Reading Analysed_File_With_Subunits = [] {
    Reading R = Analysed_File;
    R.Notes = Reading::Subunits::Of_Analysed_File;
    return R;
}();
// The analysed file, fitted to its words; when it is its own specification
// (it is checked alone whatever it holds), only for its marks and subunits.
inline constexpr Reading Analysed_File_Fitted = [] {
    Reading R = Analysed_File_With_Subunits;
    R.Fitted_To_Words = true;
    return R;
}();
inline constexpr Reading Own_Specification_Fitted = [] {
    Reading R = Analysed_File_Fitted;
    R.Only_Marks_And_Subunits = true;
    return R;
}();
inline constexpr Reading File_With_Subunits = [] {
    Reading R;
    R.Notes = Reading::Subunits::Of_Analysed_File;
    return R;
}();
inline constexpr Reading Subunit_File = [] {
    Reading R;
    R.Notes = Reading::Subunits::Of_Subunit_File;
    return R;
}();
inline constexpr Reading Dependency_File = [] {
    Reading R;
    R.Stop_Mode = true;
    return R;
}();

// Parses one file with the package's parser instance as How says. A
// failure to open or read the file is logged; the analysis goes on with
// what it has.
void Parse_File(const std::string& Name, const Reading& How);

// The package state that Parse_File leaves, for the tests.
const Text::List& Collected_Names();
const Text::List& Referenced_Names();
const Text::List& Dependency_List();
bool Unit_Marked();

} // namespace Torvane_Unit
