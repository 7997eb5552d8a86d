#include "engine/granularity.hpp"

// The check itself is not built yet: this keeps the driver's call in place.
namespace Scrutor::Vorn::Granularity {

void Start_File() {}

} // namespace Scrutor::Vorn::Granularity
