#include "foundation/enum_rows.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

enum class Colour { RED, GREEN, BLUE };
constexpr int Colour_Count = static_cast<int>(Colour::BLUE) + 1;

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

} // namespace
