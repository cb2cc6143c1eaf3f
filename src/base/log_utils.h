// The common form of a log line: the tag, ": " and the message.
#pragma once

#include <string_view>

#include "base/log.h"

namespace TolkCommon::Utils {

struct LogUtils {
    static void Log(std::string_view message) { Base::WriteLog(Base::LogLevel::Info, message); }
    static void Log(std::string_view tag, std::string_view message) { Base::LogInfo("{}: {}", tag, message); }

    static void Warning(std::string_view message = {}) { Base::WriteLog(Base::LogLevel::Warning, message); }
    static void Warning(std::string_view tag, std::string_view message) {
        Base::LogWarning("{}: {}", tag, message);
    }

    // Silences or restores the whole log, not only the lines written through this class.
    static void EnableLog(bool logEnabled) { Base::SetLogEnabled(logEnabled); }
};

}  // namespace TolkCommon::Utils
