#include "toolkit/shell_command.hpp"

namespace Gui {

namespace {

// The number of backslashes that end Text.
size_t Trailing_Backslashes(const std::wstring& text)
{
    const size_t last = text.find_last_not_of(L'\\');
    return last == std::wstring::npos ? text.size() : text.size() - 1 - last;
}

} // namespace

std::wstring Registered_Command_Line(const std::wstring& command, const std::wstring& file,
                                     const std::wstring& parameters)
{
    std::wstring line;
    line.reserve(command.size() + file.size() + parameters.size() + 2);
    bool file_named = false;
    // Whether the command has opened a quotation that it has not closed.
    bool quoted = false;
    for (size_t i = 0; i < command.size(); ++i) {
        if (command[i] != L'%') {
            // As a program splits its command line: a quotation mark after
            // an even number of backslashes opens or closes a quotation, one
            // after an odd number is part of the argument.
            if (command[i] == L'"' && Trailing_Backslashes(line) % 2 == 0) quoted = !quoted;
            line += command[i];
            continue;
        }
        const wchar_t code = i + 1 < command.size() ? command[++i] : L'%';
        switch (code) {
        case L'%': line += L'%'; break;
        case L'0':
        case L'1':
        case L'l':
        case L'L':
            // Outside a quotation the file is quoted, so that a name with
            // blanks reaches the program as one argument. Backslashes just
            // before the opening mark would escape it: doubled, they stay
            // what they were.
            if (!quoted) {
                line.append(Trailing_Backslashes(line), L'\\');
                line += L'"';
            }
            line += file;
            if (!quoted) line += L'"';
            file_named = true;
            break;
        case L'*':
        case L'~': line += parameters; break;
        default: break;
        }
    }
    if (!file_named) line += L" \"" + file + L"\"";
    return line;
}

} // namespace Gui
