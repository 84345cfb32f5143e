// Routines are stored as tasks: the outermost coroutine plus the innermost one currently
// waiting (a routine awaiting another runs it nested in the same task). Each wait records
// its kind and, for timed waits, the moment it ends. The scheduler resumes due tasks at two
// points of the frame; tasks stopped or finished while running are freed afterwards.
#include "engine/routines/RoutineScheduler.h"

#include <algorithm>
#include <limits>

#include "engine/core/Console.h"
#include "engine/time/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(const void* owner, std::shared_ptr<ObjectLife> ownerLife, Routine routine) {
    if (!routine.valid()) return {};
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->root = routine.Release();
    task->current = task->root;
    task->owner = owner;
    task->ownerLife = std::move(ownerLife);
    task->root.promise().task = task.get();
    RoutineTask& ref = *task;
    tasks_.push_back(std::move(task));
    Resume(ref);
    const int id = ref.id;
    Sweep();
    return IsRunning(id) ? RoutineHandle{id} : RoutineHandle{};
}

void RoutineScheduler::Stop(int id) {
    for (auto& t : tasks_) {
        if (t->id == id) t->stopped = true;
    }
    Sweep();
}

void RoutineScheduler::StopAll(const void* owner) {
    for (auto& t : tasks_) {
        if (t->owner == owner) t->stopped = true;
    }
    Sweep();
}

bool RoutineScheduler::IsRunning(int id) const {
    return std::any_of(tasks_.begin(), tasks_.end(),
                       [id](const auto& t) { return t->id == id && !t->stopped && !t->finished; });
}

int RoutineScheduler::Count() const {
    return static_cast<int>(std::count_if(tasks_.begin(), tasks_.end(),
                                          [](const auto& t) { return !t->stopped && !t->finished; }));
}

void RoutineScheduler::SetWait(RoutineTask& task, std::coroutine_handle<> waiting, RoutineWait kind,
                               double seconds, std::function<bool()> condition) {
    task.current = waiting;
    task.wait = kind;
    task.condition = std::move(condition);
    task.frameRegistered = time_.frameCount;
    if (kind == RoutineWait::GameSeconds) task.until = time_.time + seconds;
    if (kind == RoutineWait::RealSeconds) task.until = time_.unscaledTime + seconds;
}

bool RoutineScheduler::IsDue(const RoutineTask& task, bool endOfFrame) const {
    if (task.stopped || task.finished || !task.ownerLife->alive) return false;
    if (endOfFrame) return task.wait == RoutineWait::EndOfFrame;
    if (task.frameRegistered >= time_.frameCount) return false;  // waits at least one frame
    switch (task.wait) {
        case RoutineWait::NextFrame: return true;
        case RoutineWait::GameSeconds: return time_.time >= task.until;
        case RoutineWait::RealSeconds: return time_.unscaledTime >= task.until;
        case RoutineWait::Condition: return task.condition();
        case RoutineWait::EndOfFrame:
        case RoutineWait::None: return false;
    }
    return false;
}

void RoutineScheduler::Resume(RoutineTask& task) {
    task.wait = RoutineWait::None;
    ++running_;
    task.current.resume();
    --running_;
}

void RoutineScheduler::ResumeAfterUpdate() {
    // Only tasks that existed when the pass began; new ones wait for the next frame anyway.
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count && i < tasks_.size(); ++i) {
        RoutineTask& task = *tasks_[i];
        if (IsDue(task, false)) Resume(task);
    }
    Sweep();
}

double RoutineScheduler::SecondsToNextWake(double timeScale) const {
    double next = std::numeric_limits<double>::infinity();
    for (const auto& t : tasks_) {
        if (t->stopped || t->finished || !t->ownerLife->alive) continue;
        switch (t->wait) {
            case RoutineWait::GameSeconds:
                if (timeScale > 0.0) next = std::min(next, (t->until - time_.time) / timeScale);
                break;
            case RoutineWait::RealSeconds: next = std::min(next, t->until - time_.unscaledTime); break;
            case RoutineWait::NextFrame:
            case RoutineWait::EndOfFrame:
            case RoutineWait::Condition: return 0.0;
            case RoutineWait::None: break;
        }
    }
    return std::max(next, 0.0);
}

void RoutineScheduler::ResumeEndOfFrame() {
    // A routine that waits for the end of the frame again from here resumes next frame.
    std::vector<int> due;
    for (const auto& t : tasks_) {
        if (IsDue(*t, true)) due.push_back(t->id);
    }
    for (int id : due) {
        for (std::size_t i = 0; i < tasks_.size(); ++i) {
            if (tasks_[i]->id == id && IsDue(*tasks_[i], true)) {
                Resume(*tasks_[i]);
                break;
            }
        }
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    if (running_ > 0) return;
    for (auto& t : tasks_) {
        if (!t->ownerLife->alive) t->stopped = true;
    }
    auto dead = std::stable_partition(tasks_.begin(), tasks_.end(),
                                      [](const auto& t) { return !t->stopped && !t->finished; });
    std::vector<std::unique_ptr<RoutineTask>> ended;
    for (auto it = dead; it != tasks_.end(); ++it) ended.push_back(std::move(*it));
    tasks_.erase(dead, tasks_.end());
    // Destroying a frame runs destructors of its locals, which may stop other routines.
    for (auto& t : ended) {
        if (t->root) t->root.destroy();
    }
}

void RoutineScheduler::Clear() {
    for (auto& t : tasks_) t->stopped = true;
    Sweep();
}

}  // namespace engine
