#include "app/FramePacer.h"

#include <algorithm>

namespace ag {

FramePacer::FramePacer(double movingFps, double staticFps)
    : movingFps_(movingFps > 0 ? movingFps : 30.0), staticFps_(staticFps > 0 ? staticFps : 4.0) {}

double FramePacer::Interval(const FrameDemand& demand, double now) const {
    if (demand.input || demand.automationBusy || now - lastInput_ < kFullRateAfterInput) return 0.0;
    if (demand.animating || demand.progressMoving) return 1.0 / movingFps_;
    return std::clamp(demand.changeAt - lastDraw_, 1.0 / movingFps_, 1.0 / staticFps_);
}

double FramePacer::DueIn(const FrameDemand& demand, double now) const {
    return std::max(0.0, lastDraw_ + Interval(demand, now) - now);
}

bool FramePacer::ShouldDraw(const FrameDemand& demand, double now) {
    if (demand.input || demand.automationBusy) lastInput_ = now;
    const double interval = Interval(demand, now);
    const double due = lastDraw_ + interval;
    // The display's frames come a little early or late (a browser's
    // animation frames by a few milliseconds): a frame up to kEarlyTolerance
    // before it is due is drawn, or every second one would wait a whole
    // display frame more.
    if (now < due - std::min(kEarlyTolerance, interval / 4)) return false;
    // The next frame is due an interval after this one was: an early or
    // late frame keeps the rate; one more than an interval late starts afresh.
    lastDraw_ = now - due > interval ? now : due;
    return true;
}

}  // namespace ag
