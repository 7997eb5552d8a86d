#pragma once
// The command line that starts the program registered for a file, as the
// shell makes it from the command in the registry: what opens a file whose
// name is too long for the shell.

#include <string>

namespace Gui {

// Command with "%1", "%0" and "%L" as File, "%*" and "%~" as Parameters,
// "%%" as one "%"; any other "%" code (another parameter, an item list) is
// left out. File stands in quotation marks where Command does not quote
// it, so that a program that splits its command line by the standard rules
// receives it as one argument whatever it holds. Whether Command quotes it
// follows those rules: a quotation mark after an even number of
// backslashes opens or closes a quotation, one after an odd number (the \"
// of \"%1\") is part of an argument. When Command names the file nowhere,
// File follows it in quotation marks. A command that is a shell itself
// (cmd.exe /c) splits the line by rules of its own and expands "%NAME%"
// even between quotation marks: File reaches it as it stands, and a "%" in
// it may be expanded.
std::wstring Registered_Command_Line(const std::wstring& command, const std::wstring& file,
                                     const std::wstring& parameters);

} // namespace Gui
