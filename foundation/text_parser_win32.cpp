/*
 * Takes only the backslash as a folder separator; '/' gives false.
 */
#include "foundation/text_parser.hpp"

namespace Text_Parser {

bool Is_Folder_Separator(char Ch) { return Ch == '\\'; }

} // namespace Text_Parser
