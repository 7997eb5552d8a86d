// The console's own package: positions and file names in its lines.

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

// Every control character of a name is shown as "?"; blanks, printable
// characters and the bytes of UTF-8 characters stay as given.
TEST(Vorn_Package, Printable_Name)
{
    std::string All_Controls;
    for (int Byte = 0; Byte < 32; ++Byte) All_Controls += static_cast<char>(Byte);
    All_Controls += '\x7F';
    const std::pair<std::string, std::string> Cases[] = {
        {"a\nb.adb", "a?b.adb"},
        {"x\r\n\tVORN \"y.adb/1/1\" Syntax Error\n", "x???VORN \"y.adb/1/1\" Syntax Error?"},
        {All_Controls, std::string(33, '?')},
        {" ~!\"/\\.adb", " ~!\"/\\.adb"},
        {"gr\xC3\xBC\xC3\x9F\xE2\x82\xAC\xFF.adb", "gr\xC3\xBC\xC3\x9F\xE2\x82\xAC\xFF.adb"},
        {"", ""},
    };
    for (const auto& [Name, Shown] : Cases) EXPECT_EQ(Vorn::Printable_Name(Name), Shown) << ::testing::PrintToString(Name);
}

} // namespace
