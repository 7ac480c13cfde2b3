#pragma once
// The motion a flicked list keeps after the finger lifts: the finger's speed
// over its last moments, then a glide that slows down exponentially until it
// is too slow to see. The glide is integrated exactly over each step, so it
// covers the same distance whatever the frame rate; times are seconds of
// frame time, so stepped runs glide the same every time.
#include <array>
#include <cstddef>

namespace ag::draw {

class Fling {
public:
    // How far back the finger's speed is measured when it lifts (seconds): a
    // finger that rested this long before lifting leaves nothing moving.
    static constexpr double kSpeedWindow = 0.1;
    // The glide's speed falls to 1/e every this many seconds; it covers its
    // starting speed times this in all.
    static constexpr double kTimeConstant = 0.325;

    // The finger, still down, is at `y` pixels at `time`.
    void Follow(double time, float y);
    // The finger lifted at `time`: the glide starts at its speed over the last
    // kSpeedWindow when that is at least `startSpeed` pixels a second (held to
    // `maxSpeed`); else nothing moves. The followed positions are forgotten.
    void Release(double time, float startSpeed, float maxSpeed);
    // Ends the glide and forgets the followed positions (a new press).
    void Stop();
    bool Gliding() const { return velocity_ != 0.0; }
    // Pixels a second, in the finger's direction; 0 when not gliding.
    double Velocity() const { return velocity_; }
    // The glide's travel over the next `dt` seconds (pixels, in the finger's
    // direction); it slows down, and ends once slower than `stopSpeed`.
    float Step(double dt, float stopSpeed);

private:
    struct Sample {
        double time = 0.0;
        float y = 0.0f;
    };
    // The latest positions, oldest first from `next_` on once the ring is full.
    std::array<Sample, 32> samples_{};
    std::size_t count_ = 0;
    std::size_t next_ = 0;
    double velocity_ = 0.0;
};

}  // namespace ag::draw
