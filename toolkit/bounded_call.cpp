#include "toolkit/bounded_call.hpp"

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace Gui {

namespace {

// What the caller and the thread share: the thread may outlive the caller.
struct Outcome {
    std::mutex lock;
    std::condition_variable ended;
    bool done = false;
    std::string result;
    std::exception_ptr failure;
};

} // namespace

std::optional<std::string> Call_Within(std::chrono::milliseconds limit, std::function<std::string()> routine)
{
    const auto outcome = std::make_shared<Outcome>();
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
    std::unique_lock<std::mutex> hold(outcome->lock);
    if (!outcome->ended.wait_for(hold, limit, [&] { return outcome->done; })) return std::nullopt;
    if (outcome->failure) std::rethrow_exception(outcome->failure);
    return std::move(outcome->result);
}

} // namespace Gui
