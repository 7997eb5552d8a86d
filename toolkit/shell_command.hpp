#pragma once
// The command line that starts the program registered for a file, as the
// shell makes it from the command in the registry: what opens a file whose
// name is too long for the shell.

#include <string>

namespace Gui {

// Command with "%1", "%0" and "%L" as File, "%*" and "%~" as Parameters,
// "%%" as one "%"; any other "%" code (another parameter, an item list) is
// left out. File stands in quotation marks where Command does not quote
// it, so that it is one argument whatever it holds; when Command names the
// file nowhere, File follows it in quotation marks.
std::wstring Registered_Command_Line(const std::wstring& command, const std::wstring& file,
                                     const std::wstring& parameters);

} // namespace Gui
