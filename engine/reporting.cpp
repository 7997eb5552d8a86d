#include "engine/reporting.hpp"

#include "engine/engine_state.hpp"
#include "engine/instances.hpp"
#include "engine/line_reader.hpp"
#include "foundation/enum_rows.hpp"

namespace Scrutor::Vorn {

namespace {

constexpr Problem_Mapping Style(Style_Kind Kind) { return {false, Kind, Defect_Kind::INTERNAL_ERROR}; }
constexpr Problem_Mapping Defect(Defect_Kind Kind) { return {true, Style_Kind::NO_STYLE_CHECKS, Kind}; }

using P = Ada95::Parser_Problem;

// The finding kind of each problem code.
constexpr Enum_Rows::Row<Ada95::Parser_Problem, Problem_Mapping> Problem_Table[] = {
    {P::Bad_Attribute_Case, Style(Style_Kind::BAD_ATTRIBUTE)},
    {P::Bad_Identifier_Case, Style(Style_Kind::BAD_IDENTIFIER)},
    {P::Bad_Keyword_Case, Style(Style_Kind::BAD_KEYWORD)},
    {P::Bad_Pragma_Case, Style(Style_Kind::BAD_PRAGMA)},
    {P::Bad_Name_Prefix, Style(Style_Kind::BAD_PREFIX)},
    {P::Bad_Access_Type_Name, Style(Style_Kind::BAD_ACCESS_TYPE)},
    {P::Wrong_Statement_End_Name, Defect(Defect_Kind::SYNTAX_ERROR)},
    {P::Missing_Statement_End_Name, Style(Style_Kind::IDENTIFIER_MISSING)},
    {P::Non_Portable_Character, Style(Style_Kind::CHARACTER_NOT_PORTABLE)},
    {P::Wrong_Unit_End_Name, Defect(Defect_Kind::SYNTAX_ERROR)},
    {P::Missing_Unit_End_Name, Style(Style_Kind::IDENTIFIER_MISSING)},
    {P::End_Expected, Defect(Defect_Kind::SYNTAX_ERROR)},
    {P::Goto_Statement_Used, Style(Style_Kind::NO_GOTO_STATEMENTS)},
    {P::Operator_Rename_Mismatch, Defect(Defect_Kind::ILLOGICAL_OPERATOR_RENAME)},
    {P::Mixed_Parameter_Association, Style(Style_Kind::INCONSISTENT_PARAMETER_ASSOCIATION)},
    {P::Package_Name_Case_Differs, Style(Style_Kind::INCONSISTENT_PACKAGE_NAME)},
    {P::Long_Line, Style(Style_Kind::LINE_TOO_LONG)},
    {P::Task_Body_Without_Handler, Style(Style_Kind::HANDLE_TASK_EXCEPTIONS)},
    {P::Not_Upper_Case, Style(Style_Kind::NOT_UPPERCASE)},
    {P::Syntax_Error_Found, Defect(Defect_Kind::SYNTAX_ERROR)},
    {P::Unknown_Attribute, Defect(Defect_Kind::SYNTAX_ERROR)},
    {P::Package_Use_Clause_Used, Style(Style_Kind::NO_PACKAGE_USE_CLAUSE)},
    {P::Wrong_Parameter_Mode, Style(Style_Kind::WRONG_MODE)},
};
static_assert(Enum_Rows::In_Order(Problem_Table, Ada95::Parser_Problem_Count), "one kind per problem code, in its order");

// The problem codes after which Report_Style_Here places a style finding
// at the name the parser recorded last rather than at the current token.
// It reads the code the parser signalled last, which for the declaration
// check's findings (NO_DECLARATION_OVERLOADING, NO_VARIABLE_IN_SPECIFICATION)
// is whatever problem came before them in the file.
//
// This is not the parser's own Ada95::At_Last_Name, and the two must stay
// apart: beside the parser's four (the problems that belong to a name) it
// holds the two wrong END names. Those are reported as SYNTAX_ERROR at the
// token, so for the problems' own findings the two sets agree; they differ
// in where a later style finding of the declaration check stands: after a
// wrong END name, at the name recorded last. Using the parser's set here
// would move those findings to other columns.
bool Style_At_Last_Name(Ada95::Parser_Problem Code)
{
    switch (Code) {
    case P::Bad_Identifier_Case:
    case P::Bad_Name_Prefix:
    case P::Bad_Access_Type_Name:
    case P::Wrong_Statement_End_Name:
    case P::Wrong_Unit_End_Name:
    case P::Not_Upper_Case:
        return true;
    default:
        return false;
    }
}

} // namespace

Problem_Mapping Map_Problem(Ada95::Parser_Problem Code) { return Enum_Rows::Row_Of(Problem_Table, Code).Data; }

void Report_Problem()
{
    const Problem_Mapping m = Map_Problem(A95().Problem_Code());
    if (m.Is_Defect) Report_Defect_Here(m.Defect);
    else Report_Style_Here(m.Style);
}

void Ignore_Problem() {}

void Count_Finding()
{
    Engine_State& s = State();
    ++s.Finding_Count;
    if (s.Finding_Count == s.Finding_Limit) throw Stop();
}

void Report_Defect(Defect_Kind Kind, int Line, int Column, std::string_view Text)
{
    Engine_State& s = State();
    if (s.Mark_List_Of_File.Remove_First_Match(
            [&](const Mark& m) { return m.Kind == Kind && m.Line == Line; }))
        return;
    s.Sink->Add_Defect(Kind, Line, Column, Text);
    Count_Finding();
}

void Report_Defect_Here(Defect_Kind Kind)
{
    const int line = A95().Token_Line();
    Report_Defect(Kind, line, A95().Token_Column(), Line_Text(line));
}

void Report_Style_Here(Style_Kind Kind)
{
    auto& parser = A95();
    int line, column;
    if (Style_At_Last_Name(parser.Problem_Code())) {
        line = parser.Last_Name_Line();
        column = parser.Last_Name_Column();
    } else {
        line = parser.Token_Line();
        column = parser.Token_Column();
    }
    State().Sink->Add_Style_Violation(Kind, line, column, Line_Text(line));
    Count_Finding();
}

void Report_Unused_Marks()
{
    Engine_State& s = State();
    if (!s.Report_Marks) return;
    for (auto* n = s.Mark_List_Of_File.First_Node(); n != nullptr; n = n->Next)
        s.Sink->Add_Style_Violation(Style_Kind::SUPERFLUOUS_CODE_MARK, n->Value.Line, No_Column, "");
}

} // namespace Scrutor::Vorn
