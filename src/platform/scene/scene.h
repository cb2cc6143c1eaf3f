// The tree of objects that is on stage, and the lifecycle of their components. Components wake, start and
// update in the order in which they were added.
#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace Platform {

class Scene {
public:
    explicit Scene(Scheduler& routines);

    SceneObject& Root() { return root; }
    const SceneObject& Root() const { return root; }

    // Runs `build`, then wakes what it added. Nested builds wake with the outermost.
    void Build(const Action& build);

    // The steps of a frame, for the runtime.
    void StartPending();
    void Update();
    void RemoveDestroyed();

    // Destroys at once every top-level object that is not kept across loads, or all of them.
    void Unload();
    void Clear();

private:
    friend class SceneObject;

    bool IsBuilding() const { return buildDepth > 0; }

    Scheduler& routines;
    SceneObject root;
    std::vector<Component*> components;
    std::vector<Handle<SceneObject>> doomed;
    int buildDepth = 0;
};

}  // namespace Platform
