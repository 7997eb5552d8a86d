#include "engine/line_reader.hpp"

#include "engine/engine_state.hpp"
#include "engine/source_guard.hpp"
#include "engine/testing/test_fixtures.hpp"

#include <string>

namespace {

using namespace Scrutor::Vorn;
using Engine_Testing::Engine_Test;

class Line_Reader : public Engine_Test {
protected:
    // Reads File through the reader as the parser would and returns one
    // "N [line]" per delivered line, the sink's calls in between, and
    // "STOP" when the reader ends the check.
    std::string Read(const std::string& Content, bool Style_Checks = true,
                     const Ada95::Style_Options& Options = Ada95::NONE)
    {
        Scrutor::Start(0, Sink);
        Engine_State& s = State();
        s.Style_Checks = Style_Checks;
        s.Mark_List_Of_File.Clear();
        s.Line_Count = 0;
        s.Current_Style = s.File_Style = Options;
        s.Style_Command_Seen = false;
        const Source_Guard Open(s.Source, Write("f.adb", Content));
        std::string out;
        try {
            for (;;) {
                std::string_view line;
                int number = -1;
                Read_Source_Line(400, "\"", line, number);
                out += Sink.Trace;
                Sink.Trace.clear();
                if (line.empty()) {
                    out += std::to_string(number) + " end\n";
                    break;
                }
                out += std::to_string(number) + " [" + std::string(line) + "]\n";
            }
        } catch (const Stop&) {
            out += Sink.Trace + "STOP\n";
            Sink.Trace.clear();
        }
        return out;
    }
};

TEST_F(Line_Reader, Numbers_Lines_And_Skips_Blank_Ones)
{
    EXPECT_EQ(Read("A;\n\n   \n\t\nB;  \nC;"), "1 [A;]\n5 [B;]\n6 [C;]\n6 end\n");
    EXPECT_EQ(Read(""), "0 end\n");
    EXPECT_EQ(Read("\n\n"), "2 end\n");
}

TEST_F(Line_Reader, Crlf_And_Lf_Line_Ends_Give_The_Same_Lines)
{
    const std::string lf = Read("A := 1;\nB;\n");
    EXPECT_EQ(Read("A := 1;\r\nB;\r\n"), lf);
    // A CR that does not end a line is a control character.
    EXPECT_EQ(Read("A\rB;\r\n"), "1 [A B;]\n1 end\n");
}

TEST_F(Line_Reader, Control_Characters_Become_Blanks_And_Comments_Are_Cut)
{
    EXPECT_EQ(Read("\tX\f:= 1; -- note\n-- only\n   -- indented\nS := \"a--b\";\nC := '\"'; -- c\n"),
              "1 [ X := 1;  ]\n"
              "2 [ ]\n"
              "3 [    ]\n"
              "4 [S := \"a--b\";]\n"
              "5 [C := '\"';  ]\n"
              "5 end\n");
}

TEST_F(Line_Reader, The_Hard_Limit_Of_400_Characters)
{
    const std::string code400(400, 'x');
    EXPECT_EQ(Read(code400 + "\n"), "1 [" + code400 + "]\n1 end\n");

    // 401 characters with style checks: one finding at column 400, then the
    // check ends; nothing of the line is delivered.
    const std::string code401(401, 'x');
    EXPECT_EQ(Read("A;\n" + code401 + "\nB;\n"),
              "1 [A;]\nstyle LINE_TOO_LONG 2:400 |" + code401 + "|\nSTOP\n");
    // Trailing blanks count towards the hard limit.
    const std::string blanks = std::string(398, 'x') + std::string(5, ' ');
    EXPECT_EQ(Read(blanks + "\n"), "style LINE_TOO_LONG 1:400 |" + blanks + "|\nSTOP\n");
    // The finding's text holds the first 410 characters of the line.
    EXPECT_EQ(Read(std::string(500, 'y')), "style LINE_TOO_LONG 1:400 |" + std::string(410, 'y') + "|\nSTOP\n");
}

TEST_F(Line_Reader, Without_Style_Checks_A_Long_Line_Is_Read_As_One_Line)
{
    // 300 characters of code with a long comment pass, and the line after
    // it keeps its number however long the comment is.
    const std::string code(300, 'x');
    EXPECT_EQ(Read(code + " -- " + std::string(400, 'c') + "\nB;\n", false),
              "1 [" + code + "  ]\n2 [B;]\n2 end\n");
    // Long code is delivered whole; the tokenizer rejects it.
    EXPECT_EQ(Read(std::string(450, 'x') + "\nB;\n", false), "1 [" + std::string(450, 'x') + "]\n2 [B;]\n2 end\n");
    // Of a line longer than the reader holds (32 KiB), blanks and control
    // characters at its end are cut off as from any line, so that a line of
    // NULs is blank and code before them stands alone; a comment within the
    // limit is cut off.
    const std::string far(100000, '\0');
    EXPECT_EQ(Read("A;\n" + far + "\r\nB;\n", false), "1 [A;]\n3 [B;]\n3 end\n");
    EXPECT_EQ(Read(code + far + std::string(50000, ' ') + "\nB;", false), "1 [" + code + "]\n2 [B;]\n2 end\n");
    EXPECT_EQ(Read(code + " -- " + std::string(100000, 'c') + "\r\nB;\n", false),
              "1 [" + code + "  ]\n2 [B;]\n2 end\n");
    // More than blanks after its first 32 KiB: the line stands as those,
    // which the tokenizer rejects as it would reject the whole line.
    EXPECT_EQ(Read("x" + far + "y\nB;\n", false), "1 [x" + std::string(32 * 1024 - 1, ' ') + "]\n2 [B;]\n2 end\n");
    // With style checks such a line ends the check at once.
    EXPECT_EQ(Read("A;\n" + far + "\nB;\n"),
              "1 [A;]\nstyle LINE_TOO_LONG 2:400 |" + std::string(410, '\0') + "|\nSTOP\n");
}

TEST_F(Line_Reader, The_Style_Maximum_Is_Measured_After_The_Comment_Is_Cut)
{
    const std::string code140(140, 'x');
    // TORVANE allows 132 characters and excuses a line ending in "--".
    EXPECT_EQ(Read(code140 + "\n" + code140 + "--\n" + std::string(100, 'x') + " -- " + std::string(200, 'c') + "\n",
                   true, Ada95::TORVANE),
              "style LINE_TOO_LONG 1:132 |" + code140 + "|\n"
              "1 [" + code140 + "]\n"
              "2 [" + code140 + " ]\n"
              "3 [" + std::string(100, 'x') + "  ]\n"
              "3 end\n");
    // OSSORY (120) has no excuse.
    EXPECT_EQ(Read(code140 + "--\n", true, Ada95::OSSORY),
              "style LINE_TOO_LONG 1:120 |" + code140 + " |\n1 [" + code140 + " ]\n1 end\n");
    // Without style checks nothing is reported.
    EXPECT_EQ(Read(code140 + "\n", false, Ada95::TORVANE), "1 [" + code140 + "]\n1 end\n");
}

TEST_F(Line_Reader, A_Style_Command_In_Column_1_Holds_For_The_Rest_Of_The_File)
{
    const std::string code140(140, 'x');
    EXPECT_EQ(Read("-->Style: Torvane\n" + code140 + "\n" + code140 + "\n"),
              "1 [ ]\n"
              "style LINE_TOO_LONG 2:132 |" + code140 + "|\n2 [" + code140 + "]\n"
              "style LINE_TOO_LONG 3:132 |" + code140 + "|\n3 [" + code140 + "]\n"
              "3 end\n");
    EXPECT_TRUE(State().Style_Command_Seen);
}

TEST_F(Line_Reader, A_Style_Command_Elsewhere_Holds_For_Its_Own_Line)
{
    const std::string code140(140, 'x');
    // Indented by a blank, by a tab, or after code: its line only.
    EXPECT_EQ(Read(" -->Style: Torvane\n" + code140 + "\n"), "1 [  ]\n2 [" + code140 + "]\n2 end\n");
    EXPECT_EQ(Read("\t-->Style: Torvane\n" + code140 + "\n"), "1 [  ]\n2 [" + code140 + "]\n2 end\n");
    EXPECT_EQ(Read(code140 + " -->Style: Torvane\n" + code140 + "\n"),
              "style LINE_TOO_LONG 1:132 |" + code140 + "  |\n1 [" + code140 + "  ]\n"
              "2 [" + code140 + "]\n2 end\n");
    EXPECT_TRUE(State().Style_Command_Seen);

    // In the console, NONE in column 1 turns the check's own rules off.
    Ada95::Style_Options strict = Ada95::TORVANE;
    EXPECT_EQ(Read("-->style : none\n" + code140 + "\n", true, strict), "1 [ ]\n2 [" + code140 + "]\n2 end\n");
}

TEST_F(Line_Reader, Style_Commands_Are_Ignored_Without_Style_Checks)
{
    Read("-->Style: Torvane\nX;\n", false);
    EXPECT_FALSE(State().Style_Command_Seen);
    EXPECT_EQ(State().File_Style, Ada95::NONE);
}

TEST_F(Line_Reader, Keeps_The_Last_Ten_Lines)
{
    std::string content;
    for (int i = 1; i <= 12; ++i) content += "L" + std::to_string(i) + "; -- c\n";
    Read(content);
    EXPECT_EQ(Line_Text(12), "L12;  ");
    EXPECT_EQ(Line_Text(3), "L3;  ");
    EXPECT_EQ(Line_Text(2), "") << "a line ten back is no longer at hand";
    EXPECT_EQ(Line_Text(13), "");
    EXPECT_EQ(Line_Text(0), "");

    // A blank line is not delivered: its slot keeps the line ten before it,
    // which is no text of the blank line's.
    Read("A;\n\n\n\n\n\n\n\n\n\n\nB;\n");
    EXPECT_EQ(Line_Text(1), "A;");
    EXPECT_EQ(Line_Text(11), "");
    EXPECT_EQ(Line_Text(12), "B;");

    // A new file: nothing of the file before.
    Read("X;\n");
    EXPECT_EQ(Line_Text(1), "X;");
    EXPECT_EQ(Line_Text(12), "");
}

} // namespace
