#include "parser/ada_words.hpp"

namespace Ada95 {

namespace {

constexpr std::string_view Keyword_Images[] = {
    "KEYWORD_END", "KEYWORD_IF", "KEYWORD_THEN", "KEYWORD_ELSE", "KEYWORD_ELSIF",
    "KEYWORD_BEGIN", "KEYWORD_PROCEDURE", "KEYWORD_IS", "KEYWORD_LOOP", "KEYWORD_WHILE",
    "KEYWORD_FOR", "KEYWORD_NEW", "KEYWORD_NULL", "KEYWORD_FUNCTION", "KEYWORD_RETURN",
    "KEYWORD_CONSTANT", "KEYWORD_ALL", "KEYWORD_WITH", "KEYWORD_NOT", "KEYWORD_ABS",
    "KEYWORD_AND", "KEYWORD_OR", "KEYWORD_XOR", "KEYWORD_MOD", "KEYWORD_REM",
    "KEYWORD_IN", "KEYWORD_OUT", "KEYWORD_OTHERS", "KEYWORD_WHEN", "KEYWORD_ARRAY",
    "KEYWORD_OF", "KEYWORD_CASE", "KEYWORD_EXIT", "KEYWORD_EXCEPTION", "KEYWORD_RAISE",
    "KEYWORD_RECORD", "KEYWORD_REVERSE", "KEYWORD_TYPE", "KEYWORD_SUBTYPE", "KEYWORD_RANGE",
    "KEYWORD_PACKAGE", "KEYWORD_BODY", "KEYWORD_PRIVATE", "KEYWORD_RENAMES", "KEYWORD_REQUEUE",
    "KEYWORD_USE", "KEYWORD_ACCESS", "KEYWORD_DECLARE", "KEYWORD_ACCEPT", "KEYWORD_DO",
    "KEYWORD_SELECT", "KEYWORD_TASK", "KEYWORD_ENTRY", "KEYWORD_DELAY", "KEYWORD_LIMITED",
    "KEYWORD_GENERIC", "KEYWORD_ABORT", "KEYWORD_DELTA", "KEYWORD_DIGITS", "KEYWORD_AT",
    "KEYWORD_GOTO", "KEYWORD_PRAGMA", "KEYWORD_ALIASED", "KEYWORD_ABSTRACT", "KEYWORD_TAGGED",
    "KEYWORD_TERMINATE", "KEYWORD_UNTIL", "KEYWORD_PROTECTED", "KEYWORD_SEPARATE",
};
static_assert(sizeof Keyword_Images / sizeof Keyword_Images[0] == Ada_Keyword_Count,
              "one image per Ada keyword");
static_assert(static_cast<int>(Ada_Keyword::KEYWORD_SEPARATE) + 1 == Ada_Keyword_Count,
              "Ada_Keyword_Count counts the keywords");

constexpr std::string_view Symbol_Images[] = {
    ";", ".", ",", ":=", "=>", "=", "/=", ">", ">=", "<", "<=", "&", "+", "-",
    "*", "/", "(", ")", "**", ":", "'", "|", "\"", "..", "<>", "<<", ">>",
};
static_assert(sizeof Symbol_Images / sizeof Symbol_Images[0] == Ada_Symbol_Count,
              "one image per Ada symbol");
static_assert(static_cast<int>(Ada_Symbol::Right_Label) + 1 == Ada_Symbol_Count,
              "Ada_Symbol_Count counts the symbols");

} // namespace

std::string_view Image(Ada_Keyword keyword)
{
    return Keyword_Images[static_cast<int>(keyword)];
}

std::string_view Symbol_Image(Ada_Symbol symbol)
{
    return Symbol_Images[static_cast<int>(symbol)];
}

} // namespace Ada95
