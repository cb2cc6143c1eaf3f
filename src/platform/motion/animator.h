// A state machine of animation clips, driven by triggers.
//
// A trigger takes its transition at once, so the state that code reads is never a frame behind, and two
// toggles in one frame cancel out. A trigger that the current state has no use for is dropped.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace Platform {

// A trigger's name, hashed at compile time where it can be.
class TriggerId {
public:
    constexpr TriggerId(const char* name) {
        for (; *name != 0; ++name) hash = (hash ^ static_cast<unsigned char>(*name)) * 16777619U;  // FNV-1a
    }
    bool operator==(const TriggerId&) const = default;

private:
    std::uint32_t hash = 2166136261U;
};

struct AnimationState {
    std::string name;
    float seconds = 0;
    std::function<void(float progress)> pose;  // Given 0 to 1; may be empty.
    Action onEnd;                              // The end-of-clip event. A looping clip has no end.
    bool loop = false;
};

class Animator : public Component {
public:
    // The states of a toggle. "In" holds from the trigger that shows to the trigger that hides.
    static constexpr std::string_view IN = "In";
    static constexpr std::string_view OUT = "Out";

    TimeBase timeBase = TimeBase::Unscaled;

    // The first state added is the one the animator begins in, playing it from its start.
    Animator& AddState(AnimationState state);
    Animator& AddTransition(std::string_view from, TriggerId trigger, std::string_view to);

    // Sets up an empty animator to go in and out on each `trigger`. `pose` gets how far in it is, 0 to 1,
    // beginning with this call; a trigger in mid-flight turns it round from where it is.
    Animator& MakeToggle(TriggerId trigger, float seconds, const std::function<void(float)>& pose,
                         bool startsIn = false);

    void SetTrigger(TriggerId trigger);
    // Starts the named state from its beginning. Throws when there is none.
    void Play(std::string_view state);

    bool IsInState(std::string_view state) const;
    bool IsPlaying() const { return playing; }

private:
    struct Transition {
        std::size_t from;
        TriggerId trigger;
        std::size_t to;
        bool turnsRound;
    };

    void Update() override;
    std::size_t IndexOf(std::string_view state) const;
    void Enter(std::size_t state, float at);

    std::vector<AnimationState> states;
    std::vector<Transition> transitions;
    std::size_t current = 0;
    float progress = 0;
    bool playing = true;
};

}  // namespace Platform
