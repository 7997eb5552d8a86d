/*
 * Pins the style presets and the problem table to literal values, so that an unintended edit of
 * either shows up as a failed test. Single switches are read straight from the constants, while
 * whole records go through operator==, which compares every switch. The problem codes are checked
 * through the two lookups that index Problem_Rows.
 */
#include "parser/style_options.hpp"

#include <gtest/gtest.h>

using namespace Ada95;

TEST(Style_Options, None_Is_The_Default_Record_And_Default_Style)
{
    // Both sides take their values from the same member initializers and change together, so the
    // literals below are what pin the defaults.
    EXPECT_EQ(NONE, Style_Options{});
    // Default_Style is a mutable global: this holds only while nothing run earlier in the process
    // has left another style in it.
    EXPECT_EQ(NONE, Default_Style);
    EXPECT_EQ(400, NONE.Max_Line_Length);
    EXPECT_EQ(Casing_Mode::Any_Case, NONE.Identifier_Casing);
    EXPECT_FALSE(NONE.Check_End_Names);
    EXPECT_EQ(' ', NONE.Type_Prefix.Letter);
}

TEST(Style_Options, Presets_Hold_Their_Values)
{
    EXPECT_EQ(132, TORVANE.Max_Line_Length);
    EXPECT_EQ(Casing_Mode::Regular_Case, TORVANE.Identifier_Casing);
    EXPECT_EQ(Casing_Mode::Upper_Case, TORVANE.Pragma_Casing);
    EXPECT_EQ(Mode_Rule::Consistent_Mode, TORVANE.Generic_Object_Modes);
    EXPECT_TRUE(TORVANE.Excuse_Empty_Comment);
    EXPECT_FALSE(TORVANE.Extended_Type_Naming);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ((Prefix_Rule{'E', true}), TORVANE.Enumeration_Literal_Prefix);
    EXPECT_EQ((Prefix_Rule{'X', false}), TORVANE.Exception_Prefix);
    EXPECT_EQ((Prefix_Rule{' ', false}), TORVANE.Protected_Type_Prefix);

    EXPECT_EQ(120, OSSORY.Max_Line_Length);
    EXPECT_EQ(Casing_Mode::Regular_Case, OSSORY.Pragma_Casing);
    EXPECT_EQ(Mode_Rule::Implicit_In, OSSORY.Function_Parameter_Modes);
    EXPECT_TRUE(OSSORY.Operator_Parameter_Modes);
    EXPECT_FALSE(OSSORY.Relaxed_Package_Casing);
    EXPECT_FALSE(OSSORY.Check_Upper_Case_Names);
    // Make_Ossory assigns no prefix, so the blank letter of Prefix_Rule's initializer remains.
    EXPECT_EQ(' ', OSSORY.Constant_Prefix.Letter);
}

TEST(Style_Options, Torvane_95_Differs_Only_In_Extended_Naming_And_Three_Prefixes)
{
    Style_Options s = TORVANE_95;
    EXPECT_TRUE(s.Extended_Type_Naming);
    EXPECT_EQ((Prefix_Rule{'P', true}), s.Access_Type_Prefix);
    EXPECT_EQ((Prefix_Rule{'F', true}), s.Access_To_Subprogram_Prefix);
    EXPECT_EQ((Prefix_Rule{'J', false}), s.Protected_Type_Prefix);
    // With the four known differences set back, the whole comparison fails if any other switch
    // differs from TORVANE.
    s.Extended_Type_Naming = TORVANE.Extended_Type_Naming;
    s.Access_Type_Prefix = TORVANE.Access_Type_Prefix;
    s.Access_To_Subprogram_Prefix = TORVANE.Access_To_Subprogram_Prefix;
    s.Protected_Type_Prefix = TORVANE.Protected_Type_Prefix;
    EXPECT_EQ(TORVANE, s);
}

TEST(Parser_Problem, Images_And_Positions)
{
    // Codes 0, 19 and 22 reach the first, an inner and the last row.
    EXPECT_STREQ("Bad_Attribute_Case", Image(Parser_Problem::Bad_Attribute_Case));
    EXPECT_STREQ("Syntax_Error_Found", Image(Parser_Problem::Syntax_Error_Found));
    EXPECT_STREQ("Wrong_Parameter_Mode", Image(Parser_Problem::Wrong_Parameter_Mode));
    EXPECT_TRUE(At_Last_Name(Parser_Problem::Bad_Identifier_Case));
    EXPECT_TRUE(At_Last_Name(Parser_Problem::Not_Upper_Case));
    // Row 2 says Token; a code past the table would give false too.
    EXPECT_FALSE(At_Last_Name(Parser_Problem::Bad_Keyword_Case));
}
