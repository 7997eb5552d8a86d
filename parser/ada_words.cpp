/*
 * Holds the text of each Ada 95 reserved word and delimiter in two constant tables and derives the
 * tokenizer's tables from them at compile time. The same rows serve both directions: Image and
 * Symbol_Image go from a code to its text, while Ada_Kernel_Tables hands out the data for going
 * from text to code. Position ties the two together: a row's place equals its enumerator's value,
 * and static assertions stop the build when they drift apart. All of it is constexpr data, so no
 * call has to come first and nothing changes at run time.
 */
#include "parser/ada_words.hpp"

#include "foundation/enum_rows.hpp"
#include "parser/kernel_tables.hpp"

namespace Ada95 {

namespace {

using K = Ada_Keyword;
using S = Ada_Symbol;

// Rows run from KEYWORD_END at 0 to KEYWORD_SEPARATE at 68. A new keyword needs its enumerator and
// its row at the same position. The images carry the KEYWORD_ prefix, so Image gives "KEYWORD_IF",
// not "if".
constexpr Enum_Rows::Row<Ada_Keyword, std::string_view> Keyword_Images[] = {
    {K::KEYWORD_END, "KEYWORD_END"}, {K::KEYWORD_IF, "KEYWORD_IF"}, {K::KEYWORD_THEN, "KEYWORD_THEN"},
    {K::KEYWORD_ELSE, "KEYWORD_ELSE"}, {K::KEYWORD_ELSIF, "KEYWORD_ELSIF"}, {K::KEYWORD_BEGIN, "KEYWORD_BEGIN"},
    {K::KEYWORD_PROCEDURE, "KEYWORD_PROCEDURE"}, {K::KEYWORD_IS, "KEYWORD_IS"}, {K::KEYWORD_LOOP, "KEYWORD_LOOP"},
    {K::KEYWORD_WHILE, "KEYWORD_WHILE"}, {K::KEYWORD_FOR, "KEYWORD_FOR"}, {K::KEYWORD_NEW, "KEYWORD_NEW"},
    {K::KEYWORD_NULL, "KEYWORD_NULL"}, {K::KEYWORD_FUNCTION, "KEYWORD_FUNCTION"},
    {K::KEYWORD_RETURN, "KEYWORD_RETURN"}, {K::KEYWORD_CONSTANT, "KEYWORD_CONSTANT"},
    {K::KEYWORD_ALL, "KEYWORD_ALL"}, {K::KEYWORD_WITH, "KEYWORD_WITH"}, {K::KEYWORD_NOT, "KEYWORD_NOT"},
    {K::KEYWORD_ABS, "KEYWORD_ABS"}, {K::KEYWORD_AND, "KEYWORD_AND"}, {K::KEYWORD_OR, "KEYWORD_OR"},
    {K::KEYWORD_XOR, "KEYWORD_XOR"}, {K::KEYWORD_MOD, "KEYWORD_MOD"}, {K::KEYWORD_REM, "KEYWORD_REM"},
    {K::KEYWORD_IN, "KEYWORD_IN"}, {K::KEYWORD_OUT, "KEYWORD_OUT"}, {K::KEYWORD_OTHERS, "KEYWORD_OTHERS"},
    {K::KEYWORD_WHEN, "KEYWORD_WHEN"}, {K::KEYWORD_ARRAY, "KEYWORD_ARRAY"}, {K::KEYWORD_OF, "KEYWORD_OF"},
    {K::KEYWORD_CASE, "KEYWORD_CASE"}, {K::KEYWORD_EXIT, "KEYWORD_EXIT"},
    {K::KEYWORD_EXCEPTION, "KEYWORD_EXCEPTION"}, {K::KEYWORD_RAISE, "KEYWORD_RAISE"},
    {K::KEYWORD_RECORD, "KEYWORD_RECORD"}, {K::KEYWORD_REVERSE, "KEYWORD_REVERSE"},
    {K::KEYWORD_TYPE, "KEYWORD_TYPE"}, {K::KEYWORD_SUBTYPE, "KEYWORD_SUBTYPE"}, {K::KEYWORD_RANGE, "KEYWORD_RANGE"},
    {K::KEYWORD_PACKAGE, "KEYWORD_PACKAGE"}, {K::KEYWORD_BODY, "KEYWORD_BODY"},
    {K::KEYWORD_PRIVATE, "KEYWORD_PRIVATE"}, {K::KEYWORD_RENAMES, "KEYWORD_RENAMES"},
    {K::KEYWORD_REQUEUE, "KEYWORD_REQUEUE"}, {K::KEYWORD_USE, "KEYWORD_USE"}, {K::KEYWORD_ACCESS, "KEYWORD_ACCESS"},
    {K::KEYWORD_DECLARE, "KEYWORD_DECLARE"}, {K::KEYWORD_ACCEPT, "KEYWORD_ACCEPT"}, {K::KEYWORD_DO, "KEYWORD_DO"},
    {K::KEYWORD_SELECT, "KEYWORD_SELECT"}, {K::KEYWORD_TASK, "KEYWORD_TASK"}, {K::KEYWORD_ENTRY, "KEYWORD_ENTRY"},
    {K::KEYWORD_DELAY, "KEYWORD_DELAY"}, {K::KEYWORD_LIMITED, "KEYWORD_LIMITED"},
    {K::KEYWORD_GENERIC, "KEYWORD_GENERIC"}, {K::KEYWORD_ABORT, "KEYWORD_ABORT"},
    {K::KEYWORD_DELTA, "KEYWORD_DELTA"}, {K::KEYWORD_DIGITS, "KEYWORD_DIGITS"}, {K::KEYWORD_AT, "KEYWORD_AT"},
    {K::KEYWORD_GOTO, "KEYWORD_GOTO"}, {K::KEYWORD_PRAGMA, "KEYWORD_PRAGMA"},
    {K::KEYWORD_ALIASED, "KEYWORD_ALIASED"}, {K::KEYWORD_ABSTRACT, "KEYWORD_ABSTRACT"},
    {K::KEYWORD_TAGGED, "KEYWORD_TAGGED"}, {K::KEYWORD_TERMINATE, "KEYWORD_TERMINATE"},
    {K::KEYWORD_UNTIL, "KEYWORD_UNTIL"}, {K::KEYWORD_PROTECTED, "KEYWORD_PROTECTED"},
    {K::KEYWORD_SEPARATE, "KEYWORD_SEPARATE"},
};
// A swapped or forgotten row would shift the positions that tokenizer indices stand for, so it
// fails here, in the build.
static_assert(Enum_Rows::In_Order(Keyword_Images, Ada_Keyword_Count), "one image per Ada keyword, in its order");

// Delimiters that begin alike have separate rows, such as "<", "<=", "<>" and "<<". The
// enumeration alone sets the order, not the length of the text: ":=" is row 3 and ":" is row 19.
constexpr Enum_Rows::Row<Ada_Symbol, std::string_view> Symbol_Images[] = {
    {S::Semicolon, ";"}, {S::Dot, "."}, {S::Comma, ","}, {S::Assign, ":="}, {S::Arrow, "=>"}, {S::Equal, "="},
    {S::Not_Equal, "/="}, {S::Greater, ">"}, {S::Greater_Equal, ">="}, {S::Less, "<"}, {S::Less_Equal, "<="},
    {S::Ampersand, "&"}, {S::Plus, "+"}, {S::Minus, "-"}, {S::Star, "*"}, {S::Slash, "/"},
    {S::Left_Parenthesis, "("}, {S::Right_Parenthesis, ")"}, {S::Double_Star, "**"}, {S::Colon, ":"},
    {S::Apostrophe, "'"}, {S::Bar, "|"}, {S::Quotation, "\""}, {S::Double_Dot, ".."}, {S::Box, "<>"},
    {S::Left_Label, "<<"}, {S::Right_Label, ">>"},
};
static_assert(Enum_Rows::In_Order(Symbol_Images, Ada_Symbol_Count), "one image per Ada symbol, in its order");

constexpr auto Keyword_Texts = Kernel_Texts(Keyword_Images);
constexpr auto Symbol_Texts = Kernel_Texts(Symbol_Images);
// The texts are template arguments, which must be constant expressions; the image tables and the
// text arrays therefore have to stay constexpr.
constexpr auto Fixed_Tables = Make_Kernel_Tables<Keyword_Texts, Symbol_Texts>();
constexpr Text_Parser::Tables Fixed_View = Fixed_Tables.View();

} // namespace

std::string_view Image(Ada_Keyword keyword)
{
    return Enum_Rows::Row_Of(Keyword_Images, keyword).Data;
}

std::string_view Symbol_Image(Ada_Symbol symbol)
{
    return Enum_Rows::Row_Of(Symbol_Images, symbol).Data;
}

// The reference stays valid for the whole run, since Fixed_View and Fixed_Tables have static
// storage.
const Text_Parser::Tables& Ada_Kernel_Tables() { return Fixed_View; }

} // namespace Ada95
