// The line source of unit analysis and the unit-marking comment.

#include "unit_analysis/unit_state.hpp"

#include "engine/line_scan.hpp"
#include "foundation/enum_rows.hpp"

#include <algorithm>

namespace Torvane_Unit {

namespace {

using K = Command_Keyword;

constexpr Enum_Rows::Row<Command_Keyword, const char*> Keyword_Images[] = {
    {K::KEYWORD_STYLE, "KEYWORD_STYLE"},
    {K::KEYWORD_NONE, "KEYWORD_NONE"},
    {K::KEYWORD_TORVANE, "KEYWORD_TORVANE"},
    {K::KEYWORD_TORVANE_95, "KEYWORD_TORVANE_95"},
    {K::KEYWORD_OSSORY, "KEYWORD_OSSORY"},
};
static_assert(Enum_Rows::In_Order(Keyword_Images, Command_Keyword_Count), "one image per keyword, in its order");

constexpr Enum_Rows::Row<Command_Symbol, const char*> Symbol_Images[] = {{Command_Symbol::Colon, ":"}};
static_assert(Enum_Rows::In_Order(Symbol_Images, Command_Symbol_Count), "one text per symbol, in its order");

// The next piece of the source of at most Max characters: a physical line,
// or the next part of a longer one. Empty lines are skipped; the empty
// view only at the end of the file.
std::string_view Next_Piece(Unit_State& S, std::size_t Max)
{
    for (;;) {
        if (S.Source.At_End()) return {};
        // A run of pieces that hold only NULs reads as blank lines, of which
        // the parser makes nothing: all but the last of a long run, where the
        // file holds an unwritten part, are passed over without reading them.
        S.Source.Skip_Nul_Groups(Max);
        const std::string_view Piece = S.Source.Next_Line(Max);
        if (!Piece.empty()) return Piece;
    }
}

// Whether Text holds Word (lower-case ASCII letters) in any letter case:
// each byte's letter case is dropped by setting its bit 0x20, which makes a
// letter of Word only of its own two cases, into Buffer, searched at once.
bool Holds_Ignoring_Case(std::string_view Text, std::string_view Word, std::string& Buffer)
{
    Buffer.resize(Text.size());
    for (std::size_t I = 0; I < Text.size(); ++I) Buffer[I] = static_cast<char>(Text[I] | 0x20);
    return std::string_view(Buffer).find(Word) != std::string_view::npos;
}

} // namespace

bool Source_Holds_Word(std::string_view Word)
{
    Unit_State& S = State();
    std::string& Line = S.Scanned_Piece;
    for (;;) {
        const std::string_view Piece = Next_Piece(S, Ada95::Ada_Words::Line_Limit);
        if (Piece.empty()) return false;
        if (!Holds_Ignoring_Case(Piece, Word, S.Search_Buffer)) continue; // nor once scanned
        Line.assign(Piece.data(), Piece.size());
        Line.resize(Scrutor::Vorn::Scan_Line(Line.data(), Line.size(), "\"").Length);
        if (Holds_Ignoring_Case(Line, Word, S.Search_Buffer)) return true;
    }
}

const char* Image(Command_Keyword Keyword) { return Enum_Rows::Row_Of(Keyword_Images, Keyword).Data; }
const char* Symbol_Image(Command_Symbol Symbol) { return Enum_Rows::Row_Of(Symbol_Images, Symbol).Data; }

void Unit_Actions::Read_Source_Line(Unit_Parser&, int Max, std::string_view Quotes, std::string& Line,
                                    int& Line_Number)
{
    Unit_State& S = State();
    Line_Number = 0; // unit analysis reports no positions
    const std::string_view Piece = Next_Piece(S, static_cast<std::size_t>(std::max(Max, 1)));
    Line.assign(Piece.data(), Piece.size());

    if (Line.empty()) return; // the end of the file

    // The engine's line scan: control characters become blanks, a comment
    // is cut off, and the text after "-->" goes to the command parser.
    const Scrutor::Vorn::Scanned_Line Scan = Scrutor::Vorn::Scan_Line(Line.data(), Line.size(), Quotes);
    if (Scan.Has_Command) Parse_Command(std::string_view(Line).substr(Scan.Command_Start));
    Line.resize(Scan.Length);
}

void Parse_Command(std::string_view Text)
{
    try {
        Command_Parser& C = Cmd();
        C.Set_Line(Text);
        if (!C.Accept_Keyword(Command_Keyword::KEYWORD_STYLE)) return;
        if (!C.Accept_Symbol(Command_Symbol::Colon)) return;
        if (!C.Accept_Keyword(Command_Keyword::KEYWORD_TORVANE) &&
            !C.Accept_Keyword(Command_Keyword::KEYWORD_TORVANE_95))
            return;
        Unit_State& S = State();
        if (!S.Stop_Mode) S.Collected_Names.Clear();
        S.Unit_Marked = true;
    } catch (...) {
        // A command that cannot be read has no effect.
    }
}

} // namespace Torvane_Unit
