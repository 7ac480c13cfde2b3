// Recipes of the audio items. Loops are 4 or 8 seconds: whole bars at 120
// beats a minute for the theme, whole seconds of a steady working rhythm for
// the skills (one chop, pick, hammer blow or shot a second), so every event
// pattern repeats exactly. Loudness: the theme peaks at 0.35 so a skill loop
// (peak 0.55) sits clearly on top of it; effects peak at 0.4 to 0.55.
#include "AudioItems.h"

#include <functional>
#include <map>
#include <stdexcept>

#include "SynthKit.h"
#include "data/EnumHelper.h"
#include "data/Enums.h"

namespace ag::audiosynth {
namespace {

constexpr double kThemePeak = 0.35;
constexpr double kSkillPeak = 0.55;

// --- Voices ------------------------------------------------------------------

// A sine whose pitch falls exponentially from f0 towards f1 within `glide`
// seconds: the body of a knock or a thud.
auto Thunk(double f0, double f1, double glide, double decay, double amp) {
    // The phase is summed sample by sample because the pitch moves; sin(2 pi f t) with a changing
    // f would bend the pitch wrongly. This makes the voice stateful: it must be called once per
    // sample in order, and every hit needs a new one. With f0 = 220, f1 = 110 and glide = 0.03,
    // the pitch is 220 Hz at the start and about 150 Hz after 0.03 seconds.
    double phase = 0;
    return [=](double t) mutable {
        const double f = f1 + (f0 - f1) * std::exp(-t / glide);
        phase += kTwoPi * f / kSampleRate;
        return amp * Strike(t, 0.001, decay) * std::sin(phase);
    };
}

// Filtered noise with a strike envelope: the grit of a hit.
auto Burst(Rng& rng, Biquad filter, double attack, double decay, double amp) {
    // The filter is copied into the voice, so each burst has a filter state of its own. The
    // generator is held by reference: it must outlive the voice, and each sample of noise advances
    // the sequence that the recipe also uses for its times and pitches. Changing the length of one
    // burst therefore changes the random choices after it.
    return [=, &rng](double t) mutable { return amp * Strike(t, attack, decay) * filter(rng.Noise()); };
}

// The ratio multiplies the base frequency, and decay is the time in seconds in which the partial
// falls to about 37 percent.
struct Partial {
    double ratio, amp, decay;
};

// Inharmonic partials over `base`: metal that rings (anvil, blade, pick).
auto Ring(double base, std::vector<Partial> partials, double amp) {
    return [=](double t) {
        double s = 0;
        for (const Partial& p : partials) s += p.amp * std::exp(-t / p.decay) * std::sin(kTwoPi * base * p.ratio * t);
        // The half-millisecond ramp avoids a click at the onset. The partial levels are not
        // divided by their sum, so a longer list makes a louder ring for the same amp.
        return amp * std::min(1.0, t / 0.0005) * s;
    };
}

// A soft bell: fundamental with a little octave and twelfth.
auto Bell(double f, double decay, double amp) {
    return [=](double t) {
        // The overtones carry an extra decay on top of the envelope, so the tone starts bright and
        // ends as nearly a pure sine. The factor 3.003 is slightly off a true harmonic, which
        // makes the top partial drift slowly against the others.
        const double s = std::sin(kTwoPi * f * t) + 0.25 * std::sin(kTwoPi * 2 * f * t) * std::exp(-t / (decay * 0.5)) +
                         0.08 * std::sin(kTwoPi * 3.003 * f * t) * std::exp(-t / (decay * 0.3));
        return amp * Strike(t, 0.004, decay) * s;
    };
}

// Noise through a band-pass whose centre glides from f0 to f1 over `length`.
auto Sweep(Rng& rng, double f0, double f1, double q, double length, double amp) {
    Biquad filter = Biquad::BandPass(f0, q);
    long n = 0;
    return [=, &rng](double t) mutable {
        // Retuning every 32 samples saves computing a power for each one, and the counter starts
        // at 0 so the first sample already retunes. The glide is even in pitch, not in hertz: from
        // 300 to 500 the midpoint is about 387. The min holds the centre at f1 if the voice is run
        // past its length.
        if (n++ % 32 == 0) filter.Retune(f0 * std::pow(f1 / f0, std::min(1.0, t / length)), q);
        return amp * Swell(t, length * 0.4, length * 0.5, length) * filter(rng.Noise());
    };
}

// A plucked string (Karplus-Strong): the bow's twang.
auto Pluck(Rng& rng, double f, double damping, double amp) {
    // The delay line holds one period, so its length sets the pitch, rounded to whole samples. It
    // is filled when the voice is made, so calling Pluck already takes that many draws from the
    // generator.
    std::vector<double> line(static_cast<std::size_t>(std::lround(kSampleRate / f)));
    for (double& v : line) v = rng.Noise();
    std::size_t at = 0;
    return [=](double) mutable {
        const std::size_t next = (at + 1) % line.size();
        const double out = line[at];
        // Averaging neighbours dulls the high harmonics first, as on a real string, and damping
        // below 1 makes the rest die away. The old value is read into out before it is
        // overwritten.
        line[at] = damping * 0.5 * (line[at] + line[next]);
        at = next;
        return amp * out;
    };
}

// A bubble or drip: a sine that rises quickly as it fades.
auto Bubble(double f, double rise, double decay, double amp) {
    double phase = 0;
    return [=](double t) mutable {
        // After one decay time the pitch has risen by the factor 1 + rise. A drip at 500 Hz with
        // rise 3 and decay 0.02 reaches 2000 Hz after 0.02 seconds, when it has already largely
        // faded.
        phase += kTwoPi * f * (1.0 + rise * t / decay) / kSampleRate;
        return amp * Strike(t, 0.001, decay) * std::sin(phase);
    };
}

// A periodic noise bed: white noise filtered circularly and scaled to `rms`.
Buffer NoiseBed(double seconds, uint64_t seed, std::vector<Biquad> filters, double rms) {
    Buffer b(seconds, true);
    Rng rng(seed);
    AddNoise(b, rng, 1.0);
    // Filtering in a circle joins the end to the start; an ordinary pass would begin from silence
    // and leave a seam in the loop.
    for (const Biquad& f : filters) FilterCircular(b, f);
    // The level is measured after filtering because each filter removes a different share of the
    // noise. The filters must leave some signal, since the measured level becomes the divisor.
    double sum = 0;
    for (long i = 0; i < b.Size(); ++i) sum += b[i] * b[i];
    const double now = std::sqrt(sum / static_cast<double>(b.Size()));
    for (long i = 0; i < b.Size(); ++i) b[i] *= rms / now;
    return b;
}

// A slow random level between lo and hi that repeats with the loop.
Buffer Flutter(double seconds, uint64_t seed, double rate, double lo, double hi) {
    // Two low-passes in a row leave only movement slower than about `rate` hertz. The rms of 1.0
    // has no effect on the result, as the peak is divided out below.
    Buffer b = NoiseBed(seconds, seed, {Biquad::LowPass(rate, 0.7), Biquad::LowPass(rate, 0.7)}, 1.0);
    const double peak = b.Peak();
    // A sample of zero lands midway between the limits and one at the peak lands on hi: for 0.5 to
    // 1.0 that is 0.75 and 1.0.
    for (long i = 0; i < b.Size(); ++i) b[i] = lo + (hi - lo) * (0.5 + 0.5 * b[i] / peak);
    return b;
}

// --- Music loops -------------------------------------------------------------

Buffer MainTheme() {
    // A beat of 0.5 seconds makes a bar of 2 seconds and a loop of 8, so the chord list must keep
    // four entries to fill it.
    constexpr double beat = 0.5, bar = 4 * beat;
    Buffer b(4 * bar, true);
    // C, A minor, F, G: one bar each, a pad that swells into the next bar.
    const std::vector<std::vector<int>> chords = {{48, 55, 64}, {45, 52, 60}, {41, 53, 57}, {43, 50, 59}};
    // The first note of each chord must be its root, because the bass pluck below takes that entry
    // and drops it an octave.
    for (std::size_t c = 0; c < chords.size(); ++c) {
        const double start = static_cast<double>(c) * bar;
        for (int note : chords[c]) {
            const double f = Note(note);
            // Each pad lasts 0.7 seconds longer than its bar and so overlaps the next chord. The
            // last one runs from 6.0 to 8.7 seconds and wraps round to the start of the circular
            // buffer, which hides the seam.
            b.Render(start, bar + 0.7, [=](double t) {
                // Two sines 0.3 percent apart drift in and out of step, which gives the pad its
                // slow movement.
                const double s = std::sin(kTwoPi * f * t) + std::sin(kTwoPi * f * 1.003 * t) +
                                 0.3 * std::sin(kTwoPi * 2 * f * t);
                return 0.05 * Swell(t, 0.7, 1.0, bar + 0.7) * s;
            });
        }
        // The root, plucked softly on the first and third beat.
        for (double at : {0.0, 2 * beat}) b.Render(start + at, 2.5, Bell(Note(chords[c][0] - 12), 0.45, 0.14));
    }
    // A pentatonic lullaby over the chords, one note a beat with rests.
    const std::vector<std::pair<int, int>> melody = {{0, 76},  {1, 79},  {2, 76},  {3, 72},  {4, 72},
                                                     {5, 76},  {6, 74},  {8, 72},  {9, 69},  {10, 72},
                                                     {11, 77}, {12, 74}, {13, 71}, {14, 67}};
    // The first number is the beat, from 0 to 15; beats 7 and 15 are missing and are the rests.
    // Notes ring for 3 seconds, so the last, at 7.0, carries on into the start of the loop.
    for (const auto& [at, note] : melody) b.Render(at * beat, 3.0, Bell(Note(note), 0.5, 0.11));
    b.Normalise(kThemePeak);
    return b;
}

Buffer WoodCutting() {
    // The bed and the hits use different seeds so that their noise is unrelated. Fixed seeds make
    // each run give the same sound.
    Buffer b = NoiseBed(4.0, 21, {Biquad::LowPass(400, 0.7)}, 0.01);
    Rng rng(22);
    for (int i = 0; i < 4; ++i) {
        // The chops fall at 0.3, 1.3, 2.3 and 3.3 seconds, so the step across the loop's end is
        // also one second.
        const double at = 0.3 + i;
        // Every second chop is a little weaker, and each gets a slightly different pitch, so four
        // hits do not sound like one copied sample.
        const double force = i % 2 == 0 ? 1.0 : 0.85;
        const double pitch = rng.Range(0.95, 1.05);
        // Three layers make one chop: a falling thud for the body, a mid band for the crack of
        // wood and a very short high click for the edge. The first two share the pitch factor so
        // that they move together.
        b.Render(at, 0.3, Thunk(220 * pitch, 110 * pitch, 0.03, 0.06, 0.8 * force));
        b.Render(at, 0.15, Burst(rng, Biquad::BandPass(900 * pitch, 2.0), 0.0005, 0.025, 2.0 * force));
        b.Render(at, 0.05, Burst(rng, Biquad::HighPass(3000, 0.7), 0.0003, 0.008, 0.5 * force));
    }
    // A bird answers now and then.
    for (double at : {2.72, 2.84})
        b.Render(at, 0.07, [](double t) {
            // The squared term makes a rising chirp: the frequency is the slope of the bracket,
            // 3200 Hz at the start and 4200 Hz at 0.07 seconds.
            return 0.06 * Swell(t, 0.02, 0.03, 0.07) * std::sin(kTwoPi * (3200 * t + 0.5 * 1000 / 0.07 * t * t));
        });
    // Normalising comes last, so the amplitudes above only balance the layers against each other
    // and may exceed 1.
    b.Normalise(kSkillPeak);
    return b;
}

Buffer FirePlace() {
    constexpr double length = 8.0;
    // Running the same low-pass twice gives a steeper cut, leaving just the deep rumble; the
    // second bed adds a faint hiss of air.
    Buffer b = NoiseBed(length, 31, {Biquad::LowPass(150, 0.7), Biquad::LowPass(150, 0.7)}, 0.08);
    b.Mix(NoiseBed(length, 32, {Biquad::BandPass(1200, 0.8)}, 0.012), 1.0);
    Rng rng(33);
    for (int i = 0; i < 60; ++i) {
        const double at = rng.Range(0, length);
        // The cast cuts the fraction, so a crackle has 1 to 4 clicks, all starting within 20
        // milliseconds of each other.
        const int clicks = 1 + static_cast<int>(rng.Unit() * 4);
        for (int k = 0; k < clicks; ++k) {
            // The draws go into named constants to fix their order. C++ does not define the order
            // in which function arguments are evaluated, so several draws inside one call could
            // give a different fire with another compiler.
            const double start = at + rng.Range(0, 0.02);
            const double decay = rng.Range(0.002, 0.006);
            const double amp = rng.Range(0.4, 1.4);
            b.Render(start, 0.02, Burst(rng, Biquad::HighPass(2000, 0.7), 0.0002, decay, amp));
        }
    }
    // Five lower and longer pops stand out from the fine crackle. One draw per call is all that
    // happens among these arguments, so their order does not matter.
    for (int i = 0; i < 5; ++i)
        b.Render(rng.Range(0, length), 0.08, Burst(rng, Biquad::BandPass(600, 1.5), 0.0005, 0.015, 2.5));
    b.Normalise(kSkillPeak);
    return b;
}

Buffer Fishing() {
    constexpr double length = 8.0;
    Buffer stream = NoiseBed(length, 41, {Biquad::BandPass(700, 0.5)}, 0.12);
    Buffer babble = NoiseBed(length, 42, {Biquad::BandPass(2500, 1.0)}, 0.04);
    Buffer b(length, true);
    for (long i = 0; i < b.Size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Swells of two and three per loop: periodic with the loop.
        const double swell = 1.0 + 0.3 * std::sin(kTwoPi * 2 / length * t) + 0.15 * std::sin(kTwoPi * 3 / length * t);
        // The swell stays between 0.55 and 1.45, so the babble's share of 1.6 - swell stays
        // between 0.15 and 1.05 and cannot turn negative. The babble comes forward as the stream
        // draws back.
        b[i] = swell * stream[i] + (1.6 - swell) * babble[i];
    }
    Rng rng(43);
    for (int i = 0; i < 16; ++i) {
        const double at = rng.Range(0, length);
        const double pitch = rng.Range(500, 1200);
        b.Render(at, 0.1, Bubble(pitch, 3.0, 0.02, 0.25));
    }
    // Two slow washes of water 4 seconds apart, half the loop, so they recur evenly across the
    // seam.
    for (double at : {1.0, 5.0}) b.Render(at, 0.8, Sweep(rng, 300, 500, 1.0, 0.8, 0.6));
    b.Normalise(kSkillPeak);
    return b;
}

Buffer Cooking() {
    constexpr double length = 8.0;
    Buffer sizzle = NoiseBed(length, 51, {Biquad::HighPass(3000, 0.7)}, 0.1);
    // The level must have the same length as the sizzle, since the two are multiplied sample by
    // sample. Both are circular, so their product is too.
    const Buffer level = Flutter(length, 52, 8.0, 0.5, 1.0);
    Buffer b(length, true);
    for (long i = 0; i < b.Size(); ++i) b[i] = sizzle[i] * level[i];
    Rng rng(53);
    // These spits of fat are very short, with a decay of 1.5 milliseconds, and at 140 in 8 seconds
    // they blend into a texture.
    for (int i = 0; i < 140; ++i) {
        const double at = rng.Range(0, length);
        const double amp = rng.Range(0.3, 1.2);
        b.Render(at, 0.01, Burst(rng, Biquad::HighPass(4000, 0.7), 0.0001, 0.0015, amp));
    }
    // Slow, low bubbles from the pot lie under the bright sizzle.
    for (int i = 0; i < 10; ++i) {
        const double at = rng.Range(0, length);
        const double pitch = rng.Range(200, 350);
        b.Render(at, 0.1, Bubble(pitch, 1.5, 0.03, 0.15));
    }
    b.Normalise(kSkillPeak);
    return b;
}

Buffer Mining() {
    Buffer b = NoiseBed(4.0, 61, {Biquad::LowPass(200, 0.7)}, 0.006);
    Rng rng(62);
    // The ratios are not whole numbers, which makes the ear hear struck metal and not a musical
    // note. Higher partials fade sooner.
    const std::vector<Partial> pick = {{1.0, 1.0, 0.08}, {1.583, 0.6, 0.06}, {2.387, 0.4, 0.04}, {3.332, 0.25, 0.03}};
    for (int i = 0; i < 4; ++i) {
        const double at = 0.2 + i;
        const double pitch = rng.Range(0.96, 1.04);
        b.Render(at, 0.4, Ring(2350 * pitch, pick, 0.35));
        b.Render(at, 0.15, Burst(rng, Biquad::BandPass(1500, 1.0), 0.0005, 0.03, 1.2));
        b.Render(at, 0.25, Thunk(110, 80, 0.02, 0.05, 0.3));
        // Chips of rock trickle down after the blow.
        const int chips = 6 + static_cast<int>(rng.Unit() * 5);
        // There are 6 to 10 chips, starting 0.08 to 0.5 seconds after the blow, so they have
        // settled before the next one a second later.
        for (int k = 0; k < chips; ++k) {
            const double start = at + rng.Range(0.08, 0.5);
            const double band = rng.Range(2000, 4000);
            const double amp = rng.Range(0.3, 0.8);
            b.Render(start, 0.02, Burst(rng, Biquad::BandPass(band, 2.0), 0.0002, 0.003, amp));
        }
    }
    // A single quiet drip falls between the blows at 2.2 and 3.2 seconds.
    b.Render(2.7, 0.1, Bubble(1500, 0.7, 0.02, 0.08));
    b.Normalise(kSkillPeak);
    return b;
}

Buffer BlackSmithing() {
    Buffer b = NoiseBed(4.0, 71, {Biquad::LowPass(120, 0.7)}, 0.01);
    Rng rng(72);
    // The ratios are close to those of a free metal bar. The tap list below keeps ratios and
    // levels but halves every decay, so a bounce sounds like the same anvil struck more lightly.
    const std::vector<Partial> anvil = {{1.0, 1.0, 0.9}, {2.76, 0.5, 0.5}, {5.40, 0.3, 0.3}, {8.93, 0.15, 0.2}};
    const std::vector<Partial> tap = {{1.0, 1.0, 0.45}, {2.76, 0.5, 0.25}, {5.40, 0.3, 0.15}, {8.93, 0.15, 0.1}};
    for (int i = 0; i < 4; ++i) {
        const double at = 0.1 + i;
        // The ring is as long as the whole loop, so the tail of each blow wraps under the
        // following ones. After 4 seconds the slowest partial is down to about 1 percent, so
        // cutting it there is hardly heard.
        b.Render(at, 4.0, Ring(1180, anvil, 0.3));
        b.Render(at, 0.05, Burst(rng, Biquad::BandPass(3000, 1.0), 0.0003, 0.01, 0.8));
        b.Render(at, 0.25, Thunk(150, 100, 0.02, 0.04, 0.3));
    }
    // The hammer bounces on the anvil between blows.
    for (double at : {0.6, 0.78, 2.6, 2.78}) b.Render(at, 2.5, Ring(1180, tap, 0.1));
    b.Normalise(kSkillPeak);
    return b;
}

Buffer RuneCraft() {
    constexpr double length = 8.0;
    Buffer b = NoiseBed(length, 81, {Biquad::BandPass(500, 3.0)}, 0.03);
    for (long i = 0; i < b.Size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Two full waves per loop: the breath of noise is silent at 0, 4 and 8 seconds and loudest
        // at 2 and 6.
        b[i] *= 0.5 - 0.5 * std::cos(kTwoPi * 2 / length * t);
    }
    // A drone with a slow beat; every frequency completes whole periods in the loop.
    const std::vector<std::pair<double, double>> drone = {{110, 0.3},    {110.25, 0.3}, {220.125, 0.15},
                                                          {329.875, 0.1}, {440, 0.06},   {660.25, 0.04}};
    for (long i = 0; i < b.Size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double s = 0;
        // PeriodicFrequency fits a tone to the loop; in 8 seconds that means steps of 0.125 Hz.
        // The listed values already lie on such steps: 110.25 makes 882 periods. 110 and 110.25
        // beat once every 4 seconds, which also fits the loop.
        for (const auto& [f, amp] : drone) s += amp * std::sin(kTwoPi * PeriodicFrequency(f, length) * t);
        // The two high tones fade against each other: their weights always add up to 1, so one
        // rises exactly as the other sinks.
        const double shimmer = 0.03 * (0.5 + 0.5 * std::sin(kTwoPi * 2 / length * t)) *
                                   std::sin(kTwoPi * PeriodicFrequency(1760, length) * t) +
                               0.03 * (0.5 - 0.5 * std::sin(kTwoPi * 2 / length * t)) *
                                   std::sin(kTwoPi * PeriodicFrequency(2217.5, length) * t);
        b[i] += s + shimmer;
    }
    Rng rng(82);
    const int sparkle[] = {81, 84, 86, 88, 91, 93};
    for (int i = 0; i < 10; ++i) {
        const double at = rng.Range(0, length);
        // The divisor must match the number of notes in sparkle; a larger one would read past the
        // end of the array.
        const int note = sparkle[rng.Next() % 6];
        b.Render(at, 1.5, Bell(Note(note), 0.25, 0.07));
    }
    b.Normalise(kSkillPeak);
    return b;
}

Buffer SwordFight() {
    Buffer b(4.0, true);
    Rng rng(91);
    const std::vector<Partial> blade = {
        {1.0, 1.0, 0.25}, {1.411, 0.7, 0.2}, {1.868, 0.5, 0.15}, {2.464, 0.35, 0.1}, {2.964, 0.25, 0.08}};
    // The blows are deliberately uneven, unlike the one-a-second rhythm of the tools, but still
    // repeat with the loop.
    for (double at : {0.3, 1.1, 1.6, 2.5, 3.3}) {
        const double pitch = rng.Range(0.97, 1.03);
        // The swish starts 0.12 seconds early and lasts just that long, so it ends as the blades
        // meet. The first blow must therefore not come before 0.12, or the swish would start at a
        // negative time.
        b.Render(at - 0.12, 0.12, Sweep(rng, 800, 3000, 1.5, 0.12, 1.0));
        b.Render(at, 1.5, Ring(2800 * pitch, blade, 0.25));
        b.Render(at, 0.03, Burst(rng, Biquad::HighPass(4000, 0.7), 0.0002, 0.006, 0.8));
    }
    // A low thud every 2 seconds, like a footfall, gives the uneven blows a steady base.
    for (double at : {0.0, 2.0}) b.Render(at, 1.2, Thunk(90, 70, 0.05, 0.2, 0.35));
    b.Normalise(kSkillPeak);
    return b;
}

Buffer ArrowFight() {
    Buffer b(4.0, true);
    Rng rng(101);
    for (int i = 0; i < 4; ++i) {
        const double at = 0.2 + i;
        // The pitch is drawn before Pluck fills its string from the same generator, because an
        // argument is evaluated before the function body runs. The order of draws is thus fixed.
        b.Render(at, 0.6, Pluck(rng, 196 * rng.Range(0.98, 1.02), 0.996, 0.35));
        // The whoosh falls in pitch as the arrow flies off. It runs from 0.05 to 0.35 seconds
        // after the release and is over before the hit at 0.4.
        b.Render(at + 0.05, 0.3, Sweep(rng, 2500, 900, 2.0, 0.3, 1.2));
        const double hit = at + 0.4;
        b.Render(hit, 0.3, Thunk(160, 80, 0.02, 0.05, 0.6));
        b.Render(hit, 0.1, Burst(rng, Biquad::BandPass(700, 1.5), 0.0005, 0.02, 1.5));
        // The shaft quivers where it struck.
        b.Render(hit, 0.4, [](double t) {
            // The last factor swings between 0.2 and 1.0 thirty times a second, which is the
            // trembling of the shaft.
            return 0.1 * Strike(t, 0.002, 0.12) * std::sin(kTwoPi * 420 * t) * (0.6 + 0.4 * std::sin(kTwoPi * 30 * t));
        });
    }
    b.Normalise(kSkillPeak);
    return b;
}

Buffer MagicFight() {
    Buffer b(4.0, true);
    Rng rng(111);
    for (double at : {0.0, 2.0}) {
        // The charge: a rising, wavering glissando with a fifth above it.
        for (const auto& voice : {std::pair{1.0, 0.15}, std::pair{1.5, 0.07}}) {
            const double ratio = voice.first;
            const double amp = voice.second;
            // Declared inside the loop so that each voice starts from phase zero with a counter of
            // its own.
            double phase = 0;
            b.Render(at, 0.85, [=](double t) mutable {
                // The pitch climbs two octaves in 0.8 seconds, from 300 to 1200 Hz, and the second
                // voice from 450 to 1800. The last factor is a vibrato of 1 percent, six times a
                // second.
                const double f = ratio * 300 * std::pow(2.0, 2 * t / 0.8) * (1 + 0.01 * std::sin(kTwoPi * 6 * t));
                phase += kTwoPi * f / kSampleRate;
                // Bending the phase by a sine at twice its own rate adds overtones that follow the
                // glide, for a sharper sound than a plain sine.
                return amp * Swell(t, 0.5, 0.1, 0.85) * std::sin(phase + 0.8 * std::sin(2 * phase));
            });
        }
        for (int k = 0; k < 12; ++k) {
            const double start = at + rng.Range(0, 0.8);
            const double pitch = rng.Range(2000, 6000);
            b.Render(start, 0.08, Bubble(pitch, 0.3, 0.03, 0.05));
        }
        // The impact: a falling boom and a shimmering tail.
        const double hit = at + 0.85;
        b.Render(hit, 1.15, Thunk(120, 45, 0.1, 0.35, 0.6));
        b.Render(hit, 1.0, Burst(rng, Biquad::LowPass(500, 0.7), 0.002, 0.15, 1.2));
        b.Render(hit, 2.0, [](double t) {
            double s = 0;
            for (double f : {880.0, 1320.0, 1760.0}) s += std::sin(kTwoPi * f * t);
            // Dividing by 3 keeps the sum of the three tones within the level of one.
            return 0.08 / 3 * Strike(t, 0.01, 0.8) * (0.6 + 0.4 * std::sin(kTwoPi * 7 * t)) * s;
        });
    }
    b.Normalise(kSkillPeak);
    return b;
}

// --- Effects -----------------------------------------------------------------

Buffer Effect(double seconds, double peak, const std::function<void(Buffer&, Rng&)>& draw, uint64_t seed) {
    // Effects play once, so the buffer is not circular; AddItems relies on this flag to tell the
    // two kinds apart.
    Buffer b(seconds, false);
    Rng rng(seed);
    draw(b, rng);
    // The fade takes the click off tails that the end of the buffer cuts short. It must come
    // before normalising, so that the peak is measured on the signal as it will be heard.
    b.FadeEnds(0.005);
    b.Normalise(peak);
    return b;
}

Buffer ButtonClick() {
    return Effect(0.06, 0.4, [](Buffer& b, Rng& rng) {
        b.Render(0.001, 0.05, [](double t) { return 0.5 * Strike(t, 0.0005, 0.006) * std::sin(kTwoPi * 1800 * t); });
        b.Render(0.001, 0.05, [](double t) { return 0.3 * Strike(t, 0.0005, 0.01) * std::sin(kTwoPi * 900 * t); });
        b.Render(0.001, 0.02, Burst(rng, Biquad::BandPass(3000, 1.0), 0.0002, 0.002, 0.4));
    }, 1);
}

Buffer CoinGet() {
    return Effect(1.2, 0.5, [](Buffer& b, Rng&) {
        // The second note is five semitones higher, louder and longer, and enters while the first
        // still rings.
        b.Render(0.002, 1.0, Bell(Note(83), 0.15, 0.5));
        b.Render(0.07, 1.1, Bell(Note(88), 0.25, 0.6));
    }, 2);
}

Buffer ProductGet() {
    return Effect(0.4, 0.5, [](Buffer& b, Rng&) {
        double phase = 0;
        b.Render(0.002, 0.35, [phase](double t) mutable {
            // The pitch slides from 660 to 880 Hz within 20 milliseconds and then holds, which
            // gives a short upward pop.
            phase += kTwoPi * (660 + 220 * std::min(1.0, t / 0.02)) / kSampleRate;
            return Strike(t, 0.003, 0.08) * std::sin(phase);
        });
        b.Render(0.02, 0.35, Bell(1320, 0.08, 0.3));
    }, 3);
}

Buffer ProductNotEnough() {
    return Effect(0.45, 0.45, [](Buffer& b, Rng&) {
        // The second tone is lower, 185 after 220 Hz, so the pair sounds like a refusal. Writing f
        // = f in the capture is needed before C++20, where a lambda cannot capture a structured
        // binding directly.
        for (const auto& [at, f] : {std::pair{0.0, 220.0}, std::pair{0.2, 185.0}})
            b.Render(at + 0.002, 0.18, [f = f](double t) {
                return Swell(t, 0.01, 0.04, 0.18) * (std::sin(kTwoPi * f * t) + 0.3 * std::sin(kTwoPi * 3 * f * t));
            });
    }, 4);
}

Buffer Arpeggio(double seconds, double peak, std::vector<int> notes, double step, double decay, uint64_t seed) {
    // The lambda copies the note list and the numbers, and is run within this call.
    return Effect(seconds, peak, [=](Buffer& b, Rng&) {
        for (std::size_t i = 0; i < notes.size(); ++i)
            b.Render(0.002 + step * static_cast<double>(i), seconds, Bell(Note(notes[i]), decay, 0.4));
    }, seed);
}

Buffer TapEquip() {
    return Effect(0.3, 0.45, [](Buffer& b, Rng& rng) {
        b.Render(0.002, 0.1, Burst(rng, Biquad::BandPass(1200, 1.0), 0.001, 0.03, 1.0));
        // The two partials die away within a fraction of a second, so the metal clinks and does
        // not ring on like the anvil.
        b.Render(0.002, 0.25, Ring(2600, {{1.0, 1.0, 0.06}, {1.577, 0.6, 0.04}}, 0.3));
    }, 7);
}

Buffer HpDecrease() {
    return Effect(0.4, 0.5, [](Buffer& b, Rng& rng) {
        // The falling thud gives the weight of the blow, and the dull noise over it the contact.
        b.Render(0.002, 0.35, Thunk(140, 60, 0.05, 0.1, 0.8));
        b.Render(0.002, 0.2, Burst(rng, Biquad::LowPass(800, 0.7), 0.001, 0.05, 1.0));
    }, 8);
}

const std::map<std::string, std::function<Buffer()>, std::less<>>& Recipes() {
    // Built on the first call and kept for the rest of the run. The keys must match the enum names
    // letter for letter, as they are the only link between an item and its recipe. A recipe whose
    // name is in neither enum is simply not run.
    static const std::map<std::string, std::function<Buffer()>, std::less<>> recipes = {
        {"main_bgm_loop", MainTheme},
        {"wood_cutting_loop", WoodCutting},
        {"fire_place_loop", FirePlace},
        {"fishing_loop", Fishing},
        {"cooking_loop", Cooking},
        {"mining_loop", Mining},
        {"black_smithing_loop", BlackSmithing},
        {"rune_craft_loop", RuneCraft},
        {"fight_sword_hit_loop", SwordFight},
        {"fight_arrow_hit_loop", ArrowFight},
        {"fight_magic_hit_loop", MagicFight},
        {"button_click", ButtonClick},
        {"coin_get", CoinGet},
        {"product_get", ProductGet},
        {"product_not_enough", ProductNotEnough},
        {"tutorial_complete", [] { return Arpeggio(2.0, 0.5, {72, 76, 79, 84}, 0.12, 0.4, 5); }},
        {"level_up", [] { return Arpeggio(1.8, 0.55, {67, 72, 76, 79, 84}, 0.07, 0.35, 6); }},
        {"tap_equip", TapEquip},
        {"hp_decrease", HpDecrease},
    };
    return recipes;
}

// Goes through the values of one enum, looks up each name, runs the recipe and stores the samples.
// A new enum value without a recipe throws and stops the whole synthesis, so a gap shows up here
// and not as a silent item in the game.
template <class E>
void AddItems(std::vector<AudioItem>& items, bool loop) {
    for (E value : EnumHelper<E>::AllValues()) {
        if (value == E::None) continue;
        const std::string& name = EnumHelper<E>::ToEnumString(value);
        const auto recipe = Recipes().find(name);
        if (recipe == Recipes().end()) throw std::logic_error("no recipe for the audio item " + name);
        const Buffer b = recipe->second();
        // Catches a recipe entered under the wrong kind of name: a one-shot used as a loop would
        // click at the seam, and a loop used as an effect would have its tail wrapped to the
        // start.
        if (b.Circular() != loop) throw std::logic_error("the audio item " + name + " has the wrong kind of buffer");
        items.push_back(AudioItem{name, loop, kSampleRate, b.ToFloat()});
    }
}

}  // namespace

// Loops come first, then effects, each group in the order its enum lists the values. If any item
// throws, the caller gets no list at all instead of a partial one.
std::vector<AudioItem> SynthesiseAudioItems() {
    std::vector<AudioItem> items;
    AddItems<BGM>(items, true);
    AddItems<SFX>(items, false);
    return items;
}

}  // namespace ag::audiosynth
