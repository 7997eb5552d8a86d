#include "engine/units.hpp"

// The check itself is not built yet: these keep the driver's calls in place.
namespace Scrutor::Vorn::Units {

void Clear_Exempt_Names() {}
void Start_File() {}
void End_Specification() {}
void Report_Body() {}
void Report_Specification() {}
void Add_Box_Default_Name() {}

} // namespace Scrutor::Vorn::Units
