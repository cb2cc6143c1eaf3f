/*
 * Looks the providers up among the current runtime's shared objects.
 */
#include "services/providers/providers.h"

#include "platform/scene/runtime.h"

namespace Services {

Providers& Providers::Current() {
    return Platform::Runtime::Current().Shared<Providers>();
}

}  // namespace Services
