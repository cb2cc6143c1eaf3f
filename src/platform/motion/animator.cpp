/*
 * Plays one clip at a time: Update advances a progress from 0 to 1 and hands it to the current
 * state's pose, while SetTrigger and Play switch states through Enter, which shows the new pose at
 * once. Transitions keep indices into the list of states, so both states must be added before a
 * transition names them.
 */
#include "platform/motion/animator.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "platform/scene/runtime.h"

namespace Platform {

Animator& Animator::AddState(AnimationState state) {
    states.push_back(std::move(state));
    return *this;
}

Animator& Animator::AddTransition(std::string_view from, TriggerId trigger, std::string_view to) {
    transitions.push_back({IndexOf(from), trigger, IndexOf(to), false});
    return *this;
}

Animator& Animator::MakeToggle(TriggerId trigger, float seconds, const std::function<void(float)>& pose,
                               bool startsIn) {
    AddState({std::string(IN), seconds, pose});
    AddState({std::string(OUT), seconds, [pose](float t) { pose(1 - t); }});
    transitions.push_back({IndexOf(IN), trigger, IndexOf(OUT), true});
    transitions.push_back({IndexOf(OUT), trigger, IndexOf(IN), true});
    // Enter shows the end pose but also sets `playing`, so the flag is cleared after it, not
    // before.
    Enter(IndexOf(startsIn ? IN : OUT), 1);
    playing = false;
    return *this;
}

void Animator::SetTrigger(TriggerId trigger) {
    const auto taken = std::ranges::find_if(
        transitions, [&](const Transition& way) { return way.from == current && way.trigger == trigger; });
    // The two toggle clips mirror each other: In left at 0.3 enters Out at 0.7, whose pose is 1 -
    // 0.7 = 0.3, so nothing jumps.
    if (taken != transitions.end()) Enter(taken->to, taken->turnsRound ? 1 - progress : 0);
}

void Animator::Play(std::string_view state) {
    Enter(IndexOf(state), 0);
}

bool Animator::IsInState(std::string_view state) const {
    return !states.empty() && states[current].name == state;
}

void Animator::Update() {
    if (!playing || states.empty()) return;
    const AnimationState& state = states[current];
    progress = state.seconds > 0 ? progress + runtime.clock.DeltaTime(timeBase) / state.seconds : 1;
    if (state.loop) {
        // Keeps what ran past the end: 1.25 goes on at 0.25.
        progress -= std::floor(progress);
    } else if (progress + Clock::TOLERANCE >= 1) {
        progress = 1;
        playing = false;
    }
    // Read before the pose runs, because a pose that enters another state would set `playing`
    // again.
    const bool ended = !playing;
    if (state.pose) state.pose(progress);
    if (ended && state.onEnd) state.onEnd();
}

std::size_t Animator::IndexOf(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &AnimationState::name);
    if (found == states.end()) throw std::out_of_range(fmt::format("no animation state \"{}\"", state));
    return found - states.begin();
}

void Animator::Enter(std::size_t state, float at) {
    current = state;
    progress = at;
    playing = true;
    if (states[current].pose) states[current].pose(progress);
}

}  // namespace Platform
