// What the game needs of an analytics service.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Services {

// Names and values, in the order in which they are sent.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

class AnalyticsProvider {
public:
    virtual ~AnalyticsProvider() = default;

    // May throw anything.
    virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
};

}  // namespace Services
