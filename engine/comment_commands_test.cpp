/*
 * Feeds comment commands, the text after "-->", to Process_Comment_Command and reads the outcome
 * from the shared engine state: marks on the file's list, or the current style and its seen flag.
 * Because that state outlives a command, the fixture and the table rows put it back to known
 * values before reading the next one. The last test needs no fixture and compares the tokenizer's
 * constant tables with tables made from the lists.
 */
#include "engine/comment_commands.hpp"

#include "engine/engine_state.hpp"
#include "engine/instances.hpp"
#include "engine/testing/test_fixtures.hpp"
#include "parser/testing/kernel_tables.hpp"

#include <string>

namespace {

using namespace Scrutor::Vorn;
using Engine_Testing::Engine_Test;

class Comment_Commands : public Engine_Test {
protected:
    void SetUp() override
    {
        Engine_Test::SetUp();
        Scrutor::Start(0, Sink);
        // Set after Start, so that the tests begin from these values whatever Start leaves in the
        // state. With Style_Checks on, a text that begins with STYLE is read as a style command;
        // any other is read as a suppression command.
        State().Style_Checks = true;
        State().Mark_List_Of_File.Clear();
        State().Current_Style = Ada95::NONE;
        State().Style_Command_Seen = false;
    }

    // The marks on the file's list after the command was read on line 7.
    std::string Marks_After(const char* Command)
    {
        State().Mark_List_Of_File.Clear();
        // A mark takes its line from Line_Count, which is why the expected texts end in "@7".
        State().Line_Count = 7;
        Process_Comment_Command(Command);
        std::string out;
        for (auto* n = State().Mark_List_Of_File.First_Node(); n != nullptr; n = n->Next) {
            if (!out.empty()) out += " ";
            out += std::string(Scrutor::Image(n->Value.Kind)) + "@" + std::to_string(n->Value.Line);
        }
        return out;
    }
};

// Marks gather in a local list that joins the file's list only at the colon, so an error before it
// drops the whole command: "NP, XY:" loses NP too. A lone colon joins an empty list. Repeated
// keywords are not merged, and the marks keep the order in which they are written.
TEST_F(Comment_Commands, Suppression_Commands)
{
    const struct {
        const char* command;
        const char* marks;
    } cases[] = {
        {" NP: checked above", "NULL_POINTER@7"},
        {"np:", "NULL_POINTER@7"},
        {" NP , UD : reason", "NULL_POINTER@7 UNUSED_DECLARATION@7"},
        {"NP,NP:", "NULL_POINTER@7 NULL_POINTER@7"},
        {"CNR,ENR,IOR,NSC,NP,REC,UD,UU,WG:",
         "CODE_NOT_REACHABLE@7 EXCEPTION_NOT_RAISED@7 ILLOGICAL_OPERATOR_RENAME@7 NON_SHORT_CIRCUIT@7 "
         "NULL_POINTER@7 RECURSIVE_ENTRY_CALL@7 UNUSED_DECLARATION@7 UNUSED_UNIT@7 WRONG_GRANULARITY@7"},
        {"NP,:", "NULL_POINTER@7"}, // a comma directly before the colon keeps the marks
        {"NP UD: two keywords without a comma", ""},
        {"NP because", ""},
        {"NP", ""},
        {"NP,", ""},
        {"NP, XY: unknown word", ""},
        {"NPX: not a whole keyword", ""},
        {"", ""},
        {"   ", ""},
        {": no keyword", ""},
        {"Style: Torvane", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Marks_After(c.command), c.marks) << "-->" << c.command;
}

TEST_F(Comment_Commands, Marks_Join_The_List_In_Comment_Order)
{
    State().Mark_List_Of_File.Clear();
    State().Line_Count = 3;
    Process_Comment_Command("UU:");
    State().Line_Count = 5;
    Process_Comment_Command("NP, WG:");
    State().Line_Count = 6;
    Process_Comment_Command("NP WG:"); // malformed: no marks, the others stay
    std::string out;
    for (auto* n = State().Mark_List_Of_File.First_Node(); n != nullptr; n = n->Next)
        out += std::string(Scrutor::Image(n->Value.Kind)) + "@" + std::to_string(n->Value.Line) + " ";
    EXPECT_EQ(out, "UNUSED_UNIT@3 NULL_POINTER@5 WRONG_GRANULARITY@5 ");
}

// Words after the style name are not read, but the name must be a whole keyword, so Torvane96
// installs nothing. NP is a keyword but names no style. "Sty" is not STYLE, so that row goes
// through the suppression reader, which drops it.
TEST_F(Comment_Commands, Style_Commands)
{
    const struct {
        const char* command;
        const Ada95::Style_Options* style; // nullptr: no change
    } cases[] = {
        {"Style: Torvane", &Ada95::TORVANE},
        {" STYLE : TORVANE_95 and more words", &Ada95::TORVANE_95},
        {"style:ossory", &Ada95::OSSORY},
        {"Style: None", &Ada95::NONE},
        {"Style Torvane", nullptr},
        {"Style: Torvane96", nullptr},
        {"Style: NP", nullptr},
        {"Style:", nullptr},
        {"Sty: Torvane", nullptr},
    };
    for (const auto& c : cases) {
        // Starting from OSSORY with another line length lets a row tell an installed preset,
        // OSSORY included, from a style left alone.
        Ada95::Style_Options before = Ada95::OSSORY;
        before.Max_Line_Length = 77;
        State().Current_Style = before;
        // An earlier row may have set the flag, and nothing in reading a command clears it.
        State().Style_Command_Seen = false;
        Process_Comment_Command(c.command);
        if (c.style != nullptr) {
            EXPECT_EQ(State().Current_Style, *c.style) << c.command;
            EXPECT_TRUE(State().Style_Command_Seen) << c.command;
        } else {
            EXPECT_EQ(State().Current_Style, before) << c.command;
            EXPECT_FALSE(State().Style_Command_Seen) << c.command;
        }
    }
}

// With the checks off the STYLE keyword is not even tried. The text goes to the suppression
// reader, which finds neither a suppression keyword nor a colon at its start and gives up, so
// there are no marks either.
TEST_F(Comment_Commands, A_Style_Command_Without_Style_Checks_Changes_Nothing)
{
    State().Style_Checks = false;
    State().Current_Style = Ada95::NONE;
    Process_Comment_Command("Style: Torvane");
    EXPECT_EQ(State().Current_Style, Ada95::NONE);
    EXPECT_FALSE(State().Style_Command_Seen);
    EXPECT_EQ(Marks_After("Style: Torvane"), "");
}

TEST_F(Comment_Commands, A_Command_Longer_Than_The_Tokenizer_Line_Is_Read)
{
    // The reason makes the command 304 characters long, but the mark is filed at the colon and the
    // reason is never read.
    std::string command = "NP: " + std::string(300, 'r');
    EXPECT_EQ(Marks_After(command.c_str()), "NULL_POINTER@7");
}

} // namespace

TEST(Comment_Command_Words, The_Constant_Tables_Read_As_The_Lists)
{
    const auto [listed, fixed] = Ada95::Testing::Command_Token_Images<Comment_Words, Comment_Keyword, Comment_Keyword_Count>(
        Comment_Kernel_Tables(), "Style: Torvane_95, NSC: reason; np,cnr:x ");
    EXPECT_EQ(listed, fixed);
    // Keywords count from 0, which makes OSSORY number 13 and the colon symbol 1. The line read
    // does not contain ossory, so this text has to come from the tables; it also rules out two
    // equal but empty results.
    EXPECT_NE(listed.find("K13'ossory'"), std::string::npos);
    EXPECT_NE(listed.find("S1':'"), std::string::npos);
}
