/*
 * Runs time-based value changes from one shared per-frame subscription. The factories in Tweens
 * build a State holding callbacks for the moving value and for the end value, and Start puts it in
 * the shared running list. Each frame Advance hands the elapsed time to Step, which waits out the
 * delay, applies the eased progress and calls Finish at the end. Tween handles share that State,
 * so they can configure or kill it while it runs. Nothing here takes a lock, so all calls must
 * come from the thread that drives the frames.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "platform/Disposable.h"
#include "platform/FrameScheduler.h"

namespace ag {

// Shared by the running list and every handle. elapsed counts from the start of the delay, not
// from the first movement. Once active turns false it is never set again, so an ended tween cannot
// be restarted.
struct Tween::State {
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::Linear;
    double elapsed = 0;
    bool active = true;
    std::function<void(float)> apply;  // takes the eased progress
    std::function<void()> applyEnd;    // sets exactly the end value
    std::function<void()> onComplete;
};

namespace {

using StatePtr = std::shared_ptr<Tween::State>;

struct Runner {
    std::vector<StatePtr> running;
    Subscription update;
};

Runner& TheRunner() {
    static Runner runner;
    return runner;
}

// Erasing may release the list's reference to the state, so a caller that goes on using the state
// must have another owner: Advance has its snapshot, Kill its handle.
void Forget(const Tween::State* state) {
    auto& running = TheRunner().running;
    running.erase(std::remove_if(running.begin(), running.end(), [state](const StatePtr& s) { return s.get() == state; }),
                  running.end());
}

// The tween is marked ended and leaves the list before any callback runs, so a Kill from the end
// setter or the completion does nothing, and RunningCount no longer includes it.
void Finish(Tween::State& s) {
    s.active = false;
    Forget(&s);
    if (s.applyEnd) s.applyEnd();
    // Moved out before the call, so the completion can run only once and the state stops holding
    // whatever it captured.
    std::function<void()> done = std::move(s.onComplete);
    s.onComplete = nullptr;
    if (done) done();
}

void Step(Tween::State& s, float dt) {
    s.elapsed += std::max(0.0f, dt);
    if (s.elapsed < s.delay) return;
    // With a delay of 0.5 and a duration of 2, an elapsed time of 1.5 gives progress 0.5. Time
    // beyond the delay counts towards the movement within the same frame, and a zero duration
    // finishes at once without a division.
    double progress = s.duration > 0 ? (s.elapsed - s.delay) / s.duration : 1.0;
    if (progress >= 1.0) {
        Finish(s);
        return;
    }
    if (s.apply) s.apply(ApplyEase(s.ease, static_cast<float>(progress)));
}

// Runs on a snapshot: setters and completions may start or kill tweens.
void Advance(float dt) {
    if (FrameScheduler::Instance().IsSuspended()) return;
    std::vector<StatePtr> snapshot = TheRunner().running;
    // The active test matters because an earlier tween's callback may have killed a later one in
    // this snapshot. Tweens started by a callback are not in it and first advance on a later
    // frame.
    for (const auto& s : snapshot)
        if (s->active) Step(*s, dt);
}

Tween Start(StatePtr state) {
    Runner& runner = TheRunner();
    runner.running.push_back(state);
    // The subscription outlives an empty list and is reused; only KillAll drops it.
    if (runner.update.IsEmpty())
        runner.update = FrameScheduler::Instance().EveryUpdate().Subscribe([](const float& dt) { Advance(dt); });
    return Tween(std::move(state));
}

// Progress may exceed 1 under OutBack, which carries the result past b. Rounding can also make a +
// (b - a) differ from b, hence the separate applyEnd.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }

// The instant setting is read here, at creation. The setter is not called until a frame advances
// the tween or Kill completes it, and it must not be empty. The two lambdas hold separate copies
// of it, so state kept inside the setter itself is not shared between them.
template <class V>
Tween Make(V from, V to, float duration, std::function<void(V)> setter) {
    auto state = std::make_shared<Tween::State>();
    state->duration = Tweens::Instant() ? 0.0f : std::max(0.0f, duration);
    state->apply = [from, to, setter](float t) { setter(Lerp(from, to, t)); };
    state->applyEnd = [to, setter]() { setter(to); };
    return Start(std::move(state));
}

Tween MakeFromCurrent(std::function<float()> current, float to, float duration, std::function<void(float)> setter) {
    auto state = std::make_shared<Tween::State>();
    state->duration = Tweens::Instant() ? 0.0f : std::max(0.0f, duration);
    // Shared storage lets the const lambda, and any copy of it, remember the start value after the
    // first read.
    auto from = std::make_shared<std::optional<float>>();
    state->apply = [current, from, to, setter](float t) {
        // Read once, on the first frame that moves the value. If that frame already reaches the
        // end, current is never called.
        if (!from->has_value()) *from = current();
        setter(Lerp(**from, to, t));
    };
    state->applyEnd = [to, setter]() { setter(to); };
    return Start(std::move(state));
}

// Kills the object's tweens when it is destroyed, so no setter touches a
// freed object.
class TweenGuard final : public Component {
public:
    void Watch(std::weak_ptr<Tween::State> state) {
        // Drops entries for tweens that are gone, so an object animated again and again does not
        // collect them.
        std::erase_if(watched_, [](const auto& w) { return w.expired(); });
        watched_.push_back(std::move(state));
    }
    void OnDestroy() override {
        for (auto& w : watched_)
            if (auto s = w.lock()) Tween(s).Kill();
        watched_.clear();
    }

private:
    std::vector<std::weak_ptr<Tween::State>> watched_;
};

// Unlike MakeFromCurrent, the start value is read now, even when a delay is set afterwards. The
// lambdas keep a raw pointer to the object, which is why each such tween is registered with the
// object's guard.
Tween Guarded(GameObject& object, Vector3 to, float duration, Vector3 GameObject::*field) {
    GameObject* target = &object;
    auto state = std::make_shared<Tween::State>();
    state->duration = Tweens::Instant() ? 0.0f : std::max(0.0f, duration);
    Vector3 from = object.*field;
    state->apply = [target, field, from, to](float t) { target->*field = Lerp(from, to, t); };
    state->applyEnd = [target, field, to]() { target->*field = to; };
    // Taken before the state is moved into Start; the guard can then reach the tween without
    // keeping it alive.
    std::weak_ptr<Tween::State> weak = state;
    Tween tween = Start(std::move(state));
    auto* guard = object.GetComponent<TweenGuard>();
    if (!guard) guard = object.AddComponent<TweenGuard>();
    guard->Watch(std::move(weak));
    return tween;
}

}  // namespace

float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad: {
            if (t < 0.5f) return 2.0f * t * t;
            // The halves meet at 0.5, where u is 1; at t = 0.75, u is 0.5 and the result is 0.875.
            float u = -2.0f * t + 2.0f;
            return 1.0f - u * u / 2.0f;
        }
        case Ease::OutBack: {
            const float c1 = 1.70158f;
            // Being c1 + 1 makes the curve start at 0, as 1 - c3 + c1 cancels out. Midway, at t =
            // 0.5, it is already at about 1.088.
            const float c3 = c1 + 1.0f;
            float u = t - 1.0f;
            return 1.0f + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

// Completing works during the delay too: the value jumps straight to its end.
void Tween::Kill(bool complete) {
    if (!state_ || !state_->active) return;
    if (complete) {
        Finish(*state_);
        return;
    }
    state_->active = false;
    state_->onComplete = nullptr;
    Forget(state_.get());
}

bool Tween::IsActive() const { return state_ && state_->active; }

// Can change a tween already moving, since progress is worked out afresh each frame: at elapsed 1
// of duration 2, raising the delay from 0 to 1 takes progress from 0.5 back to 0.
Tween& Tween::SetDelay(float seconds) {
    if (state_) state_->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (state_) state_->ease = ease;
    return *this;
}

// Replaces any earlier completion. On an ended tween the callback is discarded, not run.
Tween& Tween::OnComplete(std::function<void()> onComplete) {
    if (state_ && state_->active) state_->onComplete = std::move(onComplete);
    return *this;
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> setter) {
    return Make<float>(from, to, duration, std::move(setter));
}

// Only the ends are clamped; with OutBack the setter can receive values beyond them.
Tween Tweens::Alpha(float from, float to, float duration, std::function<void(float)> setter) {
    return Make<float>(std::clamp(from, 0.0f, 1.0f), std::clamp(to, 0.0f, 1.0f), duration, std::move(setter));
}

Tween Tweens::AlphaFrom(std::function<float()> current, float to, float duration,
                        std::function<void(float)> setter) {
    auto clamped = [current = std::move(current)]() { return std::clamp(current(), 0.0f, 1.0f); };
    return MakeFromCurrent(std::move(clamped), std::clamp(to, 0.0f, 1.0f), duration, std::move(setter));
}

Tween Tweens::Size(Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> setter) {
    return Make<Vector2>(from, to, duration, std::move(setter));
}

Tween Tweens::Position(Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> setter) {
    return Make<Vector2>(from, to, duration, std::move(setter));
}

Tween Tweens::LocalPosition(GameObject& object, Vector3 to, float duration) {
    return Guarded(object, to, duration, &GameObject::localPosition);
}

Tween Tweens::LocalScale(GameObject& object, Vector3 to, float duration) {
    return Guarded(object, to, duration, &GameObject::localScale);
}

void Tweens::KillAll() {
    Runner& runner = TheRunner();
    // The list is emptied first, so destructors of captured objects, run as completions are
    // cleared, find no running tweens. A KillAll from inside a callback also stops the rest of
    // that frame's snapshot, through the active flags.
    std::vector<StatePtr> running = std::move(runner.running);
    runner.running.clear();
    for (auto& s : running) {
        s->active = false;
        s->onComplete = nullptr;
    }
    runner.update.Dispose();
    runner.update = Subscription();
}

int Tweens::RunningCount() { return static_cast<int>(TheRunner().running.size()); }

// A tween with delay 0.5 and elapsed 0.2 contributes 0.3; one past its delay contributes 0.
double Tweens::NextMoveIn() {
    double next = std::numeric_limits<double>::infinity();
    for (const StatePtr& s : TheRunner().running)
        if (s->active) next = std::min(next, std::max(0.0, static_cast<double>(s->delay) - s->elapsed));
    return next;
}

}  // namespace ag
