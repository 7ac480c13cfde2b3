#pragma once
// Building blocks of the audio-item synthesiser: a sample buffer that can be
// circular (a loop), a reproducible noise source, filters and small voices.
//
// Loops never click at their seam because they are periodic by construction:
// every event is rendered into a circular buffer, so a tail that runs past the
// end continues at the start; noise beds are filtered circularly (the filter
// runs over the buffer twice and keeps the second pass, whose starting state is
// the state at the end); steady tones use frequencies with a whole number of
// periods per loop. Everything is computed in double precision from fixed
// seeds, so the same build writes the same samples every run.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace ag::audiosynth {

inline constexpr int kSampleRate = 48000;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

// A mono buffer of samples. A circular buffer wraps every write into its
// length; a plain one drops writes past its end.
class Buffer {
public:
    Buffer(double seconds, bool circular)
        : samples_(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0), circular_(circular) {}

    long Size() const { return static_cast<long>(samples_.size()); }
    bool Circular() const { return circular_; }
    double& operator[](long i) { return samples_[static_cast<std::size_t>(i)]; }
    double operator[](long i) const { return samples_[static_cast<std::size_t>(i)]; }

    void Add(long index, double value) {
        const long n = Size();
        if (circular_) {
            index %= n;
            if (index < 0) index += n;
        } else if (index < 0 || index >= n) {
            return;
        }
        samples_[static_cast<std::size_t>(index)] += value;
    }

    // Renders `voice(t)` (t: seconds since the event's start) for `seconds`
    // from `start`. The voice is called once per sample in order, so it may
    // keep state (phases, delay lines). The last 5 ms fade out, so a tail
    // cut short ends smoothly instead of with a click.
    template <class Voice>
    void Render(double start, double seconds, Voice&& voice) {
        const long first = std::lround(start * kSampleRate);
        const long count = std::lround(seconds * kSampleRate);
        const long fade = std::min(count, static_cast<long>(kSampleRate / 200));
        for (long k = 0; k < count; ++k) {
            double v = voice(static_cast<double>(k) / kSampleRate);
            if (k >= count - fade) v *= 0.5 + 0.5 * std::cos(kPi * static_cast<double>(k - (count - fade)) / fade);
            Add(first + k, v);
        }
    }

    void Mix(const Buffer& other, double gain) {
        for (long i = 0; i < Size() && i < other.Size(); ++i) samples_[static_cast<std::size_t>(i)] += gain * other[i];
    }

    double Peak() const {
        double p = 0;
        for (double s : samples_) p = std::max(p, std::fabs(s));
        return p;
    }

    // Scales the buffer so its largest magnitude is `peak`.
    void Normalise(double peak) {
        const double p = Peak();
        if (p <= 0) return;
        for (double& s : samples_) s *= peak / p;
    }

    // Fades the ends of a one-shot so it starts and stops at zero.
    void FadeEnds(double seconds) {
        const long n = std::min(Size() / 2, std::lround(seconds * kSampleRate));
        for (long i = 0; i < n; ++i) {
            const double g = static_cast<double>(i) / static_cast<double>(n);
            samples_[static_cast<std::size_t>(i)] *= g;
            samples_[static_cast<std::size_t>(Size() - 1 - i)] *= g;
        }
    }

    std::vector<float> ToFloat() const {
        std::vector<float> out(samples_.size());
        for (std::size_t i = 0; i < samples_.size(); ++i)
            out[i] = static_cast<float>(std::clamp(samples_[i], -1.0, 1.0));
        return out;
    }

private:
    std::vector<double> samples_;
    bool circular_;
};

// xorshift64*: the same numbers on every platform, unlike the standard
// library's distributions.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint64_t Next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
    // Uniform in [-1, 1).
    double Noise() { return 2.0 * Unit() - 1.0; }

private:
    uint64_t state_;
};

// A biquad of the usual audio-cookbook forms.
class Biquad {
public:
    static Biquad LowPass(double freq, double q) { return Make(freq, q, Kind::LowPass); }
    static Biquad HighPass(double freq, double q) { return Make(freq, q, Kind::HighPass); }
    static Biquad BandPass(double freq, double q) { return Make(freq, q, Kind::BandPass); }

    double operator()(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

    // Changes the centre frequency, keeping the filter's state (sweeps).
    void Retune(double freq, double q) {
        const Biquad b = Make(freq, q, kind_);
        b0_ = b.b0_, b1_ = b.b1_, b2_ = b.b2_, a1_ = b.a1_, a2_ = b.a2_;
    }

private:
    enum class Kind { LowPass, HighPass, BandPass };
    static Biquad Make(double freq, double q, Kind kind) {
        const double w = kTwoPi * freq / kSampleRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double c = std::cos(w);
        const double a0 = 1.0 + alpha;
        Biquad f;
        f.kind_ = kind;
        switch (kind) {
            case Kind::LowPass: f.b0_ = (1 - c) / 2, f.b1_ = 1 - c, f.b2_ = (1 - c) / 2; break;
            case Kind::HighPass: f.b0_ = (1 + c) / 2, f.b1_ = -(1 + c), f.b2_ = (1 + c) / 2; break;
            case Kind::BandPass: f.b0_ = alpha, f.b1_ = 0, f.b2_ = -alpha; break;
        }
        f.b0_ /= a0, f.b1_ /= a0, f.b2_ /= a0;
        f.a1_ = -2 * c / a0;
        f.a2_ = (1 - alpha) / a0;
        return f;
    }

    Kind kind_ = Kind::LowPass;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Filters a circular buffer in place so the result is periodic too: the first
// pass only settles the filter on the buffer's end.
template <class Filter>
void FilterCircular(Buffer& b, Filter filter) {
    for (long i = 0; i < b.Size(); ++i) filter(b[i]);
    for (long i = 0; i < b.Size(); ++i) b[i] = filter(b[i]);
}

// Fills a circular buffer with white noise of the given level.
inline void AddNoise(Buffer& b, Rng& rng, double level) {
    for (long i = 0; i < b.Size(); ++i) b[i] += level * rng.Noise();
}

// A frequency near `freq` with a whole number of periods in `seconds`.
inline double PeriodicFrequency(double freq, double seconds) { return std::max(1.0, std::round(freq * seconds)) / seconds; }

// Equal-tempered pitch: MIDI note number to hertz (69 is A 440 Hz).
inline double Note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Attack-decay envelope: linear rise over `attack`, then exponential decay
// with time constant `decay`.
inline double Strike(double t, double attack, double decay) {
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Linear attack, sustain, and a raised-cosine release ending at `length`.
inline double Swell(double t, double attack, double release, double length) {
    double g = t < attack ? 0.5 - 0.5 * std::cos(kPi * t / attack) : 1.0;
    if (t > length - release) g *= 0.5 + 0.5 * std::cos(kPi * (t - (length - release)) / release);
    return t >= length ? 0.0 : g;
}

}  // namespace ag::audiosynth
