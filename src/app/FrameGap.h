#pragma once
// The measured time between two frames in a window. A gap of more than a few
// seconds means the machine was suspended (or the process stopped): it is
// handled as the application going to the background and coming back, so
// the offline catch-up covers it, and the frame itself ticks only a nominal
// step instead of the whole gap.
namespace ag {

struct FrameStep {
    float dt = 0.0f;   // the seconds to tick the frame clock by
    bool gap = false;  // whether the time before this frame counts as time away
};

class FrameGapDetector {
public:
    static constexpr double kGapSeconds = 5.0;

    explicit FrameGapDetector(float nominalDt = 1.0f / 60.0f) : nominalDt_(nominalDt) {}

    // `elapsed`: measured seconds since the previous frame. Negative or
    // unreadable measurements tick nothing.
    FrameStep Measure(double elapsed) const {
        if (!(elapsed > 0.0)) return {};
        if (elapsed > kGapSeconds) return {nominalDt_, true};
        return {static_cast<float>(elapsed), false};
    }

private:
    float nominalDt_;
};

}  // namespace ag
