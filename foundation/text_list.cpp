/*
 * Keeps a list of texts in a deque and offers it by positions from 1. Single elements are handed
 * out as copies, so a caller's changes to them do not reach the list. Searches, removal and
 * equality compare through Text::Equal with the caller's case flag.
 */
#include "foundation/text_list.hpp"

#include <stdexcept>

namespace Text {

std::string List::Element(int Index) const
{
    if (Index < 1 || Index > Length()) throw Not_In_List();
    return Items[static_cast<std::size_t>(Index - 1)];
}

Text_Array List::To_Array() const { return Text_Array(Items.begin(), Items.end()); }

List List::To_List(const Text_Array& A)
{
    List result;
    result.Append_Array(A);
    return result;
}

List List::To_List_From_Strings(const String_Access_Array& A)
{
    List result;
    for (const char* s : A) {
        // Constructing a string from a null pointer is undefined; the throw drops the partly
        // filled result.
        if (s == nullptr) throw std::invalid_argument("To_List_From_Strings: null entry");
        result.Items.emplace_back(s);
    }
    return result;
}

void List::Prepend_Array(const Text_Array& A) { Items.insert(Items.begin(), A.begin(), A.end()); }

void List::Append_Array(const Text_Array& A) { Items.insert(Items.end(), A.begin(), A.end()); }

void List::Append_List(const List& Other)
{
    // insert must not take its range from the same deque, so a self-append copies one by one, up
    // to a count fixed beforehand because the list grows meanwhile.
    if (&Other == this) {
        const std::size_t count = Items.size();
        for (std::size_t i = 0; i < count; ++i) Items.push_back(Items[i]);
        return;
    }
    Items.insert(Items.end(), Other.Items.begin(), Other.Items.end());
}

void List::Delete(std::string_view Item, bool Case_Sensitive)
{
    for (auto it = Items.begin(); it != Items.end(); ++it) {
        if (Text::Equal(*it, Item, Case_Sensitive)) {
            // erase invalidates the iterator, so the search ends here; later duplicates stay.
            Items.erase(it);
            return;
        }
    }
}

bool List::Equal(const List& Other, bool Case_Sensitive) const
{
    if (Items.size() != Other.Items.size()) return false;
    for (std::size_t i = 0; i < Items.size(); ++i) {
        if (!Text::Equal(Items[i], Other.Items[i], Case_Sensitive)) return false;
    }
    return true;
}

std::string List::First() const
{
    if (Items.empty()) throw Not_In_List();
    return Items.front();
}

std::string List::Last() const
{
    if (Items.empty()) throw Not_In_List();
    return Items.back();
}

int List::Index(std::string_view Item, int From, bool Case_Sensitive) const
{
    const int start = From < 1 ? 1 : From;
    // A From beyond Length skips the loop and gives 0.
    for (int position = start; position <= Length(); ++position) {
        if (Text::Equal(Items[static_cast<std::size_t>(position - 1)], Item, Case_Sensitive)) {
            return position;
        }
    }
    return 0;
}

} // namespace Text
