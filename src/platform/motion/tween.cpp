/*
 * Runs trees of tweens from the clock. Step gives each running tween the time since its start,
 * Seek turns that into eased progress, and SeekInPass hands the eased time down to the nested
 * steps, which do the same. Each tween remembers the time it last showed, which tells a step that
 * has begun from one that has not. The RunningTween travels down with the calls, so a callback
 * that kills the tween or ends its owner stops whatever would follow.
 */
#include "platform/motion/tween.h"

#include <algorithm>

#include "platform/scene/guard.h"

namespace Platform {

struct RunningTween {
    Lifetime owner;
    Tween tween;
    double startTime;
    bool killed = false;
    bool finished = false;  // Set ahead of the last steps, so that they find the tween no longer running.

    bool IsDropped() const { return killed || !owner.IsAlive(); }
    bool IsLive() const { return !finished && !IsDropped(); }
};

Tween::Tween() = default;

Tween::Tween(float seconds, std::function<void(float)> apply)
    : apply(std::move(apply)), ease(DEFAULT_EASE), passSeconds(std::max(seconds, 0.0f)) {}

Tween& Tween::SetEase(Ease curve) {
    ease = curve;
    return *this;
}

Tween& Tween::ThereAndBack(int loops) {
    passes = std::max(loops, 1);
    return *this;
}

Tween& Tween::OnComplete(Action action) {
    onComplete = std::move(action);
    return *this;
}

Tween& Tween::SetTimeBase(TimeBase base) {
    timeBase = base;
    return *this;
}

// Notes the old end for later Joins. After a step of 0.5 s, a joined one of 0.25 s also starts at
// 0, and the next Append starts at 0.5.
Tween& Tween::Append(Tween step) {
    lastAppend = passSeconds;
    return Join(std::move(step));
}

Tween& Tween::Join(Tween step) {
    return Insert(lastAppend, std::move(step));
}

Tween& Tween::Insert(float at, Tween step) {
    step.start = at;
    // Counts all passes of the step: 0.25 s there and back takes 0.5 s. Steps with equal starts
    // stay in the order they were added.
    passSeconds = std::max(passSeconds, at + step.Duration());
    // Kept in order of their start, so that a long frame plays them as short frames would.
    steps.insert(std::ranges::upper_bound(steps, at, {}, &Tween::start), std::move(step));
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    return Append(Tween(seconds, nullptr));
}

Tween& Tween::AppendCallback(Action action) {
    // An empty sequence lasts no time, so its first Seek completes it.
    return Append(Sequence().OnComplete(std::move(action)));
}

void Tween::Seek(float time, const RunningTween& run) {
    // Asks IsDropped and not IsLive, because `finished` is already set when the last Seek arrives.
    if (run.IsDropped()) return;
    const bool finished = time + Clock::TOLERANCE >= Duration();
    time = finished ? Duration() : std::max(time, 0.0f);
    // Empty before the first Seek, so even time 0 is shown once. A step held at its end returns
    // below and does not complete again, but one that was rewound completes anew on the next way
    // forward.
    const std::optional<float> previous = std::exchange(shownTime, time);
    if (previous == time) return;

    // With two passes of 0.5 s, 0.7 s is pass 1 at progress 0.4, eased as 0.6 on the way back. The
    // end is handled apart: 1.0 / 0.5 would name a pass too many, and a tween of no duration would
    // divide by zero.
    const int pass = finished ? passes - 1 : std::min(static_cast<int>(time / passSeconds), passes - 1);
    const float progress = finished ? 1 : time / passSeconds - static_cast<float>(pass);
    const bool returning = pass % 2 == 1;
    const float eased = Evaluate(ease, returning ? 1 - progress : progress);
    if (apply) apply(eased);
    SeekInPass(eased * passSeconds, run);
    if (finished && onComplete && !run.IsDropped()) onComplete();
}

void Tween::SeekInPass(float time, const RunningTween& run) {
    // On the way back, steps that lie ahead again are rewound first, the latest first.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        // Steps that never began are left out: seeking them would make Animate take its starting
        // value too early. Going from the latest to the earliest lets the first step to move a
        // property restore it last.
        if (step->shownTime && time + Clock::TOLERANCE < step->start) step->Seek(0, run);
    }
    for (Tween& step : steps) {
        if (time + Clock::TOLERANCE >= step.start) step.Seek(time - step.start, run);
    }
}

Tween AnimateValue(float from, float to, float seconds, std::function<void(float)> set) {
    return {seconds, [from, to, set = std::move(set)](float t) { set(from * (1 - t) + to * t); }};
}

namespace {

// Takes the handle by value, so the coroutine keeps its own copy and may outlast the handle it was
// asked through.
Routine AwaitEnd(TweenHandle tween) {
    while (tween.IsRunning()) co_await NEXT_FRAME;
}

}  // namespace

bool TweenHandle::IsRunning() const {
    const auto running = tween.lock();
    return running && running->IsLive();
}

void TweenHandle::Kill() const {
    // Only marks the tween. Step removes it after its loop, so a callback may kill any tween
    // without shifting the list under the loop.
    if (const auto running = tween.lock()) running->killed = true;
}

Routine TweenHandle::WaitForCompletion() const {
    return AwaitEnd(*this);
}

TweenHandle Tweens::Start(const Owner& owner, Tween tween) {
    const double now = clock.Time(tween.timeBase);
    // Held by pointer, so a tween being advanced stays in place when a callback starts another and
    // the list grows.
    running.push_back(
        std::make_shared<RunningTween>(RunningTween{owner.GetLifetime(), std::move(tween), now}));
    return TweenHandle(running.back());
}

TweenHandle Tweens::DelayedCall(const Owner& owner, float seconds, Action action, TimeBase base) {
    return Start(owner, Tween(seconds, nullptr).OnComplete(std::move(action)).SetTimeBase(base));
}

void Tweens::Step() {
    // By index, because a callback may start tweens. Those wait for the next frame, so that a delayed call
    // which renews itself cannot hold up this one.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) Advance(*running[i]);
    std::erase_if(running, [](const auto& tween) { return !tween->IsLive(); });
}

void Tweens::Advance(RunningTween& run) const {
    if (!run.IsLive()) return;
    // Subtracted as doubles and narrowed afterwards, so a long run does not coarsen the elapsed
    // time.
    const auto elapsed = static_cast<float>(clock.Time(run.tween.timeBase) - run.startTime);
    run.finished = elapsed + Clock::TOLERANCE >= run.tween.Duration();
    try {
        run.tween.Seek(elapsed, run);
    } catch (...) {
        // A tween that throws is dropped alone; the others still get their step.
        run.killed = true;
        ReportCurrentException();
    }
}

}  // namespace Platform
