#include "parser/event_codes.hpp"

#include <cstddef>
#include <iterator>

namespace Ada95 {

namespace {

// Each table is indexed by the code's byte; nullptr marks a byte that
// names no code.
constexpr const char* Statement_Kind_Names[] = {
    "Abort", "Accept", "Assignment", "Block", "Case",  "Exit_When", "Delay",  "Entry_Call",
    "Exit",  "For_Loop", "Goto",     "If",    "Label", "Loop",      "Null",   "Call",
    "Raise", nullptr,  "Return",     "Select", "While_Loop",
};
static_assert(std::size(Statement_Kind_Names) == static_cast<std::size_t>(Statement_Kind::While_Loop) + 1,
              "one name per statement kind");

constexpr const char* If_Point_Names[] = {"If", "End_If", "Then", "Elsif", "Else"};
static_assert(std::size(If_Point_Names) == static_cast<std::size_t>(If_Point::Else) + 1, "one name per if point");

constexpr const char* Declaration_Kind_Names[] = {"Constant", "Exception", "Exception_Renaming", "Variable"};
static_assert(std::size(Declaration_Kind_Names) == static_cast<std::size_t>(Declaration_Kind::Variable) + 1,
              "one name per declaration kind");

constexpr const char* Parse_Mode_Names[] = {"Body_Of_Pair", "Specification_Of_Pair", "Single_File"};
static_assert(std::size(Parse_Mode_Names) == static_cast<std::size_t>(Parse_Mode::Single_File) + 1,
              "one name per parse mode");

constexpr const char* Body_Kind_Names[] = {"Block", "Entry_Body", "Package_Body", "Task_Body", "Subprogram_Body"};
static_assert(std::size(Body_Kind_Names) == static_cast<std::size_t>(Body_Kind::Subprogram_Body) + 1,
              "one name per body kind");

template <class Code, std::size_t N>
std::string_view Lookup(const char* const (&Names)[N], Code C)
{
    const auto Index = static_cast<std::size_t>(C);
    if (Index >= N || Names[Index] == nullptr) return "?";
    return Names[Index];
}

} // namespace

std::string_view Name_Of(Statement_Kind Kind) { return Lookup(Statement_Kind_Names, Kind); }
std::string_view Name_Of(If_Point Point) { return Lookup(If_Point_Names, Point); }
std::string_view Name_Of(Declaration_Kind Kind) { return Lookup(Declaration_Kind_Names, Kind); }
std::string_view Name_Of(Parse_Mode Mode) { return Lookup(Parse_Mode_Names, Mode); }
std::string_view Name_Of(Body_Kind Kind) { return Lookup(Body_Kind_Names, Kind); }

} // namespace Ada95
