#include "parser/style_options.hpp"

#include <cstring>

namespace Ada95 {

namespace {

const char* const Problem_Images[] = {
    "Bad_Attribute_Case",       "Bad_Identifier_Case",
    "Bad_Keyword_Case",         "Bad_Pragma_Case",
    "Bad_Name_Prefix",          "Bad_Access_Type_Name",
    "Wrong_Statement_End_Name", "Missing_Statement_End_Name",
    "Non_Portable_Character",   "Wrong_Unit_End_Name",
    "Missing_Unit_End_Name",    "End_Expected",
    "Goto_Statement_Used",      "Operator_Rename_Mismatch",
    "Mixed_Parameter_Association", "Package_Name_Case_Differs",
    "Long_Line",                "Task_Body_Without_Handler",
    "Not_Upper_Case",           "Syntax_Error_Found",
    "Unknown_Attribute",        "Package_Use_Clause_Used",
    "Wrong_Parameter_Mode",
};
static_assert(sizeof Problem_Images / sizeof Problem_Images[0] == Parser_Problem_Count,
              "one image per problem code");

} // namespace

bool operator==(const Prefix_Rule& left, const Prefix_Rule& right)
{
    return left.Letter == right.Letter && left.Upper == right.Upper;
}

bool operator!=(const Prefix_Rule& left, const Prefix_Rule& right) { return !(left == right); }

bool operator==(const Style_Options& l, const Style_Options& r)
{
    return l.Max_Line_Length == r.Max_Line_Length && l.Attribute_Casing == r.Attribute_Casing
        && l.Identifier_Casing == r.Identifier_Casing && l.Keyword_Casing == r.Keyword_Casing
        && l.Pragma_Casing == r.Pragma_Casing
        && l.Function_Parameter_Modes == r.Function_Parameter_Modes
        && l.Procedure_Parameter_Modes == r.Procedure_Parameter_Modes
        && l.Generic_Object_Modes == r.Generic_Object_Modes
        && l.Excuse_Empty_Comment == r.Excuse_Empty_Comment
        && l.Operator_Parameter_Modes == r.Operator_Parameter_Modes
        && l.Check_End_Names == r.Check_End_Names && l.Check_Package_Names == r.Check_Package_Names
        && l.Relaxed_Package_Casing == r.Relaxed_Package_Casing
        && l.Check_Parameter_Associations == r.Check_Parameter_Associations
        && l.No_Declaration_Overloading == r.No_Declaration_Overloading
        && l.No_Variable_In_Specification == r.No_Variable_In_Specification
        && l.Check_Portable_Characters == r.Check_Portable_Characters
        && l.Check_Upper_Case_Names == r.Check_Upper_Case_Names
        && l.No_Goto_Statements == r.No_Goto_Statements
        && l.No_Package_Use_Clause == r.No_Package_Use_Clause
        && l.Handle_Task_Exceptions == r.Handle_Task_Exceptions
        && l.Extended_Type_Naming == r.Extended_Type_Naming && l.Constant_Prefix == r.Constant_Prefix
        && l.Enumeration_Literal_Prefix == r.Enumeration_Literal_Prefix
        && l.Exception_Prefix == r.Exception_Prefix && l.Access_Type_Prefix == r.Access_Type_Prefix
        && l.Access_To_Subprogram_Prefix == r.Access_To_Subprogram_Prefix
        && l.Task_Type_Prefix == r.Task_Type_Prefix
        && l.Protected_Type_Prefix == r.Protected_Type_Prefix && l.Type_Prefix == r.Type_Prefix;
}

bool operator!=(const Style_Options& left, const Style_Options& right) { return !(left == right); }

Style_Options Default_Style = NONE;

const char* Image(Parser_Problem problem)
{
    auto i = static_cast<unsigned>(problem);
    return i < Parser_Problem_Count ? Problem_Images[i] : "";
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
