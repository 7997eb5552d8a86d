#pragma once
// A call that may never come back, such as a call into the system that
// hangs, made on a thread of its own so that its caller waits for it only
// so long and then goes on.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Gui {

// Runs Routine on a thread of its own and waits at most Limit for it: its
// result, or nothing when it has not come back by then. A routine that has
// not come back goes on alone, and its result is dropped when it comes. An
// exception that escapes Routine within Limit reaches the caller.
std::optional<std::string> Call_Within(std::chrono::milliseconds limit, std::function<std::string()> routine);

// Calls made as Call_Within makes them, of which at most one is pending: a
// call made while the routine of an earlier one has not come back is
// answered at once, without a thread, and its routine never runs. Once that
// routine has come back (its thread then ends) the next call runs. The
// routine's thread may outlive this object.
class Lone_Call {
public:
    enum class Outcome {
        Returned, // the routine came back within the limit: its result
        Not_Back, // the routine has not come back within the limit
        Busy      // an earlier routine has not come back: this one never ran
    };
    struct Answer {
        Outcome outcome;
        std::string result; // empty unless Returned
    };

    Lone_Call();
    Answer Call_Within(std::chrono::milliseconds limit, std::function<std::string()> routine);

private:
    struct Pending;
    std::shared_ptr<Pending> pending_;
};

} // namespace Gui
