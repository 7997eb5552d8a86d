/*
 * Needs no lookup on Windows, where names open in any letter case.
 */
#include "unit_analysis/source_name.hpp"

namespace Torvane_Unit {

std::string Openable_Name(const std::string& Name) { return Name; }

} // namespace Torvane_Unit
