#include "content/content.h"

#include "content/app_common.h"

namespace Content {

void Register(Platform::Runtime& runtime) {
    RegisterAppCommon(runtime);
}

}  // namespace Content
