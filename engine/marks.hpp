#pragma once
// Suppression marks: a "-->" comment puts one mark per keyword on its line,
// and each mark silences the first defect of its kind reported on that line.

#include "engine/finding_kinds.hpp"
#include "engine/generic_list.hpp"

namespace Scrutor::Vorn {

struct Mark {
    Defect_Kind Kind = Defect_Kind::INTERNAL_ERROR;
    int Line = 0;

    bool operator==(const Mark& Other) const { return Kind == Other.Kind && Line == Other.Line; }
};

struct Mark_Traits : Generic_List::Default_Traits<Mark> {
    static constexpr const char* Name = "SCRUTOR.VORN.MARK_LIST";
};
using Mark_List = Generic_List::Item<Mark, Mark_Traits>;

} // namespace Scrutor::Vorn
