#include "platform/scene/scene.h"

namespace Platform {

Scene::Scene(Scheduler& routines) : routines(routines), root(*this, nullptr) {}

// The loops over `components` go by index, because every callback may add to the list.

void Scene::Build(const Action& build) {
    const std::size_t first = components.size();
    ++buildDepth;
    try {
        build();
    } catch (...) {
        --buildDepth;
        throw;
    }
    if (--buildDepth > 0) return;
    for (std::size_t i = first; i < components.size(); ++i) components[i]->Refresh();
}

void Scene::StartPending() {
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->Refresh();
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->StartIfDue();
}

void Scene::Update() {
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->UpdateIfDue();
}

void Scene::RemoveDestroyed() {
    if (doomed.empty()) return;

    // Everyone says goodbye while all the others are still there. That may doom further objects.
    std::vector<SceneObject*> parents;
    for (std::size_t i = 0; i < doomed.size(); ++i) doomed[i]->Cascade(&Component::Destroy);
    for (const Handle<SceneObject>& handle : std::exchange(doomed, {})) {
        if (SceneObject* object = handle.Get()) {
            parents.push_back(object->parent);
            object->RetireAll();
        }
    }

    // A routine's locals may refer to its owner, so routines go before the owners' memory does.
    routines.Sweep();

    const auto isRetired = [](const auto& owner) { return !owner->GetLifetime().IsAlive(); };
    std::erase_if(components, isRetired);
    std::erase_if(parents, isRetired);
    for (SceneObject* parent : parents) std::erase_if(parent->children, isRetired);
}

void Scene::Unload() {
    for (const auto& object : root.children) {
        if (!object->kept) object->Destroy();
    }
    RemoveDestroyed();
}

void Scene::Clear() {
    // The kept objects go last: the others may use them as they leave.
    Unload();
    while (!root.children.empty()) {
        root.DestroyChildren();
        RemoveDestroyed();
    }
}

}  // namespace Platform
