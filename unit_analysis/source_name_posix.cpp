/*
 * Leaves finding the stored spelling on Linux to the foundation's resolver.
 */
#include "unit_analysis/source_name.hpp"

#include "foundation/posix_names.hpp"

namespace Torvane_Unit {

std::string Openable_Name(const std::string& Name) { return Posix_Names::Resolve(Name); }

} // namespace Torvane_Unit
