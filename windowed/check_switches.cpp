#include "windowed/check_switches.hpp"

#include "windowed/findings_store.hpp"

namespace Scrutor {

using Control::Rule_Book_Mode;

namespace {

bool On(const Style_Switches& S, Style_Kind K) { return S.Styles[static_cast<int>(K)]; }

} // namespace

void Apply_User_Rules(Ada95::Style_Options& R, const Ada95::Style_Options& Preset, const Style_Switches& S)
{
    R.Check_End_Names = On(S, Style_Kind::IDENTIFIER_MISSING);
    R.Check_Package_Names = On(S, Style_Kind::INCONSISTENT_PACKAGE_NAME);
    R.Check_Parameter_Associations = On(S, Style_Kind::INCONSISTENT_PARAMETER_ASSOCIATION);
    R.Check_Upper_Case_Names = On(S, Style_Kind::NOT_UPPERCASE);
    if (On(S, Style_Kind::LINE_TOO_LONG)) {
        R.Max_Line_Length = Preset.Max_Line_Length;
        R.Excuse_Empty_Comment = Preset.Excuse_Empty_Comment;
    }
    if (On(S, Style_Kind::BAD_ATTRIBUTE)) R.Attribute_Casing = Preset.Attribute_Casing;
    if (On(S, Style_Kind::BAD_IDENTIFIER)) R.Identifier_Casing = Preset.Identifier_Casing;
    if (On(S, Style_Kind::BAD_KEYWORD)) R.Keyword_Casing = Preset.Keyword_Casing;
    if (On(S, Style_Kind::BAD_PRAGMA)) R.Pragma_Casing = Preset.Pragma_Casing;
    if (On(S, Style_Kind::BAD_PREFIX)) {
        // The naming block: the further naming forms and the eight prefixes.
        R.Extended_Type_Naming = Preset.Extended_Type_Naming;
        R.Constant_Prefix = Preset.Constant_Prefix;
        R.Enumeration_Literal_Prefix = Preset.Enumeration_Literal_Prefix;
        R.Exception_Prefix = Preset.Exception_Prefix;
        R.Access_Type_Prefix = Preset.Access_Type_Prefix;
        R.Access_To_Subprogram_Prefix = Preset.Access_To_Subprogram_Prefix;
        R.Task_Type_Prefix = Preset.Task_Type_Prefix;
        R.Protected_Type_Prefix = Preset.Protected_Type_Prefix;
        R.Type_Prefix = Preset.Type_Prefix;
    }
    if (On(S, Style_Kind::WRONG_MODE)) {
        R.Function_Parameter_Modes = Preset.Function_Parameter_Modes;
        R.Procedure_Parameter_Modes = Preset.Procedure_Parameter_Modes;
        R.Generic_Object_Modes = Preset.Generic_Object_Modes;
    }
}

Ada95::Style_Options Build_Style_Options(const Style_Switches& S)
{
    Ada95::Style_Options R = Ada95::Default_Style;
    R.Check_Portable_Characters = On(S, Style_Kind::CHARACTER_NOT_PORTABLE);
    R.Handle_Task_Exceptions = On(S, Style_Kind::HANDLE_TASK_EXCEPTIONS);
    R.No_Declaration_Overloading = On(S, Style_Kind::NO_DECLARATION_OVERLOADING);
    R.No_Goto_Statements = On(S, Style_Kind::NO_GOTO_STATEMENTS);
    R.No_Package_Use_Clause = On(S, Style_Kind::NO_PACKAGE_USE_CLAUSE);
    R.No_Variable_In_Specification = On(S, Style_Kind::NO_VARIABLE_IN_SPECIFICATION);
    if (!S.Unchecked_Style_Item) return R;
    switch (S.Mode) {
    case Rule_Book_Mode::NONE: return Ada95::Default_Style;
    case Rule_Book_Mode::TORVANE: return Ada95::TORVANE;
    case Rule_Book_Mode::TORVANE_95: return Ada95::TORVANE_95;
    case Rule_Book_Mode::USER: Apply_User_Rules(R, Ada95::TORVANE, S); break;
    case Rule_Book_Mode::USER_95: Apply_User_Rules(R, Ada95::TORVANE_95, S); break;
    }
    return R;
}

Style_Switches Current_Style_Switches()
{
    Style_Switches S;
    for (int K = 0; K < Control::Style_Item_Count; ++K) S.Styles[K] = Control::Style_Enabled(Control::Style_Kind_Of(K));
    S.Unchecked_Style_Item = Error::Unchecked_Style_Item_Exists();
    S.Mode = Control::Style_Mode();
    return S;
}

Ada95::Style_Options Build_Style_Options() { return Build_Style_Options(Current_Style_Switches()); }

} // namespace Scrutor
