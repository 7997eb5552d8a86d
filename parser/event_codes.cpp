/*
 * Turns the parser's one-byte event codes into their names. Each enumeration has a constant table
 * with one row per byte value, and the Name_Of overloads pass their table to the shared Lookup,
 * which uses the code itself as the row index. That works only while row and value agree, so every
 * table is followed by two static assertions, one on the order of its rows and one on which
 * enumerator is the last. A byte without a name gives "?" instead of failing.
 */
#include "parser/event_codes.hpp"

#include "foundation/enum_rows.hpp"

#include <cstddef>

namespace Ada95 {

namespace {

// Each table holds one row per byte from 0 to the last code's; a row whose
// name is nullptr marks a byte that names no code.
template <class Code> using Name_Row = Enum_Rows::Row<Code, const char*>;

// The row for 17 is a placeholder that keeps the later rows in step with their values: Return is
// 18 and must stand in row 18. Without it, Lookup would give "Select" for Return.
constexpr Name_Row<Statement_Kind> Statement_Kind_Names[] = {
    {Statement_Kind::Abort, "Abort"},
    {Statement_Kind::Accept, "Accept"},
    {Statement_Kind::Assignment, "Assignment"},
    {Statement_Kind::Block, "Block"},
    {Statement_Kind::Case, "Case"},
    {Statement_Kind::Exit_When, "Exit_When"},
    {Statement_Kind::Delay, "Delay"},
    {Statement_Kind::Entry_Call, "Entry_Call"},
    {Statement_Kind::Exit, "Exit"},
    {Statement_Kind::For_Loop, "For_Loop"},
    {Statement_Kind::Goto, "Goto"},
    {Statement_Kind::If, "If"},
    {Statement_Kind::Label, "Label"},
    {Statement_Kind::Loop, "Loop"},
    {Statement_Kind::Null, "Null"},
    {Statement_Kind::Call, "Call"},
    {Statement_Kind::Raise, "Raise"},
    {static_cast<Statement_Kind>(17), nullptr},
    {Statement_Kind::Return, "Return"},
    {Statement_Kind::Select, "Select"},
    {Statement_Kind::While_Loop, "While_Loop"},
};
// Lookup reads a row by position and doesn't compare the code stored in it, so a misplaced row
// would silently give a wrong name. This check is what makes that shortcut valid.
static_assert(Enum_Rows::In_Order(Statement_Kind_Names, static_cast<int>(Statement_Kind::While_Loop) + 1),
              "one name per statement kind, in its order");
// The order check measures the table against While_Loop, so it can't notice an enumerator added
// after it. This one does, and then both assertions and the table have to move to the new last
// code.
static_assert(Enum_Rows::Counts<Statement_Kind, static_cast<int>(Statement_Kind::While_Loop) + 1>(), "While_Loop is the last Statement_Kind");

constexpr Name_Row<If_Point> If_Point_Names[] = {
    {If_Point::If, "If"}, {If_Point::End_If, "End_If"}, {If_Point::Then, "Then"},
    {If_Point::Elsif, "Elsif"}, {If_Point::Else, "Else"},
};
static_assert(Enum_Rows::In_Order(If_Point_Names, static_cast<int>(If_Point::Else) + 1),
              "one name per if point, in its order");
static_assert(Enum_Rows::Counts<If_Point, static_cast<int>(If_Point::Else) + 1>(), "Else is the last If_Point");

constexpr Name_Row<Declaration_Kind> Declaration_Kind_Names[] = {
    {Declaration_Kind::Constant, "Constant"},
    {Declaration_Kind::Exception, "Exception"},
    {Declaration_Kind::Exception_Renaming, "Exception_Renaming"},
    {Declaration_Kind::Variable, "Variable"},
};
static_assert(Enum_Rows::In_Order(Declaration_Kind_Names, static_cast<int>(Declaration_Kind::Variable) + 1),
              "one name per declaration kind, in its order");
static_assert(Enum_Rows::Counts<Declaration_Kind, static_cast<int>(Declaration_Kind::Variable) + 1>(), "Variable is the last Declaration_Kind");

constexpr Name_Row<Parse_Mode> Parse_Mode_Names[] = {
    {Parse_Mode::Body_Of_Pair, "Body_Of_Pair"},
    {Parse_Mode::Specification_Of_Pair, "Specification_Of_Pair"},
    {Parse_Mode::Single_File, "Single_File"},
};
static_assert(Enum_Rows::In_Order(Parse_Mode_Names, static_cast<int>(Parse_Mode::Single_File) + 1),
              "one name per parse mode, in its order");
static_assert(Enum_Rows::Counts<Parse_Mode, static_cast<int>(Parse_Mode::Single_File) + 1>(), "Single_File is the last Parse_Mode");

constexpr Name_Row<Body_Kind> Body_Kind_Names[] = {
    {Body_Kind::Block, "Block"},
    {Body_Kind::Entry_Body, "Entry_Body"},
    {Body_Kind::Package_Body, "Package_Body"},
    {Body_Kind::Task_Body, "Task_Body"},
    {Body_Kind::Subprogram_Body, "Subprogram_Body"},
};
static_assert(Enum_Rows::In_Order(Body_Kind_Names, static_cast<int>(Body_Kind::Subprogram_Body) + 1),
              "one name per body kind, in its order");
static_assert(Enum_Rows::Counts<Body_Kind, static_cast<int>(Body_Kind::Subprogram_Body) + 1>(), "Subprogram_Body is the last Body_Kind");

// Code and N are deduced from the table, so the bound follows its length. Both tests are needed:
// for Statement_Kind, 21 lies past the last row, while 17 is in range but has a null name, from
// which no string_view may be built. The result refers to a string literal and stays valid for the
// whole run.
template <class Code, std::size_t N>
std::string_view Lookup(const Name_Row<Code> (&Names)[N], Code C)
{
    const auto Index = static_cast<std::size_t>(C);
    if (Index >= N || Names[Index].Data == nullptr) return "?";
    return Names[Index].Data;
}

} // namespace

// The argument's type picks the table, as the same byte means different things: 0 is "Abort" as a
// Statement_Kind but "If" as an If_Point.
std::string_view Name_Of(Statement_Kind Kind) { return Lookup(Statement_Kind_Names, Kind); }
std::string_view Name_Of(If_Point Point) { return Lookup(If_Point_Names, Point); }
std::string_view Name_Of(Declaration_Kind Kind) { return Lookup(Declaration_Kind_Names, Kind); }
std::string_view Name_Of(Parse_Mode Mode) { return Lookup(Parse_Mode_Names, Mode); }
std::string_view Name_Of(Body_Kind Kind) { return Lookup(Body_Kind_Names, Kind); }

} // namespace Ada95
