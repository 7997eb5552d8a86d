#include "engine/recursive_entry_call.hpp"

// The check itself is not built yet: this keeps the driver's call in place.
namespace Scrutor::Vorn::Recursive_Entry_Call {

void Reset() {}

} // namespace Scrutor::Vorn::Recursive_Entry_Call
