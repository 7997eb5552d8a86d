#pragma once
// The two kinds of finding. Their images are the names of the rules and
// defects in settings and reports; the front ends show them in title case.

#include "foundation/enum_rows.hpp"

#include <cstdint>

namespace Ada95 {
struct Style_Options;
}

namespace Scrutor {

enum class Style_Kind : uint8_t {
    CHARACTER_NOT_PORTABLE,
    HANDLE_TASK_EXCEPTIONS,
    NO_DECLARATION_OVERLOADING,
    NO_GOTO_STATEMENTS,
    NO_PACKAGE_USE_CLAUSE,
    NO_VARIABLE_IN_SPECIFICATION,
    SUPERFLUOUS_CODE_MARK,
    LINE_TOO_LONG,
    BAD_ATTRIBUTE,
    BAD_IDENTIFIER,
    BAD_KEYWORD,
    BAD_PRAGMA,
    BAD_PREFIX,
    BAD_ACCESS_TYPE,
    IDENTIFIER_MISSING,
    INCONSISTENT_PACKAGE_NAME,
    INCONSISTENT_PARAMETER_ASSOCIATION,
    NOT_UPPERCASE,
    WRONG_MODE,
    NO_STYLE_CHECKS,
};
// NO_STYLE_CHECKS, the note on a file without a style command, stays last.
constexpr int Style_Kind_Count = static_cast<int>(Style_Kind::NO_STYLE_CHECKS) + 1;
static_assert(Enum_Rows::Counts<Style_Kind, Style_Kind_Count>(), "Style_Kind_Count counts every enumerator");

enum class Defect_Kind : uint8_t {
    INTERNAL_ERROR,
    SYNTAX_ERROR,
    ILLOGICAL_OPERATOR_RENAME,
    CODE_NOT_REACHABLE,
    EXCEPTION_NOT_RAISED,
    UNUSED_UNIT,
    UNUSED_DECLARATION,
    NULL_POINTER,
    NON_SHORT_CIRCUIT,
    WRONG_GRANULARITY,
    RECURSIVE_ENTRY_CALL,
};
// RECURSIVE_ENTRY_CALL is the last kind.
constexpr int Defect_Kind_Count = static_cast<int>(Defect_Kind::RECURSIVE_ENTRY_CALL) + 1;
static_assert(Enum_Rows::Counts<Defect_Kind, Defect_Kind_Count>(), "Defect_Kind_Count counts every enumerator");

// The literal's name, such as "NULL_POINTER".
const char* Image(Style_Kind Kind);
const char* Image(Defect_Kind Kind);

// Where the windowed program's Style menu has a kind's item: always
// (BASIC), with the rule book (RULE_BOOK), or nowhere (NO_ITEM). The basic
// items come first, then the rule book's, in the order of the kinds.
enum class Style_Item : uint8_t { BASIC, RULE_BOOK, NO_ITEM };

Style_Item Item_Of(Style_Kind Kind);

// How many kinds have a basic item: the kinds 0 to Basic_Item_Count() - 1,
// the rule book's items following them.
int Basic_Item_Count();

// True for the kinds whose rules the console program checks in every file
// (a style command replaces them).
bool Console_Default(Style_Kind Kind);

// Sets the rule of Kind in Options as its item says: its switch on or off
// as On, and, when On, the fields it takes from Preset (the rule book's
// casings, prefixes, modes and line limit). A kind without a rule of its
// own (SUPERFLUOUS_CODE_MARK, BAD_ACCESS_TYPE, NO_STYLE_CHECKS) changes
// nothing.
void Set_Style_Rule(Ada95::Style_Options& Options, Style_Kind Kind, bool On, const Ada95::Style_Options& Preset);

// The column of a finding that has none (Integer'Last).
constexpr int No_Column = 2147483647;

} // namespace Scrutor
