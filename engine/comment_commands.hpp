#pragma once
// Comment commands: the text after "-->" in a comment is either a style
// command (STYLE ":" name) that installs one of the four preset styles, or a
// suppression command (keyword { "," keyword } ":" reason) that puts one
// mark per keyword on the comment's line.

#include "engine/finding_kinds.hpp"
#include "foundation/enum_rows.hpp"
#include "foundation/text_parser.hpp"

#include <cstdint>
#include <string_view>

namespace Scrutor::Vorn {

// The suppression keywords come first, one per defect that a mark can
// silence, then STYLE and the style names.
enum class Comment_Keyword : uint8_t {
    KEYWORD_CNR,
    KEYWORD_ENR,
    KEYWORD_IOR,
    KEYWORD_NSC,
    KEYWORD_NP,
    KEYWORD_REC,
    KEYWORD_UD,
    KEYWORD_UU,
    KEYWORD_WG,
    KEYWORD_STYLE,
    KEYWORD_NONE,
    KEYWORD_TORVANE,
    KEYWORD_TORVANE_95,
    KEYWORD_OSSORY,
};
// KEYWORD_OSSORY is the last keyword.
constexpr int Comment_Keyword_Count = static_cast<int>(Comment_Keyword::KEYWORD_OSSORY) + 1;
static_assert(Enum_Rows::Counts<Comment_Keyword, Comment_Keyword_Count>(), "Comment_Keyword_Count counts every enumerator");

enum class Comment_Symbol : uint8_t { Comma, Colon };
constexpr int Comment_Symbol_Count = static_cast<int>(Comment_Symbol::Colon) + 1;
static_assert(Enum_Rows::Counts<Comment_Symbol, Comment_Symbol_Count>(), "Comment_Symbol_Count counts every enumerator");

// The literal's image, such as "KEYWORD_TORVANE_95".
const char* Image(Comment_Keyword Keyword);
// The suppression keyword whose marks silence Kind as a command writes it,
// such as "NSC"; empty for a kind that no mark silences.
std::string_view Keyword_Text(Defect_Kind Kind);
// The symbol's text: "," or ":".
const char* Symbol_Image(Comment_Symbol Symbol);
// The tokenizer tables of the keywords and symbols, made when the program
// is built (parser/kernel_tables.hpp).
const Text_Parser::Tables& Comment_Kernel_Tables();

// Interprets one command; Line_Count is the comment's line. A malformed
// command is ignored, and so is any failure while it is read.
void Process_Comment_Command(std::string_view Text);

} // namespace Scrutor::Vorn
