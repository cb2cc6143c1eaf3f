#include "content/content.h"

namespace Content {

void Register(Platform::Runtime& /*runtime*/) {}

}  // namespace Content
