#pragma once
// Suppression marks: a "-->" comment puts one mark per keyword on its line,
// and each mark silences the first defect of its kind reported on that line.

#include "engine/finding_kinds.hpp"
#include "engine/generic_list.hpp"

#include <cstdint>

namespace Scrutor::Vorn {

// The file of a check in which a mark stands: the file checked (a single
// file, or the body of a pair), or the specification of a pair. A finding
// takes a mark of its own file first; a finding of the body that finds none
// there takes one of the specification's on the same line, as a
// specification's marks hold for its body; a finding of the specification
// never takes one of the body's. The file also says under which file a
// mark is reported when it silenced nothing.
enum class Mark_File : std::uint8_t { Checked, Specification };

struct Mark {
    Defect_Kind Kind = Defect_Kind::INTERNAL_ERROR;
    Mark_File File = Mark_File::Checked;
    int Line = 0;

    bool operator==(const Mark& Other) const
    {
        return Kind == Other.Kind && File == Other.File && Line == Other.Line;
    }
};

struct Mark_Traits : Generic_List::Default_Traits<Mark> {
    static constexpr const char* Name = "SCRUTOR.VORN.MARK_LIST";
};
using Mark_List = Generic_List::Item<Mark, Mark_Traits>;

} // namespace Scrutor::Vorn
