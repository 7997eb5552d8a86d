/*
 * Pins down the behaviour of the Text string helpers with GoogleTest: slicing, searching, Latin-1
 * casing, integer images, list splitting, trimming, editing and printable output. Positions count
 * from 1, and a search result of 0 means not found. The tests share no state, so they can run in
 * any order. Characters above 127 are written as numeric codes or escapes, which keeps the
 * expected bytes independent of the source encoding.
 */
#include "foundation/text.hpp"

#include <gtest/gtest.h>

using Text::Direction;

TEST(Text, Slice_Takes_From_And_Count)
{
    EXPECT_EQ("cd", Text::Slice("abcdef", 3, 2));
    // An empty slice may start one past the end: position 4 of a text of length 3 is accepted, 5
    // is not.
    EXPECT_EQ("", Text::Slice("abc", 4, 0));
    EXPECT_EQ("abc", Text::Slice_String("abc", 1, 3));
    EXPECT_THROW(Text::Slice("abc", 5, 0), Text::Index_Error);
    // Three characters from position 2 would end at 4, beyond the length of 3.
    EXPECT_THROW(Text::Slice("abc", 2, 3), Text::Index_Error);
    EXPECT_THROW(Text::Slice("abc", 0, 1), Text::Index_Error);
}

TEST(Text, Index_Searches_The_Right_Part)
{
    struct Case {
        const char* Pattern;
        const char* Source;
        int From;
        Direction Going;
        int Expected;
    };
    // From 0 searches the whole source from the end that Going implies, so "b" in "abcabc" gives 2
    // forward and 5 backward. Going backward, From limits the last character of a match, not its
    // first.
    const Case cases[] = {
        {"b", "abcabc", 0, Direction::Forward, 2},
        {"b", "abcabc", 0, Direction::Backward, 5},
        {"b", "abcabc", 3, Direction::Forward, 5},
        {"b", "abcabc", 4, Direction::Backward, 2},
        {"bc", "abcabc", 5, Direction::Backward, 2}, // 5 .. 6 does not fit in 1 .. 5
        {"bc", "abcabc", 6, Direction::Backward, 5},
        {"x", "abc", 4, Direction::Forward, 0},
        {"abc", "abc", 1, Direction::Forward, 1},
        {"abcd", "abc", 0, Direction::Forward, 0},
        {"c", "abc", 3, Direction::Backward, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Expected, Text::Index(c.Pattern, std::string(c.Source), c.From, c.Going))
            << c.Pattern << " in " << c.Source << " from " << c.From;
        EXPECT_EQ(c.Expected, Text::Index_In_String(c.Pattern, c.Source, c.From, c.Going));
    }
    EXPECT_EQ(3, Text::Index_Character('c', "abcabc", 0, Direction::Forward));
    // The match at 1 starts before From, so the next one, at 4, is found.
    EXPECT_EQ(4, Text::Index_Text("ab", "abcabc", 2, Direction::Forward));
}

TEST(Text, Index_Failures)
{
    // Forward accepts From up to length + 1, as the "x" case from 4 above shows; backward stops at
    // the length, so 4 already throws for "abc".
    EXPECT_THROW(Text::Index("x", "abc", 5, Direction::Forward), Text::Index_Error);
    EXPECT_THROW(Text::Index("x", "abc", 4, Direction::Backward), Text::Index_Error);
    // The bounds are tested before the pattern.
    EXPECT_THROW(Text::Index("", "abc", 5, Direction::Forward), Text::Index_Error);
    EXPECT_THROW(Text::Index("", "abc", 0, Direction::Forward), Text::Pattern_Error);
    EXPECT_THROW(Text::Index("", "abc", 2, Direction::Backward), Text::Pattern_Error);
}

TEST(Text, Equal_Folds_Latin_1_Letters)
{
    // The codes 196 and 228 are one Latin-1 letter in both cases, 32 apart like 'B' and 'b'.
    const std::string upper{char(196), 'B'};
    const std::string lower{char(228), 'b'};
    EXPECT_TRUE(Text::Equal(upper, lower, false));
    EXPECT_FALSE(Text::Equal(upper, lower, true));
    EXPECT_TRUE(Text::Equal_String("Begin", "BEGIN", false));
    EXPECT_FALSE(Text::Equal_String("Begin", "BEGINS", false));
    // 215 and 247 are not letters; 223 has no upper-case form.
    EXPECT_FALSE(Text::Equal(std::string{char(215)}, std::string{char(247)}, false));
}

TEST(Text, Case_Forms_Keep_Non_Letters)
{
    // Upper-casing subtracts 32 where a partner exists: 224 becomes 192. 223 and 255 are letters
    // without an upper-case form in Latin-1, and 247 is a division sign, so all three stay.
    std::string t{'a', 'Z', char(223), char(255), char(224), char(247)};
    Text::To_Upper(t);
    EXPECT_EQ((std::string{'A', 'Z', char(223), char(255), char(192), char(247)}), t);
    const std::string mixed{'A', 'z', char(215), char(192), char(222)};
    EXPECT_EQ((std::string{'a', 'z', char(215), char(224), char(254)}), Text::To_Lower(mixed));
    EXPECT_EQ("abc", Text::To_Lower_String("ABC"));
}

// The one definition of the Latin-1 letters, which the tokenizer, the
// parser's casing rules and the string helpers all use.
TEST(Text, Letter_Classes_Agree_With_The_Case_Forms)
{
    std::string upper, lower;
    // An int counter can reach 256 and end the loop, which an 8-bit char could not; it also prints
    // as a number in failure messages.
    for (int c = 0; c < 256; ++c) {
        const char ch = static_cast<char>(c);
        EXPECT_FALSE(Text::Is_Upper_Letter(ch) && Text::Is_Lower_Letter(ch)) << c;
        if (Text::Is_Upper_Letter(ch)) upper += ch;
        if (Text::Is_Lower_Letter(ch)) lower += ch;
        // A character has a lower-case form exactly when it is an upper-case
        // letter, and that form is a lower-case letter with it as its upper.
        EXPECT_EQ(Text::Is_Upper_Letter(ch), Text::Lower_Of(ch) != ch) << c;
        if (Text::Is_Upper_Letter(ch)) {
            EXPECT_EQ(Text::Upper_Of(Text::Lower_Of(ch)), ch) << c;
        }
        // This holds in one direction only: 223 and 255 are lower-case letters, yet Upper_Of
        // returns them unchanged.
        if (Text::Upper_Of(ch) != ch) {
            EXPECT_TRUE(Text::Is_Lower_Letter(ch)) << c;
        }
    }
    // 192 .. 222 is 31 codes, less 215 makes 30; 223 .. 255 is 33, less 247 makes 32. The two
    // extra lower-case letters are 223 and 255.
    EXPECT_EQ(upper.size(), 26u + 30u) << "A .. Z and 192 .. 222 but 215";
    EXPECT_EQ(lower.size(), 26u + 32u) << "a .. z and 223 .. 255 but 247";
    EXPECT_EQ(upper.find(char(215)), std::string::npos);
    EXPECT_EQ(lower.find(char(247)), std::string::npos);
    EXPECT_EQ(Text::Upper_Of(char(223)), char(223));
    EXPECT_EQ(Text::Upper_Of(char(255)), char(255));
}

TEST(Text, Integer_Image_Leaves_A_Blank_Where_The_Sign_Of_A_Negative_Number_Stands)
{
    EXPECT_EQ(Text::Integer_Image(0), " 0");
    EXPECT_EQ(Text::Integer_Image(17), " 17");
    EXPECT_EQ(Text::Integer_Image(-3), "-3");
    // This is 2**32 - 1, too large for a signed 32-bit integer, and must not turn negative.
    EXPECT_EQ(Text::Integer_Image(4294967295LL), " 4294967295");
}

TEST(Text, Trimmed_Elements_Give_Every_Element_Of_A_List)
{
    // The brackets make empty elements and leftover blanks visible in the joined result.
    auto joined = [](std::string_view list) {
        std::string out;
        for (std::string_view e : Text::Trimmed_Elements(list, ';')) out += "[" + std::string(e) + "]";
        return out;
    };
    EXPECT_EQ(joined(""), "[]");
    EXPECT_EQ(joined("  "), "[]");
    EXPECT_EQ(joined("a"), "[a]");
    EXPECT_EQ(joined(" a b ; c\\* "), "[a b][c\\*]");
    // Three separators give four elements: blank and trailing ones count as empty elements instead
    // of being dropped.
    EXPECT_EQ(joined("a; ;b;"), "[a][][b][]");
    EXPECT_EQ(joined(";a"), "[][a]");
    EXPECT_EQ(joined("\ta ;"), "[\ta][]") << "only blanks are trimmed";
}

TEST(Text, Trim_Removes_Only_Spaces)
{
    // The final tab is not a space, so it stays and also shields the blank before it.
    std::string t = "  a b \t";
    Text::Trim(t);
    EXPECT_EQ("a b \t", t);
    t = "   ";
    Text::Trim(t);
    EXPECT_EQ("", t);
    EXPECT_EQ("x", Text::Trimmed("  x  "));
    // 160 is the Latin-1 no-break space, which is kept although it looks like a blank.
    EXPECT_EQ(std::string{char(160)} + "x", Text::To_Trimmed_Text(std::string{' ', char(160)} + "x "));
    EXPECT_EQ("a  b", Text::Trimmed_String(" a  b "));
}

TEST(Text, Editing_Operations)
{
    std::string t = "abc";
    Text::Delete_Character(t, 2);
    EXPECT_EQ("ac", t);
    std::string empty;
    EXPECT_THROW(Text::Delete_Character(empty, 1), Text::Index_Error);
    EXPECT_THROW(Text::Delete_Character(t, 3), Text::Index_Error);
    // The failed deletion must leave the text as it was.
    EXPECT_EQ("ac", t);

    t = "ab";
    Text::Append_Character(t, '-', 3);
    EXPECT_EQ("ab---", t);
    Text::Append_Character(t, '-', 0);
    EXPECT_EQ("ab---", t);

    Text::Keep_Head(t, 2);
    EXPECT_EQ("ab", t);
    // A count beyond the length neither pads nor throws.
    Text::Keep_Head(t, 5);
    EXPECT_EQ("ab", t);
    Text::Keep_Head(t, 0);
    EXPECT_TRUE(Text::Is_Empty(t));

    t = "x";
    Text::Set_Empty(t);
    EXPECT_TRUE(Text::Is_Empty(t));
    EXPECT_EQ("q", Text::To_Text('q'));
    EXPECT_TRUE(Text::Empty_Text.empty());
}

// Every control character is shown as "?"; blanks, printable characters
// and the bytes of UTF-8 characters stay as given.
TEST(Text, Printable_Shows_Every_Control_Character_As_A_Question_Mark)
{
    // Codes 0 .. 31 and 127 make the 33 characters expected below. Appending them one by one keeps
    // the zero byte, which would end a string built from a literal.
    std::string All_Controls;
    for (int Byte = 0; Byte < 32; ++Byte) All_Controls += static_cast<char>(Byte);
    All_Controls += '\x7F';
    const std::pair<std::string, std::string> Cases[] = {
        {"a\nb.adb", "a?b.adb"},
        {"x\r\n\tVORN \"y.adb/1/1\" Syntax Error\n", "x???VORN \"y.adb/1/1\" Syntax Error?"},
        {All_Controls, std::string(33, '?')},
        {" ~!\"/\\.adb", " ~!\"/\\.adb"},
        {"gr\xC3\xBC\xC3\x9F\xE2\x82\xAC\xFF.adb", "gr\xC3\xBC\xC3\x9F\xE2\x82\xAC\xFF.adb"},
        {"", ""},
    };
    for (const auto& [Name, Shown] : Cases) {
        // PrintToString escapes the control characters, so a failure message stays readable.
        EXPECT_EQ(Text::Printable(Name), Shown) << ::testing::PrintToString(Name);
        // The newline already in the target must survive: only the appended part is converted.
        std::string Target = "kept\n";
        Text::Append_Printable(Target, Name);
        EXPECT_EQ(Target, "kept\n" + Shown);
    }
}
