#include "engine/null_pointer.hpp"

// The check itself is not built yet: this keeps the driver's call in place.
namespace Scrutor::Vorn::Null_Pointer {

void Start_File() {}

} // namespace Scrutor::Vorn::Null_Pointer
