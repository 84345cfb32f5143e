// Routines: work spread over frames, written as C++20 coroutines.
//
//   Routine Blink() {
//       while (true) { Toggle(); co_await WaitForSeconds{0.5f}; }
//   }
//   StartRoutine(Blink());
//
// A routine runs at once until its first wait. Waits: the next frame, the end of the frame
// (after drawing), seconds of game time (frozen while the time scale is 0), seconds of real
// time, a condition, or another routine (co_await Child()). The scheduler resumes routines
// at fixed points of the frame (see Engine.h); a routine ends with its component.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

struct RoutineTask;

enum class RoutineWait { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds, Condition };

class Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> parent;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // Awaiting a routine runs it inside the caller's routine until it finishes.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const& noexcept { return {handle_}; }

private:
    Handle handle_;
};

// Identifies a started routine for StopRoutine; empty when the routine ended at once.
struct RoutineHandle {
    int id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
struct WaitAwaiterBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
void SetWait(Routine::Handle h, RoutineWait kind, double seconds, std::function<bool()> condition);
}  // namespace detail

struct WaitForNextFrame : detail::WaitAwaiterBase {
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, RoutineWait::NextFrame, 0, {}); }
};
struct WaitForEndOfFrame : detail::WaitAwaiterBase {
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, RoutineWait::EndOfFrame, 0, {}); }
};
struct WaitForSeconds : detail::WaitAwaiterBase {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, RoutineWait::GameSeconds, seconds, {}); }
};
struct WaitForSecondsRealtime : detail::WaitAwaiterBase {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, RoutineWait::RealSeconds, seconds, {}); }
};
struct WaitUntil : detail::WaitAwaiterBase {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, RoutineWait::Condition, 0, condition); }
};

}  // namespace engine
