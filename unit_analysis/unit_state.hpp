#pragma once
// The package state of unit analysis, one object created by Initialise and
// owned by the thread that runs the analyses.

#include "unit_analysis/unit_parser.hpp"

#include "foundation/text_list.hpp"
#include "engine/source_file.hpp"

#include <memory>
#include <string>

namespace Torvane_Unit {

struct Unit_State {
    // Identifiers that the casing rule rejected in the analysed file (and,
    // for a body, its specification): newest first, each spelling once.
    Text::List Collected_Names;
    // Collected names that a dependency declares: newest first.
    Text::List Referenced_Names;
    // The with'ed units of the file parsed last, in source order.
    Text::List Dependency_List;
    Text::List Reference_Folders;

    // The file parsed last carries the unit-marking comment.
    bool Unit_Marked = false;
    // The current parse reads a dependency and may end early.
    bool Stop_Mode = false;

    // The parser's unit flags after the last parse; a file that could not
    // be opened counts as one without compilation units.
    bool Parsed_Flag_1 = false;
    bool Parsed_Flag_2 = false;

    // Results of the last analysis.
    std::string Specification_File;
    bool Flag_A = false;
    bool Flag_B = false;
    Text::List Specification_List;
    Text::List Implementation_List;

    // The file being parsed (read whole, as the check reads it), its
    // current physical line and how much of that has been delivered.
    Scrutor::Vorn::Source_File Source;
    std::string_view Physical_Line;
    std::size_t Delivered = 0;

    Unit_Actions Actions;
    std::unique_ptr<Unit_Parser> A95;
    std::unique_ptr<Command_Parser> Cmd;
};

// The package state; std::logic_error before Initialise.
Unit_State& State();

} // namespace Torvane_Unit
