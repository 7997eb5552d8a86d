#pragma once
// What the expand-all key of a tree view writes on the status line once its
// work has ended: the timer that drives the work's slices
// (toolkit/tree_view_win32.cpp) keeps it beside their pace, and the tree's
// model only hands on what the work did.

#include "toolkit/tree_model.hpp"

#include <cstdint>
#include <string>

namespace Gui {

// The status line as the expand-all key leaves it. The key's message takes
// the place of the program's text; a later key that leaves nothing
// collapsed gives that text back. What the program writes after a key
// was pressed stays: that key's work leaves the status line alone, and a
// later key gives no text back over it.
class Expand_All_Status {
public:
    // The key is pressed once the program has written the status line
    // Writes times.
    void Pressed(std::uint64_t writes) { pressed_ = writes; }
    // The text for the status line, which shows Shown after Writes writes
    // of the program, once the work of the last key pressed has ended with
    // Message; false when the status line stays as it is.
    bool After(std::uint64_t writes, const std::string& shown, const std::string& message, std::string& text);

private:
    static constexpr std::uint64_t None = ~std::uint64_t{0};
    std::uint64_t pressed_ = 0;
    std::uint64_t shown_at_ = None; // the program's writes when the message was shown; None: not shown
    std::string replaced_;          // the program's text the message replaced
};

// What the status line says once the expand-all key's work has ended with
// Outcome below the item whose text is now Top_Text, under a limit of
// Limit items ("76 of 100 items left collapsed below "Unused Declaration
// (100000)" (expand all stops at 50000 items)"); empty when it left nothing
// collapsed.
std::string Expand_All_Message(const Tree_Model::Expand_All_Outcome& outcome, const std::string& top_text,
                               std::size_t limit);

} // namespace Gui
