// What the game needs of a crash reporting service. A provider gathers the exceptions itself, from
// Application::OnException.
#pragma once

#include <functional>

#include "services/providers/error.h"

namespace Services {

class CrashProvider {
public:
    virtual ~CrashProvider() = default;

    // Calls back on any thread, with the name of the status when what it depends on is not available.
    virtual void CheckAndFixDependencies(std::function<void(const Error&)> onComplete) = 0;
};

}  // namespace Services
