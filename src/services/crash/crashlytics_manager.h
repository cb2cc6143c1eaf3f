// Prepares the crash reporting service, and offers a crash that shows whether its reports arrive.
#pragma once

#include "platform/scene/component.h"

namespace TolkCrashlytics {

struct CrashlyticsManager {
    // Returns at once; a service that turns out not to be available is one error line.
    static void Initialize();
    [[noreturn]] static void CrashTest();
};

class CrashTester : public Platform::Component {
public:
    void ForceCrash() { CrashlyticsManager::CrashTest(); }
};

}  // namespace TolkCrashlytics
