#include "audio/OutputRing.h"

#include <algorithm>

namespace ag {

void OutputRing::Push(std::span<const float> samples) {
    const std::size_t cap = samples_.size();
    if (cap == 0) return;
    // Only the newest `cap` samples can survive.
    if (samples.size() > cap) samples = samples.subspan(samples.size() - cap);
    std::lock_guard lock(mutex_);
    for (float s : samples) {
        samples_[next_] = s;
        next_ = (next_ + 1) % cap;
    }
    filled_ = std::min(cap, filled_ + samples.size());
}

void OutputRing::ReadLatest(std::span<float> out) const {
    std::fill(out.begin(), out.end(), 0.0f);
    const std::size_t cap = samples_.size();
    std::lock_guard lock(mutex_);
    const std::size_t n = std::min({out.size(), filled_, cap});
    // The newest sample sits just before next_; copy the last n, oldest first.
    const std::size_t offset = out.size() - n;
    for (std::size_t i = 0; i < n; ++i) out[offset + i] = samples_[(next_ + cap - n + i) % cap];
}

void OutputRing::Clear() {
    std::lock_guard lock(mutex_);
    std::fill(samples_.begin(), samples_.end(), 0.0f);
    next_ = 0;
    filled_ = 0;
}

}  // namespace ag
