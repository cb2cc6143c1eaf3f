/*
 * Runs coroutines as tasks, one for each started routine however deeply it nests others. An
 * awaited Wait stores itself and its coroutine in the task, Scheduler::Resume turns it into a
 * deadline, and Step goes on from there once that is reached. Control passes straight between a
 * nested routine and its caller, with no wait in between. Stopping only marks the task; Sweep
 * frees it.
 */
#include "platform/scene/routine.h"

#include <algorithm>
#include <iterator>

#include "platform/scene/guard.h"

namespace Platform {

struct RoutineTask {
    Lifetime owner;
    Routine outermost;
    Routine::Frame innermost;  // Where the task goes on.
    Wait wait;
    double waitEnds = 0;
    std::uint64_t waitFrame = 0;
    bool ended = false;

    bool IsLive() const { return !ended && owner.IsAlive(); }
};

using Promise = Routine::promise_type;

std::suspend_always Promise::await_transform(Wait wait) noexcept {
    task->wait = wait;
    task->innermost = Frame::from_promise(*this);
    return {};
}

Routine::Frame Promise::Nest::await_suspend(Frame outer) const noexcept {
    inner.promise().task = outer.promise().task;
    inner.promise().caller = outer;
    return inner;
}

void Promise::Nest::await_resume() const {
    if (inner && inner.promise().error) std::rethrow_exception(inner.promise().error);
}

// Goes back to the awaiting routine, where await_resume rethrows any error. The outermost routine
// has no caller, so its task ends and the error is reported here; the same happens when the task
// was stopped or lost its owner meanwhile.
std::coroutine_handle<> Promise::Return::await_suspend(Frame ended) const noexcept {
    const Promise& promise = ended.promise();
    if (promise.caller && promise.task->IsLive()) return promise.caller;
    promise.task->ended = true;
    if (promise.error) Guarded([&] { std::rethrow_exception(promise.error); });
    return std::noop_coroutine();
}

bool RoutineHandle::IsRunning() const {
    const auto running = task.lock();
    return running && running->IsLive();
}

void RoutineHandle::Stop() const {
    if (const auto running = task.lock()) running->ended = true;
}

RoutineHandle Scheduler::Start(const Owner& owner, Routine routine) {
    if (!routine.frame || !owner.GetLifetime().IsAlive()) return {};
    const auto task = std::make_shared<RoutineTask>();
    task->owner = owner.GetLifetime();
    task->innermost = routine.frame;
    task->innermost.promise().task = task.get();
    task->outermost = std::move(routine);
    tasks.push_back(task);
    Resume(*task);
    return RoutineHandle(task);
}

void Scheduler::Resume(RoutineTask& task) const {
    task.innermost.resume();
    // Worked out after the resume, because the routine sets its next wait while it runs:
    // Seconds(0.5) awaited at 2.0 ends at 2.5.
    task.waitEnds = clock.Time(task.wait.base) + task.wait.seconds;
    task.waitFrame = clock.Frame();
}

void Scheduler::Step() {
    // By index, because a routine may start others; those have had their turn in this frame.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        RoutineTask& task = *tasks[i];
        const bool due = clock.Time(task.wait.base) + Clock::TOLERANCE >= task.waitEnds;
        // A wait of 0 seconds is due at once, so the frame number is what holds it until the next
        // frame.
        if (due && task.waitFrame != clock.Frame() && task.IsLive()) Resume(task);
    }
}

void Scheduler::Sweep() {
    const auto isLive = [](const auto& task) { return task->IsLive(); };
    if (std::ranges::all_of(tasks, isLive)) return;

    // Freed only once the list is in order again: a routine's locals may start routines as they go.
    const auto firstDead = std::stable_partition(tasks.begin(), tasks.end(), isLive);
    const decltype(tasks) dead(std::make_move_iterator(firstDead), std::make_move_iterator(tasks.end()));
    tasks.erase(firstDead, tasks.end());
}

}  // namespace Platform
