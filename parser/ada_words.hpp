#pragma once
// The reserved words and delimiters of Ada 95 in the order of the lists the
// tokenizer receives, so that a tokenizer index is the enumeration position.

#include "foundation/enum_rows.hpp"
#include "foundation/text_parser.hpp"

#include <cstdint>
#include <string_view>

namespace Ada95 {

enum class Ada_Keyword : std::uint8_t {
    KEYWORD_END, KEYWORD_IF, KEYWORD_THEN, KEYWORD_ELSE, KEYWORD_ELSIF,
    KEYWORD_BEGIN, KEYWORD_PROCEDURE, KEYWORD_IS, KEYWORD_LOOP, KEYWORD_WHILE,
    KEYWORD_FOR, KEYWORD_NEW, KEYWORD_NULL, KEYWORD_FUNCTION, KEYWORD_RETURN,
    KEYWORD_CONSTANT, KEYWORD_ALL, KEYWORD_WITH, KEYWORD_NOT, KEYWORD_ABS,
    KEYWORD_AND, KEYWORD_OR, KEYWORD_XOR, KEYWORD_MOD, KEYWORD_REM,
    KEYWORD_IN, KEYWORD_OUT, KEYWORD_OTHERS, KEYWORD_WHEN, KEYWORD_ARRAY,
    KEYWORD_OF, KEYWORD_CASE, KEYWORD_EXIT, KEYWORD_EXCEPTION, KEYWORD_RAISE,
    KEYWORD_RECORD, KEYWORD_REVERSE, KEYWORD_TYPE, KEYWORD_SUBTYPE, KEYWORD_RANGE,
    KEYWORD_PACKAGE, KEYWORD_BODY, KEYWORD_PRIVATE, KEYWORD_RENAMES, KEYWORD_REQUEUE,
    KEYWORD_USE, KEYWORD_ACCESS, KEYWORD_DECLARE, KEYWORD_ACCEPT, KEYWORD_DO,
    KEYWORD_SELECT, KEYWORD_TASK, KEYWORD_ENTRY, KEYWORD_DELAY, KEYWORD_LIMITED,
    KEYWORD_GENERIC, KEYWORD_ABORT, KEYWORD_DELTA, KEYWORD_DIGITS, KEYWORD_AT,
    KEYWORD_GOTO, KEYWORD_PRAGMA, KEYWORD_ALIASED, KEYWORD_ABSTRACT, KEYWORD_TAGGED,
    KEYWORD_TERMINATE, KEYWORD_UNTIL, KEYWORD_PROTECTED, KEYWORD_SEPARATE,
};

// KEYWORD_SEPARATE is the last keyword.
constexpr int Ada_Keyword_Count = static_cast<int>(Ada_Keyword::KEYWORD_SEPARATE) + 1;
static_assert(Enum_Rows::Counts<Ada_Keyword, Ada_Keyword_Count>(), "Ada_Keyword_Count counts every enumerator");

enum class Ada_Symbol : std::uint8_t {
    Semicolon,          // ;
    Dot,                // .
    Comma,              // ,
    Assign,             // :=
    Arrow,              // =>
    Equal,              // =
    Not_Equal,          // /=
    Greater,            // >
    Greater_Equal,      // >=
    Less,               // <
    Less_Equal,         // <=
    Ampersand,          // &
    Plus,               // +
    Minus,              // -
    Star,               // *
    Slash,              // /
    Left_Parenthesis,   // (
    Right_Parenthesis,  // )
    Double_Star,        // **
    Colon,              // :
    Apostrophe,         // '
    Bar,                // |
    Quotation,          // "
    Double_Dot,         // ..
    Box,                // <>
    Left_Label,         // <<
    Right_Label,        // >>
};

// Right_Label is the last symbol.
constexpr int Ada_Symbol_Count = static_cast<int>(Ada_Symbol::Right_Label) + 1;
static_assert(Enum_Rows::Counts<Ada_Symbol, Ada_Symbol_Count>(), "Ada_Symbol_Count counts every enumerator");

// The literal image of a keyword, such as "KEYWORD_END".
std::string_view Image(Ada_Keyword keyword);

// The text of a delimiter, such as ":=".
std::string_view Symbol_Image(Ada_Symbol symbol);

// The tokenizer tables of the keywords and delimiters, made when the
// program is built (parser/kernel_tables.hpp).
const Text_Parser::Tables& Ada_Kernel_Tables();

// The words of the Ada parser's kernel: what Keyword_Parser needs to know
// of its keyword and symbol enumerations and of its tokenizer.
struct Ada_Words {
    using Keyword = Ada_Keyword;
    using Symbol = Ada_Symbol;
    static constexpr int Keyword_Count = Ada_Keyword_Count;
    static constexpr int Symbol_Count = Ada_Symbol_Count;
    static constexpr int Line_Limit = 400;
    static constexpr bool Latin_1 = true;
    static std::string_view Keyword_Image(Keyword k) { return Image(k); }
    static std::string_view Symbol_Image(Symbol s) { return Ada95::Symbol_Image(s); }
    static const Text_Parser::Tables& Kernel_Tables() { return Ada_Kernel_Tables(); }
};

} // namespace Ada95
