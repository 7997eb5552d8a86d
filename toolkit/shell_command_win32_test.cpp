#include "toolkit/shell_command.hpp"

#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

namespace {

// The arguments after the program's name, as the system splits Line.
std::vector<std::wstring> Arguments_Of(const std::wstring& line)
{
    int count = 0;
    wchar_t** const split = CommandLineToArgvW(line.c_str(), &count);
    std::vector<std::wstring> arguments;
    if (!split) return arguments;
    for (int i = 1; i < count; ++i) arguments.emplace_back(split[i]);
    LocalFree(split);
    return arguments;
}

// However the command writes the file, the program it starts receives the
// name as one argument, blanks and all: by itself where the command quotes
// it or leaves it bare, between the marks of its own that the command
// escapes, beside the text of the quotation it stands in.
TEST(Registered_Command_Line, Name_Is_One_Argument_Of_The_Program)
{
    const std::wstring name = L"D:\\a very\\long name.adb";
    struct Case {
        const wchar_t* command;
        std::vector<std::wstring> arguments;
    } const cases[] = {
        {L"\"C:\\Edit\\edit.exe\" %1 %*", {name, L"/1/1"}},
        {L"\"C:\\Edit\\edit.exe\" \"%1\" %*", {name, L"/1/1"}},
        {L"edit.exe \"/open=%1\" %L", {L"/open=" + name, name}},
        {L"edit.exe %*", {L"/1/1", name}},
        {L"edit.exe \\\"%1\\\" %*", {L"\"" + name + L"\"", L"/1/1"}},
        {L"edit.exe \"\\\"%1\\\"\" %*", {L"\"" + name + L"\"", L"/1/1"}},
        {L"edit.exe \\\\\"%1\\\\\"", {L"\\" + name + L"\\"}},
        {L"edit.exe \\%1", {L"\\" + name}},
        {L"edit.exe \"C:\\Notes\\\" %1", {L"C:\\Notes\" " + name}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.arguments, Arguments_Of(Gui::Registered_Command_Line(c.command, name, L"/1/1"))) << c.command;
}

} // namespace
