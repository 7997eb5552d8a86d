#include "toolkit/shell_command.hpp"

namespace Gui {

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
            if (command[i] == L'"') quoted = !quoted;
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
            // blanks reaches the program as one argument.
            if (!quoted) line += L'"';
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
