#pragma once

namespace Platform {
class SceneObject;
}

namespace Content {

// The whole interface of the game scene, with the GameUIManager that runs it.
void AddGameScreen(Platform::SceneObject& root);

}  // namespace Content
