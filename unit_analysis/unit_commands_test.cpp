// The line source of unit analysis: lines as the parser receives them.

#include "unit_analysis/unit_state.hpp"

#include "engine/source_guard.hpp"
#include "unit_analysis/testing/test_tree.hpp"
#include "unit_analysis/torvane_unit.hpp"

#include <gtest/gtest.h>

namespace {

using namespace Torvane_Unit;

// Every line the reader delivers for Content, each between "[" and "]".
std::string Delivered_Lines(const std::string& Content)
{
    Unit_Tests::Test_Tree T;
    T.Write("f.ads", Content);
    Unit_State& S = State();
    const Scrutor::Vorn::Source_Guard Open(S.Source, T / "f.ads");
    std::string Trace;
    std::string_view Line;
    int Number = -1;
    for (int Guard = 0; Guard < 100; ++Guard) {
        S.Actions.Read_Source_Line(A95(), 400, "\"", Line, Number);
        EXPECT_EQ(Number, 0);
        if (Line.empty()) break;
        Trace += "[" + std::string(Line) + "]";
    }
    return Trace;
}

TEST(Unit_Line_Reader, Lines_As_The_Parser_Gets_Them)
{
    Initialise();
    struct Case {
        std::string Content, Expected;
    } Cases[] = {
        {"abc\n\n\ndef", "[abc][def]"},
        {"   \nx\r\n", "[   ][x]"},
        {"a\tb\x01" "c\n", "[a b c]"},
        {"X := 1; -- comment\n", "[X := 1;  ]"},
        {"-- only a comment\n", "[ ]"},
        {"S : String := \"a -- b\"; -- c\n", "[S : String := \"a -- b\";  ]"},
        {"\"x -- y\n", "[\"x  ]"},
        {"C : Character := '\"'; -- z\n", "[C : Character := '\"';  ]"},
        {"A := \"\"; -- \"--\"\n", "[A := \"\";  ]"},
        {std::string(398, 'a') + "--b\n", "[" + std::string(398, 'a') + " ]" + "[b]"},
        {std::string(399, 'a') + "--b\n", "[" + std::string(399, 'a') + "-][-b]"},
        {std::string(450, 'x') + "\n", "[" + std::string(400, 'x') + "][" + std::string(50, 'x') + "]"},
        {std::string(400, 'y') + "\nz\n", "[" + std::string(400, 'y') + "][z]"},
        // A CR before the LF is no character of the line, also where the
        // line is cut into pieces; any other CR is a control character.
        {std::string(400, 'y') + "\r\nz\r\n", "[" + std::string(400, 'y') + "][z]"},
        {std::string(399, 'y') + "\r\nz", "[" + std::string(399, 'y') + "][z]"},
        {std::string(401, 'y') + "\r\nz", "[" + std::string(400, 'y') + "][y][z]"},
        {std::string(400, 'y') + "\r\r\n", "[" + std::string(400, 'y') + "][ ]"},
        {"a\rb\r", "[a b ]"},
        // NULs are blanks: a run of them gives lines of blanks.
        {"a" + std::string(850, '\0') + "b\n",
         "[a" + std::string(399, ' ') + "][" + std::string(400, ' ') + "][" + std::string(51, ' ') + "b]"},
        {"", ""},
    };
    for (const Case& C : Cases) EXPECT_EQ(Delivered_Lines(C.Content), C.Expected) << C.Content;
}

} // namespace
