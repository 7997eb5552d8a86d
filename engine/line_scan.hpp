#pragma once
// The part of the source line reader that works on one line's characters:
// control characters become blanks and a comment is cut off, leaving one
// blank in its place. Quotes open and close string literals, inside which
// "--" is no comment.

#include <cstddef>
#include <string_view>

namespace Scrutor::Vorn {

struct Scanned_Line {
    size_t Length = 0;                 // the line's length after the cut
    bool Empty_Comment_At_End = false; // the line ends with "--" and nothing after it
    bool Has_Command = false;          // a "-->" comment
    size_t Command_Start = 0;          // 0-based start of the text after "-->"
    bool Command_In_Column_1 = false;  // its "--" stands in column 1
};

// Scans Line[0 .. Last) in place; Last must not be 0. The command text, when
// there is one, is Line[Command_Start .. Last) as read (its control
// characters are not blanked); it stays in the buffer beyond Length.
Scanned_Line Scan_Line(char* Line, size_t Last, std::string_view Quotes);

} // namespace Scrutor::Vorn
