// How the placeholder ads and the consent form look.
#pragma once

namespace Platform {
class Runtime;
}

namespace Content {

// Plugs in the on-device providers, dressed in the game's theme. A run that leaves this out has no ads, asks
// for no consent and keeps no reports.
void InstallOnDeviceServices(Platform::Runtime& runtime);

}  // namespace Content
