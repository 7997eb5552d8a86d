#pragma once
// Windows backend helper: file names in the form the wide-character file
// functions take. Names are 8-bit texts in the ANSI code page, converted as
// the ANSI functions convert them; a name that makes a path too long for
// those (MAX_PATH) is made absolute and given the "\\?\" prefix, with which
// the system takes paths of any length it allows. Shorter names are passed
// as they are, so that they mean what they always meant. Only the Win32
// backends include this header.

#include <string>
#include <string_view>

namespace Win32_Names {

// Name converted from the ANSI code page, and back.
std::wstring Wide(std::string_view Name);
std::string Narrow(std::wstring_view Name);

// Name for a wide file function: as it is when it is short, otherwise its
// full path with the "\\?\" prefix ("\\?\UNC\" for a network name); a name
// that has a prefix of that kind already stays as it is.
std::wstring For_System(std::wstring Name);
std::wstring For_System(std::string_view Name);

} // namespace Win32_Names
