#include "engine/line_scan.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Scrutor::Vorn {

namespace {

// The characters that matter to the scan: a control character, '-' and
// the quotation mark. Every other character needs nothing.
inline bool Matters(unsigned char C, unsigned char Quote) { return C < ' ' || C == '-' || C == Quote; }

// The position of the first character from At on that matters; Last when
// none does. Sixteen characters are looked at a time.
inline size_t Next_That_Matters(const char* Line, size_t At, size_t Last, char Quote)
{
#if defined(__SSE2__)
    const __m128i minus = _mm_set1_epi8('-');
    const __m128i quote = _mm_set1_epi8(Quote);
    const __m128i below_blank = _mm_set1_epi8(' ' - 1);
    const auto matters = [&](const char* From) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(From));
        const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(chars, below_blank), chars);
        const __m128i marks = _mm_or_si128(_mm_cmpeq_epi8(chars, minus), _mm_cmpeq_epi8(chars, quote));
        return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(control, marks)));
    };
    for (; At + 16 <= Last; At += 16)
        if (const unsigned found = matters(Line + At)) return At + static_cast<size_t>(__builtin_ctz(found));
    if (At < Last && Last >= 16) {
        // The last sixteen characters, of which those before At are done.
        const unsigned found = matters(Line + Last - 16) >> (At - (Last - 16));
        return found != 0 ? At + static_cast<size_t>(__builtin_ctz(found)) : Last;
    }
#endif
    while (At < Last && !Matters(static_cast<unsigned char>(Line[At]), static_cast<unsigned char>(Quote))) ++At;
    return At;
}

// A comment starts at I ("--" outside a literal): the line ends there.
void Cut_Comment(const char* Line, size_t I, size_t Last, Scanned_Line& Result)
{
    if (I + 2 == Last) {
        Result.Empty_Comment_At_End = true;
    } else if (Line[I + 2] == '>') {
        Result.Has_Command = true;
        Result.Command_Start = I + 3;
        Result.Command_In_Column_1 = I == 0;
    }
    Result.Length = I + 1;
}

// The scan of a line: control characters become blanks, a comment cuts the
// line, a quotation mark opens or closes a string literal. Next (Line, I)
// gives the next character from I on that may be one of these, Is_Quote
// tells a quotation mark.
template <class Next, class Is_Quote>
Scanned_Line Scan(char* Line, size_t Last, Next&& Next_From, Is_Quote&& Quote)
{
    Scanned_Line result;
    result.Length = Last;
    bool in_literal = false;
    for (size_t i = Next_From(Line, 0); i < Last; i = Next_From(Line, i + 1)) {
        const unsigned char c = static_cast<unsigned char>(Line[i]);
        if (c < ' ') {
            Line[i] = ' ';
            continue;
        }
        if (!in_literal && c == '-' && i + 1 < Last && Line[i + 1] == '-') {
            Cut_Comment(Line, i, Last, result);
            Line[i] = ' ';
            return result;
        }
        if (Quote(c)) {
            // A quotation mark in column 1, or written as a character
            // literal after an apostrophe, opens no string.
            if (in_literal) in_literal = false;
            else if (i > 0 && Line[i - 1] != '\'') in_literal = true;
        }
    }
    return result;
}

} // namespace

Scanned_Line Scan_Line(char* Line, size_t Last, std::string_view Quotes)
{
    // The parsers pass the quotation mark alone; an empty set holds none.
    // Another set of marks has every character looked at.
    if (Quotes.size() > 1)
        return Scan(
            Line, Last, [](const char*, size_t I) { return I; },
            [Quotes](unsigned char C) { return Quotes.find(static_cast<char>(C)) != std::string_view::npos; });
    const char quote = Quotes.empty() ? '\0' : Quotes[0];
    return Scan(
        Line, Last, [Last, quote](const char* From, size_t I) { return Next_That_Matters(From, I, Last, quote); },
        [quote](unsigned char C) { return quote != '\0' && C == static_cast<unsigned char>(quote); });
}

} // namespace Scrutor::Vorn
