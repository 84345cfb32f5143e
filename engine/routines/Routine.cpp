/*
 * Passes control between nested routines that share one task. Awaiting a child makes it the task's
 * current coroutine, and its end makes the parent current again, so the scheduler resumes the
 * innermost one.
 */
#include "engine/routines/Routine.h"

#include "engine/core/Console.h"
#include "engine/core/EngineParts.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.parent) {
        if (p.task) p.task->current = p.parent;
        return p.parent;
    }
    // The outermost routine only sets a flag; the scheduler's Sweep destroys the frame later, once
    // no routine is running.
    if (p.task) p.task->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    // Returning normally leads on to final_suspend, so a waiting parent continues as if the child
    // had finished.
    Console::LogError("Routine: an exception escaped a routine; it ends here");
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
    RoutineTask* task = parent.promise().task;
    // Set before the child runs, because its first wait looks up the task through its own promise.
    child.promise().task = task;
    child.promise().parent = parent;
    if (task) task->current = child;
    return child;
}

void detail::SetWait(Routine::Handle h, RoutineWait kind, double seconds, std::function<bool()> condition) {
    RoutineTask* task = h.promise().task;
    if (!task) {
        Console::LogError("Routine: a routine waited without being started on a component");
        return;
    }
    EngineParts::Current().routines->SetWait(*task, h, kind, seconds, std::move(condition));
}

}  // namespace engine
