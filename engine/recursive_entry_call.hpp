#pragma once
// The recursive-entry-call check: a task calling one of its own entries.

namespace Scrutor::Vorn::Recursive_Entry_Call {

// Empties the entry lists (at the start of each check).
void Reset();

} // namespace Scrutor::Vorn::Recursive_Entry_Call
