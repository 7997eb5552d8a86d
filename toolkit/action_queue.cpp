/*
 * Passes actions one at a time from the window task to the action task through a single slot
 * guarded by lock_. Put and Put_Item fill it only while ready_ is set and wake Take; the action
 * then runs outside the lock, and Done sets ready_ again. Close overwrites the slot, so the next
 * Take returns the close pair and Run_Action_Task ends.
 */
#include "toolkit/action_queue.hpp"

#include "foundation/log.hpp"

namespace Gui {

bool Action_Queue::Put(Action_Routine routine)
{
    std::lock_guard<std::mutex> hold(lock_);
    // An empty routine is refused because Is_Close would read it as the close pair and end the
    // action task.
    if (!ready_ || !routine) return false;
    slot_.routine = std::move(routine);
    slot_.item_routine = nullptr;
    slot_.argument = 0;
    pending_ = true;
    ready_ = false;
    pending_changed_.notify_all();
    return true;
}

bool Action_Queue::Put_Item(Item_Action_Routine item_routine, int argument)
{
    std::lock_guard<std::mutex> hold(lock_);
    if (!ready_ || !item_routine) return false;
    slot_.routine = nullptr;
    slot_.item_routine = std::move(item_routine);
    slot_.argument = argument;
    pending_ = true;
    ready_ = false;
    pending_changed_.notify_all();
    return true;
}

void Action_Queue::Close()
{
    std::lock_guard<std::mutex> hold(lock_);
    slot_ = Slot();
    pending_ = true;
    ready_ = false;
    closed_ = true;
    pending_changed_.notify_all();
}

Action_Queue::Slot Action_Queue::Take()
{
    std::unique_lock<std::mutex> hold(lock_);
    pending_changed_.wait(hold, [this] { return pending_; });
    pending_ = false;
    Slot taken = std::move(slot_);
    // A moved-from std::function may still hold something, so the slot is emptied explicitly.
    slot_ = Slot();
    return taken;
}

void Action_Queue::Done()
{
    std::lock_guard<std::mutex> hold(lock_);
    // Once closed, the slot must keep the close pair: a click accepted now
    // would overwrite it and the action task would never end.
    if (!closed_) ready_ = true;
}

std::string Describe(std::exception_ptr error)
{
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return Log::Information(e);
    } catch (...) {
    }
    return "unknown exception";
}

void Run_Action_Task(Action_Queue& queue, const std::function<void(const std::string&)>& report)
{
    for (;;) {
        Action_Queue::Slot slot = queue.Take();
        if (slot.Is_Close()) return;
        try {
            if (slot.item_routine)
                slot.item_routine(slot.argument);
            else
                slot.routine();
        } catch (...) {
            // The report may throw as well. That is swallowed so that Done is still reached;
            // without it the queue would drop every later click.
            try {
                report(Describe(std::current_exception()));
            } catch (...) {
            }
        }
        queue.Done();
    }
}

} // namespace Gui
