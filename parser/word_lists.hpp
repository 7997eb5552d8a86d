#pragma once
// The word lists that every Ada parser instance consults (attribute
// designators, the words of embedded SQL, the Boolean literal names and the
// predefined type names), and their standard contents: constant tables made
// when the program is built, shared by every instance.

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace Ada95 {

// A constant list of words, looked up ignoring case (Latin-1): the words in
// lower case, sorted, each once.
class Fixed_Words {
public:
    template <std::size_t N>
    constexpr explicit Fixed_Words(const std::string_view (&Words)[N]) : words_(Words), count_(N)
    {
    }

    bool Contains_Ignoring_Case(std::string_view Word) const;

    constexpr std::size_t Size() const { return count_; }
    constexpr const std::string_view* begin() const { return words_; }
    constexpr const std::string_view* end() const { return words_ + count_; }

    // The longest word a list may hold.
    static constexpr std::size_t Longest_Word = 64;

    // The words are in lower case, sorted, each once and none longer than
    // Longest_Word (checked when the program is built).
    constexpr bool Well_Formed() const
    {
        for (std::size_t i = 0; i < count_; ++i) {
            if (words_[i].size() > Longest_Word) return false;
            for (const char c : words_[i])
                if (c >= 'A' && c <= 'Z') return false;
            if (i > 0 && !(words_[i - 1] < words_[i])) return false;
        }
        return true;
    }

private:
    const std::string_view* words_;
    std::size_t count_;
};

struct Word_Lists {
    Fixed_Words Attribute_Names;          // the 81 language-defined designators
    Fixed_Words Extended_Attribute_Names; // the 46 implementation-defined ones
    Fixed_Words Boolean_Literal_Names;    // FALSE, TRUE
    Fixed_Words Predefined_Type_Names;    // BOOLEAN ... WIDE_STRING
    // The words of embedded SQL (SQL_Words): EXEC, the words that start an
    // SQL statement besides SELECT, and FROM, INSERT and INTO.
    Fixed_Words SQL_Exec_Words;
    Fixed_Words SQL_Clause_Words;
    Fixed_Words SQL_From_Words;
    Fixed_Words SQL_Insert_Words;
    Fixed_Words SQL_Into_Words;
};

// The lists with their standard contents.
const Word_Lists& Standard_Word_Lists();

} // namespace Ada95
