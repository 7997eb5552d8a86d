#pragma once
// Tests for letter case in plain strings, and the title form of an
// enumeration image ("CODE_NOT_REACHABLE" gives "Code Not Reachable").
// Letters and case forms are the Latin-1 ones of Text.

#include <string>
#include <string_view>

namespace Strings {

// False when some character of S is an upper-case letter.
bool Has_No_Upper(std::string_view S);

// False when some character of S is a lower-case letter.
bool Has_No_Lower(std::string_view S);

// Underscores become blanks, runs of blanks one blank, blanks at both ends
// are dropped; each word begins in upper case and goes on in lower case.
std::string Image_To_Title(std::string_view S);

} // namespace Strings
