// The base of all behaviour on scene objects.
//
// A component's life: it is added and its public fields are authored; it wakes when its scene or template
// is complete and its object is active; it starts before its first update, after all those made with it
// have woken; it is updated every frame while enabled; and it is told when it is destroyed, if it woke.
#pragma once

#include "platform/motion/tween.h"
#include "platform/scene/event.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace Platform {

class Runtime;
class SceneObject;

class Component : public Owner {
public:
    Component();
    virtual ~Component() = default;

    SceneObject& Object() const { return *object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    bool IsActiveAndEnabled() const;

    // These three end with the component. Deactivating its object does not hold them.
    RoutineHandle StartRoutine(Routine routine) const;
    TweenHandle StartTween(Tween tween) const;
    TweenHandle DelayedCall(float seconds, Action action, TimeBase base = TimeBase::Unscaled) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    Runtime& runtime;

private:
    friend class Scene;
    friend class SceneObject;

    enum class Stage { Asleep, Awake, Started, Destroyed };

    // Gives whichever of Awake, OnEnable and OnDisable is due.
    void Refresh();
    void StartIfDue();
    void UpdateIfDue();
    void Destroy();

    SceneObject* object = nullptr;
    Stage stage = Stage::Asleep;
    bool enabled = true;
    bool running = false;  // Between OnEnable and OnDisable.
};

}  // namespace Platform
