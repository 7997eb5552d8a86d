/*
 * Two flags under one mutex release Run, which waits first for the close call and then for the
 * action task's end, with the mailbox closed in between. The flags are never reset, so a call made
 * before Run gets to its wait is not lost.
 */
#include "toolkit/closing.hpp"

namespace Gui {

bool Termination_Handler::Close()
{
    std::lock_guard<std::mutex> hold(lock_);
    if (close_taken_) return false;
    close_taken_ = true;
    changed_.notify_all();
    return true;
}

void Termination_Handler::Action_Task_Ended()
{
    std::lock_guard<std::mutex> hold(lock_);
    action_task_ended_ = true;
    changed_.notify_all();
}

void Termination_Handler::Run(const std::function<void()>& close_queue,
                              const std::function<void()>& routine,
                              const std::function<void()>& confirm,
                              const std::function<void(const std::string&)>& report)
{
    // An exception ends with its own step, so the confirmation still follows a failed routine; one
    // thrown by report is dropped.
    auto guarded = [&report](const std::function<void()>& step) {
        try {
            if (step) step();
        } catch (...) {
            try {
                report(Describe(std::current_exception()));
            } catch (...) {
            }
        }
    };
    {
        std::unique_lock<std::mutex> hold(lock_);
        changed_.wait(hold, [this] { return close_taken_; });
    }
    guarded(close_queue);
    {
        std::unique_lock<std::mutex> hold(lock_);
        changed_.wait(hold, [this] { return action_task_ended_; });
    }
    guarded(routine);
    guarded(confirm);
}

} // namespace Gui
