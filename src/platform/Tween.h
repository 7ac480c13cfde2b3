#pragma once
// Tweens: values that move from a start to an end over a duration, driven by
// the frame clock. Each frame a running tween first uses up its delay, then
// sets its value with the eased progress; at the end it sets exactly the end
// value, runs its completion once and stops. Tweens do not advance while the
// frame scheduler is suspended.
//
// All running tweens share one EveryUpdate subscription, taken when the first
// tween starts. FrameScheduler::Reset() keeps per-frame subscribers, so
// running tweens survive it; Tweens::KillAll() (tests, shutdown) stops every
// tween and drops the subscription, and the next tween takes a new one.
#include <functional>
#include <memory>

#include "platform/GameObject.h"

namespace ag {

struct Vector2 {
    float x = 0, y = 0;
    bool operator==(const Vector2&) const = default;
};

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack };

// Eased progress for t in [0, 1]; every ease maps 0 to 0 and 1 to 1.
float ApplyEase(Ease ease, float t);

// A handle to a running tween. Copies refer to the same tween; an empty
// handle (default-constructed) is never active and ignores every call.
class Tween {
public:
    struct State;

    Tween() = default;
    explicit Tween(std::shared_ptr<State> state) : state_(std::move(state)) {}

    // Stops the tween. With `complete`, first sets the end value and runs the
    // completion. Does nothing when the tween already ended.
    void Kill(bool complete = false);
    bool IsActive() const;

    // Seconds to wait before the value starts moving; nothing is set during
    // the delay.
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    Tween& OnComplete(std::function<void()> onComplete);

private:
    std::shared_ptr<State> state_;
};

class Tweens {
public:
    // While set, every new tween jumps to its end on its first frame after
    // its delay (reduced motion); running tweens keep their pace.
    static void SetInstant(bool instant) { instant_ = instant; }
    static bool Instant() { return instant_; }

    static Tween Float(float from, float to, float duration, std::function<void(float)> setter);
    // An alpha in 0..1; both ends are clamped into that range.
    static Tween Alpha(float from, float to, float duration, std::function<void(float)> setter);
    // An alpha tween that leaves from the value `current` gives when it starts
    // moving (after its delay), as a fade queued behind another fade must.
    static Tween AlphaFrom(std::function<float()> current, float to, float duration,
                           std::function<void(float)> setter);
    static Tween Size(Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> setter);
    static Tween Position(Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> setter);
    // Move the object's local transform from its current value. The tween is
    // killed (without completion) when the object is destroyed.
    static Tween LocalPosition(GameObject& object, Vector3 to, float duration);
    static Tween LocalScale(GameObject& object, Vector3 to, float duration);

    // Stops every tween without running completions.
    static void KillAll();
    static int RunningCount();
    // Seconds of frame time until a running tween moves: 0 while one moves,
    // the shortest delay left while all wait, infinity when none runs.
    static double NextMoveIn();

private:
    static inline bool instant_ = false;
};

}  // namespace ag
