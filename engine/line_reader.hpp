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

// Makes Line a view of the next non-blank line of the source file (empty
// only at the end of the file) and puts its number into Line_Number. The
// text is the reader's: it stays as it is while the next nine lines of the
// file are read, and longer when it is one that a finding may still be
// placed at (see Line_Text).
void Read_Source_Line(int Max, std::string_view Quotes, std::string_view& Line, int& Line_Number);

// Installs Style as the current style, in the engine and the checks parser.
void Set_Style(const Ada95::Style_Options& Style);

// The text of Line of the file being read, as delivered: kept for the last
// ten lines, and for an earlier line while the checks parser may still
// place a finding there (at its last token or at a name it tracks). Empty
// for any other line: never the text of another line.
std::string_view Line_Text(int Line);

} // namespace Scrutor::Vorn
