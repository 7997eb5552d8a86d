#include "engine/line_scan.hpp"

namespace Scrutor::Vorn {

Scanned_Line Scan_Line(char* Line, size_t Last, std::string_view Quotes)
{
    Scanned_Line result;
    result.Length = Last;
    bool in_literal = false;
    const size_t n = Last;
    // The parsers pass the quotation mark alone; compare with it directly.
    const char quote = Quotes.size() == 1 ? Quotes[0] : '\0';
    for (size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(Line[i]);
        // Letters, digits and most other characters need nothing: only a
        // control character, '-' and a quotation mark do.
        if (c > '-' && quote != '\0' && c != static_cast<unsigned char>(quote)) continue;
        if (c < ' ') {
            Line[i] = ' ';
            continue;
        }
        if (!in_literal && c == '-' && i + 1 < n && Line[i + 1] == '-') {
            if (i + 2 == n) {
                result.Empty_Comment_At_End = true;
            } else if (Line[i + 2] == '>') {
                result.Has_Command = true;
                result.Command_Start = i + 3;
                result.Command_In_Column_1 = i == 0;
            }
            Line[i] = ' ';
            result.Length = i + 1;
            return result;
        }
        if (quote != '\0' ? c == static_cast<unsigned char>(quote)
                           : Quotes.find(static_cast<char>(c)) != std::string_view::npos) {
            // A quotation mark in column 1, or written as a character
            // literal after an apostrophe, opens no string.
            if (in_literal) in_literal = false;
            else if (i > 0 && Line[i - 1] != '\'') in_literal = true;
        }
    }
    return result;
}

} // namespace Scrutor::Vorn
