/*
 * Compares counts of the program's writes to tell whether the status line still holds the key's
 * message or has been written by the program since.
 */
#include "toolkit/expand_all_status.hpp"

namespace Gui {

std::string Expand_All_Message(const Tree_Model::Expand_All_Outcome& outcome, const std::string& top_text,
                               std::size_t limit)
{
    if (!outcome.ended || outcome.left_collapsed == 0) return std::string();
    return std::to_string(outcome.left_collapsed) + " of " + std::to_string(outcome.children) +
           " items left collapsed below \"" + top_text + "\" (expand all stops at " + std::to_string(limit) +
           " items)";
}

bool Expand_All_Status::After(std::uint64_t writes, const std::string& shown, const std::string& message,
                              std::string& text)
{
    const bool message_shown = shown_at_ == writes;
    if (writes != pressed_) {
        // The program wrote meanwhile: its text stays, the message is gone.
        shown_at_ = None;
        return false;
    }
    if (!message.empty()) {
        // With a message already up, shown is that message, so the text saved earlier is kept:
        // after "3 of 9 left" and then "4 of 5 left", the text from before both comes back.
        if (!message_shown) replaced_ = shown;
        shown_at_ = writes;
        text = message;
        return true;
    }
    if (!message_shown) return false;
    shown_at_ = None;
    text = replaced_;
    return true;
}

} // namespace Gui
