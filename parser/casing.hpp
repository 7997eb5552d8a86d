#pragma once
// The regular-name test of the in-parser casing rule (letters and case forms
// are the Latin-1 ones of Text; the other tests are Strings::Has_No_Upper,
// Strings::Has_No_Lower and Text::Equal), and Word_Set, the lookup table into which the
// parser copies a word list.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Ada95 {

// Every word between "_" starts with no lower-case letter, and every later
// letter of the word has the case of the word's first letter after its
// first character: Text_IO, TEXT_IO, Text_Io, X_1 and Abc2def are regular;
// text_io, TeXt, Abc_def and A1b2C are not.
bool Is_Regular_Name(std::string_view name);

// A set of words, looked up exactly or ignoring case. Each word and its
// lower-case form stand side by side in one text, so that a set of a
// hundred words is three small blocks rather than two strings per word.
class Word_Set {
public:
    Word_Set() = default;
    template <class List> explicit Word_Set(const List& words) { Add_List(words); }
    void Add(std::string_view word);
    // Adds every word of Words (strings or string views).
    template <class List> void Add_List(const List& words)
    {
        std::size_t count = 0, length = 0;
        for (const auto& w : words) {
            ++count;
            length += w.size();
        }
        text_.reserve(text_.size() + 2 * length);
        lower_.reserve(lower_.size() + count);
        for (const auto& w : words) Append(std::string_view(w.data(), w.size()));
        Sort();
    }
    void Clear();
    bool Contains_Ignoring_Case(std::string_view word) const;
    bool Contains_Exactly(std::string_view word) const;
    bool Empty() const { return lower_.empty(); }

private:
    // The lower-case form of a word in text_; the word as given stands
    // right before it.
    struct Word {
        std::uint32_t offset;
        std::uint32_t length;
    };
    std::string_view Lower(Word w) const { return std::string_view(text_.data() + w.offset, w.length); }
    std::string_view Exact(Word w) const
    {
        return std::string_view(text_.data() + w.offset - w.length, w.length);
    }
    // Stores Word and its lower-case form at the end of lower_, whose order
    // the caller restores.
    void Append(std::string_view word);
    void Sort();
    std::vector<Word>::const_iterator First_Not_Below(std::string_view word, char (&buffer)[64],
                                                     std::string& long_key, std::string_view& key) const;

    std::string text_;        // each word as given, then its lower-case form
    std::vector<Word> lower_; // sorted by lower-case form
};

} // namespace Ada95
