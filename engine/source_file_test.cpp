#include "engine/source_file.hpp"

#include "engine/testing/test_fixtures.hpp"

#include <string>

namespace {

using Engine_Testing::Engine_Test;
using Scrutor::Vorn::Source_File;

class Source_Files : public Engine_Test {
protected:
    // The lines of the open source, each followed by "|".
    static std::string Lines_Of(Source_File& Source)
    {
        std::string Lines;
        while (!Source.At_End()) {
            Lines += Source.Next_Line();
            Lines += '|';
        }
        return Lines;
    }
};

TEST_F(Source_Files, Deliver_Every_Line_Of_The_File)
{
    struct Case {
        std::string Content, Lines;
    } const Cases[] = {
        {"", ""},
        {"a\n", "a|"},
        {"a\r\nb\n", "a|b|"},
        {"a\n\nlast", "a||last|"},
        {"a\r\rb\r\n", "a\r\rb|"},
        // Larger than any piece the file might be read in.
        {std::string(70000, 'x') + "\ny\n", std::string(70000, 'x') + "|y|"},
    };
    Source_File Source;
    for (const Case& C : Cases) {
        Source.Open(Write("p.adb", C.Content));
        EXPECT_EQ(C.Lines, Lines_Of(Source)) << C.Content.substr(0, 20);
        Source.Close();
    }
}

// A UTF-8 byte-order mark is skipped as the first three bytes of a file
// only: anywhere else, and cut short, it is text.
TEST_F(Source_Files, Skip_A_Byte_Order_Mark_At_The_Start_Only)
{
    const std::string Mark = "\xEF\xBB\xBF";
    struct Case {
        std::string Content, Lines;
    } const Cases[] = {
        {Mark + "a\r\nb\n", "a|b|"},
        {Mark, ""},
        {Mark + "\n", "|"},
        {Mark + Mark + "a", Mark + "a|"},
        {"a\n" + Mark + "b", "a|" + Mark + "b|"},
        {" " + Mark, " " + Mark + "|"},
        {"\xEF\xBB", "\xEF\xBB|"},
        {"\xEF\xBB\xBE", "\xEF\xBB\xBE|"},
    };
    Source_File Source;
    for (const Case& C : Cases) {
        Source.Open(Write("p.adb", C.Content));
        EXPECT_EQ(C.Lines, Lines_Of(Source)) << ::testing::PrintToString(C.Content);
        Source.Close();
    }
    // A file without a mark, opened after one with a mark, loses no byte.
    Source.Open(Write("marked.adb", Mark + "x"));
    Source.Open(Write("plain.adb", "y"));
    EXPECT_EQ("y|", Lines_Of(Source));
}

TEST_F(Source_Files, Keep_Nothing_Of_The_File_Read_Before)
{
    Source_File Source;
    Source.Open(Write("long.adb", "first line\nsecond line\n"));
    Source.Open(Write("short.adb", "x"));
    EXPECT_EQ("x|", Lines_Of(Source));
    EXPECT_THROW(Source.Open((Folder / "missing.adb").string()), Scrutor::Vorn::Source_Name_Error);
    EXPECT_FALSE(Source.Is_Open());
    EXPECT_TRUE(Source.At_End());
}

} // namespace
