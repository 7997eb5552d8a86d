#include "console/findings_store.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Scrutor;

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
    EXPECT_FALSE(Next_Error());
    EXPECT_EQ(Error_File(), "a.adb");
    EXPECT_EQ(Error_Line(), 9);
    EXPECT_EQ(Error_Column(), 2);
    EXPECT_EQ(Error_Text(), "Syntax Error");
}

TEST(Console_Findings_Store, Console_Options_Turn_On_Exactly_Six_Rules)
{
    Ada95::Style_Options expected = Ada95::NONE;
    expected.No_Declaration_Overloading = true;
    expected.No_Variable_In_Specification = true;
    expected.Check_Portable_Characters = true;
    expected.No_Goto_Statements = true;
    expected.No_Package_Use_Clause = true;
    expected.Handle_Task_Exceptions = true;
    Ada95::Style_Options options = Console_Options();
    EXPECT_TRUE(options == expected);
    EXPECT_EQ(options.Max_Line_Length, 400);
    EXPECT_FALSE(options.Check_Parameter_Associations);
    EXPECT_FALSE(options.Check_Upper_Case_Names);
    EXPECT_FALSE(options.Excuse_Empty_Comment);
}

} // namespace
