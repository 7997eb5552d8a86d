#include "engine/source_file.hpp"

#include "engine/testing/test_fixtures.hpp"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

// The lines of Content as a reader that holds the whole file gives them,
// each followed by "|"; with Max above 0 each line cut into parts of at
// most Max characters (an empty line stays one empty part).
std::string Expected_Lines(const std::string& Content, std::size_t Max = 0)
{
    std::string Lines;
    for (std::size_t Start = 0; Start < Content.size();) {
        std::size_t End = Content.find('\n', Start);
        const bool Ended = End != std::string::npos;
        if (!Ended) End = Content.size();
        std::string Line = Content.substr(Start, End - Start);
        if (Ended && !Line.empty() && Line.back() == '\r') Line.pop_back();
        Start = Ended ? End + 1 : End;
        if (Max == 0) {
            Lines += Line + "|";
            continue;
        }
        std::size_t From = 0;
        do {
            Lines += Line.substr(From, Max) + "|";
            From += Max;
        } while (From < Line.size());
    }
    return Lines;
}

// The file is read in pieces: lines that cross from one piece to the next,
// a CR LF split between two pieces, a line longer than a piece, and parts
// of lines that end just before, at and after the end of a piece come out
// as from the whole file.
TEST_F(Source_Files, Lines_Across_The_Pieces_The_File_Is_Read_In)
{
    std::string Tail;
    while (Tail.size() < 200000) Tail += "x\r\n\nyy\r\r\n" + std::string(Tail.size() % 997, 'z') + "\r";
    Source_File Source;
    for (std::size_t Head = 65530; Head <= 65540; ++Head) {
        const std::string Content = std::string(Head, 'a') + "\r\n" + std::string(Head % 7, 'b') + "\n" +
                                    std::string(70000, 'c') + "\r\n" + Tail;
        const std::string Name = Write("p.adb", Content);
        Source.Open(Name);
        EXPECT_EQ(Expected_Lines(Content), Lines_Of(Source)) << Head;
        for (const std::size_t Max : {1, 2, 400, 410}) {
            Source.Open(Name);
            std::string Parts;
            while (!Source.At_End()) Parts += std::string(Source.Next_Line(Max)) + "|";
            EXPECT_EQ(Expected_Lines(Content, Max), Parts) << Head << " " << Max;
        }
    }
}

// One source reads files of every size in turn, the buffer of the one
// before serving or not: sizes about the powers of two that a smaller
// file's buffer takes, larger after smaller and smaller after larger.
TEST_F(Source_Files, Files_Of_Any_Size_One_After_Another)
{
    std::vector<std::size_t> Sizes;
    for (const std::size_t Power : {4096, 8192, 32768, 65536})
        for (const std::size_t Size : {Power - 2, Power - 1, Power, Power + 1}) Sizes.push_back(Size);
    const std::vector<std::size_t> Down(Sizes.rbegin(), Sizes.rend());
    Sizes.insert(Sizes.end(), Down.begin(), Down.end());
    Source_File Source;
    for (const std::size_t Size : Sizes) {
        std::string Content;
        while (Content.size() < Size) Content += "   X := " + std::to_string(Content.size()) + ";\r\n";
        Content.resize(Size);
        const std::string Name = Write("p.adb", Content);
        Source.Open(Name);
        EXPECT_EQ(Expected_Lines(Content), Lines_Of(Source)) << Size;
        Source.Open(Name);
        std::string Parts;
        while (!Source.At_End()) Parts += std::string(Source.Next_Line(400)) + "|";
        EXPECT_EQ(Expected_Lines(Content, 400), Parts) << Size;
    }
}

// What a writer appends to a file after it was opened is not read; a file
// that shrinks ends where it now ends.
TEST_F(Source_Files, Read_Only_What_The_File_Held_When_Opened)
{
    std::string Content;
    while (Content.size() < 300000) Content += "   null;\n";
    const std::string Name = Write("p.adb", Content);
    Source_File Source;
    Source.Open(Name);
    std::ofstream(Name, std::ios::binary | std::ios::app) << "appended\n";
    EXPECT_EQ(Expected_Lines(Content), Lines_Of(Source));
    EXPECT_TRUE(Source.At_End());
    Source.Open(Name);
    std::filesystem::resize_file(Name, 200000);
    EXPECT_EQ(Expected_Lines(Content.substr(0, 200000)), Lines_Of(Source));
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
