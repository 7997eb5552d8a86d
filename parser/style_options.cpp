#include "parser/style_options.hpp"

#include "foundation/enum_rows.hpp"

#include <tuple>

namespace Ada95 {

namespace {

// Every switch of the options, in their order, for comparing them whole.
// The structured binding names every member of Style_Options, so a switch
// added to the record and not to this list does not build; the same names
// make the tuple that is compared.
#define SCRUTOR_STYLE_SWITCHES \
    Max_Line_Length, Attribute_Casing, Identifier_Casing, Keyword_Casing, Pragma_Casing, Function_Parameter_Modes, \
    Procedure_Parameter_Modes, Generic_Object_Modes, Excuse_Empty_Comment, Operator_Parameter_Modes, \
    Check_End_Names, Check_Package_Names, Relaxed_Package_Casing, Check_Parameter_Associations, \
    No_Declaration_Overloading, No_Variable_In_Specification, Check_Portable_Characters, Check_Upper_Case_Names, \
    No_Goto_Statements, No_Package_Use_Clause, Handle_Task_Exceptions, Extended_Type_Naming, Constant_Prefix, \
    Enumeration_Literal_Prefix, Exception_Prefix, Access_Type_Prefix, Access_To_Subprogram_Prefix, Task_Type_Prefix, \
    Protected_Type_Prefix, Type_Prefix

auto Fields(const Style_Options& o)
{
    const auto& [SCRUTOR_STYLE_SWITCHES] = o;
    return std::tie(SCRUTOR_STYLE_SWITCHES);
}

#undef SCRUTOR_STYLE_SWITCHES

} // namespace

bool operator==(const Prefix_Rule& left, const Prefix_Rule& right)
{
    // The bindings name every member: one added to Prefix_Rule and not here
    // does not build.
    const auto& [left_letter, left_upper] = left;
    const auto& [right_letter, right_upper] = right;
    return left_letter == right_letter && left_upper == right_upper;
}

bool operator!=(const Prefix_Rule& left, const Prefix_Rule& right) { return !(left == right); }

bool operator==(const Style_Options& left, const Style_Options& right) { return Fields(left) == Fields(right); }

bool operator!=(const Style_Options& left, const Style_Options& right) { return !(left == right); }

Style_Options Default_Style = NONE;

} // namespace Ada95
