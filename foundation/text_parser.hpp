#pragma once
// Text_Parser: the line-oriented tokenizer under every parser of the system.
//
// A Parser holds one line at a time (a text owned by the caller, read in
// place and never copied), walks it and pulls the next line from the owner's
// line reader, which hands over a view of it. On top of the characters it
// yields tokens: words, numbers, keywords of an installed keyword list and
// symbols of an installed symbol list (the longest symbol that the line
// offers wins). A token is a view of its line: only a token that spans two
// lines (without Line_End_As_Blank) or one kept over a Set_Text is copied.
//
// Calling order: construct (or Create); Set_Keywords (it also installs the
// options) and Set_Symbols, or Use_Tables with tables made before (constant
// ones made when the program is built, Fixed_Tables, or ones made once at
// run time, Built_Tables), which any number of parsers share; Set_Reader;
// then for each piece of input Set_Text followed by Next_Token calls until
// End_Of_String (or Try_Next_Token until it returns false).
//
// Columns and line numbers count from 1. A parser is used by one thread at a
// time; parsers on different threads share only constant tables.

#include "foundation/named_error.hpp"
#include "foundation/text.hpp"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Text_Parser {

SCRUTOR_NAMED_ERROR(Line_Too_Long, "TEXT_PARSER.LINE_TOO_LONG");
SCRUTOR_NAMED_ERROR(End_Of_String, "TEXT_PARSER.END_OF_STRING");
SCRUTOR_NAMED_ERROR(Incorrect_Keyword_List, "TEXT_PARSER.INCORRECT_KEYWORD_LIST");
SCRUTOR_NAMED_ERROR(Incorrect_Symbol_List, "TEXT_PARSER.INCORRECT_SYMBOL_LIST");
SCRUTOR_NAMED_ERROR(Wrong_Token, "TEXT_PARSER.WRONG_TOKEN");

// How numbers are read: Ada numeric literals (digits and '_', '#' bases,
// point, exponent), or decimal digits with a radix suffix letter.
enum class Number_Style : std::uint8_t { BASED_LITERALS = 0, SUFFIXED_LITERALS = 1 };

// Which characters are letters: 'A'..'Z', 'a'..'z' and the seven Latin-1
// letters without diacritical marks, or all Latin-1 letters.
enum class Alphabet : std::uint8_t { BASIC_ALPHABET = 0, LATIN_1_ALPHABET = 1 };

enum class Token_Kind : std::uint8_t {
    WORD = 0,    // a word that is not a keyword
    NUMBER = 1,  // a number accepted by the parser's number style
    KEYWORD = 2, // a word found in the keyword list
    SYMBOL = 3,  // an item of the symbol list
    OTHER = 4    // anything else; also before the first token and at the end
};

struct Options {
    // A word is a keyword only when it equals a whole item of the list;
    // otherwise a prefix of exactly one item suffices.
    bool Whole_Item_Match = false;
    // False: keywords and words are compared in Latin-1 upper case.
    bool Case_Sensitive = false;
    // The end of a line reads as one blank; otherwise the next line follows
    // the last character of the previous one directly.
    bool Line_End_As_Blank = false;
    // A word is looked up only when its second character (upper-cased unless
    // case-sensitive) is one of 'A'..'Z'.
    bool Capitals_Only = false;
};

// Keyword and symbol tables ---------------------------------------------------

// A lookup key of the keyword table: a whole item (or, without
// Whole_Item_Match, a prefix of one) in the table's text.
struct Keyword_Slot {
    std::uint32_t Hash = 0;
    std::uint32_t Offset = 0; // into the keyword text
    std::uint32_t Length = 0; // 0: free slot
    std::int32_t Index = 0;   // first item with this key
    std::int32_t Count = 0;   // items with this key (prefix matching)
};

struct Symbol_Item {
    std::uint32_t Offset = 0; // into the symbol text
    std::uint32_t Length = 0;
    std::int32_t Index = 0;
};

// The items that start with one character: Count items from First, and the
// index of the one-character symbol when it is one of them.
struct Symbol_Group {
    std::uint32_t First = 0;
    std::uint32_t Count = 0;
    std::int32_t Single_Index = -1;
};

// What a character is to the symbol list.
// Only_Symbol: the character is a symbol and starts no longer one.
enum : std::uint8_t { Symbol_Start = 1, Single_Symbol = 2, Only_Symbol = 4 };

// The tables a parser looks tokens up in, as views of where they lie.
struct Tables {
    Options Keyword_Options;
    const char* Keywords = "";                // the text the slots refer to
    const Keyword_Slot* Keyword_Table = nullptr;
    std::size_t Keyword_Slots = 0;            // a power of two; 0: no keywords
    std::uint64_t Keyword_Lengths = 0;        // bit n: some key has length n (n < 64)
    int Longest_Keyword_Key = 0;
    const char* Symbols = "";                 // the text the items refer to
    const Symbol_Item* Symbol_Items = nullptr; // by first character, longest first
    const Symbol_Group* Symbol_Groups = nullptr;
    // By character: 1 + the index of its group, 0 when no symbol starts with
    // it; and its Symbol_Start, Single_Symbol and Only_Symbol bits.
    const std::uint8_t* Symbol_Group_Of = nullptr;
    const std::uint8_t* Symbol_Class = nullptr;
    int Longest_Symbol = 0;
    bool Double_Point_Is_Symbol = false;
};

namespace Detail {

// The hash of a lookup key, from its length and three of its characters so
// that a lookup does not walk the key twice; the compare after it is exact.
constexpr std::uint32_t Key_Hash(std::size_t Length, unsigned char First, unsigned char Middle, unsigned char Last)
{
    std::uint32_t h = static_cast<std::uint32_t>(Length) * 0x9E3779B1u;
    h ^= First * 0x85EBCA77u;
    h ^= Middle * 0xC2B2AE3Du;
    h ^= Last * 0x27D4EB2Fu;
    return h ^ (h >> 15);
}

constexpr std::uint32_t Hash_Of(const char* Key, std::size_t N)
{
    return Key_Hash(N, static_cast<unsigned char>(Key[0]), static_cast<unsigned char>(Key[N / 2]),
                    static_cast<unsigned char>(Key[N - 1]));
}

// The slots for Keys keys: at most three keys for four slots, so that
// probe runs stay short in a small table.
constexpr std::size_t Keyword_Slot_Count(std::size_t Keys)
{
    std::size_t slots = 8;
    while (slots * 3 < Keys * 4) slots *= 2;
    return slots;
}

// Files Keys (Offset, Length and Index in Text, in list order) into Slots
// (Slot_Count free slots, a power of two); a key given twice counts its
// items and keeps the first index.
constexpr void Fill_Keyword_Slots(const char* Text, const Symbol_Item* Keys, std::size_t Key_Count,
                                  Keyword_Slot* Slots, std::size_t Slot_Count, std::uint64_t& Lengths,
                                  int& Longest)
{
    for (std::size_t k = 0; k < Key_Count; ++k) {
        const Symbol_Item& key = Keys[k];
        const std::uint32_t h = Hash_Of(Text + key.Offset, key.Length);
        for (std::size_t s = h & (Slot_Count - 1);; s = (s + 1) & (Slot_Count - 1)) {
            Keyword_Slot& slot = Slots[s];
            if (slot.Length == 0) {
                slot.Hash = h;
                slot.Offset = key.Offset;
                slot.Length = key.Length;
                slot.Index = key.Index;
                slot.Count = 1;
                break;
            }
            if (slot.Hash == h && slot.Length == key.Length) {
                std::size_t i = 0;
                while (i < key.Length && Text[slot.Offset + i] == Text[key.Offset + i]) ++i;
                if (i == key.Length) {
                    ++slot.Count; // the first item keeps the index
                    break;
                }
            }
        }
        Lengths |= std::uint64_t{1} << (key.Length < 63 ? key.Length : 63);
        if (static_cast<int>(key.Length) > Longest) Longest = static_cast<int>(key.Length);
    }
}

// Orders Items (in list order) by first character, longest first, then by
// index, and keeps each distinct item once, with the index of its first
// occurrence: Count becomes the count kept. Makes the groups, and for each
// character its group and symbol bits (both 0 before).
constexpr void Fill_Symbol_Tables(const char* Text, Symbol_Item* Items, std::size_t& Count, Symbol_Group* Groups,
                                  std::size_t& Group_Count, std::uint8_t* Group_Of, std::uint8_t* Class,
                                  int& Longest, bool& Double_Point)
{
    const auto first_of = [Text](const Symbol_Item& Item) { return static_cast<unsigned char>(Text[Item.Offset]); };
    const auto before = [&](const Symbol_Item& A, const Symbol_Item& B) {
        if (first_of(A) != first_of(B)) return first_of(A) < first_of(B);
        if (A.Length != B.Length) return A.Length > B.Length;
        return A.Index < B.Index;
    };
    for (std::size_t i = 1; i < Count; ++i) {
        const Symbol_Item item = Items[i];
        std::size_t j = i;
        for (; j > 0 && before(item, Items[j - 1]); --j) Items[j] = Items[j - 1];
        Items[j] = item;
    }
    const auto same = [Text](const Symbol_Item& A, const Symbol_Item& B) {
        if (A.Length != B.Length) return false;
        for (std::size_t i = 0; i < A.Length; ++i)
            if (Text[A.Offset + i] != Text[B.Offset + i]) return false;
        return true;
    };
    std::size_t kept = 0;
    Group_Count = 0;
    for (std::size_t i = 0; i < Count; ++i) {
        const Symbol_Item item = Items[i];
        if (kept > 0 && same(Items[kept - 1], item)) continue;
        const unsigned char first = first_of(item);
        if (Group_Of[first] == 0) {
            Groups[Group_Count] = Symbol_Group{static_cast<std::uint32_t>(kept), 0, -1};
            ++Group_Count;
            Group_Of[first] = static_cast<std::uint8_t>(Group_Count);
        }
        Symbol_Group& group = Groups[Group_Count - 1];
        ++group.Count;
        Items[kept] = item;
        ++kept;
        Class[first] |= Symbol_Start;
        if (item.Length == 1) {
            Class[first] |= Single_Symbol;
            group.Single_Index = item.Index;
        }
        if (static_cast<int>(item.Length) > Longest) Longest = static_cast<int>(item.Length);
        if (item.Length == 2 && Text[item.Offset] == '.' && Text[item.Offset + 1] == '.') Double_Point = true;
    }
    Count = kept;
    for (std::size_t g = 0; g < Group_Count; ++g) {
        const Symbol_Group& group = Groups[g];
        if (group.Count == 1 && Items[group.First].Length == 1)
            Class[static_cast<unsigned char>(Text[Items[group.First].Offset])] |= Only_Symbol;
    }
}

// The Latin-1 upper-case form of C (Text::Upper_Of, for the compiler).
constexpr char Upper_Of(char C) { return static_cast<char>(Text::Detail::Upper_Map.Of[static_cast<unsigned char>(C)]); }

// Whether C may stand in a symbol: no blank, and no letter or digit of
// either alphabet.
constexpr bool May_Be_In_Symbol(char C)
{
    return C != ' ' && !(C >= '0' && C <= '9') && !Text::Is_Upper_Letter(C) && !Text::Is_Lower_Letter(C);
}

} // namespace Detail

// Keyword and symbol tables made when the program is built, from the
// keywords' images (each without its first Strip characters) and the
// symbols' texts, in list order: the tables that Set_Keywords and
// Set_Symbols would make of the same lists, for whole items only. A list
// they would refuse does not compile.
template <std::size_t Keyword_Count, std::size_t Keyword_Chars, std::size_t Symbol_Count, std::size_t Symbol_Chars>
class Fixed_Tables {
public:
    constexpr Fixed_Tables(const Options& With, const std::string_view* Keyword_Images, std::size_t Strip,
                           const std::string_view* Symbol_Texts)
        : Options_(With)
    {
        if (!With.Whole_Item_Match) throw Incorrect_Keyword_List();
        Symbol_Item keys[Keyword_Count]{};
        std::size_t at = 0;
        for (std::size_t k = 0; k < Keyword_Count; ++k) {
            const std::string_view image = Keyword_Images[k];
            if (image.size() <= Strip) throw Incorrect_Keyword_List();
            const std::string_view item = image.substr(Strip);
            if (item[0] >= '0' && item[0] <= '9') throw Incorrect_Keyword_List();
            keys[k] = Symbol_Item{static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(item.size()),
                                  static_cast<std::int32_t>(k)};
            for (const char c : item) {
                if (c == ' ') throw Incorrect_Keyword_List();
                Keyword_Text_[at++] = With.Case_Sensitive ? c : Detail::Upper_Of(c);
            }
        }
        if (at != Keyword_Chars) throw Incorrect_Keyword_List();
        Detail::Fill_Keyword_Slots(Keyword_Text_, keys, Keyword_Count, Slots_, Slot_Count, Lengths_, Longest_Key_);

        at = 0;
        for (std::size_t k = 0; k < Symbol_Count; ++k) {
            const std::string_view item = Symbol_Texts[k];
            if (item.empty()) throw Incorrect_Symbol_List();
            Items_[k] = Symbol_Item{static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(item.size()),
                                    static_cast<std::int32_t>(k)};
            for (const char c : item) {
                if (!Detail::May_Be_In_Symbol(c)) throw Incorrect_Symbol_List();
                Symbol_Text_[at++] = c;
            }
        }
        if (at != Symbol_Chars) throw Incorrect_Symbol_List();
        Item_Count_ = Symbol_Count;
        Detail::Fill_Symbol_Tables(Symbol_Text_, Items_, Item_Count_, Groups_, Group_Count_, Group_Of_, Class_,
                                   Longest_Symbol_, Double_Point_);
    }

    constexpr Tables View() const
    {
        Tables t;
        t.Keyword_Options = Options_;
        t.Keywords = Keyword_Text_;
        t.Keyword_Table = Slots_;
        t.Keyword_Slots = Keyword_Count == 0 ? 0 : Slot_Count;
        t.Keyword_Lengths = Lengths_;
        t.Longest_Keyword_Key = Longest_Key_;
        t.Symbols = Symbol_Text_;
        t.Symbol_Items = Items_;
        t.Symbol_Groups = Groups_;
        t.Symbol_Group_Of = Group_Of_;
        t.Symbol_Class = Class_;
        t.Longest_Symbol = Longest_Symbol_;
        t.Double_Point_Is_Symbol = Double_Point_;
        return t;
    }

private:
    static constexpr std::size_t Slot_Count = Detail::Keyword_Slot_Count(Keyword_Count);

    Options Options_{};
    char Keyword_Text_[Keyword_Chars + 1]{};
    Keyword_Slot Slots_[Slot_Count]{};
    std::uint64_t Lengths_ = 0;
    int Longest_Key_ = 0;
    char Symbol_Text_[Symbol_Chars + 1]{};
    Symbol_Item Items_[Symbol_Count + 1]{};
    Symbol_Group Groups_[Symbol_Count + 1]{};
    std::size_t Item_Count_ = 0;
    std::size_t Group_Count_ = 0;
    std::uint8_t Group_Of_[256]{};
    std::uint8_t Class_[256]{};
    int Longest_Symbol_ = 0;
    bool Double_Point_ = false;
};

// The count of characters of the Count Images, each without its first
// Strip characters (for the sizes of Fixed_Tables).
constexpr std::size_t Characters_Of(const std::string_view* Images, std::size_t Count, std::size_t Strip)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < Count; ++i) count += Images[i].size() > Strip ? Images[i].size() - Strip : 0;
    return count;
}

// Tables made at run time, as Set_Keywords and Set_Symbols make them, that
// any number of parsers may then use.
class Built_Tables {
public:
    // As Parser::Set_Keywords and Parser::Set_Symbols; a symbol holds no
    // letter of Letters.
    void Set_Keywords(const Options& With, const std::string& Keywords);
    void Set_Symbols(const std::string& Symbols, Alphabet Letters);
    const Tables& View() const { return View_; }

private:
    std::string Keywords_;
    std::vector<Keyword_Slot> Keyword_Table_;
    std::string Symbols_;
    std::vector<Symbol_Item> Symbol_Items_;
    std::vector<Symbol_Group> Symbol_Groups_;
    std::uint8_t Symbol_Group_Of_[256] = {};
    std::uint8_t Symbol_Class_[256] = {};
    Tables View_;
};

class Parser;

// The owner's line source: makes Line a view of the next line, without
// terminator, and sets its line number (0 or more). An empty line means that
// there is no further input. The text must stay as it is until the reader
// is called again: the parser reads it in place, and so does the token.
using Line_Reader = std::function<void(Parser& P, std::string_view& Line, int& Line_Number)>;

class Parser {
public:
    // Max_Line_Length: the longest line accepted from the reader (1 or more).
    Parser(int Max_Line_Length, Number_Style Style, Alphabet Letters);
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    // Installs the options and the keyword list: a separator character, then
    // each item followed by the separator ("$end$if$"); the empty text is a
    // list without items. Items are numbered from 0 in list order.
    // Incorrect_Keyword_List for a malformed list.
    void Set_Keywords(const Options& With, const std::string& Keywords);

    // Installs the symbol list, in the same form; its items hold neither
    // blanks nor letters or digits. Incorrect_Symbol_List for a malformed list.
    void Set_Symbols(const std::string& Symbols);

    // Installs the options and the keyword and symbol lists of Tables, which
    // must outlive the parser (or a later Set_Keywords or Set_Symbols).
    void Use_Tables(const Tables& With);

    void Set_Reader(Line_Reader Reader);

    // Makes Line the current line and starts reading at Start_Column (1 ..
    // length + 1; End_Of_String beyond). The text must stay as it is while it
    // is read, until the reader gives the next line. The token text and the
    // line number stay as they were (the text is kept in the parser, so that
    // the line it came from may change); the kind becomes OTHER and the
    // token column Start_Column.
    void Set_Text(std::string_view Line, int Start_Column);

    // Keeps the current token's text in the parser, so that it no longer
    // refers to its line (for an owner that is about to change the line).
    void Keep_Token();
    // Makes the token text empty (where it cannot be kept).
    void Drop_Token() noexcept
    {
        Token_Data_ = Token_.get();
        Token_Length_ = 0;
    }

    // Skips blanks and line ends, then tells whether the input is exhausted.
    bool End_Of_Input();

    // Makes the next token current. End_Of_String when the input is
    // exhausted: the kind is then OTHER, the token text empty, and the token
    // column just past the previous token. Line_Too_Long when the reader
    // delivers a line longer than the limit.
    void Next_Token();

    // Next_Token that returns false at the end of the input instead of
    // raising End_Of_String (the token state is the same).
    bool Try_Next_Token();

    // The current token. Token_Column fails (std::logic_error) before the
    // first Set_Text.
    int Token_Column() const
    {
        if (Token_Column_ == 0) No_Text_Set();
        return Token_Column_;
    }
    int Token_Line() const { return Token_Line_; }
    Token_Kind Kind() const { return Kind_; }
    // The token's characters as they stand in the line (a keyword keeps its
    // case). The view stays valid until the next Next_Token, Set_Text or
    // Keep_Token.
    std::string_view Token_View() const { return std::string_view(Token_Data_, Token_Length_); }
    std::string Token_Text() const { return std::string(Token_View()); }
    // 0-based item index; Wrong_Token unless the token is of that kind.
    int Keyword() const
    {
        if (Kind_ != Token_Kind::KEYWORD) throw Wrong_Token();
        return Keyword_Index_;
    }
    int Symbol() const
    {
        if (Kind_ != Token_Kind::SYMBOL) throw Wrong_Token();
        return Symbol_Index_;
    }

    int Max_Line_Length() const { return Max_Line_Length_; }

private:
    // Class bits of a character for this parser.
    enum : std::uint16_t {
        C_LOWER = 1 << 0,
        C_UPPER = 1 << 1,
        C_LETTER = 1 << 2,
        C_LETTER_OR_DIGIT = 1 << 3,
        C_WORD_START = 1 << 4,
        C_WORD_BODY = 1 << 5,
        C_NUMBER_DIGIT = 1 << 6,
        C_SYMBOL_START = 1 << 7,
        C_SINGLE_SYMBOL = 1 << 8,
        C_ONLY_SYMBOL = 1 << 9, // a one-character symbol that starts no longer one
    };

    [[noreturn]] static void No_Text_Set();

    // The class bits of character C before any symbol list is installed,
    // and the table of them for each character.
    static constexpr std::uint16_t Class_Of(int C, Number_Style Style, Alphabet Letters);
    static const std::uint16_t* Initial_Classes(Number_Style Style, Alphabet Letters);

    bool Has(unsigned char C, std::uint16_t Bits) const { return (Class_[C] & Bits) != 0; }

    // Character input.
    void Next_Character()
    {
        if (!Line_End_Pending_ && Column_ < Line_Length_) {
            ++Column_;
            Current_ = static_cast<unsigned char>(Line_[Column_ - 1]);
            return;
        }
        Next_Character_Slow();
    }
    void Next_Character_Slow();
    void Read_Line();
    bool At_End() const { return !Line_End_Pending_ && Column_ > Line_Length_; }
    void Skip_Blanks();

    // Token assembly: the characters taken for the token are a run of the
    // current line [Run_Start_, Run_End_) and, when a token spans lines,
    // what the token buffer already holds (Token_Buffered_ characters).
    void Set_Token(const char* From, std::size_t Count)
    {
        Token_Data_ = From;
        Token_Length_ = Count;
    }
    void Append_Token(const char* From, std::size_t Count);
    void Grow_Token(std::size_t Needed);
    void Begin_Token()
    {
        Token_Buffered_ = 0;
        Run_Start_ = Column_ - 1;
        Run_End_ = Run_Start_;
        Token_Active_ = true;
    }
    void Take()
    {
        if (Column_ <= Line_Length_) Run_End_ = Column_;
        Next_Character();
    }
    void Flush_Run();
    void End_Token();
    // Take characters while they are in the parser's class (inside the line),
    // while they are in a module class and the token has not ended, or until
    // the token has ended.
    void Take_While(std::uint16_t Bits);
    void Take_While_Module(std::uint8_t Bits);
    void Take_Until_Ended();

    bool Token_Ended()
    {
        if (Current_ == ' ' || Column_ > Line_Length_) return true;
        if (!Has(Current_, C_SYMBOL_START)) return false;
        if (Has(Current_, C_ONLY_SYMBOL)) return true;
        int length, index;
        return Match_Symbol(length, index);
    }
    // The longest symbol that starts at the current character.
    bool Match_Symbol(int& Length, int& Index) const;
    bool Point_Continues_Number() const;
    void Keyword_Lookup();
    // The symbol bits of Class_ from the symbol tables.
    void Take_Symbol_Classes();
    Built_Tables& Own_Tables();
    friend class Built_Tables; // for the letters of an alphabet

    // Number scanners.
    void Scan_Based_Number();
    void Scan_Suffixed_Number();
    void Scan_Fraction();
    void Check_Radix_Suffix();

    bool Scan_Token();

    std::uint16_t Class_[256];
    Options Options_;
    Number_Style Literal_Style_;
    Alphabet Letters_;

    // The tables in use, and those that Set_Keywords and Set_Symbols make
    // here (made on the first of them).
    Tables Tables_;
    std::unique_ptr<Built_Tables> Own_Tables_;
    int Keyword_Index_ = 0;
    int Symbol_Index_ = 0;

    const char* Line_ = "";
    int Line_Length_ = 0;
    // The token: a view of its line, or of Token_ (a token kept over a
    // Set_Text, or one that spans lines).
    const char* Token_Data_ = "";
    std::size_t Token_Length_ = 0;
    std::unique_ptr<char[]> Token_;
    std::size_t Token_Buffered_ = 0;
    std::size_t Token_Capacity_ = 0;
    int Run_Start_ = 0;
    int Run_End_ = 0;
    int Column_ = 0;
    unsigned char Current_ = ' ';
    int Token_Column_ = 0;
    int Token_Line_ = 0;
    Token_Kind Kind_ = Token_Kind::OTHER;
    bool Line_End_Pending_ = false;
    bool Token_Active_ = false;
    Line_Reader Reader_;
    int Line_Number_ = 0;
    int Max_Line_Length_;
};

// Makes a parser that the module keeps until the program ends.
Parser* Create(int Max_Line_Length, Number_Style Style, Alphabet Letters);

// File names. Folders are separated by '\'; on the Linux target '/' also
// separates them.
// The part after the last folder separator, without its last '.' and what follows.
std::string Base_Name(std::string_view Name);
// The part after the last '.', when no folder separator follows it.
std::string Extension(std::string_view Name);
// The part before the last folder separator.
std::string Directory(std::string_view Name);

// Whether Ch separates folder names on this target.
bool Is_Folder_Separator(char Ch);

} // namespace Text_Parser
