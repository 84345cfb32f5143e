// Owns the running routines and resumes each at its point of the frame.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ObjectLife.h"
#include "engine/routines/Routine.h"

namespace engine {

struct TimeState;

struct RoutineTask {
    int id = 0;
    Routine::Handle root;
    std::coroutine_handle<> current;  // the innermost routine, the one waiting
    const void* owner = nullptr;  // whose routine it is
    std::shared_ptr<ObjectLife> ownerLife;
    RoutineWait wait = RoutineWait::None;
    double until = 0.0;
    std::function<bool()> condition;
    long frameRegistered = 0;
    bool stopped = false;
    bool finished = false;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time) : time_(time) {}
    ~RoutineScheduler();

    // A routine belongs to an owner (a component), known here by its address and its life
    // alone: it ends when its owner goes.
    RoutineHandle Start(const void* owner, std::shared_ptr<ObjectLife> ownerLife, Routine routine);
    void Stop(int id);
    void StopAll(const void* owner);
    // Resumes routines whose wait is over: next frame, seconds and conditions.
    void ResumeAfterUpdate();
    // Resumes routines waiting for the end of the frame.
    void ResumeEndOfFrame();
    // Seconds of real time until the first routine waiting for seconds (of game time at
    // `timeScale`, or of real time) is due; 0 when one waits for the next frame or a
    // condition, infinity when none waits.
    double SecondsToNextWake(double timeScale) const;
    bool IsRunning(int id) const;
    int Count() const;
    void Clear();

    // Called by the awaitables from inside a running routine.
    void SetWait(RoutineTask& task, std::coroutine_handle<> waiting, RoutineWait kind, double seconds,
                 std::function<bool()> condition);

private:
    bool IsDue(const RoutineTask& task, bool endOfFrame) const;
    void Resume(RoutineTask& task);
    void Sweep();

    const TimeState& time_;
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    int nextId_ = 1;
    int running_ = 0;  // nesting depth of Resume, so stopped tasks are freed only when safe
};

}  // namespace engine
