/*
 * Checks the in-place scan of one line against expected results written by hand and against a
 * second, simpler scan. The hand-written lines pin down which "--" begins a comment and what is
 * reported about it. The generated ones go through both scans and must agree in the rewritten
 * characters and in each result field, so that a search taking several characters at a time cannot
 * differ from a plain walk.
 */
#include "engine/line_scan.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using Scrutor::Vorn::Scan_Line;

struct Scan_Case {
    const char* input;
    const char* delivered;  // the line after the scan, up to Length
    bool empty_comment;
    const char* command;    // nullptr: no command
    // Compared only when a command is expected and found; elsewhere its value has no effect.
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
        // A copy, since the scan writes into its buffer.
        std::string line = c.input;
        auto r = Scan_Line(line.data(), line.size(), "\"");
        EXPECT_EQ(line.substr(0, r.Length), c.delivered) << c.input;
        EXPECT_EQ(r.Empty_Comment_At_End, c.empty_comment) << c.input;
        EXPECT_EQ(r.Has_Command, c.command != nullptr) << c.input;
        if (c.command != nullptr && r.Has_Command) {
            // The command lies beyond Length, in the same buffer. For "X; -->" Command_Start is 6,
            // the size of the line, where substr still yields an empty text.
            EXPECT_EQ(line.substr(r.Command_Start), c.command) << c.input;
            EXPECT_EQ(r.Command_In_Column_1, c.column_1) << c.input;
        }
    }
}

TEST(Line_Scan, Control_Characters_Become_Blanks_But_Not_In_The_Command)
{
    // The "--" stands at index 9, so Length is 10 and the command starts at 12; its tab, past the
    // cut, must survive.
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

// Every line of a few characters that matter, at every place up to past
// the sixteenth, scans as the plain walk over its characters does.
TEST(Line_Scan, Long_Lines_Scan_As_Short_Ones)
{
    // The walk that looks at each character in turn.
    const auto reference = [](std::string& line) {
        Scrutor::Vorn::Scanned_Line r;
        r.Length = line.size();
        bool in_literal = false;
        for (size_t i = 0; i < line.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(line[i]);
            // Tested before the literal state, so control characters inside a string are blanked
            // too.
            if (c < ' ') {
                line[i] = ' ';
            } else if (!in_literal && c == '-' && i + 1 < line.size() && line[i + 1] == '-') {
                if (i + 2 == line.size()) r.Empty_Comment_At_End = true;
                else if (line[i + 2] == '>') {
                    r.Has_Command = true;
                    r.Command_Start = i + 3;
                    r.Command_In_Column_1 = i == 0;
                }
                line[i] = ' ';
                r.Length = i + 1;
                return r;
            } else if (c == '"') {
                // A doubled mark closes the literal and opens it again, so "--" after it is still
                // inside.
                if (in_literal) in_literal = false;
                else if (i > 0 && line[i - 1] != '\'') in_literal = true;
            }
        }
        return r;
    };
    // Repeated entries make pairs such as "--" likelier. The last two are not below the blank and
    // must stay unchanged, even where char is signed.
    const char alphabet[] = {'a', 'a', 'a', ' ', ' ', '-', '-', '"', '\'', '>', '\t', '\x01', '\xE9', '\x7F'};
    std::uint32_t seed = 2024;
    int compared = 0;
    // Lengths on both sides of 16 and 32 reach whole blocks as well as remainders. With 20
    // characters, a block search covers 0 to 15, then rereads from 4 and discards the 12 already
    // seen.
    for (size_t length = 1; length <= 40; ++length) {
        for (int variant = 0; variant < 200; ++variant) {
            std::string line(length, 'x');
            for (char& c : line) {
                // The fixed seed and wrapping unsigned arithmetic give the same lines on every
                // run; the higher bits are taken because the low ones repeat quickly.
                seed = seed * 1664525u + 1013904223u;
                c = alphabet[(seed >> 16) % sizeof alphabet];
            }
            std::string expected = line;
            const auto want = reference(expected);
            const std::string input = line;
            const auto got = Scan_Line(line.data(), line.size(), "\"");
            // Compares the whole buffer, so a change beyond Length fails as well.
            ASSERT_EQ(line, expected) << input;
            ASSERT_EQ(got.Length, want.Length) << input;
            ASSERT_EQ(got.Empty_Comment_At_End, want.Empty_Comment_At_End) << input;
            ASSERT_EQ(got.Has_Command, want.Has_Command) << input;
            ASSERT_EQ(got.Command_Start, want.Command_Start) << input;
            ASSERT_EQ(got.Command_In_Column_1, want.Command_In_Column_1) << input;
            ++compared;
        }
    }
    EXPECT_EQ(compared, 8000);
}

} // namespace
