#include "parser/style_options.hpp"

#include <cstring>
#include <tuple>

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

// Every switch of the options, in their order, for comparing them whole.
auto Fields(const Style_Options& o)
{
    return std::tie(o.Max_Line_Length, o.Attribute_Casing, o.Identifier_Casing, o.Keyword_Casing, o.Pragma_Casing,
                    o.Function_Parameter_Modes, o.Procedure_Parameter_Modes, o.Generic_Object_Modes,
                    o.Excuse_Empty_Comment, o.Operator_Parameter_Modes, o.Check_End_Names, o.Check_Package_Names,
                    o.Relaxed_Package_Casing, o.Check_Parameter_Associations, o.No_Declaration_Overloading,
                    o.No_Variable_In_Specification, o.Check_Portable_Characters, o.Check_Upper_Case_Names,
                    o.No_Goto_Statements, o.No_Package_Use_Clause, o.Handle_Task_Exceptions, o.Extended_Type_Naming,
                    o.Constant_Prefix, o.Enumeration_Literal_Prefix, o.Exception_Prefix, o.Access_Type_Prefix,
                    o.Access_To_Subprogram_Prefix, o.Task_Type_Prefix, o.Protected_Type_Prefix, o.Type_Prefix);
}

} // namespace

bool operator==(const Prefix_Rule& left, const Prefix_Rule& right)
{
    return left.Letter == right.Letter && left.Upper == right.Upper;
}

bool operator!=(const Prefix_Rule& left, const Prefix_Rule& right) { return !(left == right); }

bool operator==(const Style_Options& left, const Style_Options& right) { return Fields(left) == Fields(right); }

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
