#pragma once

namespace Platform {
class Runtime;
}

namespace Content {

// "SampleGame", "DarkSampleGame" and "EngineDemo".
void RegisterSampleScenes(Platform::Runtime& runtime);

}  // namespace Content
