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
    // A small tolerance keeps a frame that arrives a hair early from waiting a whole frame.
    if (now - lastDraw_ + 1e-4 < Interval(demand, now)) return false;
    lastDraw_ = now;
    return true;
}

}  // namespace ag
