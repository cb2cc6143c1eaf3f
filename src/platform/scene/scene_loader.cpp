/*
 * Keeps builders by name and swaps the scene's contents in stages. A request only fills the single
 * pending slot; one Step marks it READY, and a later one unloads and builds, once activation is
 * allowed. Load sets READY itself, so the next Step swaps.
 */
#include "platform/scene/scene_loader.h"

#include "base/log.h"
#include "platform/scene/scene.h"

namespace Platform {

void SceneLoader::Register(std::string name, Template build) {
    builders.insert_or_assign(std::move(name), std::move(build));
}

std::vector<std::string> SceneLoader::Names() const {
    std::vector<std::string> names;
    names.reserve(builders.size());
    for (const auto& [name, build] : builders) names.push_back(name);
    return names;
}

void SceneLoader::Load(std::string_view name) {
    if (const auto load = LoadAsync(name)) load->progress = SceneLoad::READY;
}

std::shared_ptr<SceneLoad> SceneLoader::LoadAsync(std::string_view name) {
    if (!Has(name)) {
        Base::LogError("There is no scene named \"{}\".", name);
        return nullptr;
    }
    pending = std::make_shared<SceneLoad>(SceneLoad{.sceneName = std::string(name)});
    return pending;
}

void SceneLoader::Step() {
    if (!pending) return;
    if (pending->progress < SceneLoad::READY) {
        pending->progress = SceneLoad::READY;
        return;
    }
    if (!pending->allowSceneActivation) return;

    // The slot is emptied first, so a load requested during the swap is kept, and a builder that
    // throws is not run again.
    const std::shared_ptr<SceneLoad> load = std::exchange(pending, nullptr);
    scene.Unload();
    activeName = load->sceneName;
    scene.Build([&] { builders.at(activeName)(scene.Root()); });
    load->progress = 1;
    load->isDone = true;
}

}  // namespace Platform
