/*
 * Keeps one replaceable random source in a function-local static and hands it out by reference or
 * shared pointer. The first access creates a time-seeded generator; Seed and Set then swap the
 * pointer itself. A reference obtained from Shared therefore lasts only while something still owns
 * that source, whereas Current gives the caller a share of it.
 */
#include "platform/Random.h"

#include <chrono>
#include <stdexcept>

namespace ag {

namespace {

std::uint64_t TimeSeed() {
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

std::shared_ptr<IRandomSource>& SharedSource() {
    static std::shared_ptr<IRandomSource> source = std::make_shared<MersenneRandom>(TimeSeed());
    return source;
}

}  // namespace

MersenneRandom::MersenneRandom(std::uint64_t seed) : engine_(seed) {}

double MersenneRandom::NextDouble() {
    // Dropping 11 of 64 bits leaves 53, which a double holds exactly. The largest result is (2^53
    // - 1) / 2^53, so 1.0 is never returned.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

ScriptedRandom::ScriptedRandom(std::vector<double> draws, WhenExhausted whenExhausted)
    : draws_(std::move(draws)), whenExhausted_(whenExhausted) {}

double ScriptedRandom::NextDouble() {
    if (next_ < draws_.size()) return draws_[next_++];
    if (whenExhausted_ == WhenExhausted::RepeatLast && !draws_.empty()) {
        // Counting goes on past the end, so DrawCount includes the repeated draws.
        ++next_;
        return draws_.back();
    }
    throw std::out_of_range("ScriptedRandom: no scripted draw left");
}

IRandomSource& RandomSource::Shared() { return *SharedSource(); }

std::shared_ptr<IRandomSource> RandomSource::Current() { return SharedSource(); }

void RandomSource::Seed(std::uint64_t seed) { SharedSource() = std::make_shared<MersenneRandom>(seed); }

void RandomSource::Set(std::shared_ptr<IRandomSource> source) {
    SharedSource() = source ? std::move(source) : std::make_shared<MersenneRandom>(TimeSeed());
}

}  // namespace ag
