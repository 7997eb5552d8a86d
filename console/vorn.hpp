#pragma once
// The console program's own package (Vorn): the main procedure that checks
// the one file named on the command line with its specification, its
// messages, and the helpers it shares with the windowed program.
//
// Not the engine's Scrutor::Vorn (engine/engine_state.hpp), whose checks
// both programs run: this ::Vorn is the console's front end. The windowed
// program uses only its Log_Irregular_Names, so that both programs write
// the irregular-names records alike.

#include "engine/finding_kinds.hpp"
#include "foundation/text_list.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn {

// The package's initialisation: starts the log. Runs after the
// initialisation of unit analysis and of the checking engine.
void Initialise();

// "0" for No_Column (no column); otherwise the decimal image of Value
// without a leading blank ("17", "-3"). Written here, so that the console's
// tests of it link without the main procedure and the parsers it runs.
inline std::string Position_Image(int Value)
{
    if (Value == Scrutor::No_Column) return "0";
    return std::to_string(Value);
}

// One log record "Irregular " & Kind & " Name => " & name per element of
// Names, in list order.
void Log_Irregular_Names(const std::string& Kind, const Text::List& Names);

// The main procedure. Arguments are the command-line arguments after the
// program name: the file to check and the search path (later ones are
// ignored). Each output line goes to Write_Line without its line end. The
// result is the exit status: 1 when a message or a finding was written,
// 0 after "VORN completed successfully.".
int Main_Procedure(const std::vector<std::string>& Arguments,
                   const std::function<void(std::string_view)>& Write_Line);

} // namespace Vorn
