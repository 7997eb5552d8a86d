#pragma once
// A call that may never come back, such as a call into the system that
// hangs, made on a thread of its own so that its caller waits for it only
// so long and then goes on.

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace Gui {

// Runs Routine on a thread of its own and waits at most Limit for it: its
// result, or nothing when it has not come back by then. A routine that has
// not come back goes on alone, and its result is dropped when it comes. An
// exception that escapes Routine within Limit reaches the caller.
std::optional<std::string> Call_Within(std::chrono::milliseconds limit, std::function<std::string()> routine);

} // namespace Gui
