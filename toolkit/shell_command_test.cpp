#include "toolkit/shell_command.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Registered_Command_Line, Puts_The_File_And_The_Parameters_Into_The_Command)
{
    const std::wstring file = L"D:\\a very\\long\\name.adb";
    struct Case {
        const wchar_t* command;
        const wchar_t* parameters;
        const wchar_t* line;
    } const cases[] = {
        {L"\"C:\\Edit\\edit.exe\" \"%1\" %*", L"/12/5", L"\"C:\\Edit\\edit.exe\" \"D:\\a very\\long\\name.adb\" /12/5"},
        {L"edit.exe \"%L\" %~", L"/1/1", L"edit.exe \"D:\\a very\\long\\name.adb\" /1/1"},
        {L"edit.exe \"%1\"", L"/1/1", L"edit.exe \"D:\\a very\\long\\name.adb\""},
        {L"edit.exe %*", L"/1/1", L"edit.exe /1/1 \"D:\\a very\\long\\name.adb\""}, // the file after it
        {L"edit.exe -line %2 \"%1\"", L"/1/1", L"edit.exe -line  \"D:\\a very\\long\\name.adb\""},
        {L"edit.exe 100%% \"%0\" %", L"", L"edit.exe 100% \"D:\\a very\\long\\name.adb\" %"},
        {L"edit.exe \"%1\" %*", L"", L"edit.exe \"D:\\a very\\long\\name.adb\" "},
        // Where the command does not quote the file, the line does: the
        // name is one argument, blanks and all.
        {L"\"C:\\Edit\\edit.exe\" %1 %*", L"/2/4", L"\"C:\\Edit\\edit.exe\" \"D:\\a very\\long\\name.adb\" /2/4"},
        {L"edit.exe %L", L"/1/1", L"edit.exe \"D:\\a very\\long\\name.adb\""},
        {L"edit.exe \"/open=%1\" %1", L"", L"edit.exe \"/open=D:\\a very\\long\\name.adb\" \"D:\\a very\\long\\name.adb\""},
        // A quotation mark after an odd number of backslashes belongs to the
        // argument and opens no quotation, one after an even number does;
        // backslashes before a quotation mark the line adds are doubled.
        {L"edit.exe \\\"%1\\\" %*", L"/1/1", L"edit.exe \\\"\"D:\\a very\\long\\name.adb\"\\\" /1/1"},
        {L"edit.exe \"\\\"%1\\\"\"", L"", L"edit.exe \"\\\"D:\\a very\\long\\name.adb\\\"\""},
        {L"edit.exe \\\\\"%1\\\\\"", L"", L"edit.exe \\\\\"D:\\a very\\long\\name.adb\\\\\""},
        {L"edit.exe \\%1", L"", L"edit.exe \\\\\"D:\\a very\\long\\name.adb\""},
        {L"edit.exe \"C:\\Notes\\\" %1", L"", L"edit.exe \"C:\\Notes\\\" D:\\a very\\long\\name.adb"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.line, Gui::Registered_Command_Line(c.command, file, c.parameters)) << c.command;
}

} // namespace
