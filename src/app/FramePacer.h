#pragma once
// Drawing by need. The rules tick every frame; a frame is drawn only when the
// picture may have changed, at the rate that change needs:
//   - input (or the UI automation pressing), and for half a second after it:
//     every frame (the display's rate), so a press answers at once;
//   - while a tween runs (notices, fades, the menu): `movingFps` (30 by default);
//   - when the last frame's picture changes by itself (a bar fills its next
//     pixel): then, at most at `movingFps`;
//   - otherwise (a static screen, a popup at rest): `staticFps` (4), enough for
//     the one-second countdowns.
// Times are seconds on any clock that only goes forward: wall time in a
// window, frame time in stepped runs.
#include <limits>

namespace ag {

struct FrameDemand {
    bool input = false;
    bool automationBusy = false;
    bool animating = false;
    bool progressMoving = false;
    // When the last frame's picture changes by itself, on the pacer's clock.
    double changeAt = std::numeric_limits<double>::infinity();
};

class FramePacer {
public:
    static constexpr double kFullRateAfterInput = 0.5;
    // How early (seconds, at most a quarter interval) a frame may come and
    // still be drawn at its time.
    static constexpr double kEarlyTolerance = 0.004;

    explicit FramePacer(double movingFps = 30.0, double staticFps = 4.0);

    // Whether the frame at `now` is drawn; a drawn frame is remembered.
    bool ShouldDraw(const FrameDemand& demand, double now);
    // Seconds from `now` until a frame must be drawn with this demand (0: now).
    double DueIn(const FrameDemand& demand, double now) const;
    // Draw the next frame whatever the demand (a resized window, a screenshot).
    void Invalidate() { lastDraw_ = -1e300; }

    double movingFps() const { return movingFps_; }

private:
    double Interval(const FrameDemand& demand, double now) const;

    double movingFps_;
    double staticFps_;
    double lastDraw_ = -1e300;
    double lastInput_ = -1e300;
};

}  // namespace ag
