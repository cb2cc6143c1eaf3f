/*
 * Checks that a ThinkingThread runs one search at a time, ends it before the next or before its
 * own end, and survives one that throws.
 */
#include "opponent/thinking_thread.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "support/log_capture.h"

namespace Sanqo::Engine {
namespace {

TEST(ThinkingThread, ASearchIsOverBeforeTheNextBeginsAndBeforeItsOwnerGoes) {
    std::string trace;  // Unguarded: each search must have it to itself.
    {
        ThinkingThread thread;
        for (const char name : {'a', 'b'}) {
            // Starting b must stop a and wait for it, so that a's dot comes before b's name.
            thread.Start([&trace, name](std::stop_token stop) {
                trace += name;
                while (!stop.stop_requested()) std::this_thread::yield();
                trace += '.';
            });
            EXPECT_TRUE(thread.IsThinking());
        }
    }
    // The last dot is written while the thread is destroyed at the end of the block above.
    EXPECT_EQ(trace, "a.b.");
}

TEST(ThinkingThread, AFailedSearchIsLoggedAndStopsThinking) {
    const Testing::LogCapture log;
    ThinkingThread thread;
    // An exception that left a thread's function would end the whole program.
    thread.Start([](std::stop_token) { throw std::runtime_error("out of ideas"); });
    while (thread.IsThinking()) std::this_thread::yield();
    EXPECT_THAT(log.Errors(), testing::ElementsAre("The search failed: out of ideas"));
}

}  // namespace
}  // namespace Sanqo::Engine
