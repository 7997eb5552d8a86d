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
using Place = Ada95::Problem_Place;

// Each problem code: the finding kind it is reported as, and where
// Report_Style_Here places a style finding while the code is the one the
// parser signalled last: at the token, or at the name recorded last. That
// is the place of the problem's own finding when it is a style kind, and
// for the declaration check's findings (NO_DECLARATION_OVERLOADING,
// NO_VARIABLE_IN_SPECIFICATION) it is set by whatever problem came before
// them in the file: after a wrong END name, a SYNTAX_ERROR reported at the
// token, they stand at the name recorded last.
struct Problem_Row {
    P Key;
    Problem_Mapping Data;
    Place Style_Place;
    constexpr Problem_Row(P Code, Problem_Mapping Mapping, Place Where) : Key(Code), Data(Mapping), Style_Place(Where) {}
};

constexpr Place TOKEN = Place::Token;
constexpr Place NAME = Place::Last_Name;

constexpr Problem_Row Problem_Table[] = {
    {P::Bad_Attribute_Case, Style(Style_Kind::BAD_ATTRIBUTE), TOKEN},
    {P::Bad_Identifier_Case, Style(Style_Kind::BAD_IDENTIFIER), NAME},
    {P::Bad_Keyword_Case, Style(Style_Kind::BAD_KEYWORD), TOKEN},
    {P::Bad_Pragma_Case, Style(Style_Kind::BAD_PRAGMA), TOKEN},
    {P::Bad_Name_Prefix, Style(Style_Kind::BAD_PREFIX), NAME},
    {P::Bad_Access_Type_Name, Style(Style_Kind::BAD_ACCESS_TYPE), NAME},
    {P::Wrong_Statement_End_Name, Defect(Defect_Kind::SYNTAX_ERROR), NAME},
    {P::Missing_Statement_End_Name, Style(Style_Kind::IDENTIFIER_MISSING), TOKEN},
    {P::Non_Portable_Character, Style(Style_Kind::CHARACTER_NOT_PORTABLE), TOKEN},
    {P::Wrong_Unit_End_Name, Defect(Defect_Kind::SYNTAX_ERROR), NAME},
    {P::Missing_Unit_End_Name, Style(Style_Kind::IDENTIFIER_MISSING), TOKEN},
    {P::End_Expected, Defect(Defect_Kind::SYNTAX_ERROR), TOKEN},
    {P::Goto_Statement_Used, Style(Style_Kind::NO_GOTO_STATEMENTS), TOKEN},
    {P::Operator_Rename_Mismatch, Defect(Defect_Kind::ILLOGICAL_OPERATOR_RENAME), TOKEN},
    {P::Mixed_Parameter_Association, Style(Style_Kind::INCONSISTENT_PARAMETER_ASSOCIATION), TOKEN},
    {P::Package_Name_Case_Differs, Style(Style_Kind::INCONSISTENT_PACKAGE_NAME), TOKEN},
    {P::Long_Line, Style(Style_Kind::LINE_TOO_LONG), TOKEN},
    {P::Task_Body_Without_Handler, Style(Style_Kind::HANDLE_TASK_EXCEPTIONS), TOKEN},
    {P::Not_Upper_Case, Style(Style_Kind::NOT_UPPERCASE), NAME},
    {P::Syntax_Error_Found, Defect(Defect_Kind::SYNTAX_ERROR), TOKEN},
    {P::Unknown_Attribute, Defect(Defect_Kind::SYNTAX_ERROR), TOKEN},
    {P::Package_Use_Clause_Used, Style(Style_Kind::NO_PACKAGE_USE_CLAUSE), TOKEN},
    {P::Wrong_Parameter_Mode, Style(Style_Kind::WRONG_MODE), TOKEN},
};
static_assert(Enum_Rows::In_Order(Problem_Table, Ada95::Parser_Problem_Count), "one kind per problem code, in its order");

// A problem reported as a style kind is placed where the parser says the
// problem stands; only for a problem reported as a defect, which is placed
// at its token, does the column say something of its own.
constexpr bool Style_Findings_Stand_Where_The_Parser_Places_Them()
{
    for (const Problem_Row& Row : Problem_Table)
        if (!Row.Data.Is_Defect && (Row.Style_Place == NAME) != Ada95::At_Last_Name(Row.Key)) return false;
    return true;
}
static_assert(Style_Findings_Stand_Where_The_Parser_Places_Them(),
              "a style problem's finding stands where the parser places the problem");

bool Style_At_Last_Name(P Code) { return Enum_Rows::Row_Of(Problem_Table, Code).Style_Place == NAME; }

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
    const auto Take_Mark_Of = [&](Mark_File File) {
        return s.Mark_List_Of_File.Remove_First_Match(
            [&](const Mark& m) { return m.Kind == Kind && m.File == File && m.Line == Line; });
    };
    // A finding takes a mark of its own file first; one of the file checked
    // (in a pair, the body) that finds none there takes the
    // specification's. A finding of the specification never takes the
    // body's.
    if (Take_Mark_Of(s.Marks_Of)) return;
    if (s.Marks_Of == Mark_File::Checked && Take_Mark_Of(Mark_File::Specification)) return;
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

void Report_Unused_Marks(Mark_File File)
{
    Engine_State& s = State();
    if (!s.Report_Marks) return;
    for (auto* n = s.Mark_List_Of_File.First_Node(); n != nullptr; n = n->Next)
        if (n->Value.File == File)
            s.Sink->Add_Style_Violation(Style_Kind::SUPERFLUOUS_CODE_MARK, n->Value.Line, No_Column, "");
}

} // namespace Scrutor::Vorn
