#pragma once
// The source line reader: the line source of the engine's parser
// instances. It numbers the lines, enforces the hard limit of 400
// characters and the style's maximum line length, turns control characters
// into blanks, cuts off comments, hands "-->" commands to the comment-command
// parser and keeps the texts of the lines that findings are placed at.

#include "parser/style_options.hpp"

#include <string>
#include <string_view>

namespace Scrutor::Vorn {

// Puts the next non-blank line of the source file into Line (empty only at
// the end of the file) and its number into Line_Number.
void Read_Source_Line(int Max, std::string_view Quotes, std::string& Line, int& Line_Number);

// Installs Style as the current style, in the engine and the checks parser.
void Set_Style(const Ada95::Style_Options& Style);

// The text of Line of the file being read, as delivered: kept for the last
// ten lines, and for an earlier line while the checks parser may still
// place a finding there (at its last token or at a name it tracks). Empty
// for any other line: never the text of another line.
const std::string& Line_Text(int Line);

} // namespace Scrutor::Vorn
