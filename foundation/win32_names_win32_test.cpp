// Windows only: names for the wide-character file functions.

#include "foundation/win32_names.hpp"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

TEST(Win32_Names, Short_Names_Stay_Long_Names_Get_The_Prefix)
{
    // 300 characters pass MAX_PATH (260) on their own, so each name built with this text takes the
    // prefix path whatever its folder.
    const std::wstring Long(300, L'a');
    struct Case {
        std::wstring Name, Expected;
    } Cases[] = {
        {L"C:\\src\\unit.adb", L"C:\\src\\unit.adb"},
        {L"unit.adb", L"unit.adb"},
        {L"C:/src/../x.adb", L"C:/src/../x.adb"}, // short: the system resolves it itself
        {L"C:\\src\\" + Long, L"\\\\?\\C:\\src\\" + Long},
        {L"C:/src/sub/../" + Long, L"\\\\?\\C:\\src\\" + Long},
        {L"\\\\server\\share\\" + Long, L"\\\\?\\UNC\\server\\share\\" + Long},
        {L"\\\\?\\C:\\src\\" + Long, L"\\\\?\\C:\\src\\" + Long},
    };
    for (const Case& C : Cases) EXPECT_EQ(C.Expected, Win32_Names::For_System(C.Name)) << C.Name.size();
}

TEST(Win32_Names, A_Relative_Long_Name_Is_Made_Absolute)
{
    wchar_t Current[MAX_PATH];
    const DWORD Length = GetCurrentDirectoryW(MAX_PATH, Current);
    std::wstring Folder(Current, Length);
    // A drive root such as "C:\" already ends in a separator, other folders do not; a second one
    // would spoil the expected text.
    if (Folder.back() != L'\\') Folder += L'\\';
    const std::wstring Long(300, L'b');
    EXPECT_EQ(L"\\\\?\\" + Folder + Long, Win32_Names::For_System(Long));
}

TEST(Win32_Names, The_Ansi_Code_Page_Both_Ways)
{
    const std::string Name = "caf\xe9.adb"; // e acute in code page 1252
    const std::wstring Wide = Win32_Names::Wide(Name);
    // The code page is a system setting, so the exact character is checked just where byte E9 is
    // known to mean U+00E9.
    if (GetACP() == 1252) {
        EXPECT_EQ(L"caf\u00e9.adb", Wide);
    }
    EXPECT_EQ(Name, Win32_Names::Narrow(Wide));
    // Empty input returns before the conversion call, which fails for a length of 0.
    EXPECT_EQ(L"", Win32_Names::Wide(""));
}

} // namespace
