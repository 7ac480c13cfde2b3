#pragma once
// The game's uniform random source: doubles in [0, 1). One shared generator
// serves the whole game; it is seeded from the time unless a seed is given
// (the --seed option), and tests may replace it with a scripted sequence.
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace ag {

class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // A uniform draw in [0, 1).
    virtual double NextDouble() = 0;
};

// std::mt19937_64; each double takes the top 53 bits of one 64-bit output.
class MersenneRandom final : public IRandomSource {
public:
    explicit MersenneRandom(std::uint64_t seed);
    double NextDouble() override;

private:
    std::mt19937_64 engine_;
};

// Returns the given draws in order. When they run out it either throws
// std::out_of_range (the default: a test that draws more than it scripted
// fails loudly) or keeps returning the last draw.
class ScriptedRandom final : public IRandomSource {
public:
    enum class WhenExhausted { Throw, RepeatLast };

    explicit ScriptedRandom(std::vector<double> draws, WhenExhausted whenExhausted = WhenExhausted::Throw);
    double NextDouble() override;

    std::size_t DrawCount() const { return next_; }
    std::size_t Remaining() const { return next_ < draws_.size() ? draws_.size() - next_ : 0; }

private:
    std::vector<double> draws_;
    WhenExhausted whenExhausted_;
    std::size_t next_ = 0;
};

class RandomSource {
public:
    // The shared source (created on first use with a time-dependent seed).
    static IRandomSource& Shared();
    static std::shared_ptr<IRandomSource> Current();
    // Replaces the shared source by a generator with this seed.
    static void Seed(std::uint64_t seed);
    // Replaces the shared source (nullptr: a new time-seeded generator).
    static void Set(std::shared_ptr<IRandomSource> source);
    static void Reset() { Set(nullptr); }
};

}  // namespace ag
