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
    if (known && r.time <= seen.time) return;  // the same moment drawn again
    if (!known) {
        // A bar on its way: its pace is learnt from the next frame.
        if (fraction > 0.0f && fraction < 1.0f) ChangeIn(0.0);
    } else if (pixels >= 1.0f) {
        if (fraction < seen.fraction) {
            ChangeIn(0.0);
        } else if (fraction > seen.fraction) {
            const double rate = (fraction - seen.fraction) / (r.time - seen.time);
            const double nextPixel = (std::floor(static_cast<double>(fraction) * pixels) + 1.0) / pixels;
            ChangeIn((nextPixel - fraction) / rate);
        }
    }
    seen.fraction = fraction;
    seen.time = r.time;
}

}  // namespace ag::draw::motion
