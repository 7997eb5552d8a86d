#include "toolkit/bounded_call.hpp"

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace {

using namespace std::chrono_literals;

// A routine that comes back gives its result; one that throws, its
// exception.
TEST(Call_Within, GivesTheResultOfARoutineThatComesBack)
{
    EXPECT_EQ(std::optional<std::string>("opened"), Gui::Call_Within(60s, [] { return std::string("opened"); }));
    EXPECT_EQ(std::optional<std::string>(""), Gui::Call_Within(60s, [] { return std::string(); }));
    EXPECT_THROW(Gui::Call_Within(60s, []() -> std::string { throw std::runtime_error("failed"); }),
                 std::runtime_error);
}

// A routine that does not come back leaves its caller free: the call gives
// nothing, and the routine ends later on its own, its result dropped.
TEST(Call_Within, LeavesARoutineThatDoesNotComeBackToItself)
{
    struct Gate {
        std::mutex lock;
        std::condition_variable changed;
        bool open = false;
        bool passed = false;
    };
    const auto gate = std::make_shared<Gate>();
    const auto held = [gate] {
        std::unique_lock<std::mutex> hold(gate->lock);
        gate->changed.wait(hold, [&] { return gate->open; });
        gate->passed = true;
        gate->changed.notify_all();
        return std::string("late");
    };
    EXPECT_EQ(std::nullopt, Gui::Call_Within(50ms, held));
    std::unique_lock<std::mutex> hold(gate->lock);
    EXPECT_FALSE(gate->passed);
    gate->open = true;
    gate->changed.notify_all();
    gate->changed.wait(hold, [&] { return gate->passed; });
}

} // namespace
