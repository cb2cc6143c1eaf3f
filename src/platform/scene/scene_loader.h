// Scenes by name. A load replaces every object that is not kept across loads, at the end of a frame.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

namespace Platform {

class Scene;

struct SceneLoad {
    // Where progress stays while a scene is ready and waits to be shown.
    static constexpr float READY = 0.9f;

    std::string sceneName;
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};

class SceneLoader {
public:
    explicit SceneLoader(Scene& scene) : scene(scene) {}

    // The builder adds the scene's top-level objects to the root it is given. What it throws, such as an
    // AssetError, comes out of Runtime::Step.
    void Register(std::string name, Template build);
    bool Has(std::string_view name) const { return builders.contains(name); }
    std::vector<std::string> Names() const;
    const std::string& ActiveName() const { return activeName; }

    // For both, a later request replaces one that is still pending, and an unknown name logs an error and
    // loads nothing.
    void Load(std::string_view name);
    std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);

    // For the runtime, at the end of a frame.
    void Step();

private:
    Scene& scene;
    std::map<std::string, Template, std::less<>> builders;
    std::string activeName;
    std::shared_ptr<SceneLoad> pending;
};

}  // namespace Platform
