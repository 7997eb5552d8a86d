#include "engine/finding_kinds.hpp"

namespace Scrutor {

namespace {

const char* const Style_Images[] = {
    "CHARACTER_NOT_PORTABLE", "HANDLE_TASK_EXCEPTIONS", "NO_DECLARATION_OVERLOADING",
    "NO_GOTO_STATEMENTS", "NO_PACKAGE_USE_CLAUSE", "NO_VARIABLE_IN_SPECIFICATION",
    "SUPERFLUOUS_CODE_MARK", "LINE_TOO_LONG", "BAD_ATTRIBUTE", "BAD_IDENTIFIER",
    "BAD_KEYWORD", "BAD_PRAGMA", "BAD_PREFIX", "BAD_ACCESS_TYPE", "IDENTIFIER_MISSING",
    "INCONSISTENT_PACKAGE_NAME", "INCONSISTENT_PARAMETER_ASSOCIATION", "NOT_UPPERCASE",
    "WRONG_MODE", "NO_STYLE_CHECKS",
};
static_assert(sizeof Style_Images / sizeof *Style_Images == Style_Kind_Count);
static_assert(static_cast<int>(Style_Kind::NO_STYLE_CHECKS) + 1 == Style_Kind_Count);

const char* const Defect_Images[] = {
    "INTERNAL_ERROR", "SYNTAX_ERROR", "ILLOGICAL_OPERATOR_RENAME", "CODE_NOT_REACHABLE",
    "EXCEPTION_NOT_RAISED", "UNUSED_UNIT", "UNUSED_DECLARATION", "NULL_POINTER",
    "NON_SHORT_CIRCUIT", "WRONG_GRANULARITY", "RECURSIVE_ENTRY_CALL",
};
static_assert(sizeof Defect_Images / sizeof *Defect_Images == Defect_Kind_Count);
static_assert(static_cast<int>(Defect_Kind::RECURSIVE_ENTRY_CALL) + 1 == Defect_Kind_Count);

} // namespace

const char* Image(Style_Kind Kind) { return Style_Images[static_cast<int>(Kind)]; }
const char* Image(Defect_Kind Kind) { return Defect_Images[static_cast<int>(Kind)]; }

} // namespace Scrutor
