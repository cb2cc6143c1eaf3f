#include "base/worker_pool.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Base::InParallel;
using Base::Once;
using Base::TaskGroup;
using Base::WorkerPool;
using testing::HasSubstr;

int ThreadsNow() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Threads:")) return std::stoi(line.substr(8));
    }
    return 0;
}

// Whether the thread sleeps, as one that waits for a lock or a condition does.
bool IsAsleep(pid_t thread) {
    std::ifstream stat("/proc/self/task/" + std::to_string(thread) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The state follows the name, which is in brackets and may hold anything.
    const std::size_t end = line.rfind(')');
    return end != std::string::npos && end + 2 < line.size() && line[end + 2] == 'S';
}

// Holds each caller until `count` of them are inside at once, and says whether that came about. Were no one
// to help, the callers would be fewer and the minute would pass.
class Meeting {
public:
    explicit Meeting(int count) : count(count) {}

    bool Attend() {
        std::unique_lock lock(mutex);
        if (++present >= count) everyone.notify_all();
        return everyone.wait_for(lock, std::chrono::minutes(1), [this] { return present >= count; });
    }

private:
    const int count;
    int present = 0;
    std::mutex mutex;
    std::condition_variable everyone;
};

// A tree of tasks that wait for their own, far deeper than the pool has workers.
void Branch(int depth, std::atomic<int>& leaves, std::atomic<int>& mostThreads) {
    int now = ThreadsNow();
    for (int most = mostThreads; now > most && !mostThreads.compare_exchange_weak(most, now);) {
    }
    if (depth == 0) {
        ++leaves;
        return;
    }
    InParallel(3, [&](int) { Branch(depth - 1, leaves, mostThreads); });
}

TEST(WorkerPoolTest, NestedWaitsFinishWithinTheBound) {
    std::thread([] {}).join();  // A sanitizer starts a thread of its own along with the first.
    for (const int size : {1, 2, 5}) {
        const int before = ThreadsNow();
        WorkerPool pool(size);
        std::atomic<int> leaves = 0, mostThreads = 0;
        TaskGroup trees(pool);
        for (int tree = 0; tree < 4; ++tree) trees.Start([&] { Branch(6, leaves, mostThreads); });
        trees.Wait();
        EXPECT_EQ(leaves, 4 * 729) << size;
        EXPECT_LE(mostThreads, before + size) << size;
        EXPECT_LE(pool.Threads(), size);
    }
}

TEST(WorkerPoolTest, AnExceptionReachesTheWaiterOnceTheOthersHaveStopped) {
    WorkerPool pool(3);
    std::atomic<int> begun = 0;
    TaskGroup group(pool);
    group.Start([&] {
        // Slow enough rows that the rest would take seconds to begin, were they not skipped.
        InParallel(10'000, [&](int i) {
            ++begun;
            if (i == 50) throw std::runtime_error("row 50");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    });
    group.Start([] {});
    try {
        group.Wait();
        ADD_FAILURE() << "nothing was thrown";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("row 50"));
    }
    EXPECT_LT(begun, 10'000) << "the rows after the failure were skipped";
    const int afterwards = begun;
    EXPECT_TRUE(group.IsEmpty());
    group.Start([] {});
    group.Wait();
    EXPECT_EQ(begun, afterwards) << "nothing of the failed work runs on";

    Base::Future<int> answer = pool.Start<int>([] { return 42; });
    Base::Future<int> none = pool.Start<int>([]() -> int { throw std::runtime_error("no answer"); });
    EXPECT_EQ(answer.Get(), 42);
    EXPECT_THROW(none.Get(), std::runtime_error);

    EXPECT_THROW(InParallel(4,
                            [](int i) {
                                if (i == 3) throw std::logic_error("alone");
                            }),
                 std::logic_error)
        << "on no pool";
}

// The rows' own task is queued where only the caller's wait for the rows can take it: the pool's other worker
// is the row's. Were the exception to leave before that wait, the row would still be running as it is caught.
TEST(WorkerPoolTest, AnExceptionLeavesInParallelOnlyOnceNoRowRuns) {
    WorkerPool pool(2);
    std::atomic<bool> rowBegun = false, partRan = false, caught = false;
    std::atomic<int> rowsRunning = 0;
    int runningWhenCaught = -1;
    std::atomic<bool> over = false;
    TaskGroup outer(pool);
    outer.Start([&] {
        const std::thread::id caller = std::this_thread::get_id();
        try {
            InParallel(2, [&](int) {
                if (std::this_thread::get_id() == caller) {
                    while (!rowBegun) std::this_thread::yield();
                    throw std::runtime_error("the caller's row");
                }
                ++rowsRunning;
                rowBegun = true;
                const Base::Future<bool> part = pool.Start<bool>([&] { return partRan = true; });
                while (!partRan && !caught) std::this_thread::yield();
                --rowsRunning;
            });
        } catch (const std::runtime_error&) {
            runningWhenCaught = rowsRunning;
            caught = true;
        }
        over = true;
    });
    while (!over) std::this_thread::yield();  // Waiting for the group would help with the row's task.
    outer.Wait();
    EXPECT_TRUE(caught);
    EXPECT_EQ(runningWhenCaught, 0);
}

TEST(WorkerPoolTest, TheTasksOfAOnceAreHelpedWithByThoseThatWaitForIt) {
    constexpr int WAITERS = 3;
    Once once;
    std::atomic<int> runs = 0, arrived = 0;
    Meeting rows(WAITERS + 1);
    std::atomic<bool> allMet = true;
    auto pool = std::make_unique<WorkerPool>(WAITERS);
    {
        TaskGroup group(*pool);
        for (int i = 0; i <= WAITERS; ++i) {
            group.Start([&] {
                ++arrived;
                once.Call([&] {
                    ++runs;
                    // Every worker is in the pool's hands before the work begins.
                    while (arrived < WAITERS + 1) std::this_thread::yield();
                    InParallel(WAITERS + 1, [&](int) { allMet = rows.Attend() && allMet; });
                });
            });
        }
        group.Wait();
    }
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(allMet);
    pool.reset();
    once.Call([&] { ++runs; });
    EXPECT_EQ(runs, 1) << "once the pool that ran it has gone";

    Once failing;
    for (int call = 0; call < 2; ++call) {
        EXPECT_THROW(failing.Call([] { throw std::runtime_error("broken"); }), std::runtime_error) << call;
    }
}

// One that calls from elsewhere cannot count on the first call's pool to be there while it waits, so it does
// not help with the work. Once it sleeps it has chosen: the part is queued and it would take it at once.
TEST(WorkerPoolTest, ACallerOffTheFirstCallsPoolWaitsWithoutHelping) {
    WorkerPool pool(1);
    Once once;
    std::atomic<pid_t> outsider = 0;
    std::atomic<bool> calling = false, over = false;
    std::thread::id firstCaller, partRanOn;
    TaskGroup first(pool);
    first.Start([&] {
        firstCaller = std::this_thread::get_id();
        once.Call([&] {
            TaskGroup part(pool);
            part.Start([&] { partRanOn = std::this_thread::get_id(); });
            calling = true;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
            while (!IsAsleep(outsider) && std::chrono::steady_clock::now() < deadline)
                std::this_thread::yield();
            part.Wait();
        });
        over = true;
    });
    std::thread other([&] {
        outsider = gettid();
        while (!calling) std::this_thread::yield();
        once.Call([] { ADD_FAILURE() << "the work ran twice"; });
    });
    while (!over) std::this_thread::yield();  // Waiting for the group would help with the part.
    other.join();
    first.Wait();
    EXPECT_EQ(partRanOn, firstCaller);
}

// A task may hand back what it started and end. Waiting for something else then passes over what was left,
// and follows its links back to the task that started it.
TEST(WorkerPoolTest, WhatATaskStartedMayOutliveIt) {
    using Leave = std::function<std::shared_ptr<void>(WorkerPool&, Once&, std::function<int()>)>;
    const std::vector<std::pair<std::string, Leave>> cases = {
        {"a future",
         [](WorkerPool& pool, Once&, std::function<int()> child) {
             return std::make_shared<Base::Future<int>>(pool.Start(std::move(child)));
         }},
        {"a group",
         [](WorkerPool& pool, Once&, std::function<int()> child) {
             auto group = std::make_shared<TaskGroup>(pool);
             group->Start([child] { child(); });
             return group;
         }},
        {"a future started by a once",
         [](WorkerPool& pool, Once& once, std::function<int()> child) {
             std::shared_ptr<void> left;
             once.Call([&] { left = std::make_shared<Base::Future<int>>(pool.Start(std::move(child))); });
             return left;
         }},
    };
    for (const auto& [name, leaveIt] : cases) {
        const Leave& leave = leaveIt;  // A lambda may not take a structured binding with Clang 14.
        WorkerPool pool(1);
        std::atomic<bool> started = false, release = false;
        TaskGroup holding(pool);
        holding.Start([&] {
            started = true;
            while (!release) std::this_thread::yield();
        });
        while (!started) std::this_thread::yield();

        Once once;
        std::atomic<int> childRuns = 0;
        Base::Future<int> other = pool.Start<int>([] { return 1; });
        Base::Future<std::shared_ptr<void>> starter =
            pool.Start<std::shared_ptr<void>>([&] { return leave(pool, once, [&] { return ++childRuns; }); });
        // With the worker held, the starter runs here, and is gone once it has given up what it made.
        std::shared_ptr<void> left = starter.Get();
        EXPECT_EQ(other.Get(), 1) << name;
        EXPECT_EQ(childRuns, 0) << name << ": a waiter runs only what it waits for";
        release = true;
        holding.Wait();
        left.reset();
    }
}

TEST(WorkerPoolTest, DestroyingAGroupOrAFutureDropsWhatHasNotBegun) {
    WorkerPool pool(1);
    std::atomic<bool> started = false, release = false;
    std::atomic<int> ran = 0;
    TaskGroup holding(pool);
    holding.Start([&] {
        started = true;
        while (!release) std::this_thread::yield();
    });
    while (!started) std::this_thread::yield();
    {
        TaskGroup dropped(pool);
        for (int i = 0; i < 5; ++i) dropped.Start([&] { ++ran; });
        const Base::Future<bool> alsoDropped = pool.Start<bool>([&] { return ++ran > 0; });
    }
    release = true;
    holding.Wait();
    EXPECT_EQ(ran, 0);
}

// A task still queued or running as its pool ends would use what is freed, and might start more work as the
// workers are joined.
TEST(WorkerPoolDeathTest, APoolThatEndsBeforeItsWorkSaysSo) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            std::optional<TaskGroup> group;  // Broken on purpose: it outlives its pool.
            {
                WorkerPool pool(1);
                group.emplace(pool);
                std::atomic<bool> started = false;
                group->Start([&] {
                    started = true;
                    // Long enough for the pool's end to come first; were it not caught, the task would go on.
                    std::this_thread::sleep_for(std::chrono::seconds(3));
                    group->Start([] {});
                });
                group->Start([] {});
                while (!started) std::this_thread::yield();
            }
        },
        "ends before its pool");
}

}  // namespace
