#include "foundation/enum_rows.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

enum class Colour { RED, GREEN, BLUE };
enum class Level { LEVEL_1, LEVEL_2 };
constexpr int Colour_Count = static_cast<int>(Colour::BLUE) + 1;
static_assert(Enum_Rows::Counts<Colour, Colour_Count>());

using Image_Row = Enum_Rows::Row<Colour, const char*>;

constexpr Image_Row Sound[] = {{Colour::RED, "RED"}, {Colour::GREEN, "GREEN"}, {Colour::BLUE, "BLUE"}};
static_assert(Enum_Rows::In_Order(Sound, Colour_Count));

// A table with a row type of its own.
struct Mix {
    Colour Key;
    int Red, Green, Blue;
};
constexpr Mix Mixes[] = {{Colour::RED, 255, 0, 0}, {Colour::GREEN, 0, 255, 0}, {Colour::BLUE, 0, 0, 255}};
static_assert(Enum_Rows::In_Order(Mixes, Colour_Count));
static_assert(Enum_Rows::Row_Of(Mixes, Colour::GREEN).Green == 255);

TEST(Enum_Rows, A_Table_Builds_Only_With_One_Row_Per_Enumerator_In_Its_Order)
{
    constexpr Image_Row Swapped[] = {{Colour::GREEN, "GREEN"}, {Colour::RED, "RED"}, {Colour::BLUE, "BLUE"}};
    constexpr Image_Row Short[] = {{Colour::RED, "RED"}, {Colour::GREEN, "GREEN"}};
    constexpr Image_Row Twice[] = {{Colour::RED, "RED"}, {Colour::RED, "RED"}, {Colour::BLUE, "BLUE"}};
    constexpr Image_Row Long[] = {{Colour::RED, "RED"}, {Colour::GREEN, "GREEN"}, {Colour::BLUE, "BLUE"},
                                  {static_cast<Colour>(3), "?"}};
    // Each of these is what a static_assert rejects.
    static_assert(!Enum_Rows::In_Order(Swapped, Colour_Count));
    static_assert(!Enum_Rows::In_Order(Short, Colour_Count));
    static_assert(!Enum_Rows::In_Order(Twice, Colour_Count));
    static_assert(!Enum_Rows::In_Order(Long, Colour_Count));
    EXPECT_EQ(std::string(Enum_Rows::Row_Of(Sound, Colour::BLUE).Data), "BLUE");
}

// An enumeration with a value no row names, as Statement_Kind has.
enum class Sparse : unsigned char { A, B, D = 3 };

TEST(Enum_Rows, A_Count_Builds_Only_When_It_Counts_Every_Enumerator)
{
    // Appending YELLOW to Colour alone leaves Colour_Count one short: what
    // the static_assert beside the count then rejects.
    enum class Appended { RED, GREEN, BLUE, YELLOW };
    static_assert(!Enum_Rows::Counts<Appended, static_cast<int>(Appended::BLUE) + 1>());
    static_assert(Enum_Rows::Counts<Appended, static_cast<int>(Appended::YELLOW) + 1>());
    static_assert(!Enum_Rows::Counts<Colour, Colour_Count + 1>());
    static_assert(!Enum_Rows::Counts<Colour, 0>());
    static_assert(Enum_Rows::Counts<Sparse, 4>());
    static_assert(!Enum_Rows::Counts<Sparse, 3>());
    static_assert(Enum_Rows::Is_Enumerator<Colour::RED>());
    static_assert(!Enum_Rows::Is_Enumerator<static_cast<Colour>(3)>());
    static_assert(!Enum_Rows::Is_Enumerator<static_cast<Colour>(-1)>());
    static_assert(Enum_Rows::Is_Enumerator<Level::LEVEL_2>());
    static_assert(!Enum_Rows::Is_Enumerator<static_cast<Level>(2)>());
}

TEST(Enum_Rows, A_Key_Past_The_Table_Is_Refused)
{
    // A key no row stands for, as an enumerator appended with neither its
    // count nor its row would give, is never read from past the table.
    EXPECT_THROW(Enum_Rows::Row_Of(Sound, static_cast<Colour>(3)), std::out_of_range);
    EXPECT_THROW(Enum_Rows::Row_Of(Sound, static_cast<Colour>(-1)), std::out_of_range);
    EXPECT_STREQ(Enum_Rows::Row_Of(Sound, Colour::RED).Data, "RED");
}

} // namespace
