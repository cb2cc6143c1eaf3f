#pragma once

namespace Platform {
class Runtime;
}

namespace Content {

// Reads the ads settings and the analytics settings. The game can do without ads, so a broken ads file is one
// error line and turns them off.
void RegisterServiceSettings(Platform::Runtime& runtime);

}  // namespace Content
