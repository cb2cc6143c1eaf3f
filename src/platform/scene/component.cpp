/*
 * Moves a component through its life by comparing the state it should have with the one it has.
 * SetEnabled leads to Refresh, which wakes it once and then pairs OnEnable with OnDisable;
 * StartIfDue and UpdateIfDue act only while it is running. Callbacks go through Guarded after the
 * state has moved on, so one that throws still counts as done.
 */
#include "platform/scene/component.h"

#include "platform/scene/guard.h"
#include "platform/scene/runtime.h"

namespace Platform {

Component::Component() : runtime(Runtime::Current()) {}

void Component::SetEnabled(bool enable) {
    enabled = enable;
    if (stage != Stage::Asleep) Refresh();
}

bool Component::IsActiveAndEnabled() const {
    return enabled && object->IsActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) const {
    return runtime.routines.Start(*this, std::move(routine));
}

TweenHandle Component::StartTween(Tween tween) const {
    return runtime.tweens.Start(*this, std::move(tween));
}

TweenHandle Component::DelayedCall(float seconds, Action action, TimeBase base) const {
    return runtime.tweens.DelayedCall(*this, seconds, std::move(action), base);
}

void Component::Refresh() {
    if (stage == Stage::Asleep && object->IsActiveInHierarchy()) {
        stage = Stage::Awake;
        Guarded([this] { Awake(); });
    }
    // Checked after Awake, which may have disabled the component: then both sides are false and
    // OnEnable is not called.
    if (stage == Stage::Asleep || stage == Stage::Destroyed || running == IsActiveAndEnabled()) return;
    running = !running;
    Guarded([this] { running ? OnEnable() : OnDisable(); });
}

void Component::StartIfDue() {
    if (stage == Stage::Asleep) Refresh();
    if (stage != Stage::Awake || !running) return;
    stage = Stage::Started;
    Guarded([this] { Start(); });
}

void Component::UpdateIfDue() {
    if (stage == Stage::Started && running) Guarded([this] { Update(); });
}

void Component::Destroy() {
    // Marked first, so that a SetEnabled from either callback changes nothing more than the flag.
    const Stage last = std::exchange(stage, Stage::Destroyed);
    if (std::exchange(running, false)) Guarded([this] { OnDisable(); });
    if (last == Stage::Awake || last == Stage::Started) Guarded([this] { OnDestroy(); });
}

}  // namespace Platform
