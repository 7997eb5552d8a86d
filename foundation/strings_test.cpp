/*
 * Checks the fixed-width hex images and the 32-bit and 64-bit conversions of Unsigned, then the
 * letter-case tests and the title form of Strings. The tests work on literal values and share no
 * state.
 */
#include "foundation/strings.hpp"
#include "foundation/unsigned.hpp"

#include <gtest/gtest.h>

TEST(Unsigned, Hex_Images_Have_Fixed_Width)
{
    EXPECT_EQ("0A", Unsigned::Hex_Image_8(10));
    EXPECT_EQ("FF", Unsigned::Hex_Image_8(255));
    EXPECT_EQ("001F", Unsigned::Hex_Image_16(31));
    EXPECT_EQ("ABCD", Unsigned::Hex_Image_16(0xABCD));
    EXPECT_EQ("00000000", Unsigned::Hex_Image_32(0));
    EXPECT_EQ("FFFFFFFF", Unsigned::Hex_Image_32(0xFFFFFFFFu));
    EXPECT_EQ("04B00409", Unsigned::Hex_Image_32(0x04B00409u));
    EXPECT_EQ('F', Unsigned::Hex_Digit(15));
    EXPECT_THROW(Unsigned::Hex_Digit(16), std::out_of_range);
    EXPECT_THROW(Unsigned::Hex_Digit(-1), std::out_of_range);
}

TEST(Unsigned, Sixty_Four_And_Thirty_Two_Bit_Values)
{
    // The first argument is the high half: 1 there gives 2 to the 32nd, 4294967296.
    EXPECT_EQ(4294967296ull, Unsigned::Make_Unsigned_64(1, 0));
    EXPECT_EQ(0x0000000200000003ull, Unsigned::Make_Unsigned_64(2, 3));
    EXPECT_EQ(4294967295ull, Unsigned::To_Unsigned_64(0xFFFFFFFFu));
    // -1 and 0xFFFFFFFF share one bit pattern; the conversions keep the bits both ways.
    EXPECT_EQ(0xFFFFFFFFu, Unsigned::To_Unsigned_32(-1));
    EXPECT_EQ(0x80000000u, Unsigned::To_Unsigned_32(INT32_MIN));
    EXPECT_EQ(-1, Unsigned::To_Integer_32(0xFFFFFFFFu));
    EXPECT_EQ(INT32_MIN, Unsigned::To_Integer_32(0x80000000u));
    EXPECT_EQ(INT32_MAX, Unsigned::To_Integer_32(0x7FFFFFFFu));
    EXPECT_EQ(12345, Unsigned::To_Integer_32(Unsigned::To_Unsigned_32(12345)));
}

TEST(Strings, Letter_Case_Tests)
{
    EXPECT_TRUE(Strings::Has_No_Upper(""));
    EXPECT_TRUE(Strings::Has_No_Lower(""));
    EXPECT_TRUE(Strings::Has_No_Upper("123_"));
    EXPECT_TRUE(Strings::Has_No_Lower("123_"));
    // 196 is an upper-case letter outside ASCII; 223 below counts as lower case though it has no
    // upper-case form.
    EXPECT_FALSE(Strings::Has_No_Upper(std::string{'a', char(196)}));
    EXPECT_FALSE(Strings::Has_No_Lower(std::string{'A', char(223)}));
    // 215 and 247 are the multiplication and division signs, which lie inside the letter ranges
    // but are no letters.
    EXPECT_TRUE(Strings::Has_No_Upper(std::string{char(215), char(223)}));
    EXPECT_TRUE(Strings::Has_No_Lower(std::string{char(247), char(222)}));
    EXPECT_FALSE(Strings::Has_No_Upper("abC"));
    EXPECT_FALSE(Strings::Has_No_Lower("ABc"));
}

TEST(Strings, Image_To_Title)
{
    struct Case {
        const char* Image;
        const char* Title;
    };
    // A digit uses up the word start, so "9LIVES" goes on in lower case, and a tab does not begin
    // a new word.
    const Case cases[] = {
        {"INTERNAL_ERROR", "Internal Error"},
        {"CODE_NOT_REACHABLE", "Code Not Reachable"},
        {"__A__B__", "A B"},
        {"9LIVES", "9lives"},
        {" _ __  ", ""},
        {"", ""},
        {"_", ""},
        {"aBC", "Abc"},
        {"USER_95", "User 95"},
        {"a\tB c", "A\tb C"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.Title, Strings::Image_To_Title(c.Image)) << c.Image;
    // 0xE4 is 228, and 228 - 32 = 196 is 0xC4, so a first letter beyond ASCII is raised too.
    EXPECT_EQ(std::string("\xC4") + "rger", Strings::Image_To_Title("\xE4RGER"));
}
