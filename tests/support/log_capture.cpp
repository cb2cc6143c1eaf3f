/*
 * Swaps in a log sink that stores lines under a mutex, which the readers lock too, and hands the
 * earlier sink back on destruction.
 */
#include "support/log_capture.h"

namespace Testing {

// The member `previous` is declared last, so the mutex and the lines already exist when the sink
// can first be called.
LogCapture::LogCapture()
    : previous(Base::SetLogSink([this](Base::LogLevel level, std::string_view text) {
          const std::scoped_lock lock(mutex);
          lines.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() {
    Base::SetLogSink(std::move(previous));
}

std::vector<std::string> LogCapture::Lines(Base::LogLevel level) const {
    const std::scoped_lock lock(mutex);
    std::vector<std::string> found;
    for (const Line& line : lines) {
        if (line.level == level) found.push_back(line.text);
    }
    return found;
}

int LogCapture::Count(std::string_view text) const {
    const std::scoped_lock lock(mutex);
    int count = 0;
    // The comparison adds 0 or 1, so a line that contains the text twice counts once.
    for (const Line& line : lines) count += line.text.find(text) != std::string::npos;
    return count;
}

void LogCapture::Clear() {
    const std::scoped_lock lock(mutex);
    lines.clear();
}

}  // namespace Testing
