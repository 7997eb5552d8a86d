#pragma once
// The one-slot mailbox between the window task and the action task. The
// window task puts the routine of a click into the slot; the action task
// takes it, runs it and marks the slot ready again. A click that arrives
// while an action is queued or running is dropped, not queued. Closing puts
// the close pair (no routine at all) into the slot; the slot never becomes
// ready again afterwards.

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <string>

namespace Gui {

// An action of a button, edit box, check box, combo box or tab page.
using Action_Routine = std::function<void()>;
// An action of a menu item (called with the item's tag) or a double-click
// action of a list or tree view (called with the item's data).
using Item_Action_Routine = std::function<void(int)>;

class Action_Queue {
public:
    struct Slot {
        Action_Routine routine;
        Item_Action_Routine item_routine;
        int argument = 0;
        // The close pair: neither routine is set.
        bool Is_Close() const { return !routine && !item_routine; }
    };

    // Queues Routine when the slot is ready; otherwise drops it. Returns
    // whether it was queued.
    bool Put(Action_Routine routine);
    // Queues Item_Routine with Argument when the slot is ready; otherwise
    // drops it. Returns whether it was queued.
    bool Put_Item(Item_Action_Routine item_routine, int argument);
    // Makes the slot the close pair, whatever it held.
    void Close();
    // Blocks until the slot holds something and takes it; the slot stays
    // not ready until Done.
    Slot Take();
    // The action taken last has finished: the slot accepts a new action.
    void Done();

private:
    std::mutex lock_;
    std::condition_variable pending_changed_;
    Slot slot_;
    bool ready_ = true;
    bool pending_ = false;
    bool closed_ = false;
};

// The text a message box shows for an exception that reached a task body or
// the window procedure: the full name of a named error, otherwise what the
// standard library says about it.
std::string Describe(std::exception_ptr error);

// Body of the action task: takes actions from Queue and runs them one at a
// time until it takes the close pair. An exception that escapes an action is
// handed to Report and the task goes on serving actions.
void Run_Action_Task(Action_Queue& queue, const std::function<void(const std::string&)>& report);

} // namespace Gui
