#pragma once
// Tables that follow an enumeration row by row: images, names, mappings.
// Each row names the enumerator it stands for, and In_Order checks that row
// I names the enumerator of value I and that there is one row per
// enumerator, so that a row left out, added twice or moved does not build:
//
//     constexpr Enum_Rows::Row<Colour, const char*> Colour_Images[] = {
//         {Colour::RED, "RED"},
//         {Colour::GREEN, "GREEN"},
//     };
//     static_assert(Enum_Rows::In_Order(Colour_Images, Colour_Count));
//
// A row type of its own serves as well, when its first member is the
// enumerator and is named Key.

#include <cstddef>

namespace Enum_Rows {

template <class Enum, class Value>
struct Row {
    Enum Key;
    Value Data;
};

// True when the rows are Count, row I naming the enumerator of value I.
template <class Table_Row, std::size_t N>
constexpr bool In_Order(const Table_Row (&Rows)[N], int Count)
{
    if (static_cast<int>(N) != Count) return false;
    for (std::size_t I = 0; I < N; ++I)
        if (static_cast<std::size_t>(Rows[I].Key) != I) return false;
    return true;
}

// The row of Key in a table that In_Order has checked.
template <class Table_Row, std::size_t N, class Enum>
constexpr const Table_Row& Row_Of(const Table_Row (&Rows)[N], Enum Key)
{
    return Rows[static_cast<std::size_t>(Key)];
}

} // namespace Enum_Rows
