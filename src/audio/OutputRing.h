#pragma once
// The last few thousand samples that went to the speakers, handed from the
// audio thread (Push, inside the device's callback) to the main thread
// (ReadLatest, once a frame). A mutex guards the buffer; each side holds it
// only for one copy, so the audio thread never waits for more than that.
#include <cstddef>
#include <mutex>
#include <span>
#include <vector>

namespace ag {

class OutputRing {
public:
    explicit OutputRing(std::size_t capacity) : samples_(capacity, 0.0f) {}

    // Appends samples; past the capacity the oldest are overwritten.
    void Push(std::span<const float> samples);
    // Copies the most recent out.size() samples, oldest first; positions
    // before the first pushed sample (or past the capacity) read as 0.
    void ReadLatest(std::span<float> out) const;
    void Clear();
    std::size_t Capacity() const { return samples_.size(); }

private:
    mutable std::mutex mutex_;
    std::vector<float> samples_;
    std::size_t next_ = 0;
    std::size_t filled_ = 0;
};

}  // namespace ag
