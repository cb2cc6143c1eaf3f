#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace Platform {

// Holds the frames to a rate where the display does not, and measures them.
class FramePacer {
public:
    // After a hitch the game goes on from where it was, rather than skip what the player was to see.
    static constexpr float LONGEST_FRAME = 0.1f;

    // Sleeps until the next frame is due, and returns the seconds since the last.
    float Wait(int framesPerSecond) {
        // Counting from the last deadline keeps oversleeping from adding up; a late frame is not made up for.
        due = std::max(due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
        std::this_thread::sleep_until(due);
        const Clock::time_point now = Clock::now();
        return std::min(std::chrono::duration<float>(now - std::exchange(last, now)).count(), LONGEST_FRAME);
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
};

}  // namespace Platform
