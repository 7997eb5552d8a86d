#include "toolkit/bounded_call.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// What holds a routine until the test lets it pass.
struct Gate {
    std::mutex lock;
    std::condition_variable changed;
    bool open = false;
    bool passed = false;
};

// A routine that waits at the gate, then passes it and comes back.
std::function<std::string()> Held_At(const std::shared_ptr<Gate>& gate)
{
    return [gate] {
        std::unique_lock<std::mutex> hold(gate->lock);
        gate->changed.wait(hold, [&] { return gate->open; });
        gate->passed = true;
        gate->changed.notify_all();
        return std::string("late");
    };
}

// Opens the gate and waits until the routine held there has passed it;
// whether it had passed before.
bool Open_And_Wait(Gate& gate)
{
    std::unique_lock<std::mutex> hold(gate.lock);
    const bool passed_before = gate.passed;
    gate.open = true;
    gate.changed.notify_all();
    gate.changed.wait(hold, [&] { return gate.passed; });
    return passed_before;
}

// A routine that comes back gives its result; one that throws, its
// exception.
TEST(Call_Within, Gives_The_Result_Of_A_Routine_That_Comes_Back)
{
    EXPECT_EQ(std::optional<std::string>("opened"), Gui::Call_Within(60s, [] { return std::string("opened"); }));
    EXPECT_EQ(std::optional<std::string>(""), Gui::Call_Within(60s, [] { return std::string(); }));
    EXPECT_THROW(Gui::Call_Within(60s, []() -> std::string { throw std::runtime_error("failed"); }),
                 std::runtime_error);
}

// A routine that does not come back leaves its caller free: the call gives
// nothing, and the routine ends later on its own, its result dropped.
TEST(Call_Within, Leaves_A_Routine_That_Does_Not_Come_Back_To_Itself)
{
    const auto gate = std::make_shared<Gate>();
    EXPECT_EQ(std::nullopt, Gui::Call_Within(50ms, Held_At(gate)));
    EXPECT_FALSE(Open_And_Wait(*gate));
}

using Outcome = Gui::Lone_Call::Outcome;

// A routine that comes back, with a result or with an exception, leaves
// the next call free to run at once.
TEST(Lone_Call, Gives_What_Call_Within_Gives)
{
    Gui::Lone_Call calls;
    const Gui::Lone_Call::Answer opened = calls.Call_Within(60s, [] { return std::string("opened"); });
    EXPECT_EQ(Outcome::Returned, opened.outcome);
    EXPECT_EQ("opened", opened.result);
    EXPECT_THROW(calls.Call_Within(60s, []() -> std::string { throw std::runtime_error("failed"); }),
                 std::runtime_error);
    const Gui::Lone_Call::Answer again = calls.Call_Within(60s, [] { return std::string("again"); });
    EXPECT_EQ(Outcome::Returned, again.outcome);
    EXPECT_EQ("again", again.result);
}

// While the routine of a first call has not come back, a second call is
// answered at once and its routine never runs; once the first has come
// back, a third call runs.
TEST(Lone_Call, One_Call_Pending_At_A_Time)
{
    const auto gate = std::make_shared<Gate>();
    Gui::Lone_Call calls;
    EXPECT_EQ(Outcome::Not_Back, calls.Call_Within(50ms, Held_At(gate)).outcome);
    std::atomic<bool> second_ran{false};
    const auto second = [&second_ran] {
        second_ran = true;
        return std::string("second");
    };
    const Gui::Lone_Call::Answer busy = calls.Call_Within(60s, second);
    EXPECT_EQ(Outcome::Busy, busy.outcome);
    EXPECT_EQ("", busy.result);
    EXPECT_FALSE(Open_And_Wait(*gate));
    // The first routine lets go on its own thread as it comes back.
    Gui::Lone_Call::Answer third;
    do {
        std::this_thread::yield();
        third = calls.Call_Within(60s, [] { return std::string("third"); });
    } while (third.outcome == Outcome::Busy);
    EXPECT_EQ(Outcome::Returned, third.outcome);
    EXPECT_EQ("third", third.result);
    EXPECT_FALSE(second_ran);
}

} // namespace
