#include "parser/style_options.hpp"

#include "foundation/enum_rows.hpp"

#include <tuple>

namespace Ada95 {

namespace {

using P = Parser_Problem;

constexpr Enum_Rows::Row<Parser_Problem, const char*> Problem_Images[] = {
    {P::Bad_Attribute_Case, "Bad_Attribute_Case"},
    {P::Bad_Identifier_Case, "Bad_Identifier_Case"},
    {P::Bad_Keyword_Case, "Bad_Keyword_Case"},
    {P::Bad_Pragma_Case, "Bad_Pragma_Case"},
    {P::Bad_Name_Prefix, "Bad_Name_Prefix"},
    {P::Bad_Access_Type_Name, "Bad_Access_Type_Name"},
    {P::Wrong_Statement_End_Name, "Wrong_Statement_End_Name"},
    {P::Missing_Statement_End_Name, "Missing_Statement_End_Name"},
    {P::Non_Portable_Character, "Non_Portable_Character"},
    {P::Wrong_Unit_End_Name, "Wrong_Unit_End_Name"},
    {P::Missing_Unit_End_Name, "Missing_Unit_End_Name"},
    {P::End_Expected, "End_Expected"},
    {P::Goto_Statement_Used, "Goto_Statement_Used"},
    {P::Operator_Rename_Mismatch, "Operator_Rename_Mismatch"},
    {P::Mixed_Parameter_Association, "Mixed_Parameter_Association"},
    {P::Package_Name_Case_Differs, "Package_Name_Case_Differs"},
    {P::Long_Line, "Long_Line"},
    {P::Task_Body_Without_Handler, "Task_Body_Without_Handler"},
    {P::Not_Upper_Case, "Not_Upper_Case"},
    {P::Syntax_Error_Found, "Syntax_Error_Found"},
    {P::Unknown_Attribute, "Unknown_Attribute"},
    {P::Package_Use_Clause_Used, "Package_Use_Clause_Used"},
    {P::Wrong_Parameter_Mode, "Wrong_Parameter_Mode"},
};
static_assert(Enum_Rows::In_Order(Problem_Images, Parser_Problem_Count), "one image per problem code, in its order");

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

const char* Image(Parser_Problem problem)
{
    auto i = static_cast<unsigned>(problem);
    return i < Parser_Problem_Count ? Problem_Images[i].Data : "";
}

bool At_Last_Name(Parser_Problem problem)
{
    switch (problem) {
    case Parser_Problem::Bad_Identifier_Case:
    case Parser_Problem::Bad_Name_Prefix:
    case Parser_Problem::Bad_Access_Type_Name:
    case Parser_Problem::Not_Upper_Case:
        return true;
    default:
        return false;
    }
}

} // namespace Ada95
