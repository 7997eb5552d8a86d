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
//
// The count is tied to the enumeration beside its definition, so that an
// enumerator appended with neither its count nor its row does not build:
//
//     constexpr int Colour_Count = static_cast<int>(Colour::GREEN) + 1;
//     static_assert(Enum_Rows::Counts<Colour, Colour_Count>());

#include <cstddef>
#include <stdexcept>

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

// Whether V is the value of a named enumerator of its enumeration. The
// compilers (g++, clang++) write the value of a template argument in the
// name of the function as its enumerator, "Colour::RED]", or as a cast,
// "(Colour)3]", when it has none.
template <auto V>
constexpr bool Is_Enumerator()
{
    const char* Name = __PRETTY_FUNCTION__;
    std::size_t Value = 0;
    for (std::size_t I = 0; Name[I] != '\0'; ++I)
        if (Name[I] == '=') Value = I;
    std::size_t Cast_End = 0;
    for (std::size_t I = Value; Name[I] != '\0'; ++I)
        if (Name[I] == ')') Cast_End = I;
    if (Value == 0 || Cast_End == 0) return Value != 0;
    std::size_t I = Cast_End + 1;
    if (Name[I] == '-') ++I;
    const std::size_t Digits = I;
    while (Name[I] >= '0' && Name[I] <= '9') ++I;
    return I == Digits || Name[I] != ']';
}

// True when Count is the number of enumerators of the scoped enumeration
// Enum, whose enumerators have the values 0 to Count - 1.
template <class Enum, int Count>
constexpr bool Counts()
{
    return Count > 0 && Is_Enumerator<static_cast<Enum>(Count - 1)>() && !Is_Enumerator<static_cast<Enum>(Count)>();
}

// The row of Key in a table that In_Order has checked. A key past the table
// (a value no enumerator has) is a fault of the caller, thrown as such.
template <class Table_Row, std::size_t N, class Enum>
constexpr const Table_Row& Row_Of(const Table_Row (&Rows)[N], Enum Key)
{
    const auto I = static_cast<std::size_t>(Key);
    if (I >= N) throw std::out_of_range("Enum_Rows.Row_Of: key past its table");
    return Rows[I];
}

} // namespace Enum_Rows
