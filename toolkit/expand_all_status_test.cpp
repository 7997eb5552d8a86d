#include "toolkit/expand_all_status.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using Gui::Tree_Model;

// The status line after each key's work: the message of one that left
// items collapsed replaces the program's text, and a later one that left
// none gives that text back; what the program wrote after a key was
// pressed stays, the key's message left out, and no later key gives an
// older text back over it.
TEST(Expand_All_Status, The_Keys_Message_Gives_Way_To_The_Programs_Text)
{
    struct Step {
        int written_before; // the program's writes before the key
        int written_during; // and while the key's work went on
        const char* shown;   // the status line at the key's end
        const char* message; // the key's message ("" for none)
        const char* text;    // what the status line then shows; null: it stays
    };
    const Step steps[] = {
        {1, 0, " 12 potential bugs found", "", nullptr},
        {0, 0, " 12 potential bugs found", "3 of 9 left", "3 of 9 left"},
        {0, 0, "3 of 9 left", "4 of 5 left", "4 of 5 left"},
        {0, 0, "4 of 5 left", "", " 12 potential bugs found"},
        {0, 0, " 12 potential bugs found", "", nullptr},
        {1, 0, "Searching... 40", "1 of 2 left", "1 of 2 left"},
        {1, 0, "Search aborted by user", "", nullptr},
        {0, 0, "Search aborted by user", "2 of 2 left", "2 of 2 left"},
        {0, 0, "2 of 2 left", "", "Search aborted by user"},
        // A search stopped, or ended, while the key worked: its text stays,
        // and a later key does not give an older text back over it.
        {1, 0, "Searching... 10", "5 of 7 left", "5 of 7 left"},
        {0, 1, "Search aborted by user", "6 of 7 left", nullptr},
        {0, 0, "Search aborted by user", "", nullptr},
        {0, 0, "Search aborted by user", "7 of 8 left", "7 of 8 left"},
        {1, 1, " 40 potential bugs found", "1 of 3 left", nullptr},
        {0, 0, " 40 potential bugs found", "", nullptr},
        // The program wrote the message's own text: still the program's.
        {0, 0, " 40 potential bugs found", "2 of 3 left", "2 of 3 left"},
        {1, 0, "2 of 3 left", "", nullptr},
    };
    Gui::Expand_All_Status status;
    std::uint64_t writes = 0;
    int row = 0;
    for (const Step& step : steps) {
        ++row;
        writes += static_cast<std::uint64_t>(step.written_before);
        status.Pressed(writes);
        writes += static_cast<std::uint64_t>(step.written_during);
        std::string text = "unchanged";
        const bool changed = status.After(writes, step.shown, step.message, text);
        EXPECT_EQ(step.text != nullptr, changed) << "row " << row;
        if (step.text) {
            EXPECT_EQ(step.text, text) << "row " << row;
        }
    }
    Tree_Model::Expand_All_Outcome outcome;
    outcome.left_collapsed = 2;
    EXPECT_EQ("", Gui::Expand_All_Message(outcome, "Kind", 10)); // not ended
    outcome.ended = true;
    outcome.left_collapsed = 0;
    EXPECT_EQ("", Gui::Expand_All_Message(outcome, "Kind", 10));
}

} // namespace
