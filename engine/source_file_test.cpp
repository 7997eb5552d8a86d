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
