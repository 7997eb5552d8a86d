// The line source of unit analysis and the unit-marking comment.

#include "unit_analysis/unit_state.hpp"

#include "engine/line_scan.hpp"
#include "engine/source_file.hpp"
#include "foundation/enum_rows.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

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

// A search for Word (lower-case ASCII letters) in any letter case. A byte's
// bit 0x20 set makes a letter of Word only of its own two cases. The search
// looks at eight places at a time for the letter of Word that is the rarest
// in English text (a byte equal to it so made becomes zero, which the word
// test finds), and only where one stands for Word itself.
class Word_Search {
public:
    explicit Word_Search(std::string_view Word) : Word_(Word)
    {
        constexpr std::string_view By_Frequency = "etaoinsrhldcumfpgwybvkxjqz";
        for (std::size_t I = 1; I < Word.size(); ++I)
            if (By_Frequency.find(Word[I]) > By_Frequency.find(Word[Anchor_])) Anchor_ = I;
        if (!Word.empty()) Letter_ = Ones * static_cast<unsigned char>(Word[Anchor_]);
    }

    bool Found_In(std::string_view Text) const
    {
        if (Word_.empty() || Text.size() < Word_.size()) return false;
        // Word stands at Place - Anchor_ for the anchor letter at Place.
        const std::size_t Last_Place = Text.size() - Word_.size() + Anchor_;
        std::size_t Place = Anchor_;
        for (; Place + 7 <= Last_Place; Place += 8) {
            std::uint64_t Bytes;
            std::memcpy(&Bytes, Text.data() + Place, sizeof Bytes);
            const std::uint64_t Zero_Where_Letter = (Bytes | Ones * 0x20) ^ Letter_;
            if (((Zero_Where_Letter - Ones) & ~Zero_Where_Letter & Ones * 0x80) == 0) continue;
            for (std::size_t I = 0; I < 8; ++I)
                if (At(Text, Place + I - Anchor_)) return true;
        }
        for (; Place <= Last_Place; ++Place)
            if (At(Text, Place - Anchor_)) return true;
        return false;
    }

private:
    static constexpr std::uint64_t Ones = 0x0101010101010101u;

    bool At(std::string_view Text, std::size_t Start) const
    {
        for (std::size_t I = 0; I < Word_.size(); ++I)
            if ((Text[Start + I] | 0x20) != Word_[I]) return false;
        return true;
    }

    std::string_view Word_;
    std::size_t Anchor_ = 0;
    std::uint64_t Letter_ = 0;
};

} // namespace

bool Source_Holds_Word(std::string_view Word)
{
    Unit_State& S = State();
    const Word_Search Search(Word);
    std::string& Line = S.Scanned_Piece;
    for (;;) {
        const std::string_view Piece = Next_Piece(S, Ada95::Ada_Words::Line_Limit);
        if (Piece.empty()) return false;
        if (!Search.Found_In(Piece)) continue; // nor once scanned
        Line.assign(Piece.data(), Piece.size());
        Line.resize(Scrutor::Vorn::Scan_Line(Line.data(), Line.size(), "\"").Length);
        if (Search.Found_In(Line)) return true;
    }
}

bool File_May_Hold_Word(const std::string& Name, std::string_view Word)
{
    namespace System = Scrutor::Vorn::Source_System;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> File(Scrutor::Vorn::Open_For_Reading(Name), &std::fclose);
    std::uint64_t Size = 0;
    bool Told = false, Sparse = false;
    if (File == nullptr || !System::Size_Of(File.get(), Size, Told, Sparse) || !Told || Sparse) return true;
    if (Word.empty()) return true;
    // Each block goes on after the last bytes of the one before, so that the
    // word is found across the end of a block.
    constexpr std::size_t Block = 64 * 1024;
    const std::size_t Kept = Word.size() - 1;
    std::string& Bytes = State().Raw_Block;
    Bytes.resize(Kept + Block);
    const Word_Search Search(Word);
    std::size_t Held = 0;
    for (std::uint64_t Offset = 0; Offset < Size;) {
        const std::size_t Count = static_cast<std::size_t>(std::min<std::uint64_t>(Block, Size - Offset));
        const long long Read = System::Read_At(File.get(), Offset, Bytes.data() + Held, Count);
        if (Read <= 0) return true; // read as the line reader reads it
        Held += static_cast<std::size_t>(Read);
        if (Search.Found_In(std::string_view(Bytes.data(), Held))) return true;
        Offset += static_cast<std::uint64_t>(Read);
        const std::size_t Keep = std::min(Kept, Held);
        std::memmove(Bytes.data(), Bytes.data() + Held - Keep, Keep);
        Held = Keep;
    }
    return false;
}

const char* Image(Command_Keyword Keyword) { return Enum_Rows::Row_Of(Keyword_Images, Keyword).Data; }
const char* Symbol_Image(Command_Symbol Symbol) { return Enum_Rows::Row_Of(Symbol_Images, Symbol).Data; }

void Unit_Actions::Read_Source_Line(Unit_Parser&, int Max, std::string_view Quotes, std::string_view& Line,
                                    int& Line_Number)
{
    Unit_State& S = State();
    Line_Number = 0; // unit analysis reports no positions
    const std::string_view Piece = Next_Piece(S, static_cast<std::size_t>(std::max(Max, 1)));
    if (Piece.empty()) { // the end of the file
        Line = {};
        return;
    }

    // Copied once, into the slot the parser reads it in.
    std::string& Slot = S.Line_Ring[S.Lines_Delivered++ % S.Line_Ring.size()];
    if (Slot.size() < Piece.size()) Slot.resize(Piece.size());
    char* const Text = Slot.data();
    std::memcpy(Text, Piece.data(), Piece.size());

    // The engine's line scan: control characters become blanks, a comment
    // is cut off, and the text after "-->" goes to the command parser.
    const Scrutor::Vorn::Scanned_Line Scan = Scrutor::Vorn::Scan_Line(Text, Piece.size(), Quotes);
    if (Scan.Has_Command)
        Parse_Command(std::string_view(Text + Scan.Command_Start, Piece.size() - Scan.Command_Start));
    Line = std::string_view(Text, Scan.Length);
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
