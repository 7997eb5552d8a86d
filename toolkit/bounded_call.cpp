#include "toolkit/bounded_call.hpp"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace Gui {

namespace {

// What the caller and the thread share: the thread may outlive the caller.
struct Call_State {
    std::mutex lock;
    std::condition_variable ended;
    bool done = false;
    std::string result;
    std::exception_ptr failure;
};

// Starts Routine on a thread of its own, which records its end in the
// outcome. An exception here (no thread could start) means that Routine
// never ran.
std::shared_ptr<Call_State> Start(std::function<std::string()> routine)
{
    const auto outcome = std::make_shared<Call_State>();
    std::thread([outcome, routine = std::move(routine)] {
        std::string result;
        std::exception_ptr failure;
        try {
            result = routine();
        } catch (...) {
            failure = std::current_exception();
        }
        std::lock_guard<std::mutex> hold(outcome->lock);
        outcome->result = std::move(result);
        outcome->failure = failure;
        outcome->done = true;
        outcome->ended.notify_all();
    }).detach();
    return outcome;
}

// The routine's result once it has ended, or nothing when it has not ended
// within Limit.
std::optional<std::string> Wait_For(Call_State& outcome, std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> hold(outcome.lock);
    if (!outcome.ended.wait_for(hold, limit, [&] { return outcome.done; })) return std::nullopt;
    if (outcome.failure) std::rethrow_exception(outcome.failure);
    return std::move(outcome.result);
}

} // namespace

std::optional<std::string> Call_Within(std::chrono::milliseconds limit, std::function<std::string()> routine)
{
    const std::shared_ptr<Call_State> outcome = Start(std::move(routine));
    return Wait_For(*outcome, limit);
}

struct Lone_Call::Pending {
    // Whether a routine has been started that has not come back.
    std::atomic<bool> held{false};
};

Lone_Call::Lone_Call() : pending_(std::make_shared<Pending>()) {}

Lone_Call::Answer Lone_Call::Call_Within(std::chrono::milliseconds limit, std::function<std::string()> routine)
{
    bool idle = false;
    if (!pending_->held.compare_exchange_strong(idle, true)) return {Outcome::Busy, std::string()};
    std::shared_ptr<Call_State> outcome;
    try {
        outcome = Start([pending = pending_, routine = std::move(routine)] {
            // Let go as soon as the routine comes back, however it does, and
            // before its caller learns of it: a caller that has its result
            // may call again at once.
            struct Let_Go {
                Pending& pending;
                ~Let_Go() { pending.held = false; }
            } const let_go{*pending};
            return routine();
        });
    } catch (...) {
        pending_->held = false;
        throw;
    }
    std::optional<std::string> result = Wait_For(*outcome, limit);
    if (!result) return {Outcome::Not_Back, std::string()};
    return {Outcome::Returned, std::move(*result)};
}

} // namespace Gui
