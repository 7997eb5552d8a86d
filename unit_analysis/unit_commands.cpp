// The line source of unit analysis and the unit-marking comment.

#include "unit_analysis/unit_state.hpp"

#include "engine/line_scan.hpp"
#include "engine/source_file.hpp"
#include "foundation/enum_rows.hpp"
#include "parser/kernel_tables.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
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

// The tokenizer's tables of the images above.
constexpr auto Keyword_Texts = Ada95::Kernel_Texts(Keyword_Images);
constexpr auto Symbol_Texts = Ada95::Kernel_Texts(Symbol_Images);
constexpr auto Fixed_Tables = Ada95::Make_Kernel_Tables<Keyword_Texts, Symbol_Texts>();
constexpr Text_Parser::Tables Fixed_View = Fixed_Tables.View();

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
// looks at sixteen places at a time (eight without SSE2) for two letters of
// Word at once: the one that is the rarest in English text and the one
// farthest from it, which seldom stand so together in any other word; only
// where both stand is Word itself compared.
class Word_Search {
public:
    explicit Word_Search(std::string_view Word) : Word_(Word)
    {
        constexpr std::string_view By_Frequency = "etaoinsrhldcumfpgwybvkxjqz";
        for (std::size_t I = 1; I < Word.size(); ++I)
            if (By_Frequency.find(Word[I]) > By_Frequency.find(Word[First_])) First_ = I;
        Second_ = First_ >= Word.size() / 2 ? 0 : Word.size() - 1;
    }

    bool Found_In(std::string_view Text) const
    {
        if (Word_.empty() || Text.size() < Word_.size()) return false;
        // Word may start at 0 .. Last_Start.
        const std::size_t Last_Start = Text.size() - Word_.size();
        const char* const Data = Text.data();
        std::size_t Start = 0;
#if defined(__SSE2__)
        const __m128i Case_Bit = _mm_set1_epi8(0x20);
        const __m128i First = _mm_set1_epi8(Word_[First_]);
        const __m128i Second = _mm_set1_epi8(Word_[Second_]);
        for (; Start + 15 <= Last_Start; Start += 16) {
            const __m128i At_First = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Data + Start + First_));
            const __m128i At_Second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Data + Start + Second_));
            unsigned Both = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(At_First, Case_Bit), First),
                                                _mm_cmpeq_epi8(_mm_or_si128(At_Second, Case_Bit), Second))));
            for (; Both != 0; Both &= Both - 1)
                if (At(Data, Start + static_cast<std::size_t>(__builtin_ctz(Both)))) return true;
        }
#else
        // A byte equal to the letter once its bit 0x20 is set becomes zero;
        // the zero test may also flag a byte above a zero, never miss one.
        const std::uint64_t First = Ones * static_cast<unsigned char>(Word_[First_]);
        const std::uint64_t Second = Ones * static_cast<unsigned char>(Word_[Second_]);
        const auto Zeros = [](std::uint64_t Bytes) { return (Bytes - Ones) & ~Bytes & Ones * 0x80; };
        for (; Start + 7 <= Last_Start; Start += 8) {
            std::uint64_t At_First, At_Second;
            std::memcpy(&At_First, Data + Start + First_, sizeof At_First);
            std::memcpy(&At_Second, Data + Start + Second_, sizeof At_Second);
            if ((Zeros((At_First | Ones * 0x20) ^ First) & Zeros((At_Second | Ones * 0x20) ^ Second)) == 0) continue;
            for (std::size_t I = 0; I < 8; ++I)
                if (At(Data, Start + I)) return true;
        }
#endif
        for (; Start <= Last_Start; ++Start)
            if (At(Data, Start)) return true;
        return false;
    }

    std::size_t Size() const { return Word_.size(); }

private:
    static constexpr std::uint64_t Ones = 0x0101010101010101u;

    bool At(const char* Data, std::size_t Start) const
    {
        for (std::size_t I = 0; I < Word_.size(); ++I)
            if ((Data[Start + I] | 0x20) != Word_[I]) return false;
        return true;
    }

    std::string_view Word_;
    std::size_t First_ = 0;
    std::size_t Second_ = 0;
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

namespace {

// Whether the bytes of file Name, as stored, may hold each word searched
// (Found[I] for Searches[I]); every word may when the file cannot be read,
// tells no size or may hold unwritten parts. Reads it in blocks, without
// lines, until every word is found or the file ends.
void Search_File_Bytes(const std::string& Name, const Word_Search* Searches, bool* Found, std::size_t Count)
{
    namespace System = Scrutor::Vorn::Source_System;
    std::fill(Found, Found + Count, true);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> File(Scrutor::Vorn::Open_For_Reading(Name), &std::fclose);
    std::uint64_t Size = 0;
    bool Told = false, Sparse = false;
    if (File == nullptr || !System::Size_Of(File.get(), Size, Told, Sparse) || !Told || Sparse) return;
    std::size_t Longest = 0;
    for (std::size_t I = 0; I < Count; ++I) {
        if (Searches[I].Size() == 0) return;
        Longest = std::max(Longest, Searches[I].Size());
    }
    std::fill(Found, Found + Count, false);
    // Each block goes on after the last bytes of the one before, so that a
    // word is found across the end of a block.
    constexpr std::size_t Block = 64 * 1024;
    const std::size_t Kept = Longest - 1;
    std::string& Bytes = State().Raw_Block;
    Bytes.resize(Kept + Block);
    std::size_t Held = 0, Left = Count;
    for (std::uint64_t Offset = 0; Offset < Size;) {
        const std::size_t Asked = static_cast<std::size_t>(std::min<std::uint64_t>(Block, Size - Offset));
        const long long Read = System::Read_At(File.get(), Offset, Bytes.data() + Held, Asked);
        if (Read <= 0) { // read as the line reader reads it
            std::fill(Found, Found + Count, true);
            return;
        }
        Held += static_cast<std::size_t>(Read);
        for (std::size_t I = 0; I < Count; ++I)
            if (!Found[I] && Searches[I].Found_In(std::string_view(Bytes.data(), Held))) {
                Found[I] = true;
                if (--Left == 0) return;
            }
        Offset += static_cast<std::uint64_t>(Read);
        const std::size_t Keep = std::min(Kept, Held);
        std::memmove(Bytes.data(), Bytes.data() + Held - Keep, Keep);
        Held = Keep;
    }
}

} // namespace

bool File_May_Hold_Word(const std::string& Name, std::string_view Word)
{
    const Word_Search Search(Word);
    bool Found = true;
    Search_File_Bytes(Name, &Search, &Found, 1);
    return Found;
}

namespace {

// Found[I] for Searches[I] in the file Name, open in the package state and
// not yet read from.
void Search_Open_Source(const std::string& Name, const Word_Search* Searches, bool* Found, std::size_t Count)
{
    try {
        std::string_view Bytes;
        if (State().Source.Rest_Is_Read(Bytes)) {
            for (std::size_t I = 0; I < Count; ++I) Found[I] = Searches[I].Found_In(Bytes);
        } else {
            Search_File_Bytes(Name, Searches, Found, Count);
        }
    } catch (...) {
        std::fill(Found, Found + Count, true); // read as though it held them
    }
}

} // namespace

bool Open_Source_May_Hold_Word(const std::string& Name, std::string_view Word)
{
    const Word_Search Search(Word);
    bool Found = true;
    Search_Open_Source(Name, &Search, &Found, 1);
    return Found;
}

Words_Held Words_In_Open_Source(const std::string& Name)
{
    const Word_Search Searches[] = {Word_Search("separate"), Word_Search("torvane")};
    bool Found[] = {true, true};
    Search_Open_Source(Name, Searches, Found, 2);
    Words_Held Held;
    Held.Separate = Found[0];
    Held.Torvane = Found[1];
    return Held;
}

const char* Image(Command_Keyword Keyword) { return Enum_Rows::Row_Of(Keyword_Images, Keyword).Data; }
const char* Symbol_Image(Command_Symbol Symbol) { return Enum_Rows::Row_Of(Symbol_Images, Symbol).Data; }

const Text_Parser::Tables& Command_Kernel_Tables() { return Fixed_View; }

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
