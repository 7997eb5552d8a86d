#pragma once
// The full path that the common save dialog makes of the name typed into
// it, so that a name whose path the dialog cannot return is refused before
// the dialog takes it, and every other name is left to the dialog.

#include <cstddef>
#include <string>
#include <vector>

namespace Gui {

// Whether Name has an extension of its own: a "." in its last part with no
// blank after it, as the dialog sees it ("report.csv", not "a.b c" nor
// "a.b\c").
bool Has_Extension(const std::wstring& name);

// The extension that the dialog adds to a name without one: that of the
// chosen file type's first pattern ("*.csv;*.txt" gives "csv"), or the
// default extension when the pattern names none ("*.*", "*").
std::wstring Added_Extension(const std::wstring& pattern, const std::wstring& default_extension);

// The length of the full path the dialog makes of Typed in the folder
// Folder: Typed itself when it is absolute ("C:\x", "\\server\x"), on the
// folder's drive when it begins with "\", else joined to the folder; with
// "." and Extension when the name has no extension of its own.
std::size_t Saved_Path_Length(const std::wstring& typed, const std::wstring& folder, const std::wstring& extension);

// The patterns of a filter text (descriptions and patterns separated by
// NUL characters), in order.
std::vector<std::wstring> Filter_Patterns(const std::wstring& filter);

} // namespace Gui
