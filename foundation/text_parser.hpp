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
// options) and Set_Symbols; Set_Reader; then for each piece of input Set_Text
// followed by Next_Token calls until End_Of_String (or Try_Next_Token until
// it returns false).
//
// Columns and line numbers count from 1. A parser is used by one thread at a
// time; parsers on different threads share only constant tables.

#include "foundation/named_error.hpp"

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
    };

    struct Symbol_Item {
        std::uint32_t Offset; // into Symbols_
        std::uint32_t Length;
        std::int32_t Index;
    };

    struct Keyword_Slot {
        std::uint32_t Hash = 0;
        std::uint32_t Offset = 0; // into Keywords_
        std::uint32_t Length = 0; // 0: free slot
        std::int32_t Index = 0;   // first item with this key
        std::int32_t Count = 0;   // items with this key (prefix matching)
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

    bool Token_Ended();
    // The longest symbol that starts at the current character.
    bool Match_Symbol(int& Length, int& Index) const;
    bool Point_Continues_Number() const;
    void Keyword_Lookup();
    void Add_Keyword_Key(std::string_view Key, int Index, bool Count_Duplicates);

    // Number scanners.
    void Scan_Based_Number();
    void Scan_Suffixed_Number();
    void Scan_Fraction();
    void Check_Radix_Suffix();

    bool Scan_Token();

    std::uint16_t Class_[256];
    Options Options_;
    Number_Style Literal_Style_;

    std::string Keywords_;
    char Keyword_Separator_ = ' ';
    int Keyword_Index_ = 0;
    std::vector<Keyword_Slot> Keyword_Table_;
    std::uint64_t Keyword_Lengths_ = 0; // bit n: some key has length n (n < 64)
    int Longest_Keyword_Key_ = 0;

    std::string Symbols_;
    char Symbol_Separator_ = ' ';
    int Symbol_Index_ = 0;
    std::vector<Symbol_Item> Symbol_Items_; // by first character, longest first
    // The items that start with one character: Count items from First, and
    // the index of the one-character symbol when it is one of them.
    struct Symbol_Group {
        std::uint32_t First;
        std::uint32_t Count;
        std::int32_t Single_Index;
    };
    std::vector<Symbol_Group> Symbol_Groups_;
    // By character: 1 + the index of its group in Symbol_Groups_, 0 when no
    // symbol starts with it. A symbol starts with none of the 62 letters
    // and digits nor a blank, so the groups are fewer than 256.
    std::uint8_t Symbol_Group_Of_[256] = {};
    int Longest_Symbol_ = 0;
    bool Double_Point_Is_Symbol_ = false;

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
