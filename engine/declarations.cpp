#include "engine/declarations.hpp"

// The check itself is not built yet: these keep the driver's calls in place.
namespace Scrutor::Vorn::Declarations {

void Reset() {}
void Report_Library_Exceptions() {}

} // namespace Scrutor::Vorn::Declarations
