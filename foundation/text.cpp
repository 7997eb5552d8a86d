/*
 * Positions count from 1 here: they are checked against the length, then lowered by 1 for
 * std::string, and a failed check throws before the text changes. Case-blind comparison and case
 * conversion go character by character through Lower_Of and Upper_Of. Trimmed and Trimmed_Elements
 * share one trim that works on views, while Trim edits in place.
 */
#include "foundation/text.hpp"

#include <cstddef>

namespace Text {

std::string Integer_Image(long long N) { return N < 0 ? std::to_string(N) : " " + std::to_string(N); }

std::string Slice(const std::string& Source, int From, int Count)
{
    const long long length = static_cast<long long>(Source.size());
    // From may be one past the end when Count is 0: in "abc", From 4 gives 4 + 0 - 1 = 3 and an
    // empty slice, while Count 1 throws. The sum is taken in long long, so it cannot overflow int.
    if (From < 1 || Count < 0 || From > length + 1
        || static_cast<long long>(From) + Count - 1 > length) {
        throw Index_Error();
    }
    return Source.substr(static_cast<std::size_t>(From - 1), static_cast<std::size_t>(Count));
}

std::string Slice_String(const std::string& Source, int From, int Count)
{
    return Slice(Source, From, Count);
}

void Append_Character(std::string& T, char Ch, int Count)
{
    if (Count > 0) T.append(static_cast<std::size_t>(Count), Ch);
}

void Delete_Character(std::string& T, int Position)
{
    if (Position < 1 || static_cast<std::size_t>(Position) > T.size()) throw Index_Error();
    T.erase(static_cast<std::size_t>(Position - 1), 1);
}

void Keep_Head(std::string& T, int Count)
{
    if (Count < 0) throw Index_Error();
    // A Count beyond the length keeps the whole text; resize would otherwise pad it with null
    // characters.
    if (static_cast<std::size_t>(Count) < T.size()) T.resize(static_cast<std::size_t>(Count));
}

bool Equal(std::string_view Left, std::string_view Right, bool Case_Sensitive)
{
    if (Left.size() != Right.size()) return false;
    if (Case_Sensitive) return Left == Right;
    for (std::size_t i = 0; i < Left.size(); ++i) {
        if (Left[i] != Right[i] && Lower_Of(Left[i]) != Lower_Of(Right[i])) return false;
    }
    return true;
}

int Index(std::string_view Pattern, std::string_view Source, int From, Direction Going)
{
    const long long length = static_cast<long long>(Source.size());
    if (From < 0) throw Index_Error();
    if (From > 0) {
        // Forward may start one past the end, where nothing can match and 0 comes back; Backward
        // must start on a character.
        if (Going == Direction::Forward ? From > length + 1 : From > length) throw Index_Error();
    }
    if (Pattern.empty()) throw Pattern_Error();

    std::size_t found;
    if (Going == Direction::Forward) {
        const std::size_t start = From > 0 ? static_cast<std::size_t>(From - 1) : 0;
        found = Source.find(Pattern, start);
    } else {
        // The match must end at or before From: "ab" in "abab" is found at 3 from 4, but at 1 from
        // 3.
        std::string_view part = From > 0 ? Source.substr(0, static_cast<std::size_t>(From)) : Source;
        found = part.rfind(Pattern);
    }
    return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

std::string To_Lower(std::string_view T)
{
    std::string result(T);
    for (char& c : result) c = Lower_Of(c);
    return result;
}

void To_Upper(std::string& T)
{
    for (char& c : T) c = Upper_Of(c);
}

namespace {

std::string_view Trim_View(std::string_view T)
{
    const std::size_t first = T.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = T.find_last_not_of(' ');
    return T.substr(first, last - first + 1);
}

} // namespace

void Trim(std::string& T)
{
    const std::size_t last = T.find_last_not_of(' ');
    if (last == std::string::npos) {
        T.clear();
        return;
    }
    // The tail goes first, because last is an offset that cutting the front would shift.
    T.erase(last + 1);
    T.erase(0, T.find_first_not_of(' '));
}

std::string Trimmed(std::string_view T) { return std::string(Trim_View(T)); }

void Append_Printable(std::string& Target, std::string_view Source)
{
    const std::size_t From = Target.size();
    Target.append(Source.data(), Source.size());
    for (std::size_t I = From; I < Target.size(); ++I) {
        // Unsigned, or bytes from 128 up could be negative and pass for control characters.
        const unsigned char Byte = static_cast<unsigned char>(Target[I]);
        if (Byte < 32 || Byte == 127) Target[I] = '?';
    }
}

std::string Printable(std::string_view Source)
{
    std::string Result;
    Append_Printable(Result, Source);
    return Result;
}

std::vector<std::string_view> Trimmed_Elements(std::string_view List, char Separator)
{
    std::vector<std::string_view> Elements;
    std::size_t Start = 0;
    for (;;) {
        const std::size_t Stop = List.find(Separator, Start);
        Elements.push_back(Trim_View(List.substr(Start, Stop == std::string_view::npos ? Stop : Stop - Start)));
        if (Stop == std::string_view::npos) return Elements;
        // After a closing separator Start equals the size, which substr accepts, so "a;" gives "a"
        // and an empty element.
        Start = Stop + 1;
    }
}

} // namespace Text
