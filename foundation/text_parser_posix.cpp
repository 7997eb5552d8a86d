#include "foundation/text_parser.hpp"

namespace Text_Parser {

// A user's "src/pkg.adb" names a folder here as "src\pkg.adb" does.
bool Is_Folder_Separator(char Ch) { return Ch == '\\' || Ch == '/'; }

} // namespace Text_Parser
