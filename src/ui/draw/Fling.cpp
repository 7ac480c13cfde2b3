/*
 * Turns followed finger positions into a decaying glide. Follow fills a ring of samples, Release
 * derives a velocity from them and empties the ring, and Step then consumes that velocity frame by
 * frame.
 */
#include "ui/draw/Fling.h"

#include <algorithm>
#include <cmath>

namespace ag::draw {

void Fling::Follow(double time, float y) {
    samples_[next_] = Sample{time, y};
    next_ = (next_ + 1) % samples_.size();
    count_ = std::min(count_ + 1, samples_.size());
}

void Fling::Release(double time, float startSpeed, float maxSpeed) {
    velocity_ = 0.0;
    if (count_ > 0) {
        // The newest sample lies just before `next_`; adding the size first keeps the unsigned
        // index from underflowing, so 0 gives 31.
        const Sample& last = samples_[(next_ + samples_.size() - 1) % samples_.size()];
        // The oldest position within the window before the lift.
        const Sample* first = &last;
        for (std::size_t i = 1; i < count_; ++i) {
            const Sample& s = samples_[(next_ + samples_.size() - 1 - i) % samples_.size()];
            if (s.time < time - kSpeedWindow) break;
            first = &s;
        }
        // Over the positions followed: the lift comes a frame after the last one.
        const double span = last.time - first->time;
        // A single sample, or samples with equal times, leaves the velocity at zero and avoids
        // dividing by zero.
        if (span > 0.0) {
            const double speed = (last.y - first->y) / span;
            if (std::fabs(speed) >= startSpeed) velocity_ = std::clamp<double>(speed, -maxSpeed, maxSpeed);
        }
    }
    count_ = next_ = 0;
}

void Fling::Stop() {
    velocity_ = 0.0;
    count_ = next_ = 0;
}

float Fling::Step(double dt, float stopSpeed) {
    if (velocity_ == 0.0 || !(dt > 0.0)) return 0.0f;
    const double decay = std::exp(-dt / kTimeConstant);
    // At 1000 pixels a second, a step of 0.325 seconds travels about 205 pixels and leaves about
    // 368.
    const double travel = velocity_ * kTimeConstant * (1.0 - decay);
    velocity_ *= decay;
    if (std::fabs(velocity_) < stopSpeed) velocity_ = 0.0;
    return static_cast<float>(travel);
}

}  // namespace ag::draw
