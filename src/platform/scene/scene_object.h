// A node of the scene: a name, a place, children and components. Its parent owns it and never changes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/maths.h"
#include "platform/scene/component.h"

namespace Platform {

class Scene;

struct Transform {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};

    glm::mat4 Matrix() const;
};

// Dresses an empty object: adds its components and children and authors their fields.
using Template = std::function<void(SceneObject&)>;

class SceneObject final : public Owner {
public:
    ~SceneObject();

    std::string name;
    std::string tag;
    int layer = 0;    // 0 to 31; see LayerMask.
    Transform local;  // Relative to the parent.

    // --- Building. What is added wakes when the template or scene around it is complete, and otherwise
    // before the next update.

    SceneObject& AddChild(std::string childName = {});

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // A new child, dressed by the template and awake when this returns.
    SceneObject& Instantiate(const Template& dress);

    // Takes effect at the end of the frame, for the object and everything under it.
    void Destroy();
    void DestroyChildren();
    // Keeps the top-level object that this one belongs to through every later scene load.
    void KeepAcrossLoads();

    // --- Activity. An inactive object and all under it are not updated, drawn or hit.

    void SetActive(bool activate);
    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }

    // --- Finding. A top-level object's parent is the scene's root, which has none.

    SceneObject* Parent() const { return parent; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    T* Find() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    // For a component that must be there: throws when it is not.
    template <class T>
    T& Get() const {
        if (T* match = Find<T>()) return *match;
        ThrowMissingComponent(typeid(T).name());
    }

    // The first match on this object or under it, active or not.
    template <class T>
    T* FindInChildren() const {
        T* match = Find<T>();
        for (std::size_t i = 0; !match && i < children.size(); ++i) match = children[i]->FindInChildren<T>();
        return match;
    }

    // The nearest match on this object or above it.
    template <class T>
    T* FindInParents() const {
        T* match = Find<T>();
        return match || !parent ? match : parent->FindInParents<T>();
    }

    // Visits every enabled T on this object and the active objects under it, parents first.
    template <class T, class Visit>
    void ForEach(Visit&& visit) const {
        if (!activeInHierarchy) return;
        for (const auto& component : components) {
            T* match = component->IsEnabled() ? dynamic_cast<T*>(component.get()) : nullptr;
            if (match) visit(*match);
        }
        for (const auto& child : children) child->ForEach<T>(visit);
    }

    // The first active object, this one included, with that name or tag.
    SceneObject* FindNamed(std::string_view wanted);
    SceneObject* FindTagged(std::string_view wanted);

    // --- The place in the world, worked out from the parents' on each call.

    glm::mat4 WorldMatrix() const;
    glm::vec3 WorldPosition() const;
    glm::quat WorldRotation() const;
    void SetWorldPosition(glm::vec3 position);
    void SetWorldRotation(glm::quat rotation);
    glm::vec3 ToWorld(glm::vec3 localPoint) const;
    glm::vec3 ToLocal(glm::vec3 worldPoint) const;

private:
    friend class Scene;

    SceneObject(Scene& scene, SceneObject* parent);

    Component& Attach(std::unique_ptr<Component> component);
    [[noreturn]] void ThrowMissingComponent(const char* type) const;
    SceneObject* FindBy(std::string SceneObject::*field, std::string_view wanted);
    void PropagateActivity();
    // Calls `step` on each component of this object and all under it, those added meanwhile included.
    void Cascade(void (Component::*step)());
    void RetireAll();

    Scene& scene;
    SceneObject* parent;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneObject>> children;
    bool active = true;
    bool activeInHierarchy;
    bool doomed = false;
    bool kept = false;
};

}  // namespace Platform
