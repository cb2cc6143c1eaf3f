/*
 * Grows, switches, searches and retires a tree of objects. Structure and flags change at once,
 * while waking and removal go through the shared Scene, which holds raw component pointers and the
 * doomed list that RemoveDestroyed works through. World placement is composed by recursion up to
 * the root, and the setters go back through the parent's inverse.
 */
#include "platform/scene/scene_object.h"

#include <fmt/core.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/scene.h"

namespace Platform {

glm::mat4 Transform::Matrix() const {
    glm::mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns applies scale before rotation: with scale (2, 1, 1), a quarter turn
    // about z and position zero, the point (1, 0, 0) lands on (0, 2, 0).
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = glm::vec4(position, 1);
    return matrix;
}

SceneObject::SceneObject(Scene& scene, SceneObject* parent)
    : scene(scene), parent(parent), activeInHierarchy(!parent || parent->activeInHierarchy) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::AddChild(std::string childName) {
    SceneObject& child = *children.emplace_back(new SceneObject(scene, this));
    child.name = std::move(childName);
    return child;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    scene.components.push_back(component.get());
    return *components.emplace_back(std::move(component));
}

SceneObject& SceneObject::Instantiate(const Template& dress) {
    SceneObject& child = AddChild();
    try {
        scene.Build([&] { dress(child); });
    } catch (...) {
        // The child cannot be freed here, since the scene still points to its components; switched
        // off, it waits for RemoveDestroyed.
        child.SetActive(false);
        child.Destroy();
        throw;
    }
    return child;
}

void SceneObject::Destroy() {
    if (!std::exchange(doomed, true)) scene.doomed.emplace_back(this);
}

void SceneObject::DestroyChildren() {
    for (const auto& child : children) child->Destroy();
}

void SceneObject::KeepAcrossLoads() {
    kept = true;
    // Climbs to the root because Unload checks the flag only on the root's direct children.
    if (parent) parent->KeepAcrossLoads();
}

void SceneObject::SetActive(bool activate) {
    if (std::exchange(active, activate) == activate) return;
    // The flags of the whole subtree are settled before the first callback runs, so none sees a
    // half-switched tree.
    PropagateActivity();
    if (!scene.IsBuilding()) Cascade(&Component::Refresh);
}

void SceneObject::PropagateActivity() {
    activeInHierarchy = active && (!parent || parent->activeInHierarchy);
    for (const auto& child : children) child->PropagateActivity();
}

void SceneObject::Cascade(void (Component::*step)()) {
    // By index, because the callbacks may add to both lists.
    for (std::size_t i = 0; i < components.size(); ++i) (*components[i].*step)();
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->Cascade(step);
}

void SceneObject::RetireAll() {
    Retire();
    for (const auto& component : components) component->Retire();
    for (const auto& child : children) child->RetireAll();
}

void SceneObject::ThrowMissingComponent(const char* type) const {
    throw std::logic_error(fmt::format("the object \"{}\" has no component {}", name, type));
}

SceneObject* SceneObject::FindNamed(std::string_view wanted) {
    return FindBy(&SceneObject::name, wanted);
}

SceneObject* SceneObject::FindTagged(std::string_view wanted) {
    return FindBy(&SceneObject::tag, wanted);
}

SceneObject* SceneObject::FindBy(std::string SceneObject::*field, std::string_view wanted) {
    // An inactive object hides its whole subtree, even children whose own active flag is true.
    if (!activeInHierarchy) return nullptr;
    if (this->*field == wanted) return this;
    for (const auto& child : children) {
        if (SceneObject* match = child->FindBy(field, wanted)) return match;
    }
    return nullptr;
}

glm::mat4 SceneObject::WorldMatrix() const {
    return parent ? parent->WorldMatrix() * local.Matrix() : local.Matrix();
}

glm::vec3 SceneObject::WorldPosition() const {
    return parent ? parent->ToWorld(local.position) : local.position;
}

glm::quat SceneObject::WorldRotation() const {
    return parent ? parent->WorldRotation() * local.rotation : local.rotation;
}

void SceneObject::SetWorldPosition(glm::vec3 position) {
    local.position = parent ? parent->ToLocal(position) : position;
}

void SceneObject::SetWorldRotation(glm::quat rotation) {
    local.rotation = parent ? glm::inverse(parent->WorldRotation()) * rotation : rotation;
}

glm::vec3 SceneObject::ToWorld(glm::vec3 localPoint) const {
    return WorldMatrix() * glm::vec4(localPoint, 1);
}

glm::vec3 SceneObject::ToLocal(glm::vec3 worldPoint) const {
    // The inverse needs every scale up the chain to be nonzero. For an unrotated object at world
    // (10, 0, 0) with a world scale of 2, (14, 0, 0) gives (2, 0, 0).
    return glm::inverse(WorldMatrix()) * glm::vec4(worldPoint, 1);
}

}  // namespace Platform
