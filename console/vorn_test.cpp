// The console's own package: positions in its lines.

#include "console/vorn.hpp"

#include "engine/finding_kinds.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Vorn_Package, Position_Image)
{
    const std::pair<int, const char*> Cases[] = {
        {Scrutor::No_Column, "0"}, {0, "0"}, {17, "17"}, {-3, "-3"}, {2147483646, "2147483646"},
    };
    for (const auto& [Value, Image] : Cases) EXPECT_EQ(Vorn::Position_Image(Value), Image) << Value;
}

} // namespace
