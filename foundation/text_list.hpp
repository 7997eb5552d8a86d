#pragma once
// Text::List: the system's list of texts. It owns copies of its texts, keeps
// its count, numbers its elements from 1 and copies itself deeply on
// assignment. Searches and removals take a flag that chooses an exact or a
// case-insensitive (Latin-1 lower-case) comparison, as Text::Equal does.
//
// Insertion at either end and the count take constant time; access by
// position is constant time too. Callers that visit every element iterate
// with begin()/end() (or take To_Array once).

#include "foundation/text.hpp"

#include <deque>
#include <string>
#include <string_view>

namespace Text {

class List {
public:
    using const_iterator = std::deque<std::string>::const_iterator;

    List() = default;

    static List Empty_List() { return List(); }

    // A copy of the element at Index; Not_In_List outside 1 .. Length.
    std::string Element(int Index) const;
    std::string Element_String(int Index) const { return Element(Index); }

    Text_Array To_Array() const;
    static List To_List(const Text_Array& A);
    // std::invalid_argument for a null entry; no list is given back then.
    static List To_List_From_Strings(const String_Access_Array& A);
    template <std::size_t N>
    static List To_List_From_Strings(const char* const (&A)[N])
    {
        return To_List_From_Strings(String_Access_Array(A, A + N));
    }

    void Clear() { Items.clear(); }

    void Prepend(std::string Item) { Items.push_front(std::move(Item)); }
    void Prepend_String(std::string_view S) { Items.emplace_front(S); }
    void Prepend_Array(const Text_Array& A);

    void Append(std::string Item) { Items.push_back(std::move(Item)); }
    void Append_String(std::string_view S) { Items.emplace_back(S); }
    void Append_Array(const Text_Array& A);
    // Appends Other's elements as they stood when the call began (a list
    // appended to itself doubles).
    void Append_List(const List& Other);

    // Removes the first element equal to Item; nothing when there is none.
    void Delete(std::string_view Item, bool Case_Sensitive);

    bool Equal(const List& Other, bool Case_Sensitive) const;

    int Length() const { return static_cast<int>(Items.size()); }
    bool Is_Empty() const { return Items.empty(); }

    // Not_In_List on an empty list.
    std::string First() const;
    std::string First_String() const { return First(); }
    std::string Last() const;
    std::string Last_String() const { return Last(); }

    // Position of the first element at or after From that equals Item; 0 when
    // there is none. From below 1 searches the whole list.
    int Index(std::string_view Item, int From, bool Case_Sensitive) const;
    int Index_String(std::string_view S, int From, bool Case_Sensitive) const
    {
        return Index(S, From, Case_Sensitive);
    }
    bool Contains_String(std::string_view S, bool Case_Sensitive) const
    {
        return Index(S, 1, Case_Sensitive) != 0;
    }
    bool Contains(std::string_view Item, bool Case_Sensitive) const
    {
        return Contains_String(Item, Case_Sensitive);
    }

    const_iterator begin() const { return Items.begin(); }
    const_iterator end() const { return Items.end(); }

private:
    std::deque<std::string> Items;
};

} // namespace Text
