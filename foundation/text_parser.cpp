/*
 * Splits lines of text into words, keywords, numbers and symbols. Set_Text or the installed reader
 * supplies a line, Scan_Token picks a scanner by the class bits of the current character, and the
 * scanners move Column_ on, with Read_Line fetching the next line when one ends. A token stays a
 * view of its line while it lies in one, and is gathered in the Token_ buffer once it crosses into
 * the next. Built_Tables checks the keyword and symbol lists and turns them into tables, which the
 * parser reads through the pointers in Tables_. The file name functions at the end work
 * independently of the parser.
 */
#include "foundation/text_parser.hpp"

#include "foundation/text.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Text_Parser {

namespace {

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
// Skip_Blank_Run needs this: only with the low byte first in memory does the lowest set bit of a
// loaded word belong to the earliest character.
constexpr bool Little_Endian = true;
#else
constexpr bool Little_Endian = false;
#endif

// Module-wide classes, shared by all parsers.
enum : std::uint8_t {
    M_SIGN = 1 << 0,
    M_DECIMAL = 1 << 1,
    M_OCTAL = 1 << 2,
    M_UPPER_HEX = 1 << 3,
    M_DIGIT_UNDERSCORE = 1 << 4,
    M_HEX_UNDERSCORE = 1 << 5,
};

struct Module_Classes {
    std::uint8_t Of[256];
};

// Classes overlap, so one lookup answers several questions: 7 is decimal, octal and a hex digit at
// once. A small a to f gets only M_HEX_UNDERSCORE, which is why Check_Radix_Suffix folds a
// character before it tests M_UPPER_HEX.
constexpr Module_Classes Make_Module_Classes()
{
    Module_Classes m{};
    for (int c = 0; c < 256; ++c) {
        std::uint8_t bits = 0;
        const bool decimal = c >= '0' && c <= '9';
        if (c == '+' || c == '-') bits |= M_SIGN;
        if (decimal) bits |= M_DECIMAL | M_DIGIT_UNDERSCORE | M_UPPER_HEX | M_HEX_UNDERSCORE;
        if (c >= '0' && c <= '7') bits |= M_OCTAL;
        if (c >= 'A' && c <= 'F') bits |= M_UPPER_HEX | M_HEX_UNDERSCORE;
        if (c >= 'a' && c <= 'f') bits |= M_HEX_UNDERSCORE;
        if (c == '_') bits |= M_DIGIT_UNDERSCORE | M_HEX_UNDERSCORE;
        m.Of[c] = bits;
    }
    return m;
}

constexpr Module_Classes Module_Class = Make_Module_Classes();

constexpr bool Module_Has(unsigned char C, std::uint8_t Bits) { return (Module_Class.Of[C] & Bits) != 0; }

// Besides A to Z and a to z, seven codes above 127 count as letters here. Class_Of gives these
// seven neither C_LOWER nor C_UPPER in this alphabet, because it tests case by the ASCII ranges
// alone.
constexpr bool Is_Basic_Letter(int c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == 198 || c == 208 || c == 222
        || c == 223 || c == 230 || c == 240 || c == 254;
}

constexpr bool Is_Latin_1_Letter(int c)
{
    return Text::Is_Upper_Letter(static_cast<char>(c)) || Text::Is_Lower_Letter(static_cast<char>(c));
}

using Detail::Key_Hash;

// No symbol starts with any character.
constexpr std::uint8_t No_Symbol_Bytes[256] = {};

// Reports misuse by the calling program as std::logic_error, apart from the exceptions for bad
// lists, long lines and the end of input.
[[noreturn]] void Caller_Error(const char* What) { throw std::logic_error(What); }

} // namespace

// Creation ---------------------------------------------------------------------

constexpr std::uint16_t Parser::Class_Of(int c, Number_Style Style, Alphabet Letters)
{
    const bool latin_1 = Letters == Alphabet::LATIN_1_ALPHABET;
    std::uint16_t bits = 0;
    const bool letter = latin_1 ? Is_Latin_1_Letter(c) : Is_Basic_Letter(c);
    const bool digit = c >= '0' && c <= '9';
    const bool lower = latin_1 ? Text::Is_Lower_Letter(static_cast<char>(c)) : (c >= 'a' && c <= 'z');
    const bool upper = latin_1 ? Text::Is_Upper_Letter(static_cast<char>(c)) : (c >= 'A' && c <= 'Z');
    if (lower) bits |= C_LOWER;
    if (upper) bits |= C_UPPER;
    if (letter) bits |= C_LETTER | C_WORD_START | C_WORD_BODY | C_LETTER_OR_DIGIT;
    if (digit) bits |= C_LETTER_OR_DIGIT | C_WORD_BODY;
    // An underscore can start and continue a word but is not C_LETTER_OR_DIGIT, so a symbol list
    // may contain it and Match_Symbol does not take it for the end of a symbol.
    if (c == '_') bits |= C_WORD_START | C_WORD_BODY;
    // The underscore is a number digit only with BASED_LITERALS. In the other style
    // Scan_Suffixed_Number meets it as a foreign character, so 1_0 ends up as OTHER.
    const bool number_digit = Style == Number_Style::BASED_LITERALS
                                  ? Module_Has(static_cast<unsigned char>(c), M_DIGIT_UNDERSCORE)
                                  : digit;
    if (number_digit) bits |= C_NUMBER_DIGIT;
    return bits;
}

const std::uint16_t* Parser::Initial_Classes(Number_Style Style, Alphabet Letters)
{
    // For each number style and alphabet, computed by the compiler.
    struct Tables {
        std::uint16_t Of[2][2][256];
    };
    static constexpr Tables Classes = [] {
        Tables t{};
        for (int style = 0; style < 2; ++style)
            for (int letters = 0; letters < 2; ++letters)
                for (int c = 0; c < 256; ++c)
                    t.Of[style][letters][c] =
                        Class_Of(c, static_cast<Number_Style>(style), static_cast<Alphabet>(letters));
        return t;
    }();
    // The enum values serve as indexes, so both enums must keep to 0 and 1. The returned 256
    // entries carry no symbol bits; Take_Symbol_Classes adds those to the parser's own copy.
    return Classes.Of[static_cast<int>(Style)][static_cast<int>(Letters)];
}

Parser::Parser(int Max_Line_Length, Number_Style Style, Alphabet Letters)
    : Literal_Style_(Style), Letters_(Letters), Max_Line_Length_(Max_Line_Length)
{
    if (Max_Line_Length < 1) Caller_Error("Text_Parser: Max_Line_Length must be positive");
    std::memcpy(Class_, Initial_Classes(Style, Letters), sizeof Class_);
    // A token of a line from the reader never needs more room than this.
    Grow_Token(static_cast<std::size_t>(Max_Line_Length));
    // Pointing at the buffer from the start lets Keep_Token return at once when no token has been
    // scanned yet.
    Token_Data_ = Token_.get();
}

// Doubles the capacity from at least 16 until Needed fits: a request for 100 goes 16, 32, 64, 128.
// Only the Token_Buffered_ characters in use are carried over.
void Parser::Grow_Token(std::size_t Needed)
{
    std::size_t capacity = Token_Capacity_ < 16 ? 16 : Token_Capacity_;
    while (capacity < Needed) capacity *= 2;
    std::unique_ptr<char[]> grown(new char[capacity]);
    std::copy(Token_.get(), Token_.get() + Token_Buffered_, grown.get());
    // Must come before the move below, which frees the old buffer; a finished token that lies in
    // it would otherwise be left pointing at released memory.
    if (Token_Data_ == Token_.get()) Token_Data_ = grown.get();
    Token_ = std::move(grown);
    Token_Capacity_ = capacity;
}

// From must not point into Token_, since growing frees the old buffer before the copy is made. The
// callers pass text that lies in a line.
void Parser::Append_Token(const char* From, std::size_t Count)
{
    if (Token_Buffered_ + Count > Token_Capacity_) Grow_Token(Token_Buffered_ + Count);
    if (Count != 0) std::memcpy(Token_.get() + Token_Buffered_, From, Count);
    Token_Buffered_ += Count;
}

// Copies the last token out of its line so that it can still be read after Set_Text has moved to
// another one. The characters are read here, so the old line must still exist at this point.
void Parser::Keep_Token()
{
    if (Token_Data_ == Token_.get()) return;
    Token_Buffered_ = 0;
    Append_Token(Token_Data_, Token_Length_);
    Token_Data_ = Token_.get();
}

Parser* Create(int Max_Line_Length, Number_Style Style, Alphabet Letters)
{
    // Every parser made here lives until the program ends.
    static std::vector<std::unique_ptr<Parser>> made;
    made.push_back(std::make_unique<Parser>(Max_Line_Length, Style, Letters));
    // The vector owns the parser, so the caller must not delete it. Growth of the vector moves the
    // owning pointers and not the parsers, so pointers handed out earlier stay valid.
    return made.back().get();
}

// Keyword and symbol lists -----------------------------------------------------

void Built_Tables::Set_Keywords(const Options& With, const std::string& Keywords)
{
    Keywords_ = Keywords;
    Keyword_Table_.clear();
    View_.Keyword_Options = With;
    View_.Keywords = "";
    View_.Keyword_Table = nullptr;
    View_.Keyword_Slots = 0;
    View_.Keyword_Lengths = 0;
    View_.Longest_Keyword_Key = 0;
    // An empty list is allowed and turns keywords off: Keyword_Lookup returns at once when there
    // are no slots.
    if (Keywords_.empty()) return;

    char separator = Keywords_[0];
    const int size = static_cast<int>(Keywords_.size());
    // The first character defines the separator and must also close the list, as in /BEGIN/END/.
    // The shortest list is therefore one character between two separators.
    if (size < 3 || Keywords_.back() != separator) throw Incorrect_Keyword_List();
    // The walk goes backwards with item_end on the separator that closes the current item. In
    // /BEGIN/END/ it starts at 10, then moves to 6 and to 0, which counts two items.
    int item_end = size - 1;
    std::size_t items = 0;
    for (int i = size - 2; i >= 0; --i) {
        const char ch = Keywords_[i];
        if (ch == ' ') throw Incorrect_Keyword_List();
        if (ch == separator) {
            if (item_end == i + 1) throw Incorrect_Keyword_List();
            // An item that starts with a digit could not match anyway: Scan_Token sends such a
            // token to the number scanners, and that path skips Keyword_Lookup.
            if (Keywords_[i + 1] >= '0' && Keywords_[i + 1] <= '9') throw Incorrect_Keyword_List();
            item_end = i;
            ++items;
        }
    }
    // The list is stored in upper case and Keyword_Lookup folds only the token. The separator is
    // folded too because the find below looks for it in the folded list.
    if (!With.Case_Sensitive) {
        Text::To_Upper(Keywords_);
        separator = Text::Upper_Of(separator);
    }

    // The table of lookup keys: whole items, or every prefix of every item.
    std::vector<Symbol_Item> keys;
    keys.reserve(With.Whole_Item_Match ? items : Keywords_.size());
    int index = 0;
    for (int start = 1; start < size; ++index) {
        const int end = static_cast<int>(Keywords_.find(separator, start));
        const int length = end - start;
        if (With.Whole_Item_Match) {
            keys.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(length), index});
        } else {
            // Each prefix becomes a key with the index of its item: BEGIN gives B, BE, BEG, BEGI
            // and BEGIN. The keys of an item are as many as its characters, so the size of the
            // list bounds the total reserved above.
            for (int n = 1; n <= length; ++n)
                keys.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(n), index});
        }
        start = end + 1;
    }
    // Keyword_Lookup wraps with slots - 1 as a mask and stops a failed search at a free slot, so
    // the count must be a power of two and greater than the number of distinct keys.
    const std::size_t slots = Detail::Keyword_Slot_Count(keys.size());
    Keyword_Table_.assign(slots, Keyword_Slot{});
    Detail::Fill_Keyword_Slots(Keywords_.data(), keys.data(), keys.size(), Keyword_Table_.data(), slots,
                               View_.Keyword_Lengths, View_.Longest_Keyword_Key);
    // The view points into this object's own string and vector, so it is set after both have their
    // final contents. Any later change to them requires setting it again.
    View_.Keywords = Keywords_.data();
    View_.Keyword_Table = Keyword_Table_.data();
    View_.Keyword_Slots = slots;
}

void Built_Tables::Set_Symbols(const std::string& Symbols, Alphabet Letters)
{
    std::fill(std::begin(Symbol_Group_Of_), std::end(Symbol_Group_Of_), std::uint8_t{0});
    std::fill(std::begin(Symbol_Class_), std::end(Symbol_Class_), std::uint8_t{0});
    Symbol_Groups_.clear();
    Symbol_Items_.clear();
    Symbols_ = Symbols;
    View_.Symbols = "";
    View_.Symbol_Items = nullptr;
    View_.Symbol_Groups = nullptr;
    // Even without symbols these two point at real arrays filled with zeros, so the class bits can
    // be taken from them without a special case.
    View_.Symbol_Group_Of = Symbol_Group_Of_;
    View_.Symbol_Class = Symbol_Class_;
    View_.Longest_Symbol = 0;
    View_.Double_Point_Is_Symbol = false;
    if (Symbols_.empty()) return;

    const char separator = Symbols_[0];
    const int size = static_cast<int>(Symbols_.size());
    if (size < 3 || Symbols_.back() != separator) throw Incorrect_Symbol_List();
    // Only C_LETTER_OR_DIGIT is read from these classes, and that bit depends on the alphabet
    // alone, so the number style passed makes no difference.
    const std::uint16_t* classes = Parser::Initial_Classes(Number_Style::BASED_LITERALS, Letters);
    int item_end = size - 1;
    for (int i = size - 2; i >= 0; --i) {
        const unsigned char ch = static_cast<unsigned char>(Symbols_[i]);
        // Match_Symbol relies on this rule: a blank, letter or digit after the current character
        // proves that no longer symbol follows. The walk reaches position 0, so the separator has
        // to obey it as well.
        if (ch == ' ' || (classes[ch] & Parser::C_LETTER_OR_DIGIT) != 0) throw Incorrect_Symbol_List();
        if (ch == static_cast<unsigned char>(separator) && item_end == i + 1) throw Incorrect_Symbol_List();
        if (ch == static_cast<unsigned char>(separator)) item_end = i;
    }

    // Items grouped by first character, longest first, each distinct item
    // once with the index of its first occurrence.
    int index = 0;
    for (int start = 1; start < size; ++index) {
        const int end = static_cast<int>(Symbols_.find(separator, start));
        Symbol_Items_.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(end - start), index});
        start = end + 1;
    }
    std::size_t count = Symbol_Items_.size();
    std::size_t groups = 0;
    // One group per item is the upper bound, reached when all first characters differ. Both
    // vectors are cut to the real counts after the fill, and only then does the view take their
    // addresses.
    Symbol_Groups_.resize(count);
    Detail::Fill_Symbol_Tables(Symbols_.data(), Symbol_Items_.data(), count, Symbol_Groups_.data(), groups,
                               Symbol_Group_Of_, Symbol_Class_, View_.Longest_Symbol,
                               View_.Double_Point_Is_Symbol);
    Symbol_Items_.resize(count);
    Symbol_Groups_.resize(groups);
    View_.Symbols = Symbols_.data();
    View_.Symbol_Items = Symbol_Items_.data();
    View_.Symbol_Groups = Symbol_Groups_.data();
}

// Built on first use, so a parser that works only with tables from Use_Tables has none of its own.
// The empty symbol list gives the new view a defined state before anything reads it.
Built_Tables& Parser::Own_Tables()
{
    if (!Own_Tables_) {
        Own_Tables_ = std::make_unique<Built_Tables>();
        // What the parser used so far stays until it is replaced.
        Own_Tables_->Set_Symbols(std::string(), Letters_);
    }
    return *Own_Tables_;
}

void Parser::Set_Keywords(const Options& With, const std::string& Keywords)
{
    Built_Tables& own = Own_Tables();
    own.Set_Keywords(With, Keywords);
    const Tables& t = own.View();
    Options_ = With;
    // Only the keyword fields are copied. Symbols that came from Use_Tables or an earlier
    // Set_Symbols stay in use, so the two halves of Tables_ may belong to different owners.
    Tables_.Keyword_Options = t.Keyword_Options;
    Tables_.Keywords = t.Keywords;
    Tables_.Keyword_Table = t.Keyword_Table;
    Tables_.Keyword_Slots = t.Keyword_Slots;
    Tables_.Keyword_Lengths = t.Keyword_Lengths;
    Tables_.Longest_Keyword_Key = t.Longest_Keyword_Key;
}

void Parser::Set_Symbols(const std::string& Symbols)
{
    Built_Tables& own = Own_Tables();
    own.Set_Symbols(Symbols, Letters_);
    const Tables& t = own.View();
    Tables_.Symbols = t.Symbols;
    Tables_.Symbol_Items = t.Symbol_Items;
    Tables_.Symbol_Groups = t.Symbol_Groups;
    Tables_.Symbol_Group_Of = t.Symbol_Group_Of;
    Tables_.Symbol_Class = t.Symbol_Class;
    Tables_.Longest_Symbol = t.Longest_Symbol;
    Tables_.Double_Point_Is_Symbol = t.Double_Point_Is_Symbol;
    // Class_ holds a copy of the symbol bits, so it must be refreshed whenever the symbol tables
    // change; otherwise the scanners would go on testing for the old symbols.
    Take_Symbol_Classes();
}

// Copies the pointers and not the tables behind them, so those must outlive their use by this
// parser. This way several parsers can read one set of tables.
void Parser::Use_Tables(const Tables& With)
{
    Tables_ = With;
    Options_ = With.Keyword_Options;
    Take_Symbol_Classes();
}

void Parser::Take_Symbol_Classes()
{
    const std::uint8_t* symbol = Tables_.Symbol_Class != nullptr ? Tables_.Symbol_Class : No_Symbol_Bytes;
    for (int c = 0; c < 256; ++c) {
        // The three symbol bits are cleared first, since an earlier list may have set them; the
        // letter, word and digit bits of the character are kept.
        std::uint16_t bits =
            Class_[c] & static_cast<std::uint16_t>(~(C_SYMBOL_START | C_SINGLE_SYMBOL | C_ONLY_SYMBOL));
        if ((symbol[c] & Symbol_Start) != 0) bits |= C_SYMBOL_START;
        if ((symbol[c] & Single_Symbol) != 0) bits |= C_SINGLE_SYMBOL;
        if ((symbol[c] & Only_Symbol) != 0) bits |= C_ONLY_SYMBOL;
        Class_[c] = bits;
    }
}

void Parser::Set_Reader(Line_Reader Reader) { Reader_ = std::move(Reader); }

// Character input ------------------------------------------------------------

void Parser::Set_Text(std::string_view Line, int Start_Column)
{
    if (Start_Column < 1) Caller_Error("Text_Parser.Set_Text: start column must be positive");
    Keep_Token();
    Line_ = Line.data() != nullptr ? Line.data() : "";
    Line_Length_ = static_cast<int>(Line.size());
    // Stands one column before the start, so that Next_Character steps onto it: start column 1
    // gives 0 here and then loads Line_[0]. A start more than one column past the end of the line
    // throws End_Of_String.
    Column_ = Start_Column - 1;
    Kind_ = Token_Kind::OTHER;
    Token_Column_ = Start_Column;
    Line_End_Pending_ = false;
    Token_Active_ = false;
    Next_Character();
}

void Parser::Next_Character_Slow()
{
    // The line end has already been delivered as a blank, so the next line is fetched only now.
    // This delay keeps a token that ends its line readable as a view until scanning goes on.
    if (Line_End_Pending_) {
        Line_End_Pending_ = false;
        Read_Line();
        return;
    }
    // Standing beyond the line with no line end pending means that the input is exhausted.
    if (Column_ > Line_Length_) throw End_Of_String();
    ++Column_;
    if (Column_ <= Line_Length_) {
        Current_ = static_cast<unsigned char>(Line_[Column_ - 1]);
        return;
    }
    // For the line ab, the step to column 3 delivers a blank and the step after that reads the
    // next line. Without the option the reader is called at once, and a token can run on across
    // the line end.
    if (Options_.Line_End_As_Blank) {
        Line_End_Pending_ = true;
        Current_ = ' ';
        return;
    }
    Read_Line();
}

void Parser::Read_Line()
{
    if (!Reader_) Caller_Error("Text_Parser: no line reader installed");
    // The run is kept as offsets into the old line, so it must reach the buffer before Line_ is
    // replaced.
    if (Token_Active_) Flush_Run();
    int number = 0;
    std::string_view line;
    // An empty line is the reader's sign for the end of input, so an empty line within the text
    // must be skipped or delivered with at least one blank.
    Reader_(*this, line, number);
    if (number < 0) Caller_Error("Text_Parser: negative line number from the reader");
    Line_Number_ = number;
    Line_ = line.data() != nullptr ? line.data() : "";
    Line_Length_ = static_cast<int>(line.size());
    // Only lines from the reader are held to this limit. Set_Text accepts longer ones, and
    // Append_Token enlarges the buffer when a token needs it.
    if (Line_Length_ > Max_Line_Length_) throw Line_Too_Long();
    if (Line_Length_ == 0) {
        // The input is exhausted; Column stays beyond the (empty) line. The
        // current character becomes a blank so that no scan goes on with the
        // last character of the previous line.
        Current_ = ' ';
        return;
    }
    Column_ = 1;
    Current_ = static_cast<unsigned char>(Line_[0]);
}

namespace {

// The position of the first character from At on that is no blank; Length
// when there is none. Eight blanks are passed at a time.
inline int Skip_Blank_Run(const char* Line, int At, int Length)
{
    constexpr std::uint64_t Blanks = 0x2020202020202020u;
    while (At + 8 <= Length) {
        std::uint64_t eight;
        std::memcpy(&eight, Line + At, 8);
        // Blank bytes become zero. For two blanks followed by x, the third byte is 0x58 and the
        // lowest set bit is number 19; divided by 8, that gives position 2.
        const std::uint64_t other = eight ^ Blanks;
        if (other != 0) {
            // The first byte in memory that differs from a blank.
            if constexpr (Little_Endian) return At + __builtin_ctzll(other) / 8;
            break;
        }
        At += 8;
    }
    while (At < Length && Line[At] == ' ') ++At;
    return At;
}

// The position of the first character from At on that is no ASCII letter,
// digit or underscore (which are word characters in either alphabet), or
// less when the line is too short to look at sixteen at a time: the walk
// over the word's characters goes on from there.
inline int Word_Body_End(const char* Line, int At, int Length)
{
#if defined(__SSE2__)
    const auto others = [](const char* From) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(From));
        // Setting bit 0x20 folds case, and subtracting a maps letters to 0 to 25 while other bytes
        // wrap above that. SSE2 has no unsigned byte comparison, so min(x, 25) == x stands in for
        // x <= 25.
        const __m128i letter = _mm_sub_epi8(_mm_or_si128(chars, _mm_set1_epi8(0x20)), _mm_set1_epi8('a'));
        const __m128i digit = _mm_sub_epi8(chars, _mm_set1_epi8('0'));
        const __m128i body = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(letter, _mm_set1_epi8(25)), letter),
                         _mm_cmpeq_epi8(_mm_min_epu8(digit, _mm_set1_epi8(9)), digit)),
            _mm_cmpeq_epi8(chars, _mm_set1_epi8('_')));
        // One bit per character, set where the character is not part of a word, so the lowest set
        // bit marks the first such position.
        return ~static_cast<unsigned>(_mm_movemask_epi8(body)) & 0xFFFFu;
    };
    for (; At + 16 <= Length; At += 16)
        if (const unsigned found = others(Line + At)) return At + __builtin_ctz(found);
    if (At < Length && Length >= 16) {
        // The last sixteen characters, of which those before At are done.
        const unsigned found = others(Line + Length - 16) >> (At - (Length - 16));
        return found != 0 ? At + __builtin_ctz(found) : Length;
    }
#endif
    return At;
}

} // namespace

void Parser::Skip_Blanks()
{
    for (;;) {
        if (Line_End_Pending_) {
            Next_Character();
        } else if (Current_ == ' ' && Column_ <= Line_Length_) {
            // Move to the last blank of the run, then advance once from there.
            Column_ = Skip_Blank_Run(Line_, Column_, Line_Length_);
            Next_Character();
        } else {
            return;
        }
    }
}

// Can call the reader, since blanks and line ends are passed before the answer is known.
bool Parser::End_Of_Input()
{
    Skip_Blanks();
    return At_End();
}

// Token assembly --------------------------------------------------------------

void Parser::Flush_Run()
{
    // The line is about to change: what the token has of it goes into the
    // buffer, and the token goes on at the start of the next line.
    Append_Token(Line_ + Run_Start_, static_cast<std::size_t>(Run_End_ - Run_Start_));
    Run_Start_ = 0;
    Run_End_ = 0;
}

void Parser::End_Token()
{
    // A second call does nothing. Check_Radix_Suffix depends on that, as it completes the token
    // before Scan_Token does.
    if (!Token_Active_) return;
    Token_Active_ = false;
    const std::size_t run = static_cast<std::size_t>(Run_End_ - Run_Start_);
    if (Token_Buffered_ == 0) {
        // The token lies in its line: it is a view of it.
        Set_Token(Line_ + Run_Start_, run);
        return;
    }
    Append_Token(Line_ + Run_Start_, run);
    Set_Token(Token_.get(), Token_Buffered_);
}

void Parser::Take_While(std::uint16_t Bits)
{
    while (Column_ <= Line_Length_ && Has(Current_, Bits)) {
        const char* line = Line_;
        int c = Column_;
        while (c < Line_Length_ && Has(static_cast<unsigned char>(line[c]), Bits)) ++c;
        // The run must include everything taken before Next_Character is called, because that call
        // may read a new line and flush the run. The outer loop then goes on in the new line if
        // its first character still fits.
        Run_End_ = c;
        Column_ = c;
        Next_Character();
    }
}

void Parser::Take_While_Module(std::uint8_t Bits)
{
    // Characters of these classes are never blanks; only one that starts a
    // symbol can end the token.
    while (Column_ <= Line_Length_ && Module_Has(Current_, Bits)
           && !(Has(Current_, C_SYMBOL_START) && Token_Ended())) {
        const char* line = Line_;
        int c = Column_;
        while (c < Line_Length_) {
            const unsigned char next = static_cast<unsigned char>(line[c]);
            // A character that may start a symbol is left for the outer loop, where Token_Ended
            // can judge it as the current one. Set_Symbols refuses letters and digits, so with its
            // tables only an underscore can cause this stop.
            if (!Module_Has(next, Bits) || Has(next, C_SYMBOL_START)) break;
            ++c;
        }
        Run_End_ = c;
        Column_ = c;
        Next_Character();
    }
}

void Parser::Take_Until_Ended()
{
    while (!Token_Ended()) {
        const char* line = Line_;
        int c = Column_;
        while (c < Line_Length_) {
            const unsigned char next = static_cast<unsigned char>(line[c]);
            // A symbol start is only a possible end: the outer loop asks Token_Ended and takes the
            // character when the token goes on.
            if (next == ' ' || Has(next, C_SYMBOL_START)) break;
            ++c;
        }
        Run_End_ = c;
        Column_ = c;
        Next_Character();
    }
}

bool Parser::Match_Symbol(int& Length, int& Index) const
{
    const unsigned char c = Current_;
    if (!Has(c, C_SYMBOL_START)) return false;
    // The characters left in the line, current one included, capped by the longest symbol. At
    // column 9 of 10 this is at most 2, so a symbol never crosses a line end.
    const int n = std::min(Line_Length_ - Column_ + 1, Tables_.Longest_Symbol);
    if (n <= 0) return false;
    const char* at = Line_ + Column_ - 1;
    // Group numbers are stored one higher, with 0 for characters that start no symbol. The
    // C_SYMBOL_START test above keeps that 0 from being used as an index here.
    const Symbol_Group& group = Tables_.Symbol_Groups[Tables_.Symbol_Group_Of[c] - 1u];
    // No symbol contains a blank, letter or digit, so here only a symbol of one character can
    // match. Testing n first also keeps at[1] inside the line.
    if (n == 1 || at[1] == ' ' || Has(static_cast<unsigned char>(at[1]), C_LETTER_OR_DIGIT)) {
        if (!Has(c, C_SINGLE_SYMBOL)) return false;
        Length = 1;
        Index = group.Single_Index;
        return true;
    }
    // The items of a group run from longest to shortest, so the first match is the longest: with
    // both : and := in the list, the text := gives the latter.
    const Symbol_Item* item = Tables_.Symbol_Items + group.First;
    const Symbol_Item* end = item + group.Count;
    for (; item != end; ++item) {
        const int length = static_cast<int>(item->Length);
        if (length > n) continue;
        // Symbols are a few characters long: compare them in place.
        const char* chars = Tables_.Symbols + item->Offset;
        int i = 1; // the first character is Current
        while (i < length && at[i] == chars[i]) ++i;
        if (i == length) {
            Length = length;
            Index = item->Index;
            return true;
        }
    }
    return false;
}

bool Parser::Point_Continues_Number() const
{
    if (Current_ != '.' || Column_ > Line_Length_) return false;
    // Looks at the character after the point. If two points form a symbol, 1..5 splits into 1, the
    // symbol and 5, so the first point must not join the number.
    return Column_ == Line_Length_ || Line_[Column_] != '.' || !Tables_.Double_Point_Is_Symbol;
}

// Tokens -------------------------------------------------------------------

void Parser::Next_Token()
{
    if (!Scan_Token()) throw End_Of_String();
}

// Reports the end of input as false, where Next_Token throws End_Of_String; exceptions from the
// reader or a long line pass through both.
bool Parser::Try_Next_Token() { return Scan_Token(); }

bool Parser::Scan_Token()
{
    // An exception in the middle of a token can leave this set, and Read_Line would then flush a
    // stale run into the buffer.
    Token_Active_ = false;
    // Most tokens follow a blank or a symbol; test the current character
    // first and skip blanks and line ends only when there are some. A
    // single blank between two tokens is passed at once.
    if (Line_End_Pending_ || Column_ > Line_Length_ || Current_ == ' ') {
        if (!Line_End_Pending_ && Current_ == ' ' && Column_ < Line_Length_ && Line_[Column_] != ' ') {
            ++Column_;
            Current_ = static_cast<unsigned char>(Line_[Column_ - 1]);
        } else if (End_Of_Input()) {
            // At the end of input the column moves just past the last token. The length is then
            // zeroed, so further calls leave the column where it is.
            Token_Column_ += static_cast<int>(Token_Length_);
            Token_Length_ = 0;
            Kind_ = Token_Kind::OTHER;
            return false;
        }
    }
    Token_Column_ = Column_;
    Token_Line_ = Line_Number_;
    const std::uint16_t bits = Class_[Current_];

    int length, index;
    if ((bits & C_ONLY_SYMBOL) != 0) {
        // A symbol that no longer one starts with.
        Kind_ = Token_Kind::SYMBOL;
        Symbol_Index_ = Tables_.Symbol_Groups[Tables_.Symbol_Group_Of[Current_] - 1u].Single_Index;
        Set_Token(Line_ + Column_ - 1, 1);
        Next_Character();
        return true;
    }
    if ((bits & C_SYMBOL_START) != 0 && Match_Symbol(length, index)) {
        Kind_ = Token_Kind::SYMBOL;
        Symbol_Index_ = index;
        Set_Token(Line_ + Column_ - 1, static_cast<std::size_t>(length));
        // Goes to the last character of the symbol, so that a single Next_Character lands behind
        // it.
        Column_ += length - 1; // the symbol lies inside the line
        Next_Character();
        return true;
    }

    if ((bits & C_WORD_START) != 0) {
        // A word: its characters are looked at once, in the line.
        const char* const line = Line_;
        const int start = Column_ - 1;
        // This also stops at letters above 127, which may belong to a word, so the walk below
        // continues by class bits.
        int end = Word_Body_End(line, Column_, Line_Length_);
        while (end < Line_Length_ && Has(static_cast<unsigned char>(line[end]), C_WORD_BODY)) ++end;
        // If the word reaches the line end and line ends are not blanks, it may continue in the
        // next line. Nothing has been taken yet, so the general path below can start it afresh.
        if (end < Line_Length_ || Options_.Line_End_As_Blank) {
            // The word ends in its line.
            Kind_ = Token_Kind::WORD;
            Column_ = end;
            Next_Character();
            if (Token_Ended()) {
                Set_Token(line + start, static_cast<std::size_t>(end - start));
            } else {
                // Something other than a blank or symbol follows the word. The token state is set
                // by hand as if the word had just been taken, so that Take_Until_Ended can extend
                // it, even over line ends.
                Kind_ = Token_Kind::OTHER;
                Token_Buffered_ = 0;
                Run_Start_ = start;
                Run_End_ = end;
                Token_Active_ = true;
                Take_Until_Ended();
                End_Token();
            }
            // Runs for tokens of kind OTHER too, so an item that is not a plain word can still be
            // found as a keyword.
            Keyword_Lookup();
            return true;
        }
    }

    Begin_Token();
    if (Module_Has(Current_, M_DECIMAL)) {
        Kind_ = Token_Kind::NUMBER;
        if (Literal_Style_ == Number_Style::BASED_LITERALS) {
            Scan_Based_Number();
        } else {
            Scan_Suffixed_Number();
        }
        End_Token();
        return true;
    }

    Kind_ = (bits & C_WORD_START) != 0 ? Token_Kind::WORD : Token_Kind::OTHER;
    Take_While(C_WORD_BODY);
    if (!Token_Ended()) {
        Kind_ = Token_Kind::OTHER;
        Take_Until_Ended();
    }
    End_Token();
    Keyword_Lookup();
    return true;
}

void Parser::Keyword_Lookup()
{
    if (Tables_.Keyword_Slots == 0) return;
    const std::size_t length = Token_Length_;
    if (length == 0 || static_cast<int>(length) > Tables_.Longest_Keyword_Key) return;
    // Bit n says whether some key has length n, with 63 and above sharing one bit. This turns away
    // many tokens before any hashing.
    if (!((Tables_.Keyword_Lengths >> std::min<std::size_t>(length, 63)) & 1)) return;

    const char* token = Token_Data_;
    const bool fold = !Options_.Case_Sensitive;
    const auto key_char = [&](std::size_t i) {
        return static_cast<unsigned char>(fold ? Text::Upper_Of(token[i]) : token[i]);
    };
    if (Options_.Capitals_Only) {
        // A token of one character gets a blank here and fails the test, so with Capitals_Only it
        // is never a keyword.
        const unsigned char second = length >= 2 ? key_char(1) : ' ';
        if (second < 'A' || second > 'Z') return;
    }
    // The key is the token in the form of the stored list (upper case unless
    // case-sensitive). The compare is exact, so a token that holds the
    // separator never matches: no key holds it.
    const std::uint32_t h = Key_Hash(length, key_char(0), key_char(length / 2), key_char(length - 1));
    const std::size_t mask = Tables_.Keyword_Slots - 1;
    // Linear probing that wraps at the end of the table. A slot of length 0 is free and proves
    // that the key is absent; equal hashes are still compared character by character.
    for (std::size_t s = h & mask;; s = (s + 1) & mask) {
        const Keyword_Slot& slot = Tables_.Keyword_Table[s];
        if (slot.Length == 0) return;
        if (slot.Hash != h || slot.Length != length) continue;
        const char* key = Tables_.Keywords + slot.Offset;
        std::size_t i = 0;
        if (fold) {
            while (i < length && Text::Upper_Of(token[i]) == key[i]) ++i;
        } else {
            while (i < length && token[i] == key[i]) ++i;
        }
        if (i != length) continue;
        if (!Options_.Whole_Item_Match && slot.Count != 1) return; // an ambiguous prefix
        Kind_ = Token_Kind::KEYWORD;
        Keyword_Index_ = slot.Index;
        return;
    }
}

// Number scanners ------------------------------------------------------------

void Parser::Scan_Based_Number()
{
    // Integer part.
    Take_While_Module(M_DIGIT_UNDERSCORE);

    // Base.
    bool based = false;
    // In 16#F.1A#E2 the part up to here is 16; then follow the mark, F, the point with 1A, the
    // closing mark and the exponent.
    if (Current_ == '#') {
        based = true;
        if (!Token_Ended()) {
            Take();
            Take_While_Module(M_HEX_UNDERSCORE);
        }
    }

    // Point and fraction; the fraction of a based number has the digits of
    // its base (16#F.1A#).
    if (Point_Continues_Number()) {
        Take();
        // In this style a point needs a digit behind it, so 1. alone is OTHER, whereas
        // Scan_Fraction leaves it a NUMBER.
        if (Token_Ended()) {
            Kind_ = Token_Kind::OTHER;
            return;
        }
        const std::uint8_t fraction = based ? M_HEX_UNDERSCORE : M_DIGIT_UNDERSCORE;
        if (!Module_Has(Current_, fraction)) {
            Kind_ = Token_Kind::OTHER;
            return;
        }
        Take_While_Module(fraction);
    }

    // Closing '#'.
    if (based) {
        if (Current_ != '#') {
            Kind_ = Token_Kind::OTHER;
            return;
        }
        Take();
    }

    // Exponent.
    if (!Token_Ended() && Text::Upper_Of(static_cast<char>(Current_)) == 'E') {
        Take();
        if (Module_Has(Current_, M_SIGN)) Take();
        if (!Token_Ended() && Module_Has(Current_, M_DIGIT_UNDERSCORE)) {
            Take_While_Module(M_DIGIT_UNDERSCORE);
        }
    }

    // Rest.
    if (!Token_Ended()) {
        Kind_ = Token_Kind::OTHER;
        Take_Until_Ended();
    }
}

void Parser::Scan_Suffixed_Number()
{
    for (;;) {
        if (!Has(Current_, C_NUMBER_DIGIT)) {
            // Only provisional, since the character may be a hex digit or a suffix. In 0FFH the
            // first F sets OTHER, and Check_Radix_Suffix later restores NUMBER.
            Kind_ = Token_Kind::OTHER;
            if (Current_ == '#') break;
        }
        Take();
        if (Token_Ended() || Current_ == '.') break;
    }
    if (Kind_ == Token_Kind::NUMBER) {
        if (!At_End() && Current_ == '.') Scan_Fraction();
        return;
    }
    Check_Radix_Suffix();
}

void Parser::Scan_Fraction()
{
    if (!Point_Continues_Number()) return;
    Take();
    // Allows one exponent. In 1.5E-3 the E and the sign are taken together, the 3 is only checked,
    // and the next turn of the loop takes it; from then on only decimal digits keep the token a
    // NUMBER.
    bool exponent_allowed = true;
    while (!Token_Ended()) {
        if (exponent_allowed && Text::Upper_Of(static_cast<char>(Current_)) == 'E') {
            Take();
            if (At_End()) {
                Kind_ = Token_Kind::OTHER;
                return;
            }
            if (Module_Has(Current_, M_SIGN)) {
                Take();
                if (At_End()) {
                    Kind_ = Token_Kind::OTHER;
                    return;
                }
            }
            if (!Module_Has(Current_, M_DECIMAL)) Kind_ = Token_Kind::OTHER;
            exponent_allowed = false;
        } else {
            if (!Module_Has(Current_, M_DECIMAL)) Kind_ = Token_Kind::OTHER;
            Take();
        }
    }
}

void Parser::Check_Radix_Suffix()
{
    // Nothing is taken after this, so the token can be completed here.
    End_Token();
    Kind_ = Token_Kind::NUMBER;
    if (Token_Length_ == 0) {
        Kind_ = Token_Kind::OTHER;
        return;
    }
    const char* token = Token_Data_;
    // The suffix picks the digits allowed before it: B and C require octal, H allows hex. So 17B
    // is a NUMBER, while 19B fails on the 9 and becomes OTHER.
    const char suffix = Text::Upper_Of(token[Token_Length_ - 1]);
    std::uint8_t digits;
    if (suffix == 'B' || suffix == 'C') {
        digits = M_OCTAL;
    } else if (suffix == 'H') {
        digits = M_UPPER_HEX;
    } else {
        Kind_ = Token_Kind::OTHER;
        return;
    }
    for (std::size_t i = 0; i + 1 < Token_Length_; ++i) {
        if (!Module_Has(static_cast<unsigned char>(Text::Upper_Of(token[i])), digits)) {
            Kind_ = Token_Kind::OTHER;
            return;
        }
    }
}

// Accessors ------------------------------------------------------------------

void Parser::No_Text_Set() { Caller_Error("Text_Parser.Token_Column: no text set"); }

// File names -------------------------------------------------------------------

namespace {

std::size_t Last_Folder_Separator(std::string_view Name)
{
    // Counts from the size down to 1 and looks at i - 1, so the unsigned index cannot wrap and an
    // empty name falls through to npos.
    for (std::size_t i = Name.size(); i > 0; --i) {
        if (Is_Folder_Separator(Name[i - 1])) return i - 1;
    }
    return std::string_view::npos;
}

} // namespace

std::string Base_Name(std::string_view Name)
{
    const std::size_t separator = Last_Folder_Separator(Name);
    std::string_view part = separator == std::string_view::npos ? Name : Name.substr(separator + 1);
    // Searched only after the folders are cut off, so a point in a folder name is ignored. Just
    // the last point counts: a.b.txt gives a.b, and a name whose only point comes first gives an
    // empty string.
    const std::size_t point = part.rfind('.');
    if (point != std::string_view::npos) part = part.substr(0, point);
    return std::string(part);
}

std::string Extension(std::string_view Name)
{
    const std::size_t point = Name.rfind('.');
    if (point == std::string_view::npos) return {};
    const std::size_t separator = Last_Folder_Separator(Name);
    // The last point belongs to a folder, as in a.b/c where / separates folders, so the name
    // itself has no extension. A name that ends in a point also gives an empty string.
    if (separator != std::string_view::npos && separator > point) return {};
    return std::string(Name.substr(point + 1));
}

std::string Directory(std::string_view Name)
{
    const std::size_t separator = Last_Folder_Separator(Name);
    if (separator == std::string_view::npos) return {};
    // The separator itself is dropped, so a name with its only separator at the front gives an
    // empty string, just like a name without one.
    return std::string(Name.substr(0, separator));
}

} // namespace Text_Parser
