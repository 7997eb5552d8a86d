#pragma once
// The name under which the system opens a file that the specification
// search found: on Windows the name itself; on Linux the stored name that
// it denotes ignoring letter case, with "\" read as "/", as the existence
// test resolved it.

#include <string>

namespace Torvane_Unit {

std::string Openable_Name(const std::string& Name);

} // namespace Torvane_Unit
