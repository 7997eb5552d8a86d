#include "parser/casing.hpp"

#include "foundation/text.hpp"

#include <algorithm>

namespace Ada95 {

using Text::Is_Lower_Letter;
using Text::Is_Upper_Letter;
using Text::Lower_Of;

namespace {

// What a character is to the casing of a name.
enum Name_Class : unsigned char { Other_Character = 0, Upper_Letter = 1, Lower_Letter = 2, Word_Break = 3 };

struct Name_Classes {
    unsigned char Of[256];
};

constexpr Name_Classes Make_Name_Classes()
{
    Name_Classes m{};
    for (int c = 0; c < 256; ++c) {
        const char ch = static_cast<char>(c);
        m.Of[c] = ch == '_'                ? Word_Break
                  : Is_Upper_Letter(ch)    ? Upper_Letter
                  : Is_Lower_Letter(ch)    ? Lower_Letter
                                           : Other_Character;
    }
    return m;
}

constexpr Name_Classes Name_Class_Of = Make_Name_Classes();

} // namespace

bool Is_Regular_Name(std::string_view name)
{
    // One pass: at a word's first character, a lower-case letter fails the
    // name; after it, each letter must have the case of the word's first
    // letter after its first character.
    bool word_start = true;
    unsigned char word_case = Other_Character; // undecided
    for (const char c : name) {
        const unsigned char letter_case = Name_Class_Of.Of[static_cast<unsigned char>(c)];
        if (letter_case == Word_Break) {
            word_start = true;
            word_case = Other_Character;
        } else if (word_start) {
            if (letter_case == Lower_Letter) return false;
            word_start = false;
        } else if (letter_case != Other_Character) {
            if (word_case == Other_Character) word_case = letter_case;
            else if (letter_case != word_case) return false;
        }
    }
    return true;
}

void Word_Set::Append(std::string_view word)
{
    const std::size_t start = text_.size();
    const std::size_t length = word.size();
    text_.resize(start + 2 * length);
    char* const exact = &text_[start];
    for (std::size_t i = 0; i < length; ++i) {
        exact[i] = word[i];
        exact[length + i] = Lower_Of(word[i]);
    }
    lower_.push_back({static_cast<std::uint32_t>(start + length), static_cast<std::uint32_t>(length)});
}

void Word_Set::Sort()
{
    std::sort(lower_.begin(), lower_.end(), [this](Word a, Word b) { return Lower(a) < Lower(b); });
}

void Word_Set::Add(std::string_view word)
{
    Append(word);
    // Moves the new word to its place.
    const Word added = lower_.back();
    lower_.pop_back();
    auto place = std::upper_bound(lower_.begin(), lower_.end(), added,
                                  [this](Word a, Word b) { return Lower(a) < Lower(b); });
    lower_.insert(place, added);
}

void Word_Set::Clear()
{
    text_.clear();
    lower_.clear();
}

// The first word whose lower-case form is not below that of word; key
// receives that form (in Buffer when it fits).
std::vector<Word_Set::Word>::const_iterator Word_Set::First_Not_Below(std::string_view word, char (&buffer)[64],
                                                                     std::string& long_key,
                                                                     std::string_view& key) const
{
    if (word.size() <= sizeof buffer) {
        for (std::size_t i = 0; i < word.size(); ++i) buffer[i] = Lower_Of(word[i]);
        key = std::string_view(buffer, word.size());
    } else {
        long_key.assign(word);
        for (char& c : long_key) c = Lower_Of(c);
        key = long_key;
    }
    return std::lower_bound(lower_.begin(), lower_.end(), key,
                            [this](Word a, std::string_view b) { return Lower(a) < b; });
}

bool Word_Set::Contains_Ignoring_Case(std::string_view word) const
{
    if (lower_.empty()) return false;
    char buffer[64];
    std::string long_key;
    std::string_view key;
    auto it = First_Not_Below(word, buffer, long_key, key);
    return it != lower_.end() && Lower(*it) == key;
}

bool Word_Set::Contains_Exactly(std::string_view word) const
{
    if (lower_.empty()) return false;
    char buffer[64];
    std::string long_key;
    std::string_view key;
    // The spellings of one lower-case form stand together.
    for (auto it = First_Not_Below(word, buffer, long_key, key); it != lower_.end() && Lower(*it) == key; ++it)
        if (Exact(*it) == word) return true;
    return false;
}

} // namespace Ada95
