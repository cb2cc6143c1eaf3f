#include "opponent/thinking_thread.h"

#include <exception>
#include <system_error>
#include <utility>

#include "base/log.h"

namespace Sanqo::Engine {

void ThinkingThread::Start(Search search) {
    End();
    const auto think = [this](std::stop_token stop, const Search& run) {
        try {
            run(std::move(stop));
        } catch (const std::exception& error) {
            Base::LogError("The search failed: {}", error.what());
        }
        thinking = false;
    };

    // Raised before the thread exists: a quick search may be over before its constructor returns.
    thinking = true;
    try {
        thread = std::jthread(think, std::move(search));
    } catch (const std::system_error&) {
        thinking = false;
        throw;
    }
}

}  // namespace Sanqo::Engine
