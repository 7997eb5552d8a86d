// The line source of unit analysis: lines as the parser receives them.

#include "unit_analysis/unit_state.hpp"

#include "engine/source_guard.hpp"
#include "unit_analysis/testing/test_tree.hpp"
#include "unit_analysis/torvane_unit.hpp"
#include "parser/testing/kernel_tables.hpp"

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

// What the byte searches tell of Content: "S" when it may hold SEPARATE,
// "T" when it may hold TORVANE, each as File_May_Hold_Word and as
// Words_In_Open_Source and Open_Source_May_Hold_Word (which search a small
// file in the source's buffer and a larger one in blocks) tell it; the
// tests must agree.
std::string Words_Told(const std::string& Content)
{
    Unit_Tests::Test_Tree T;
    T.Write("f.adb", Content);
    const std::string Name = T / "f.adb";
    Unit_State& S = State();
    const Scrutor::Vorn::Source_Guard Open(S.Source, Name);
    const Words_Held Held = Words_In_Open_Source(Name);
    EXPECT_EQ(Held.Separate, File_May_Hold_Word(Name, "separate")) << Content.size();
    EXPECT_EQ(Held.Torvane, File_May_Hold_Word(Name, "torvane")) << Content.size();
    EXPECT_EQ(Held.Separate, Open_Source_May_Hold_Word(Name, "separate")) << Content.size();
    return std::string(Held.Separate ? "S" : "") + (Held.Torvane ? "T" : "");
}

TEST(Unit_Word_Search, Words_Found_Wherever_They_Stand_And_Nowhere_Else)
{
    Initialise();
    struct Case {
        std::string Content, Expected;
    } Cases[] = {
        {"", ""},
        {"separate", "S"},
        {"SePaRaTe", "S"},
        {"--> style : TORVANE_95\n", "T"},
        {"procedure P is separate; -- torvane", "ST"},
        // Lookalikes: a letter short, split, or the two letters that the
        // search looks for first at their distance without the rest.
        {"separat e", ""},
        {"eparate sepa-rate separat", ""},
        {"package Expected; pxxxxe torvan orvane txxv", ""},
        {std::string(100, 'p') + std::string(100, 'e') + std::string(100, 'v'), ""},
        // Bytes that differ from the letters in another bit than 0x20.
        {"\x13\x05\x10\x01\x12\x01\x14\x05", ""},
    };
    for (const Case& C : Cases) EXPECT_EQ(Words_Told(C.Content), C.Expected) << C.Content;

    // At every place in the sixteen bytes that the search looks at together,
    // at the very start and end, and across the end of a block of the file.
    const std::string Filler = "package body P is end P; ";
    for (std::size_t Before = 0; Before < 40; ++Before) {
        std::string Text(Before, 'x');
        EXPECT_EQ(Words_Told(Text + "Separate"), "S") << Before;
        EXPECT_EQ(Words_Told("torvane" + Text), "T") << Before;
        EXPECT_EQ(Words_Told(Text + "separat" + Text), "") << Before;
    }
    std::string Large;
    while (Large.size() < 64 * 1024 - 3) Large += Filler;
    Large.resize(64 * 1024 - 3);
    EXPECT_EQ(Words_Told(Large + "SEPARATE" + Large + "TORVANE"), "ST");
    EXPECT_EQ(Words_Told(Large + Large + "TORVAN"), "");
    EXPECT_EQ(Words_Told(Large + Large + Large + "separate"), "S");
}

TEST(Unit_Command_Words, The_Constant_Tables_Read_As_The_Lists)
{
    const auto [listed, fixed] = Ada95::Testing::Command_Token_Images<Command_Words, Command_Keyword, Command_Keyword_Count>(
        Command_Kernel_Tables(), "Style: Torvane_95, CNR: reason; style:torvane ");
    EXPECT_EQ(listed, fixed);
    EXPECT_NE(listed.find("K3'torvane_95'"), std::string::npos) << listed;
    EXPECT_NE(listed.find("S0':'"), std::string::npos);
}

} // namespace
