// A bounded set of worker threads for the short, heavy work of building: a run's recipes, and the rows of a
// painting within them. It promises:
// - Never more threads than its bound, started only as work comes, and joined when the pool is destroyed.
// - Work that waits for other work, to any depth, finishes: whoever waits runs the tasks that it waits for
//   and that no worker has begun, and those that they started in turn, rather than sleep while they queue.
// - A waiter runs only what it waits for, never someone else's task, so that a task which waits while it
//   holds a lock is never handed work that needs the same lock.
// - An exception that a task throws comes out of the wait for it.
// - A task's own tasks go to the pool that runs it: nested work finds the pool without being told.
// - What a task started may outlive it: a future or a group that it hands back, or leaves in a once.
// It asks one thing in return: every group and future ends, and every once's work ends, before the pool does.
// A pool that ends with a task still queued or running ends the process, with a message that says so.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Base {

template <class T>
class Future;

class WorkerPool {
public:
    // One worker for each core but the one that waits meanwhile, and at least one.
    static int DefaultSize();

    explicit WorkerPool(int size = DefaultSize());
    // Joins the workers, which have nothing left to do.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int Size() const { return size; }
    // Those started so far; never more than Size().
    int Threads() const;

    // The pool whose task the calling thread is running, or null.
    static WorkerPool* Current();

    // A task on its own, whose result the future holds.
    template <class T>
    Future<T> Start(std::function<T()> work);

private:
    friend class TaskGroup;
    friend class Once;
    template <class T>
    friend class Future;

    struct Task {
        std::function<void()> work;
        // The group, the once or the future that waits for it, which may be gone once the task is done.
        const void* owner;
        // The task that was running where this one was started, if any. It is kept as long as this one is, as
        // it may end first; a task lets go of its work once it has run, so the links make no loop.
        std::shared_ptr<const Task> parent;
        enum class Stage { Queued, Running, Done } stage = Stage::Queued;
        std::exception_ptr failure;

        // Under the lock of the pool, whose tasks alone make up the chain.
        bool IsWithin(const void* waiter) const;
    };

    // The task that a task started now from the calling thread belongs to, if any.
    std::shared_ptr<const Task> Parent() const { return currentPool == this ? *currentTask : nullptr; }
    void Submit(std::shared_ptr<Task> task);
    // Until it is done, as HelpUntil; then throws what it threw.
    void Wait(Task& task);
    // Takes it from the queue if it has not begun, and otherwise waits for it; what it throws is lost.
    void Drop(Task& task);
    // Runs `task`, which the caller has taken, on this thread, as part of this pool: `lock` is let go
    // meanwhile, and held again when the task is marked done.
    void Run(std::unique_lock<std::mutex>& lock, const std::shared_ptr<Task>& task);
    // The same for a task just taken from the queue.
    void RunTaken(std::unique_lock<std::mutex>& lock, std::shared_ptr<Task> task);
    // Until `isOver`, runs the queued tasks that `waiter` waits for, directly or through the tasks that they
    // started, and sleeps while there are none.
    void HelpUntil(std::unique_lock<std::mutex>& lock, const void* waiter,
                   const std::function<bool()>& isOver);
    void Serve();

    static thread_local WorkerPool* currentPool;
    static thread_local const std::shared_ptr<Task>* currentTask;  // Held by whoever runs it.

    const int size;
    mutable std::mutex mutex;
    std::condition_variable queued;           // For the workers.
    std::condition_variable changed;          // For those that wait: a task was queued or is done.
    std::deque<std::shared_ptr<Task>> queue;  // Only those that are Queued; the newest at the back.
    std::vector<std::thread> workers;
    int idleWorkers = 0;
    int running = 0;  // Those taken from the queue and not yet done.
    bool isEnding = false;
};

// Tasks given to a pool together and waited for together, by one thread.
class TaskGroup {
public:
    explicit TaskGroup(WorkerPool& pool) : pool(pool) {}
    // Drops the tasks that have not begun and waits for the rest; what they throw is lost.
    ~TaskGroup();
    TaskGroup(const TaskGroup&) = delete;
    TaskGroup& operator=(const TaskGroup&) = delete;

    void Start(std::function<void()> work);
    bool IsEmpty() const { return tasks.empty(); }
    // Returns when all are done, and then throws the first exception that one of them threw, in the order of
    // their starting. Afterwards the group is empty.
    void Wait();

private:
    WorkerPool& pool;
    std::vector<std::shared_ptr<WorkerPool::Task>> tasks;
};

// Work that several tasks need and the first of them does, as std::call_once but for a pool's tasks: those
// that wait for it meanwhile on the same pool help with the tasks that it starts, instead of holding their
// threads idle. Those on another pool, or on none, only wait.
// Unlike std::call_once, a failure is kept for good: the work is never tried again, and every call, the first
// included, throws what it threw.
class Once {
public:
    // Not to be called again from within `work`.
    void Call(const std::function<void()>& work);

private:
    std::mutex mutex;
    std::condition_variable done;  // For those that wait without helping.
    std::shared_ptr<WorkerPool::Task> task;
    WorkerPool* pool = nullptr;  // That of the first call, which may be gone once the work is done.
    bool isDone = false;
};

// What one task makes, for one thread to wait for.
template <class T>
class Future {
public:
    Future(Future&&) noexcept = default;
    Future& operator=(Future&&) = delete;
    // Drops the task if it has not begun, and otherwise waits for it.
    ~Future() {
        if (task) pool->Drop(*task);
    }

    // Once only: runs the task here if no worker has begun it, or else helps with the tasks that it started
    // while it waits; then returns what it made, or throws what it threw.
    T Get() {
        const std::shared_ptr<WorkerPool::Task> done = std::move(task);
        pool->Wait(*done);
        return std::move(**made);
    }

private:
    friend class WorkerPool;

    Future(WorkerPool& pool, std::shared_ptr<WorkerPool::Task> task, std::shared_ptr<std::optional<T>> made)
        : pool(&pool), task(std::move(task)), made(std::move(made)) {}

    WorkerPool* pool;
    std::shared_ptr<WorkerPool::Task> task;
    std::shared_ptr<std::optional<T>> made;
};

template <class T>
Future<T> WorkerPool::Start(std::function<T()> work) {
    auto made = std::make_shared<std::optional<T>>();
    auto task = std::make_shared<Task>(
        Task{[work = std::move(work), made] { made->emplace(work()); }, nullptr, Parent()});
    task->owner = task.get();
    Submit(task);
    return Future<T>(*this, std::move(task), std::move(made));
}

// Calls `work` with each number below `count`, and returns when all are done: on the pool whose task calls
// it, with the caller's help, or else on the caller alone. After an exception the numbers that have not
// begun are skipped, and the first exception comes out once no call is running.
void InParallel(int count, const std::function<void(int)>& work);

}  // namespace Base
