// The line source of unit analysis and the unit-marking comment.

#include "unit_analysis/unit_state.hpp"

#include <algorithm>

namespace Torvane_Unit {

namespace {

const char* const Keyword_Images[] = {
    "KEYWORD_STYLE", "KEYWORD_NONE", "KEYWORD_TORVANE", "KEYWORD_TORVANE_95", "KEYWORD_OSSORY",
};
static_assert(sizeof Keyword_Images / sizeof *Keyword_Images == Command_Keyword_Count);
static_assert(static_cast<int>(Command_Keyword::KEYWORD_OSSORY) + 1 == Command_Keyword_Count);

const char* const Symbol_Images[] = {":"};
static_assert(sizeof Symbol_Images / sizeof *Symbol_Images == Command_Symbol_Count);

// The next piece of the source of at most Max characters: a physical line,
// or the next part of a longer one. Empty lines are skipped; the empty
// view only at the end of the file.
std::string_view Next_Piece(Unit_State& S, std::size_t Max)
{
    for (;;) {
        if (S.Delivered < S.Physical_Line.size()) {
            const std::size_t Count = std::min(Max, S.Physical_Line.size() - S.Delivered);
            std::string_view Piece(S.Physical_Line.data() + S.Delivered, Count);
            S.Delivered += Count;
            return Piece;
        }
        if (S.Source.At_End()) return {};
        S.Physical_Line = S.Source.Next_Line();
        S.Delivered = 0;
    }
}

} // namespace

const char* Image(Command_Keyword Keyword) { return Keyword_Images[static_cast<int>(Keyword)]; }
const char* Symbol_Image(Command_Symbol Symbol) { return Symbol_Images[static_cast<int>(Symbol)]; }

void Unit_Actions::Read_Source_Line(Unit_Parser&, int Max, std::string_view Quotes, std::string& Line,
                                    int& Line_Number)
{
    Unit_State& S = State();
    Line_Number = 0; // unit analysis reports no positions
    const std::string_view Piece = Next_Piece(S, static_cast<std::size_t>(std::max(Max, 1)));
    Line.assign(Piece.data(), Piece.size());

    // Control characters become blanks; a comment outside a string literal
    // is cut off, one blank standing in its place, and the text after "-->"
    // goes to the command parser as read.
    std::size_t Last = Line.size();
    bool In_Literal = false;
    // The parser passes the quotation mark alone; compare with it directly.
    const char Quote = Quotes.size() == 1 ? Quotes[0] : '\0';
    for (std::size_t I = 0; I < Last; ++I) {
        char& Ch = Line[I];
        // Letters, digits and most other characters need nothing: only a
        // control character, '-' and a quotation mark do.
        if (static_cast<unsigned char>(Ch) > '-' && Quote != '\0' && Ch != Quote) continue;
        if (static_cast<unsigned char>(Ch) < ' ') {
            Ch = ' ';
        } else if (!In_Literal && Ch == '-' && I + 1 < Last && Line[I + 1] == '-') {
            if (I + 3 < Last && Line[I + 2] == '>')
                Parse_Command(std::string_view(Line).substr(I + 3, Last - (I + 3)));
            Ch = ' ';
            Last = I + 1;
        } else if (Quote != '\0' ? Ch == Quote : Quotes.find(Ch) != std::string_view::npos) {
            // A quotation mark in column 1, or written as a character
            // literal, opens no string.
            if (In_Literal) In_Literal = false;
            else if (I > 0 && Line[I - 1] != '\'') In_Literal = true;
        }
    }
    Line.resize(Last);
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
