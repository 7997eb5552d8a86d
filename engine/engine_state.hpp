#pragma once
// The package state of the checking engine (packages Scrutor and
// Scrutor.Vorn), one object owned by the checking thread. It is reset at
// three levels: per run (Scrutor::Start), per check (Check_Pair,
// Check_File) and per file (Check_Source).
//
// Two namespaces bear the name Vorn: Scrutor::Vorn, here, is the engine's
// inner package (its state, parser instances, line reader and checks),
// which both programs run; ::Vorn (console/vorn.hpp) is the console
// program's own package, its main procedure and messages.

#include "engine/findings_sink.hpp"
#include "engine/marks.hpp"
#include "engine/source_file.hpp"
#include "foundation/named_error.hpp"
#include "parser/style_options.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Scrutor::Vorn {

// Ends a check early: the finding limit was reached, or a line was too long.
SCRUTOR_NAMED_ERROR(Stop, "SCRUTOR.VORN.STOP");

// The hard limit of a source line with style checks on.
constexpr int Hard_Line_Limit = 400;

// The text of a source line as the line reader delivered it, in a block of
// its own: the block stays where it is when the line changes places, so
// that a view of the text lasts until the text is written again.
struct Kept_Line {
    int Line = 0;
    std::unique_ptr<char[]> Data;
    std::size_t Length = 0;
    std::size_t Capacity = 0;

    std::string_view Text() const { return std::string_view(Data.get(), Length); }
    // Room for Count characters (their text is then lost).
    char* Room(std::size_t Count)
    {
        if (Count > Capacity) {
            Capacity = std::max<std::size_t>(Count, 2 * Capacity + 64);
            Data.reset(new char[Capacity]);
        }
        return Data.get();
    }
};

struct Engine_State {
    // Run: from Scrutor::Start to the next.
    Findings_Sink* Sink = nullptr;
    int Finding_Limit = 0;
    int Finding_Count = 0;

    // Check: one Check_Pair or Check_File.
    bool Style_Checks = false;
    bool Report_Marks = false;
    Mark_List Mark_List_Of_File;

    // File: one Check_Source.
    int Line_Count = 0;
    // The file of the check whose lines are read or whose findings are
    // reported: its commands make marks of it, and its findings take its
    // marks first.
    Mark_File Marks_Of = Mark_File::Checked;
    Ada95::Style_Options Current_Style;
    Ada95::Style_Options File_Style;
    bool Style_Command_Seen = false;
    Source_File Source;

    // Names of checked files without a style command, waiting for their
    // NO_STYLE_CHECKS note (at most the one file just checked).
    std::vector<std::string> Files_Without_Style;

    // The texts of the last ten lines delivered, the Nth delivered line of
    // the file in slot N mod 10, and of earlier lines of the file that a
    // finding may still be placed at (engine/line_reader.cpp). A slot of
    // line 0 holds none.
    std::array<Kept_Line, 10> Line_Ring;
    std::array<Kept_Line, 4> Lines_Kept_Aside;
    int Lines_Delivered = 0;
};

Engine_State& State();

} // namespace Scrutor::Vorn
