#include "engine/reporting.hpp"

#include "engine/engine_state.hpp"
#include "engine/instances.hpp"
#include "engine/line_reader.hpp"

namespace Scrutor::Vorn {

namespace {

constexpr Problem_Mapping Style(Style_Kind Kind) { return {false, Kind, Defect_Kind::INTERNAL_ERROR}; }
constexpr Problem_Mapping Defect(Defect_Kind Kind) { return {true, Style_Kind::NO_STYLE_CHECKS, Kind}; }

// Problem code to finding kind, indexed by the code.
constexpr Problem_Mapping Problem_Table[] = {
    Style(Style_Kind::BAD_ATTRIBUTE),                      // 0
    Style(Style_Kind::BAD_IDENTIFIER),                     // 1
    Style(Style_Kind::BAD_KEYWORD),                        // 2
    Style(Style_Kind::BAD_PRAGMA),                         // 3
    Style(Style_Kind::BAD_PREFIX),                         // 4
    Style(Style_Kind::BAD_ACCESS_TYPE),                    // 5
    Defect(Defect_Kind::SYNTAX_ERROR),                     // 6
    Style(Style_Kind::IDENTIFIER_MISSING),                 // 7
    Style(Style_Kind::CHARACTER_NOT_PORTABLE),             // 8
    Defect(Defect_Kind::SYNTAX_ERROR),                     // 9
    Style(Style_Kind::IDENTIFIER_MISSING),                 // 10
    Defect(Defect_Kind::SYNTAX_ERROR),                     // 11
    Style(Style_Kind::NO_GOTO_STATEMENTS),                 // 12
    Defect(Defect_Kind::ILLOGICAL_OPERATOR_RENAME),        // 13
    Style(Style_Kind::INCONSISTENT_PARAMETER_ASSOCIATION), // 14
    Style(Style_Kind::INCONSISTENT_PACKAGE_NAME),          // 15
    Style(Style_Kind::LINE_TOO_LONG),                      // 16
    Style(Style_Kind::HANDLE_TASK_EXCEPTIONS),             // 17
    Style(Style_Kind::NOT_UPPERCASE),                      // 18
    Defect(Defect_Kind::SYNTAX_ERROR),                     // 19
    Defect(Defect_Kind::SYNTAX_ERROR),                     // 20
    Style(Style_Kind::NO_PACKAGE_USE_CLAUSE),              // 21
    Style(Style_Kind::WRONG_MODE),                         // 22
};
static_assert(sizeof Problem_Table / sizeof *Problem_Table == Ada95::Parser_Problem_Count);

// Codes whose style findings belong to the name the parser recorded last.
bool At_Last_Name(int Code)
{
    switch (Code) {
    case 1: case 4: case 5: case 6: case 9: case 18: return true;
    default: return false;
    }
}

} // namespace

Problem_Mapping Map_Problem(int Code) { return Problem_Table[Code]; }

void Report_Problem()
{
    const Problem_Mapping m = Map_Problem(static_cast<int>(A95().Problem_Code()));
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
    if (At_Last_Name(static_cast<int>(parser.Problem_Code()))) {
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
