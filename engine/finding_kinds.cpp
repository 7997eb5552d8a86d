#include "engine/finding_kinds.hpp"

#include "foundation/enum_rows.hpp"
#include "parser/style_options.hpp"

namespace Scrutor {

namespace {

using Ada95::Style_Options;

// The fields a rule-book kind takes from the rule book's preset.
using Take_Fields = void (*)(Style_Options& R, const Style_Options& Preset);

void Take_Line_Limit(Style_Options& R, const Style_Options& P)
{
    R.Max_Line_Length = P.Max_Line_Length;
    R.Excuse_Empty_Comment = P.Excuse_Empty_Comment;
}
void Take_Attribute_Casing(Style_Options& R, const Style_Options& P) { R.Attribute_Casing = P.Attribute_Casing; }
void Take_Identifier_Casing(Style_Options& R, const Style_Options& P) { R.Identifier_Casing = P.Identifier_Casing; }
void Take_Keyword_Casing(Style_Options& R, const Style_Options& P) { R.Keyword_Casing = P.Keyword_Casing; }
void Take_Pragma_Casing(Style_Options& R, const Style_Options& P) { R.Pragma_Casing = P.Pragma_Casing; }
// The naming block: the further naming forms and the eight prefixes.
void Take_Naming(Style_Options& R, const Style_Options& P)
{
    R.Extended_Type_Naming = P.Extended_Type_Naming;
    R.Constant_Prefix = P.Constant_Prefix;
    R.Enumeration_Literal_Prefix = P.Enumeration_Literal_Prefix;
    R.Exception_Prefix = P.Exception_Prefix;
    R.Access_Type_Prefix = P.Access_Type_Prefix;
    R.Access_To_Subprogram_Prefix = P.Access_To_Subprogram_Prefix;
    R.Task_Type_Prefix = P.Task_Type_Prefix;
    R.Protected_Type_Prefix = P.Protected_Type_Prefix;
    R.Type_Prefix = P.Type_Prefix;
}
void Take_Modes(Style_Options& R, const Style_Options& P)
{
    R.Function_Parameter_Modes = P.Function_Parameter_Modes;
    R.Procedure_Parameter_Modes = P.Procedure_Parameter_Modes;
    R.Generic_Object_Modes = P.Generic_Object_Modes;
}

// Each style kind: its image, its Style item, whether the console checks it
// in every file, the switch that its item turns on and off (null when none)
// and the fields it takes from the rule book's preset when on (null when
// none). Every row names every column: a row with one left out does not
// build.
struct Style_Row {
    Style_Kind Key;
    const char* Image;
    Style_Item Item;
    bool Console_Default;
    bool Style_Options::*Switch;
    Take_Fields Take;
    constexpr Style_Row(Style_Kind Kind, const char* Image_Text, Style_Item Its_Item, bool Default,
                        bool Style_Options::*Its_Switch, Take_Fields Its_Take)
        : Key(Kind), Image(Image_Text), Item(Its_Item), Console_Default(Default), Switch(Its_Switch), Take(Its_Take)
    {
    }
};

using S = Style_Kind;
constexpr Style_Item BASIC = Style_Item::BASIC;
constexpr Style_Item BOOK = Style_Item::RULE_BOOK;
constexpr Style_Item NO_ITEM = Style_Item::NO_ITEM;

constexpr Style_Row Style_Rows[] = {
    {S::CHARACTER_NOT_PORTABLE, "CHARACTER_NOT_PORTABLE", BASIC, true, &Style_Options::Check_Portable_Characters, nullptr},
    {S::HANDLE_TASK_EXCEPTIONS, "HANDLE_TASK_EXCEPTIONS", BASIC, true, &Style_Options::Handle_Task_Exceptions, nullptr},
    {S::NO_DECLARATION_OVERLOADING, "NO_DECLARATION_OVERLOADING", BASIC, true, &Style_Options::No_Declaration_Overloading,
     nullptr},
    {S::NO_GOTO_STATEMENTS, "NO_GOTO_STATEMENTS", BASIC, true, &Style_Options::No_Goto_Statements, nullptr},
    {S::NO_PACKAGE_USE_CLAUSE, "NO_PACKAGE_USE_CLAUSE", BASIC, true, &Style_Options::No_Package_Use_Clause, nullptr},
    {S::NO_VARIABLE_IN_SPECIFICATION, "NO_VARIABLE_IN_SPECIFICATION", BASIC, true,
     &Style_Options::No_Variable_In_Specification, nullptr},
    // The item switches the report of unused marks (Check_Switches).
    {S::SUPERFLUOUS_CODE_MARK, "SUPERFLUOUS_CODE_MARK", BASIC, false, nullptr, nullptr},
    {S::LINE_TOO_LONG, "LINE_TOO_LONG", BOOK, false, nullptr, Take_Line_Limit},
    {S::BAD_ATTRIBUTE, "BAD_ATTRIBUTE", BOOK, false, nullptr, Take_Attribute_Casing},
    {S::BAD_IDENTIFIER, "BAD_IDENTIFIER", BOOK, false, nullptr, Take_Identifier_Casing},
    {S::BAD_KEYWORD, "BAD_KEYWORD", BOOK, false, nullptr, Take_Keyword_Casing},
    {S::BAD_PRAGMA, "BAD_PRAGMA", BOOK, false, nullptr, Take_Pragma_Casing},
    {S::BAD_PREFIX, "BAD_PREFIX", BOOK, false, nullptr, Take_Naming},
    // Found by the access type prefixes of BAD_PREFIX's naming block.
    {S::BAD_ACCESS_TYPE, "BAD_ACCESS_TYPE", BOOK, false, nullptr, nullptr},
    {S::IDENTIFIER_MISSING, "IDENTIFIER_MISSING", BOOK, false, &Style_Options::Check_End_Names, nullptr},
    {S::INCONSISTENT_PACKAGE_NAME, "INCONSISTENT_PACKAGE_NAME", BOOK, false, &Style_Options::Check_Package_Names, nullptr},
    {S::INCONSISTENT_PARAMETER_ASSOCIATION, "INCONSISTENT_PARAMETER_ASSOCIATION", BOOK, false,
     &Style_Options::Check_Parameter_Associations, nullptr},
    {S::NOT_UPPERCASE, "NOT_UPPERCASE", BOOK, false, &Style_Options::Check_Upper_Case_Names, nullptr},
    {S::WRONG_MODE, "WRONG_MODE", BOOK, false, nullptr, Take_Modes},
    {S::NO_STYLE_CHECKS, "NO_STYLE_CHECKS", NO_ITEM, false, nullptr, nullptr},
};
static_assert(Enum_Rows::In_Order(Style_Rows, Style_Kind_Count), "one row per style kind, in its order");

// The menu adds the basic items, then the rule book's, each in the order
// of the kinds, and the last kind alone has no item.
constexpr bool Items_In_Menu_Order()
{
    for (int K = 1; K < Style_Kind_Count; ++K)
        if (Style_Rows[K].Item < Style_Rows[K - 1].Item) return false;
    for (int K = 0; K < Style_Kind_Count; ++K)
        if ((Style_Rows[K].Item == NO_ITEM) != (K == Style_Kind_Count - 1)) return false;
    return true;
}
static_assert(Items_In_Menu_Order(), "basic items, then the rule book's; only the last kind has no item");

// A basic item and a console default sets a switch of its own and takes
// nothing from a preset: the console and the windowed program without the
// rule book have none.
constexpr bool Basic_Rules_Need_No_Preset()
{
    for (const Style_Row& R : Style_Rows) {
        if (R.Item == BASIC && R.Take != nullptr) return false;
        if (R.Console_Default && (R.Item != BASIC || R.Switch == nullptr)) return false;
    }
    return true;
}
static_assert(Basic_Rules_Need_No_Preset(), "basic rules and console defaults are plain switches");

constexpr int Count_Basic_Items()
{
    int N = 0;
    for (const Style_Row& R : Style_Rows)
        if (R.Item == BASIC) ++N;
    return N;
}
constexpr int Basic_Items = Count_Basic_Items();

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

const char* Image(Style_Kind Kind) { return Enum_Rows::Row_Of(Style_Rows, Kind).Image; }
const char* Image(Defect_Kind Kind) { return Enum_Rows::Row_Of(Defect_Images, Kind).Data; }

Style_Item Item_Of(Style_Kind Kind) { return Enum_Rows::Row_Of(Style_Rows, Kind).Item; }

int Basic_Item_Count() { return Basic_Items; }

bool Console_Default(Style_Kind Kind) { return Enum_Rows::Row_Of(Style_Rows, Kind).Console_Default; }

void Set_Style_Rule(Ada95::Style_Options& Options, Style_Kind Kind, bool On, const Ada95::Style_Options& Preset)
{
    const Style_Row& R = Enum_Rows::Row_Of(Style_Rows, Kind);
    if (R.Switch != nullptr) Options.*R.Switch = On;
    if (On && R.Take != nullptr) R.Take(Options, Preset);
}

} // namespace Scrutor
