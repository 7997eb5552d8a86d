#pragma once
// The style switches that steer every style rule, their four presets, and
// the problem codes with which the parser reports what it finds itself.

#include "foundation/enum_rows.hpp"

#include <cstdint>

namespace Ada95 {

// How a text must be cased to pass a casing rule.
enum class Casing_Mode : std::uint8_t {
    Any_Case = 0,
    Lower_Case = 1,
    Upper_Case = 2,
    Regular_Case = 3, // Is_Regular_Name, or listed in the irregular names
};

// How the mode IN of a parameter must be written.
enum class Mode_Rule : std::uint8_t {
    Any_Mode = 0,
    Consistent_Mode = 1, // the first parameter of the kind decides
    Explicit_In = 2,     // a parameter without mode is wrong
    Implicit_In = 3,     // a parameter written IN alone is wrong
};

// The naming prefix of one kind of declared name: Letter followed by "_",
// a blank Letter meaning no prefix; Upper: names of the kind hold no
// lower-case letter.
struct Prefix_Rule {
    char Letter = ' ';
    bool Upper = false;
};

// The style switches, in their fixed order; always copied whole.
struct Style_Options {
    std::int32_t Max_Line_Length = 400;
    Casing_Mode Attribute_Casing = Casing_Mode::Any_Case;
    Casing_Mode Identifier_Casing = Casing_Mode::Any_Case;
    Casing_Mode Keyword_Casing = Casing_Mode::Any_Case;
    Casing_Mode Pragma_Casing = Casing_Mode::Any_Case;
    Mode_Rule Function_Parameter_Modes = Mode_Rule::Any_Mode;
    Mode_Rule Procedure_Parameter_Modes = Mode_Rule::Any_Mode;
    Mode_Rule Generic_Object_Modes = Mode_Rule::Any_Mode;
    bool Excuse_Empty_Comment = false;
    bool Operator_Parameter_Modes = false;
    bool Check_End_Names = false;
    bool Check_Package_Names = false;
    bool Relaxed_Package_Casing = false;
    bool Check_Parameter_Associations = false;
    bool No_Declaration_Overloading = false;
    bool No_Variable_In_Specification = false;
    bool Check_Portable_Characters = false;
    bool Check_Upper_Case_Names = false;
    bool No_Goto_Statements = false;
    bool No_Package_Use_Clause = false;
    bool Handle_Task_Exceptions = false;
    bool Extended_Type_Naming = false;
    Prefix_Rule Constant_Prefix;
    Prefix_Rule Enumeration_Literal_Prefix;
    Prefix_Rule Exception_Prefix;
    Prefix_Rule Access_Type_Prefix;
    Prefix_Rule Access_To_Subprogram_Prefix;
    Prefix_Rule Task_Type_Prefix;
    Prefix_Rule Protected_Type_Prefix;
    Prefix_Rule Type_Prefix;
};

bool operator==(const Prefix_Rule& left, const Prefix_Rule& right);
bool operator!=(const Prefix_Rule& left, const Prefix_Rule& right);
bool operator==(const Style_Options& left, const Style_Options& right);
bool operator!=(const Style_Options& left, const Style_Options& right);

namespace Presets {

constexpr Prefix_Rule Rule(char letter, bool upper) { return Prefix_Rule{letter, upper}; }

constexpr Style_Options Make_Torvane()
{
    Style_Options s;
    s.Max_Line_Length = 132;
    s.Attribute_Casing = Casing_Mode::Lower_Case;
    s.Identifier_Casing = Casing_Mode::Regular_Case;
    s.Keyword_Casing = Casing_Mode::Lower_Case;
    s.Pragma_Casing = Casing_Mode::Upper_Case;
    s.Function_Parameter_Modes = Mode_Rule::Consistent_Mode;
    s.Procedure_Parameter_Modes = Mode_Rule::Consistent_Mode;
    s.Generic_Object_Modes = Mode_Rule::Consistent_Mode;
    s.Excuse_Empty_Comment = true;
    s.Operator_Parameter_Modes = false;
    s.Check_End_Names = true;
    s.Check_Package_Names = true;
    s.Relaxed_Package_Casing = true;
    s.Check_Parameter_Associations = true;
    s.No_Declaration_Overloading = true;
    s.No_Variable_In_Specification = true;
    s.Check_Portable_Characters = true;
    s.Check_Upper_Case_Names = true;
    s.No_Goto_Statements = true;
    s.No_Package_Use_Clause = true;
    s.Handle_Task_Exceptions = true;
    s.Extended_Type_Naming = false;
    s.Constant_Prefix = Rule('C', false);
    s.Enumeration_Literal_Prefix = Rule('E', true);
    s.Exception_Prefix = Rule('X', false);
    s.Access_Type_Prefix = Rule('T', true);
    s.Access_To_Subprogram_Prefix = Rule('T', true);
    s.Task_Type_Prefix = Rule('J', false);
    s.Protected_Type_Prefix = Rule(' ', false);
    s.Type_Prefix = Rule('T', true);
    return s;
}

constexpr Style_Options Make_Torvane_95()
{
    Style_Options s = Make_Torvane();
    s.Extended_Type_Naming = true;
    s.Access_Type_Prefix = Rule('P', true);
    s.Access_To_Subprogram_Prefix = Rule('F', true);
    s.Protected_Type_Prefix = Rule('J', false);
    return s;
}

constexpr Style_Options Make_Ossory()
{
    Style_Options s;
    s.Max_Line_Length = 120;
    s.Attribute_Casing = Casing_Mode::Lower_Case;
    s.Identifier_Casing = Casing_Mode::Any_Case;
    s.Keyword_Casing = Casing_Mode::Lower_Case;
    s.Pragma_Casing = Casing_Mode::Regular_Case;
    s.Function_Parameter_Modes = Mode_Rule::Implicit_In;
    s.Procedure_Parameter_Modes = Mode_Rule::Implicit_In;
    s.Generic_Object_Modes = Mode_Rule::Implicit_In;
    s.Excuse_Empty_Comment = false;
    s.Operator_Parameter_Modes = true;
    s.Check_End_Names = true;
    s.Check_Package_Names = true;
    s.Relaxed_Package_Casing = false;
    s.Check_Parameter_Associations = false;
    s.No_Declaration_Overloading = true;
    s.No_Variable_In_Specification = true;
    s.Check_Portable_Characters = true;
    s.Check_Upper_Case_Names = false;
    s.No_Goto_Statements = true;
    s.No_Package_Use_Clause = true;
    s.Handle_Task_Exceptions = true;
    s.Extended_Type_Naming = false;
    return s;
}

} // namespace Presets

// The presets, one per style name of the style command.
inline constexpr Style_Options NONE{};
inline constexpr Style_Options TORVANE = Presets::Make_Torvane();
inline constexpr Style_Options TORVANE_95 = Presets::Make_Torvane_95();
inline constexpr Style_Options OSSORY = Presets::Make_Ossory();

// The default style: the NONE values from start-up on.
extern Style_Options Default_Style;

// What the parser reports through its problem action.
enum class Parser_Problem : std::uint8_t {
    Bad_Attribute_Case = 0,
    Bad_Identifier_Case = 1,
    Bad_Keyword_Case = 2,
    Bad_Pragma_Case = 3,
    Bad_Name_Prefix = 4,
    Bad_Access_Type_Name = 5,
    Wrong_Statement_End_Name = 6,
    Missing_Statement_End_Name = 7,
    Non_Portable_Character = 8,
    Wrong_Unit_End_Name = 9,
    Missing_Unit_End_Name = 10,
    End_Expected = 11,
    Goto_Statement_Used = 12,
    Operator_Rename_Mismatch = 13,
    Mixed_Parameter_Association = 14,
    Package_Name_Case_Differs = 15,
    Long_Line = 16,
    Task_Body_Without_Handler = 17,
    Not_Upper_Case = 18,
    Syntax_Error_Found = 19,
    Unknown_Attribute = 20,
    Package_Use_Clause_Used = 21,
    Wrong_Parameter_Mode = 22,
};

// Wrong_Parameter_Mode is the last code.
constexpr int Parser_Problem_Count = static_cast<int>(Parser_Problem::Wrong_Parameter_Mode) + 1;
static_assert(Enum_Rows::Counts<Parser_Problem, Parser_Problem_Count>(), "Parser_Problem_Count counts every enumerator");

// Where a problem stands: at the token accepted last, or at the name
// recorded last (Last_Name_Line, Last_Name_Column).
enum class Problem_Place : std::uint8_t { Token, Last_Name };

// Each problem code: its literal's name and where the problem stands. The
// checking engine places a style finding by a column of its own, tied to
// this one (engine/reporting.cpp).
struct Problem_Row {
    Parser_Problem Key;
    const char* Image;
    Problem_Place Place;
    constexpr Problem_Row(Parser_Problem key, const char* image, Problem_Place place)
        : Key(key), Image(image), Place(place)
    {
    }
};

inline constexpr Problem_Row Problem_Rows[] = {
    {Parser_Problem::Bad_Attribute_Case, "Bad_Attribute_Case", Problem_Place::Token},
    {Parser_Problem::Bad_Identifier_Case, "Bad_Identifier_Case", Problem_Place::Last_Name},
    {Parser_Problem::Bad_Keyword_Case, "Bad_Keyword_Case", Problem_Place::Token},
    {Parser_Problem::Bad_Pragma_Case, "Bad_Pragma_Case", Problem_Place::Token},
    {Parser_Problem::Bad_Name_Prefix, "Bad_Name_Prefix", Problem_Place::Last_Name},
    {Parser_Problem::Bad_Access_Type_Name, "Bad_Access_Type_Name", Problem_Place::Last_Name},
    {Parser_Problem::Wrong_Statement_End_Name, "Wrong_Statement_End_Name", Problem_Place::Token},
    {Parser_Problem::Missing_Statement_End_Name, "Missing_Statement_End_Name", Problem_Place::Token},
    {Parser_Problem::Non_Portable_Character, "Non_Portable_Character", Problem_Place::Token},
    {Parser_Problem::Wrong_Unit_End_Name, "Wrong_Unit_End_Name", Problem_Place::Token},
    {Parser_Problem::Missing_Unit_End_Name, "Missing_Unit_End_Name", Problem_Place::Token},
    {Parser_Problem::End_Expected, "End_Expected", Problem_Place::Token},
    {Parser_Problem::Goto_Statement_Used, "Goto_Statement_Used", Problem_Place::Token},
    {Parser_Problem::Operator_Rename_Mismatch, "Operator_Rename_Mismatch", Problem_Place::Token},
    {Parser_Problem::Mixed_Parameter_Association, "Mixed_Parameter_Association", Problem_Place::Token},
    {Parser_Problem::Package_Name_Case_Differs, "Package_Name_Case_Differs", Problem_Place::Token},
    {Parser_Problem::Long_Line, "Long_Line", Problem_Place::Token},
    {Parser_Problem::Task_Body_Without_Handler, "Task_Body_Without_Handler", Problem_Place::Token},
    {Parser_Problem::Not_Upper_Case, "Not_Upper_Case", Problem_Place::Last_Name},
    {Parser_Problem::Syntax_Error_Found, "Syntax_Error_Found", Problem_Place::Token},
    {Parser_Problem::Unknown_Attribute, "Unknown_Attribute", Problem_Place::Token},
    {Parser_Problem::Package_Use_Clause_Used, "Package_Use_Clause_Used", Problem_Place::Token},
    {Parser_Problem::Wrong_Parameter_Mode, "Wrong_Parameter_Mode", Problem_Place::Token},
};
static_assert(Enum_Rows::In_Order(Problem_Rows, Parser_Problem_Count), "one row per problem code, in its order");

// The literal's name, such as "Bad_Attribute_Case".
constexpr const char* Image(Parser_Problem problem)
{
    const auto i = static_cast<unsigned>(problem);
    return i < Parser_Problem_Count ? Problem_Rows[i].Image : "";
}

// True when the problem stands at the name recorded last, false when at the
// token accepted last.
constexpr bool At_Last_Name(Parser_Problem problem)
{
    const auto i = static_cast<unsigned>(problem);
    return i < Parser_Problem_Count && Problem_Rows[i].Place == Problem_Place::Last_Name;
}

} // namespace Ada95
