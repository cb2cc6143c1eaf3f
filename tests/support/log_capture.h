#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"

namespace Testing {

// Collects the log while it lives, in place of printing it.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    std::vector<std::string> Lines(Base::LogLevel level) const;
    std::vector<std::string> Infos() const { return Lines(Base::LogLevel::Info); }
    std::vector<std::string> Warnings() const { return Lines(Base::LogLevel::Warning); }
    std::vector<std::string> Errors() const { return Lines(Base::LogLevel::Error); }

    // The number of lines, at any level, that contain `text`.
    int Count(std::string_view text) const;
    void Clear();

private:
    struct Line {
        Base::LogLevel level;
        std::string text;
    };

    mutable std::mutex mutex;
    std::vector<Line> lines;
    Base::LogSink previous;
};

}  // namespace Testing
