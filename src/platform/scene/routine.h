// Timed routines: coroutines that wait for frames, seconds and each other.
//
//     Routine Door::OpenCoroutine(float pause) {
//         co_await Seconds(pause);
//         co_await SwingCoroutine();
//     }
//
// A routine does nothing until it is started or awaited. Take its parameters by value, and don't write one
// as a capturing lambda. An exception passes to the routine that awaits it, and from the last to the log.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/clock.h"
#include "platform/scene/handle.h"

namespace Platform {

// A duration to await. Every wait lasts until the next frame at least.
struct Wait {
    float seconds = 0;
    TimeBase base = TimeBase::Scaled;

    bool operator==(const Wait&) const = default;
};

inline constexpr Wait NEXT_FRAME{};

constexpr Wait Seconds(float seconds, TimeBase base = TimeBase::Scaled) {
    return {seconds, base};
}

// A started routine with all the routines nested in it.
struct RoutineTask;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;  // Ends at once.
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    // The rest is the language's coroutine protocol.
    struct promise_type {
        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame ended) const noexcept;
        };
        struct Nest : std::suspend_always {
            Frame inner;
            bool await_ready() const noexcept { return !inner; }
            Frame await_suspend(Frame outer) const noexcept;
            void await_resume() const;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
        std::suspend_always await_transform(Wait wait) noexcept;
        Nest await_transform(Routine&& inner) const noexcept { return {{}, inner.frame}; }

        RoutineTask* task = nullptr;
        Frame caller;
        std::exception_ptr error;
    };

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<RoutineTask>& task) : task(task) {}

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineTask> task;
};

class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock(clock) {}

    // Runs the routine up to its first wait before returning. It is dropped with its owner.
    RoutineHandle Start(const Owner& owner, Routine routine);

    // Resumes, in the order they were started, the routines whose wait is over.
    void Step();
    // Frees the routines that have ended, were stopped or have lost their owner.
    void Sweep();

private:
    void Resume(RoutineTask& task) const;

    const Clock& clock;
    std::vector<std::shared_ptr<RoutineTask>> tasks;
};

}  // namespace Platform
