#include "toolkit/save_name.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

TEST(Save_Name, An_Extension_Is_A_Dot_In_The_Last_Part_With_No_Blank_After_It)
{
    const std::pair<const wchar_t*, bool> cases[] = {
        {L"report.csv", true}, {L"report", false},     {L"a.b c", false},  {L"a.b\\c", false},
        {L"a.b/c", false},     {L"C:\\x.y\\r.txt", true}, {L".csv", true},  {L"", false},
        {L"report.", true},    {L"my report.v2", true}};
    for (auto [name, has] : cases) EXPECT_EQ(has, Gui::Has_Extension(name)) << std::wstring(name).size();
}

TEST(Save_Name, The_Added_Extension_Is_The_File_Types_Or_The_Default)
{
    EXPECT_EQ(L"csv", Gui::Added_Extension(L"*.csv", L"txt"));
    EXPECT_EQ(L"csv", Gui::Added_Extension(L"*.csv;*.txt", L"txt"));
    EXPECT_EQ(L"txt", Gui::Added_Extension(L"*.*", L"txt"));
    EXPECT_EQ(L"txt", Gui::Added_Extension(L"*", L"txt"));
    EXPECT_EQ(L"txt", Gui::Added_Extension(L"*.c?v", L"txt"));
    EXPECT_EQ(L"txt", Gui::Added_Extension(L"", L"txt"));
    const std::vector<std::wstring> patterns = {L"*.csv", L"*.txt"};
    EXPECT_EQ(patterns, Gui::Filter_Patterns(L"Comma Delimited\0*.csv\0Plain text\0*.txt\0"s));
    EXPECT_EQ(patterns, Gui::Filter_Patterns(L"Comma Delimited\0*.csv\0Plain text\0*.txt"s));
}

// The dialog returns full paths of up to 259 characters: the guard refuses
// 260 and more, counting the extension only where the dialog adds it.
TEST(Save_Name, The_Full_Path_Counts_The_Folder_And_Only_An_Added_Extension)
{
    const std::wstring folder = L"C:\\reports";        // 10 characters
    const std::wstring name(240, L'r');                // with the folder and "\": 251
    struct Case {
        std::wstring typed, folder;
        size_t length;
    } const cases[] = {
        {name + L".csv", folder, 255},      // its own extension: nothing added
        {name, folder, 255},                // ".csv" added
        {name + L"1234.csv", folder, 259},  // the longest path the dialog returns
        {name + L"12345.csv", folder, 260}, // one too many
        {name + L"1234", folder, 259},      // with the added extension
        {name + L"12345", folder, 260},
        {L"D:\\out\\" + name + L".csv", folder, 251},  // absolute: the folder does not count
        {L"\\\\server\\share\\a.csv", folder, 20},
        {L"\\out\\a.csv", folder, 12},      // on the folder's drive
        {L"a.csv", L"C:\\", 8},             // a drive's root ends in "\" already
        {L"a b", folder, 18},               // no extension: ".csv" added
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.length, Gui::Saved_Path_Length(c.typed, c.folder, L"csv")) << c.typed.size() << " in " << c.folder.size();
}

} // namespace
