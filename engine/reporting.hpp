#pragma once
// Finding reporting: every finding of the engine leaves through here. The
// parser's problem codes are mapped to kinds, findings are placed at a line
// and column with the text of their source line, suppression marks silence
// defects, and what is reported is counted against the run's limit.

#include "engine/finding_kinds.hpp"
#include "engine/marks.hpp"
#include "parser/style_options.hpp"

#include <string_view>

namespace Scrutor::Vorn {

// The problem action of the checks parser.
void Report_Problem();
// The problem action of the preparation parser: reports nothing.
void Ignore_Problem();

// A defect at a given place: the first mark of its kind on its line
// silences it (and is consumed), a mark of the file whose findings are
// being reported before one of the specification of its pair; otherwise
// it reaches the sink and counts.
void Report_Defect(Defect_Kind Kind, int Line, int Column, std::string_view Text);
// A defect at the token the checks parser accepted last.
void Report_Defect_Here(Defect_Kind Kind);
// A style violation at the parser's current position; counted, never
// silenced.
void Report_Style_Here(Style_Kind Kind);
// SUPERFLUOUS_CODE_MARK for every mark of File left, when the check reports
// them, under the sink's current file. The marks stay in the list.
void Report_Unused_Marks(Mark_File File);

// Counts one finding; throws Stop when the count reaches the limit.
void Count_Finding();

// The kind a problem code is reported as.
struct Problem_Mapping {
    bool Is_Defect;
    Style_Kind Style;
    Defect_Kind Defect;
};
Problem_Mapping Map_Problem(Ada95::Parser_Problem Code);

} // namespace Scrutor::Vorn
