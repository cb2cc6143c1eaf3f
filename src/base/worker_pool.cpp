#include "base/worker_pool.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace Base {

thread_local WorkerPool* WorkerPool::currentPool = nullptr;
thread_local const std::shared_ptr<WorkerPool::Task>* WorkerPool::currentTask = nullptr;

// No one waits any longer for what a finished task started, and the owner of a finished task may be gone: the
// chain is followed only as far as the first one that is done.
bool WorkerPool::Task::IsWithin(const void* waiter) const {
    for (const Task* task = this; task && task->stage != Stage::Done; task = task->parent.get()) {
        if (task->owner == waiter) return true;
    }
    return false;
}

int WorkerPool::DefaultSize() {
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 1);
}

WorkerPool::WorkerPool(int size) : size(std::max(1, size)) {}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex);
        // A task left now would read what is about to be freed, and might give the workers more as they are
        // joined. Going on could only hide the fault, so it is reported in every build.
        if (!queue.empty() || running > 0) {
            std::fputs(
                "A pool of workers ended with work left: each group, future and once ends before its pool.\n",
                stderr);
            std::abort();
        }
        isEnding = true;
    }
    queued.notify_all();
    for (std::thread& worker : workers) worker.join();
}

int WorkerPool::Threads() const {
    const std::lock_guard lock(mutex);
    return static_cast<int>(workers.size());
}

WorkerPool* WorkerPool::Current() {
    return currentPool;
}

void WorkerPool::Submit(std::shared_ptr<Task> task) {
    const std::lock_guard lock(mutex);
    // A worker that was told of an earlier task may not have taken it yet, so the queue is counted too.
    if (idleWorkers <= static_cast<int>(queue.size()) && static_cast<int>(workers.size()) < size)
        workers.emplace_back(&WorkerPool::Serve, this);
    queue.push_back(std::move(task));
    queued.notify_one();
    changed.notify_all();
}

void WorkerPool::Wait(Task& task) {
    std::unique_lock lock(mutex);
    HelpUntil(lock, &task, [&task] { return task.stage == Task::Stage::Done; });
    lock.unlock();
    if (task.failure) std::rethrow_exception(task.failure);
}

void WorkerPool::Drop(Task& task) {
    std::unique_lock lock(mutex);
    if (task.stage == Task::Stage::Queued) {
        std::erase_if(queue, [&task](const auto& queued) { return queued.get() == &task; });
        return;
    }
    HelpUntil(lock, &task, [&task] { return task.stage == Task::Stage::Done; });
}

void WorkerPool::Run(std::unique_lock<std::mutex>& lock, const std::shared_ptr<Task>& task) {
    lock.unlock();
    WorkerPool* const outerPool = std::exchange(currentPool, this);
    const std::shared_ptr<Task>* const outerTask = std::exchange(currentTask, &task);
    std::exception_ptr failure;
    try {
        task->work();
    } catch (...) {
        failure = std::current_exception();
    }
    currentPool = outerPool;
    currentTask = outerTask;
    // What the work holds goes before anyone is told that it is done.
    task->work = nullptr;

    lock.lock();
    task->failure = failure;
    task->stage = Task::Stage::Done;
    changed.notify_all();
}

void WorkerPool::HelpUntil(std::unique_lock<std::mutex>& lock, const void* waiter,
                           const std::function<bool()>& isOver) {
    while (!isOver()) {
        const auto mine = std::find_if(queue.rbegin(), queue.rend(),
                                       [waiter](const auto& task) { return task->IsWithin(waiter); });
        if (mine == queue.rend()) {
            changed.wait(lock);
            continue;
        }
        std::shared_ptr<Task> task = std::move(*mine);
        queue.erase(std::next(mine).base());
        RunTaken(lock, std::move(task));
    }
}

// Newest first, so that a task's own tasks come before the next task: fewer are half done at once.
void WorkerPool::Serve() {
    std::unique_lock lock(mutex);
    while (true) {
        ++idleWorkers;
        queued.wait(lock, [this] { return isEnding || !queue.empty(); });
        --idleWorkers;
        if (queue.empty()) return;
        std::shared_ptr<Task> task = std::move(queue.back());
        queue.pop_back();
        RunTaken(lock, std::move(task));
    }
}

void WorkerPool::RunTaken(std::unique_lock<std::mutex>& lock, std::shared_ptr<Task> task) {
    task->stage = Task::Stage::Running;
    ++running;
    Run(lock, task);
    // Along with its being done, so that whoever sees that it is may end the pool.
    --running;
}

TaskGroup::~TaskGroup() {
    if (tasks.empty()) return;
    std::unique_lock lock(pool.mutex);
    std::erase_if(pool.queue, [this](const auto& task) { return task->owner == this; });
    pool.HelpUntil(lock, this, [this] {
        return std::ranges::none_of(
            tasks, [](const auto& task) { return task->stage == WorkerPool::Task::Stage::Running; });
    });
}

void TaskGroup::Start(std::function<void()> work) {
    tasks.push_back(
        std::make_shared<WorkerPool::Task>(WorkerPool::Task{std::move(work), this, pool.Parent()}));
    try {
        pool.Submit(tasks.back());
    } catch (...) {
        tasks.pop_back();
        throw;
    }
}

void TaskGroup::Wait() {
    std::unique_lock lock(pool.mutex);
    pool.HelpUntil(lock, this, [this] {
        return std::ranges::all_of(
            tasks, [](const auto& task) { return task->stage == WorkerPool::Task::Stage::Done; });
    });
    lock.unlock();
    const auto failed = std::ranges::find_if(tasks, [](const auto& task) { return bool(task->failure); });
    const std::exception_ptr failure = failed == tasks.end() ? nullptr : (*failed)->failure;
    tasks.clear();
    if (failure) std::rethrow_exception(failure);
}

void Once::Call(const std::function<void()>& work) {
    using Stage = WorkerPool::Task::Stage;
    std::unique_lock hold(mutex);
    if (!task) {
        pool = WorkerPool::Current();
        task = std::make_shared<WorkerPool::Task>(
            WorkerPool::Task{work, this, pool ? pool->Parent() : nullptr, Stage::Running});
        hold.unlock();
        if (pool) {
            std::unique_lock lock(pool->mutex);
            pool->Run(lock, task);
        } else {
            try {
                work();
            } catch (...) {
                task->failure = std::current_exception();
            }
        }
        hold.lock();
        isDone = true;
        done.notify_all();
    } else if (!isDone && pool && pool == WorkerPool::Current()) {
        // A task of the first call's pool keeps that pool alive while it helps; any other caller could find
        // it gone by the time it came to lock it, and so only waits.
        hold.unlock();
        std::unique_lock lock(pool->mutex);
        pool->HelpUntil(lock, this, [this] { return task->stage == Stage::Done; });
    } else {
        done.wait(hold, [this] { return isDone; });
    }
    if (task->failure) std::rethrow_exception(task->failure);
}

void InParallel(int count, const std::function<void(int)>& work) {
    std::atomic<int> next = 0;
    const auto drain = [&] {
        try {
            for (int i = next++; i < count; i = next++) work(i);
        } catch (...) {
            next = count;
            throw;
        }
    };
    WorkerPool* const pool = WorkerPool::Current();
    if (!pool) return drain();
    TaskGroup helpers(*pool);
    for (int i = 1; i < std::min(count, pool->Size() + 1); ++i) helpers.Start(drain);
    drain();
    helpers.Wait();
}

}  // namespace Base
