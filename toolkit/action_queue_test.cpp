/*
 * Tests the one-slot queue, first alone on a single thread, then with the action task and the
 * closing sequence on threads of their own. The threaded tests write events into a Trace and wait
 * for events in it instead of sleeping, so the order they compare at the end is forced and not a
 * matter of timing. A Gate holds an action in the middle of its run while the test closes the
 * queue around it.
 */
#include "toolkit/action_queue.hpp"
#include "toolkit/closing.hpp"

#include "foundation/named_error.hpp"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

// The tests expect reports of this error to show the name given here and nothing else.
SCRUTOR_NAMED_ERROR(Sample_Failure, "SAMPLE.FAILURE");

// A trace of events written by several threads.
class Trace {
public:
    void Add(const std::string& event)
    {
        std::lock_guard<std::mutex> hold(lock_);
        text_ += event + "\n";
        changed_.notify_all();
    }
    std::string Text()
    {
        std::lock_guard<std::mutex> hold(lock_);
        return text_;
    }
    // Blocks until the trace holds Event.
    void Await(const std::string& event)
    {
        std::unique_lock<std::mutex> hold(lock_);
        // Looks through the whole text, so an event added before the wait began is found too. The
        // "\n" makes the match end at a line's end.
        changed_.wait(hold, [&] { return text_.find(event + "\n") != std::string::npos; });
    }

private:
    std::mutex lock_;
    std::condition_variable changed_;
    std::string text_;
};

// A gate an action waits at until the test opens it.
class Gate {
public:
    void Open()
    {
        std::lock_guard<std::mutex> hold(lock_);
        open_ = true;
        changed_.notify_all();
    }
    void Pass()
    {
        std::unique_lock<std::mutex> hold(lock_);
        // The gate stays open once opened, so Pass returns at once if Open came first.
        changed_.wait(hold, [this] { return open_; });
    }

private:
    std::mutex lock_;
    std::condition_variable changed_;
    bool open_ = false;
};

TEST(Action_Queue, One_Slot_Drops_What_Arrives_While_Busy)
{
    Gui::Action_Queue queue;
    std::string ran;
    EXPECT_TRUE(queue.Put_Item([&](int tag) { ran += "item " + std::to_string(tag) + ";"; }, 7));
    EXPECT_FALSE(queue.Put([&] { ran += "dropped while queued;"; }));
    Gui::Action_Queue::Slot slot = queue.Take();
    ASSERT_FALSE(slot.Is_Close());
    ASSERT_TRUE(slot.item_routine);
    slot.item_routine(slot.argument);
    // Take has emptied the slot, but it stays not ready until Done, so this one is refused while
    // the action counts as running.
    EXPECT_FALSE(queue.Put([&] { ran += "dropped while running;"; }));
    queue.Done();

    EXPECT_TRUE(queue.Put([&] { ran += "plain;"; })); // ready again after Done
    slot = queue.Take();
    ASSERT_TRUE(slot.routine);
    EXPECT_FALSE(slot.item_routine);
    slot.routine();
    EXPECT_EQ("item 7;plain;", ran);
}

TEST(Action_Queue, Close_Overwrites_And_Stays_Closed)
{
    Gui::Action_Queue queue;
    bool ran = false;
    queue.Put([&] { ran = true; });
    queue.Close(); // a queued action that was not taken yet is lost
    EXPECT_TRUE(queue.Take().Is_Close());

    // Even after the last action reports done, nothing is accepted again.
    queue.Close();
    queue.Done();
    EXPECT_FALSE(queue.Put([&] { ran = true; }));
    EXPECT_FALSE(queue.Put_Item([&](int) { ran = true; }, 1));
    // Take clears the pending mark, and only the second Close set it again. Without that call this
    // Take would block forever.
    EXPECT_TRUE(queue.Take().Is_Close());
    EXPECT_FALSE(ran);
}

TEST(Action_Queue, Empty_Routines_Are_Not_Queued)
{
    // An empty routine must not be taken for the close pair.
    Gui::Action_Queue queue;
    // Both empty routines must leave the slot ready. The argument 4 at the end, not 3, shows that
    // only the third call was accepted.
    queue.Put(Gui::Action_Routine());
    queue.Put_Item(Gui::Item_Action_Routine(), 3);
    queue.Put_Item([](int) {}, 4);
    Gui::Action_Queue::Slot slot = queue.Take();
    EXPECT_FALSE(slot.Is_Close());
    EXPECT_EQ(4, slot.argument);
}

TEST(Action_Task, Runs_Actions_In_Order_Off_The_Calling_Thread_And_Reports_Failures)
{
    Gui::Action_Queue queue;
    Trace trace;
    const std::thread::id caller = std::this_thread::get_id();
    std::thread task([&] {
        Gui::Run_Action_Task(queue, [&](const std::string& text) { trace.Add("report " + text); });
        trace.Add("task ended");
    });
    // The slot is ready again only once the action before has finished.
    auto put_and_wait = [&](const std::string& name, std::function<void()> body) {
        // The action before may have written its last event while the task has not yet called
        // Done, so Put is tried until it succeeds. Name and body are captured by value because the
        // action may still be running when this function returns.
        while (!queue.Put([&trace, name, body, caller] {
            trace.Add(name + (std::this_thread::get_id() == caller ? " on caller" : " on task"));
            body();
        }))
            std::this_thread::yield();
        trace.Await(name + " done");
    };
    put_and_wait("first", [&] { trace.Add("first done"); });
    // Throws after its "done" event, so the wait is over before the report is written. The next
    // Put succeeds only after the report, which fixes the order compared below.
    put_and_wait("failing", [&] {
        trace.Add("failing done");
        throw Sample_Failure();
    });
    put_and_wait("after failure", [&] { trace.Add("after failure done"); });
    while (!queue.Put([&] {
        trace.Add("std failure");
        throw std::runtime_error("broken");
    }))
        std::this_thread::yield();
    // Close overwrites an action that was not yet taken, so the test first waits until this one is
    // running.
    trace.Await("std failure");
    queue.Close();
    task.join();
    const std::string text = trace.Text();
    // Compares only the beginning, up to the last "report "; what follows it is checked separately
    // below.
    EXPECT_EQ(0u, text.find("first on task\nfirst done\n"
                            "failing on task\nfailing done\nreport SAMPLE.FAILURE\n"
                            "after failure on task\nafter failure done\n"
                            "std failure\nreport "))
        << text;
    EXPECT_NE(std::string::npos, text.find("report std::runtime_error: broken\ntask ended\n")) << text;
}

TEST(Closing_Sequence, Waits_For_The_Running_Action_Then_Runs_The_Routine_Then_Confirms)
{
    Gui::Action_Queue queue;
    Gui::Termination_Handler handler;
    Trace trace;
    Gate release;
    std::thread termination([&] {
        handler.Run([&] {
            queue.Close();
            trace.Add("queue closed");
        },
                    [&] { trace.Add("termination routine"); },
                    [&] { trace.Add("close confirmed"); },
                    [&](const std::string& text) { trace.Add("report " + text); });
    });
    std::thread actions([&] {
        Gui::Run_Action_Task(queue, [&](const std::string& text) { trace.Add("report " + text); });
        trace.Add("action task ended");
        handler.Action_Task_Ended();
    });

    queue.Put([&] {
        trace.Add("long action begins");
        release.Pass();
        trace.Add("long action ends");
    });
    // The action must already be running when the close begins. If it were still in the slot,
    // Close would discard it and the gate would never be reached.
    trace.Await("long action begins");
    EXPECT_TRUE(handler.Close());
    EXPECT_FALSE(handler.Close()); // a second close request is ignored at once
    trace.Await("queue closed");
    EXPECT_FALSE(queue.Put([&] { trace.Add("click after close"); }));
    // Opened only after "queue closed" was traced, so "long action ends" must come after it in the
    // expected text.
    release.Open();
    termination.join();
    actions.join();
    EXPECT_EQ("long action begins\n"
              "queue closed\n"
              "long action ends\n"
              "action task ended\n"
              "termination routine\n"
              "close confirmed\n",
              trace.Text());
}

TEST(Closing_Sequence, A_Failing_Routine_Is_Reported_And_The_Close_Still_Confirmed)
{
    Gui::Termination_Handler handler;
    Trace trace;
    // Everything happens on one thread: the close request and the end of the action task are both
    // given before Run, which must therefore find them already there and not block.
    EXPECT_TRUE(handler.Close());
    handler.Action_Task_Ended();
    handler.Run([&] { trace.Add("queue closed"); }, [] { throw Sample_Failure(); },
                [&] { trace.Add("close confirmed"); },
                [&](const std::string& text) { trace.Add("report " + text); });
    EXPECT_EQ("queue closed\nreport SAMPLE.FAILURE\nclose confirmed\n", trace.Text());
}

} // namespace
