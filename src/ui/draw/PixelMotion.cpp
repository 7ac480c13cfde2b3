#include "ui/draw/PixelMotion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace ag::draw::motion {
namespace {

struct BarSeen {
    float fraction = 0.0f;
    double time = 0.0;
    long long frame = 0;
    double due = std::numeric_limits<double>::infinity();  // when it fills its next pixel
};

struct Report {
    double time = 0.0;
    long long frame = 0;
    double nextChangeIn = std::numeric_limits<double>::infinity();
    std::unordered_map<std::uint64_t, BarSeen> bars;
};

Report& Current() {
    static Report report;
    return report;
}

}  // namespace

void BeginFrame(double time) {
    Report& r = Current();
    // Bars not drawn in the frame before are gone (another screen, scrolled).
    std::erase_if(r.bars, [&r](const auto& entry) { return entry.second.frame < r.frame; });
    ++r.frame;
    r.time = time;
    r.nextChangeIn = std::numeric_limits<double>::infinity();
}

void ChangeIn(double seconds) {
    Report& r = Current();
    r.nextChangeIn = std::min(r.nextChangeIn, std::max(0.0, seconds));
}

double NextChangeIn() { return Current().nextChangeIn; }

void TrackBar(std::uint64_t key, float fraction, float pixels) {
    Report& r = Current();
    BarSeen& seen = r.bars[key];
    const bool known = seen.frame > 0;
    seen.frame = r.frame;
    if (known && r.time <= seen.time) {
        // The same moment drawn again (a screenshot): the same report.
        ChangeIn(seen.due - r.time);
        return;
    }
    double due = std::numeric_limits<double>::infinity();
    if (!known) {
        // A bar on its way: its pace is learnt from the next frame.
        if (fraction > 0.0f && fraction < 1.0f) due = r.time;
    } else if (fraction < seen.fraction) {
        due = r.time;
    } else if (fraction > seen.fraction && pixels >= 1.0f) {
        const double rate = (fraction - seen.fraction) / (r.time - seen.time);
        const double nextPixel = (static_cast<double>(std::floor(fraction * pixels)) + 1.0) / pixels;
        due = r.time + (nextPixel - fraction) / rate;
    }
    ChangeIn(due - r.time);
    seen.fraction = fraction;
    seen.time = r.time;
    seen.due = due;
}

}  // namespace ag::draw::motion
