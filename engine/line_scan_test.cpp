#include "engine/line_scan.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using Scrutor::Vorn::Scan_Line;

struct Scan_Case {
    const char* input;
    const char* delivered;  // the line after the scan, up to Length
    bool empty_comment;
    const char* command;    // nullptr: no command
    bool column_1;
};

TEST(Line_Scan, Cuts_Comments_Outside_Literals)
{
    const Scan_Case cases[] = {
        {"X := 1;", "X := 1;", false, nullptr, false},
        {"X := 1; -- note", "X := 1;  ", false, nullptr, false},
        {"-- only a comment", " ", false, nullptr, false},
        {"   -- indented", "    ", false, nullptr, false},
        {"X := 1; --", "X := 1;  ", true, nullptr, false},
        {"--", " ", true, nullptr, false},
        {"-->Style: Torvane", " ", false, "Style: Torvane", true},
        {" --> NP: reason", "  ", false, " NP: reason", false},
        {"X; -->", "X;  ", false, "", false},
        {"S := \"a--b\"; -- c", "S := \"a--b\";  ", false, nullptr, false},
        {"S := \"\"\"--\"; --x", "S := \"\"\"--\";  ", false, nullptr, false},
        // A quotation mark as a character literal opens no string.
        {"C := '\"'; -- c", "C := '\"';  ", false, nullptr, false},
        // A quotation mark in column 1 opens no string either.
        {"\"abc -- d", "\"abc  ", false, nullptr, false},
        {"X - -Y", "X - -Y", false, nullptr, false},
    };
    for (const Scan_Case& c : cases) {
        std::string line = c.input;
        auto r = Scan_Line(line.data(), line.size(), "\"");
        EXPECT_EQ(line.substr(0, r.Length), c.delivered) << c.input;
        EXPECT_EQ(r.Empty_Comment_At_End, c.empty_comment) << c.input;
        EXPECT_EQ(r.Has_Command, c.command != nullptr) << c.input;
        if (c.command != nullptr && r.Has_Command) {
            EXPECT_EQ(line.substr(r.Command_Start), c.command) << c.input;
            EXPECT_EQ(r.Command_In_Column_1, c.column_1) << c.input;
        }
    }
}

TEST(Line_Scan, Control_Characters_Become_Blanks_But_Not_In_The_Command)
{
    std::string line = "\tX\x01:= 1;\x0c-->NP:\tr";
    auto r = Scan_Line(line.data(), line.size(), "\"");
    EXPECT_EQ(line.substr(0, r.Length), " X := 1;  ");
    ASSERT_TRUE(r.Has_Command);
    EXPECT_EQ(line.substr(r.Command_Start), "NP:\tr");
    EXPECT_FALSE(r.Command_In_Column_1);

    // A tab before the comment makes its command one for its line only.
    std::string tabbed = "\t-->Style: None";
    r = Scan_Line(tabbed.data(), tabbed.size(), "\"");
    EXPECT_TRUE(r.Has_Command);
    EXPECT_FALSE(r.Command_In_Column_1);
}

} // namespace
