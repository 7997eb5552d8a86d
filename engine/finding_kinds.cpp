#include "engine/finding_kinds.hpp"

#include "foundation/enum_rows.hpp"

namespace Scrutor {

namespace {

constexpr Enum_Rows::Row<Style_Kind, const char*> Style_Images[] = {
    {Style_Kind::CHARACTER_NOT_PORTABLE, "CHARACTER_NOT_PORTABLE"},
    {Style_Kind::HANDLE_TASK_EXCEPTIONS, "HANDLE_TASK_EXCEPTIONS"},
    {Style_Kind::NO_DECLARATION_OVERLOADING, "NO_DECLARATION_OVERLOADING"},
    {Style_Kind::NO_GOTO_STATEMENTS, "NO_GOTO_STATEMENTS"},
    {Style_Kind::NO_PACKAGE_USE_CLAUSE, "NO_PACKAGE_USE_CLAUSE"},
    {Style_Kind::NO_VARIABLE_IN_SPECIFICATION, "NO_VARIABLE_IN_SPECIFICATION"},
    {Style_Kind::SUPERFLUOUS_CODE_MARK, "SUPERFLUOUS_CODE_MARK"},
    {Style_Kind::LINE_TOO_LONG, "LINE_TOO_LONG"},
    {Style_Kind::BAD_ATTRIBUTE, "BAD_ATTRIBUTE"},
    {Style_Kind::BAD_IDENTIFIER, "BAD_IDENTIFIER"},
    {Style_Kind::BAD_KEYWORD, "BAD_KEYWORD"},
    {Style_Kind::BAD_PRAGMA, "BAD_PRAGMA"},
    {Style_Kind::BAD_PREFIX, "BAD_PREFIX"},
    {Style_Kind::BAD_ACCESS_TYPE, "BAD_ACCESS_TYPE"},
    {Style_Kind::IDENTIFIER_MISSING, "IDENTIFIER_MISSING"},
    {Style_Kind::INCONSISTENT_PACKAGE_NAME, "INCONSISTENT_PACKAGE_NAME"},
    {Style_Kind::INCONSISTENT_PARAMETER_ASSOCIATION, "INCONSISTENT_PARAMETER_ASSOCIATION"},
    {Style_Kind::NOT_UPPERCASE, "NOT_UPPERCASE"},
    {Style_Kind::WRONG_MODE, "WRONG_MODE"},
    {Style_Kind::NO_STYLE_CHECKS, "NO_STYLE_CHECKS"},
};
static_assert(Enum_Rows::In_Order(Style_Images, Style_Kind_Count), "one image per style kind, in its order");

constexpr Enum_Rows::Row<Defect_Kind, const char*> Defect_Images[] = {
    {Defect_Kind::INTERNAL_ERROR, "INTERNAL_ERROR"},
    {Defect_Kind::SYNTAX_ERROR, "SYNTAX_ERROR"},
    {Defect_Kind::ILLOGICAL_OPERATOR_RENAME, "ILLOGICAL_OPERATOR_RENAME"},
    {Defect_Kind::CODE_NOT_REACHABLE, "CODE_NOT_REACHABLE"},
    {Defect_Kind::EXCEPTION_NOT_RAISED, "EXCEPTION_NOT_RAISED"},
    {Defect_Kind::UNUSED_UNIT, "UNUSED_UNIT"},
    {Defect_Kind::UNUSED_DECLARATION, "UNUSED_DECLARATION"},
    {Defect_Kind::NULL_POINTER, "NULL_POINTER"},
    {Defect_Kind::NON_SHORT_CIRCUIT, "NON_SHORT_CIRCUIT"},
    {Defect_Kind::WRONG_GRANULARITY, "WRONG_GRANULARITY"},
    {Defect_Kind::RECURSIVE_ENTRY_CALL, "RECURSIVE_ENTRY_CALL"},
};
static_assert(Enum_Rows::In_Order(Defect_Images, Defect_Kind_Count), "one image per defect kind, in its order");

} // namespace

const char* Image(Style_Kind Kind) { return Enum_Rows::Row_Of(Style_Images, Kind).Data; }
const char* Image(Defect_Kind Kind) { return Enum_Rows::Row_Of(Defect_Images, Kind).Data; }

} // namespace Scrutor
