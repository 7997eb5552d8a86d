#pragma once
// Suppression marks: a "-->" comment puts one mark per keyword on its line,
// and each mark silences the first defect of its kind reported on that line.

#include "engine/finding_kinds.hpp"
#include "engine/generic_list.hpp"

#include <cstdint>

namespace Scrutor::Vorn {

// The file of a check in which a mark stands: the file checked (a single
// file, or the body of a pair), or the specification of a pair. A mark
// silences by its line alone, in either file of a pair; its file says under
// which file it is reported when it silenced nothing.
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
