#pragma once
// The closing sequence of the main window, carried out by the termination
// task: it waits for the close call, closes the action mailbox, waits until
// the action task has finished its current action and left its loop, runs the
// program's termination routine and only then confirms the close, which
// destroys the window.

#include "toolkit/action_queue.hpp"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

namespace Gui {

class Termination_Handler {
public:
    // The close call (WM_CLOSE, or the window task after a failed start).
    // It is taken once: a further close request while the sequence runs is
    // ignored and the caller never waits. Returns whether it was taken.
    bool Close();

    // The second call, made by the action task as its last act.
    void Action_Task_Ended();

    // The task body. Close_Queue closes the action mailbox; Routine is the
    // program's termination routine (may be empty); Confirm sends the close
    // confirmation to the window; Report shows an exception that escaped
    // the routine. Nothing escapes this function.
    void Run(const std::function<void()>& close_queue, const std::function<void()>& routine,
             const std::function<void()>& confirm,
             const std::function<void(const std::string&)>& report);

private:
    std::mutex lock_;
    std::condition_variable changed_;
    bool close_taken_ = false;
    bool action_task_ended_ = false;
};

} // namespace Gui
