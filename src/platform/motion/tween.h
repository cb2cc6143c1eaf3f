// Tweens: values that change over time, alone or laid out in sequences.
//
// A Tween is only a description. Nothing moves until it is started for an owner:
//
//     StartTween(Sequence()
//                    .Append(Animate(piece, piece.local.position, target, 0.5f))
//                    .Join(Animate(body, body.local.position.y, top, 0.25f).ThereAndBack())
//                    .OnComplete([this] { PlayMoveSound(); }));
//
// Its time counts from the frame in which it is started; its steps of no duration happen in that frame.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/motion/ease.h"
#include "platform/scene/clock.h"
#include "platform/scene/event.h"
#include "platform/scene/routine.h"

namespace Platform {

struct RunningTween;

class Tween {
public:
    // An empty sequence; it runs evenly unless given an ease.
    Tween();
    // Hands `apply` the eased progress from 0 to 1, with the default ease unless given another.
    Tween(float seconds, std::function<void(float)> apply);

    Tween& SetEase(Ease curve);
    // Forwards, then backwards along the same curve, and so on: `loops` passes in all.
    Tween& ThereAndBack(int loops = 2);
    Tween& OnComplete(Action action);
    // Read from the outermost tween only.
    Tween& SetTimeBase(TimeBase base);

    // Adds a step after everything so far, at the start of the last appended step, or at a given time.
    Tween& Append(Tween step);
    Tween& Join(Tween step);
    Tween& Insert(float at, Tween step);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(Action action);

    float Duration() const { return passSeconds * static_cast<float>(passes); }

private:
    friend class Tweens;

    // Shows the tween as it is `time` seconds after its start. A step that drops `run` is the last to act.
    void Seek(float time, const RunningTween& run);
    void SeekInPass(float time, const RunningTween& run);

    std::function<void(float)> apply;
    std::vector<Tween> steps;
    Action onComplete;
    Ease ease = Ease::Linear;
    TimeBase timeBase = TimeBase::Scaled;
    float passSeconds = 0;
    int passes = 1;
    float start = 0;       // Within the sequence that holds this tween.
    float lastAppend = 0;  // Where Join puts its step.
    std::optional<float> shownTime;
};

inline Tween Sequence() {
    return {};
}

// Moves `property`, a field of `target`, from what it holds when the step begins to `to`. It is left alone
// once the target is gone.
template <class T>
Tween Animate(const Owner& target, T& property, std::type_identity_t<T> to, float seconds) {
    return {seconds,
            [lifetime = target.GetLifetime(), &property, to, from = std::optional<T>()](float t) mutable {
                if (!lifetime.IsAlive()) return;
                if (!from) from = property;
                property = *from * (1 - t) + to * t;
            }};
}

// Hands `set` every value on the way from `from` to `to`.
Tween AnimateValue(float from, float to, float seconds, std::function<void(float)> set);

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(const std::shared_ptr<RunningTween>& tween) : tween(tween) {}

    bool IsRunning() const;
    // Stops it where it stands, without completing it.
    void Kill() const;
    // To be awaited. Ends also when the tween is killed or loses its owner.
    Routine WaitForCompletion() const;

private:
    std::weak_ptr<RunningTween> tween;
};

class Tweens {
public:
    explicit Tweens(const Clock& clock) : clock(clock) {}

    // Both are dropped with their owner.
    TweenHandle Start(const Owner& owner, Tween tween);
    TweenHandle DelayedCall(const Owner& owner, float seconds, Action action,
                            TimeBase base = TimeBase::Unscaled);

    void Step();

private:
    void Advance(RunningTween& run) const;

    const Clock& clock;
    std::vector<std::shared_ptr<RunningTween>> running;
};

}  // namespace Platform
