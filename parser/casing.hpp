#pragma once
// Latin-1 letter classes and the casing tests of the in-parser style rules,
// and Word_Set, the lookup table into which the parser copies a word list.

#include <string>
#include <string_view>
#include <vector>

namespace Ada95 {

bool Is_Upper_Letter(char c);
bool Is_Lower_Letter(char c);
char To_Lower(char c);

bool Has_Upper_Letter(std::string_view name);
bool Has_Lower_Letter(std::string_view name);

// Equality of the Latin-1 lower-case forms.
bool Equal_Ignoring_Case(std::string_view left, std::string_view right);

// Every word between "_" starts with no lower-case letter, and every later
// letter of the word has the case of the word's first letter after its
// first character: Text_IO, TEXT_IO, Text_Io, X_1 and Abc2def are regular;
// text_io, TeXt, Abc_def and A1b2C are not.
bool Is_Regular_Name(std::string_view name);

// A set of words, looked up exactly or ignoring case.
class Word_Set {
public:
    Word_Set() = default;
    template <class List> explicit Word_Set(const List& words)
    {
        for (const auto& w : words) Add(std::string_view(w.data(), w.size()));
    }
    void Add(std::string_view word);
    void Clear();
    bool Contains_Ignoring_Case(std::string_view word) const;
    bool Contains_Exactly(std::string_view word) const;
    bool Empty() const { return exact_.empty(); }

private:
    std::vector<std::string> exact_;
    std::vector<std::string> lower_; // sorted
};

} // namespace Ada95
