/*
 * Checks the store through its public calls: findings go in through the console's sink and come
 * out through Next_Error and the accessors. The store outlives each test, so the tests that fill
 * it empty it first. The last test leaves the store alone and checks the console's style options
 * against the default kinds.
 */
#include "console/findings_store.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Scrutor;

// Empties the store and returns one line per finding, as file/line/column and the kind's name.
std::string Drain()
{
    std::string out;
    while (Next_Error())
        out += Error_File() + "/" + std::to_string(Error_Line()) + "/" + std::to_string(Error_Column()) + " " +
               Error_Text() + "\n";
    return out;
}

TEST(Console_Findings_Store, Keeps_Findings_First_In_First_Out)
{
    Drain();
    Findings_Sink& sink = Console_Sink();
    sink.Set_Current_File("p.ads");
    sink.Add_Defect(Defect_Kind::ILLOGICAL_OPERATOR_RENAME, 3, 7, "source text");
    sink.Add_Style_Violation(Style_Kind::NO_STYLE_CHECKS, 0, No_Column, "");
    sink.Note_Style_Command();
    sink.Set_Current_File("p.adb");
    sink.Add_Style_Violation(Style_Kind::LINE_TOO_LONG, 12, 400, "x");
    sink.Add_Defect(Defect_Kind::NULL_POINTER, 5, No_Column, "");
    // No_Column is printed as a plain number, 2147483647, in the expected text.
    sink.Add_Defect(Defect_Kind::NULL_POINTER, 5, No_Column, ""); // duplicates are kept
    EXPECT_EQ(Drain(), "p.ads/3/7 Illogical Operator Rename\n"
                       "p.adb/12/400 Line Too Long\n"
                       "p.adb/5/2147483647 Null Pointer\n"
                       "p.adb/5/2147483647 Null Pointer\n");
}

TEST(Console_Findings_Store, Next_Error_On_An_Empty_Store_Keeps_The_Last_Finding)
{
    Drain();
    Console_Sink().Set_Current_File("a.adb");
    Console_Sink().Add_Defect(Defect_Kind::SYNTAX_ERROR, 9, 2, "");
    ASSERT_TRUE(Next_Error());
    // The failed call must leave the slot alone, so the accessors still give the finding taken
    // just before.
    EXPECT_FALSE(Next_Error());
    EXPECT_EQ(Error_File(), "a.adb");
    EXPECT_EQ(Error_Line(), 9);
    EXPECT_EQ(Error_Column(), 2);
    EXPECT_EQ(Error_Text(), "Syntax Error");
}

// The console's style is NONE with the rule of each default kind on, and
// nothing else: switching those rules off again gives NONE back.
TEST(Console_Findings_Store, Console_Options_Are_The_Rules_Of_The_Default_Kinds)
{
    const Ada95::Style_Options options = Console_Options();
    Ada95::Style_Options without = options;
    int defaults = 0;
    for (int K = 0; K < Style_Kind_Count; ++K) {
        const auto kind = static_cast<Style_Kind>(K);
        if (!Console_Default(kind)) continue;
        ++defaults;
        // Each kind starts from a fresh copy: switching on a rule that is already on must change
        // nothing. In contrast, without loses one rule after another across the loop.
        Ada95::Style_Options again = options;
        Set_Style_Rule(again, kind, true, Ada95::NONE);
        EXPECT_TRUE(again == options) << Image(kind) << " is on";
        Set_Style_Rule(without, kind, false, Ada95::NONE);
    }
    EXPECT_TRUE(without == Ada95::NONE);
    // Guards against a loop that skips every kind, which would check no rule at all.
    EXPECT_GT(defaults, 0);
    EXPECT_FALSE(options == Ada95::NONE);
}

} // namespace
