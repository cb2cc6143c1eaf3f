#pragma once

namespace Platform {
class Runtime;
}

namespace Content {

// The app-wide settings from data/app.json, and the templates of the app-wide component and its frame
// counter.
void RegisterAppCommon(Platform::Runtime& runtime);

}  // namespace Content
