#pragma once

namespace Platform {
class Runtime;
}

namespace Content {

// The first scene, with its icons and its lists of levels and puzzles. Throws AssetError for a broken one.
void RegisterMenuScene(Platform::Runtime& runtime);

}  // namespace Content
