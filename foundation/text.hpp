#pragma once
// Texts: the system's text value and the operations on it.
//
// A text is a std::string of 8-bit Latin-1 characters with value semantics.
// A "plain string" in the operation names below is the same type (or a
// std::string_view for arguments); both kinds of names exist so that every
// call reads as the operation it is. Positions count from 1; searches give 0
// when nothing is found; slices take a start position and a count.
//
// Every lookup by character code goes through unsigned char.

#include "foundation/named_error.hpp"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Text {

// A position or bounds outside the text (string library's index error).
struct Index_Error : std::out_of_range {
    Index_Error() : std::out_of_range("index error") {}
};

// A search with an empty pattern (string library's pattern error).
struct Pattern_Error : std::invalid_argument {
    Pattern_Error() : std::invalid_argument("pattern error") {}
};

// An element was asked for at a position that a Text::List does not have.
SCRUTOR_NAMED_ERROR(Not_In_List, "TEXT.NOT_IN_LIST");

enum class Direction : std::uint8_t { Forward = 0, Backward = 1 };

// Texts indexed by position; Text::List converts to and from it.
using Text_Array = std::vector<std::string>;

// Start-up word tables: pointers to constant plain strings.
using String_Access_Array = std::vector<const char*>;

inline const std::string Empty_Text;

// Latin-1 letters and case mappings -------------------------------------------

// An upper-case letter: 'A' .. 'Z' and 192 .. 222 but 215 (the multiplication
// sign). Each has its lower-case form 32 above it.
constexpr bool Is_Upper_Letter(char Ch)
{
    const auto c = static_cast<unsigned char>(Ch);
    return (c >= 'A' && c <= 'Z') || (c >= 192 && c <= 222 && c != 215);
}

// A lower-case letter: 'a' .. 'z' and 223 .. 255 but 247 (the division
// sign). All but 223 and 255, which have none, have an upper-case form 32
// below them.
constexpr bool Is_Lower_Letter(char Ch)
{
    const auto c = static_cast<unsigned char>(Ch);
    return (c >= 'a' && c <= 'z') || (c >= 223 && c != 247);
}

namespace Detail {

struct Case_Map {
    unsigned char Of[256];
};

constexpr Case_Map Make_Lower_Map()
{
    Case_Map m{};
    for (int c = 0; c < 256; ++c) {
        m.Of[c] = static_cast<unsigned char>(Is_Upper_Letter(static_cast<char>(c)) ? c + 32 : c);
    }
    return m;
}

constexpr Case_Map Make_Upper_Map()
{
    Case_Map m{};
    for (int c = 0; c < 256; ++c) {
        const bool has_upper = Is_Lower_Letter(static_cast<char>(c)) && c != 223 && c != 255;
        m.Of[c] = static_cast<unsigned char>(has_upper ? c - 32 : c);
    }
    return m;
}

inline constexpr Case_Map Lower_Map = Make_Lower_Map();
inline constexpr Case_Map Upper_Map = Make_Upper_Map();

} // namespace Detail

// The Latin-1 lower-case form of one character.
inline char Lower_Of(char Ch)
{
    return static_cast<char>(Detail::Lower_Map.Of[static_cast<unsigned char>(Ch)]);
}

// The Latin-1 upper-case form of one character.
inline char Upper_Of(char Ch)
{
    return static_cast<char>(Detail::Upper_Map.Of[static_cast<unsigned char>(Ch)]);
}

// Operations ------------------------------------------------------------------

// The text of length 1 that holds Ch.
inline std::string To_Text(char Ch) { return std::string(1, Ch); }

// The Count characters of Source that begin at position From.
// Index_Error when From > length + 1 or From + Count - 1 > length.
std::string Slice(const std::string& Source, int From, int Count);
std::string Slice_String(const std::string& Source, int From, int Count);

inline void Set_Empty(std::string& T) { T.clear(); }

// Appends Count copies of Ch to T.
void Append_Character(std::string& T, char Ch, int Count);

// Removes the character at Position; Index_Error (T unchanged) when there is none.
void Delete_Character(std::string& T, int Position);

// Deletes from position Count + 1 to the end of T.
void Keep_Head(std::string& T, int Count);

// Equality, exact or of the Latin-1 lower-case forms.
bool Equal(std::string_view Left, std::string_view Right, bool Case_Sensitive);
inline bool Equal_String(const std::string& Left, std::string_view Right, bool Case_Sensitive)
{
    return Equal(Left, Right, Case_Sensitive);
}

inline bool Is_Empty(const std::string& T) { return T.empty(); }

// Integer'Image: the decimal text of N after one blank, or after its sign
// when N is negative (" 17", "-3").
std::string Integer_Image(long long N);

// Position in Source of the first character of the match of Pattern, 0 when
// there is none. From 0 searches the whole text; From > 0 searches the part
// from From to the end (Forward) or from 1 to From (Backward). Index_Error
// when that part lies outside Source, then Pattern_Error for an empty pattern.
int Index(std::string_view Pattern, std::string_view Source, int From, Direction Going);
inline int Index_Text(const std::string& Pattern, const std::string& Source, int From,
                      Direction Going)
{
    return Index(Pattern, Source, From, Going);
}
inline int Index_Character(char Ch, const std::string& Source, int From, Direction Going)
{
    return Index(std::string_view(&Ch, 1), Source, From, Going);
}
inline int Index_In_String(std::string_view Pattern, std::string_view Source, int From,
                           Direction Going)
{
    return Index(Pattern, Source, From, Going);
}

// Case forms (Latin-1).
std::string To_Lower(std::string_view T);
inline std::string To_Lower_String(std::string_view T) { return To_Lower(T); }
void To_Upper(std::string& T);

// Blank (code 32 only) removal at both ends.
void Trim(std::string& T);
std::string Trimmed(std::string_view T);
inline std::string To_Trimmed_Text(std::string_view S) { return Trimmed(S); }
inline std::string Trimmed_String(std::string_view S) { return Trimmed(S); }

// Source with each control character (below 32, and 127) as "?", so that
// no text can break the line it is written on or add one of its own; every
// other byte stays as given. Append_Printable adds that to Target.
std::string Printable(std::string_view Source);
void Append_Printable(std::string& Target, std::string_view Source);

// The elements of List between Separator characters (the ";" of a folder
// list), each without blanks at its ends. Every element is given, an empty
// one too: "" is one empty element and "a; ;b;" four. The views point into
// List.
std::vector<std::string_view> Trimmed_Elements(std::string_view List, char Separator);

} // namespace Text
