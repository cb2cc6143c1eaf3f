#pragma once

namespace Platform {
class Runtime;
}

namespace Content {

// One game scene for each environment, under the environment's name, and the settings that they read.
void RegisterGameScenes(Platform::Runtime& runtime);

}  // namespace Content
