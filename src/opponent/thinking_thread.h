// Runs an engine component's searches off the main thread, never two at once and none beyond its own life.
// Declare it after everything that a search touches, so that it is the first to go.
#pragma once

#include <atomic>
#include <functional>
#include <stop_token>
#include <thread>

namespace Sanqo::Engine {

class ThinkingThread {
public:
    // A search owns all that it reads, and returns soon after its token asks it to stop. An exception that
    // escapes it is logged and ends that search only.
    using Search = std::function<void(std::stop_token)>;

    // Ends the running search first.
    void Start(Search search);

    // True from Start until the search has returned, by when all that it wrote is visible. Any thread may
    // ask.
    bool IsThinking() const { return thinking.load(); }

    // Asks the search to stop, without waiting for it.
    void Interrupt() { thread.request_stop(); }
    // Asks the search to stop and waits until it has.
    void End() { thread = {}; }

private:
    std::atomic<bool> thinking = false;
    std::jthread thread;
};

}  // namespace Sanqo::Engine
