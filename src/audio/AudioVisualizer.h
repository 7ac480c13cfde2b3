#pragma once
// Turns the playing audio into figures and a bar display: loudness (RMS and
// dB against 0.1), the spectrum (1024 bins from 0 to half the sample rate,
// Blackman-Harris window, magnitudes scaled so a sine of amplitude A peaks
// near A), the pitch of the strongest bin refined from its neighbours, and
// 50 bars that jump up with the spectrum and sink back smoothly.
//
// The figures are pure arithmetic over the samples given (Analyse); Update
// fetches them from the installed audio device's output. The device reports
// the mixed output, which already carries every playing loop, so the output
// is the main source and there is no second one (a second source would count
// the skill loop twice).
#include <span>
#include <vector>

struct kiss_fftr_state;

namespace ag {

// Magnitude spectrum of 2 * bins samples under a Blackman-Harris window.
class SpectrumAnalyser {
public:
    explicit SpectrumAnalyser(int bins);
    ~SpectrumAnalyser();
    SpectrumAnalyser(const SpectrumAnalyser&) = delete;
    SpectrumAnalyser& operator=(const SpectrumAnalyser&) = delete;

    int Bins() const { return bins_; }
    // `samples` holds 2 * Bins() samples, oldest first; `spectrum` Bins() values.
    void Spectrum(std::span<const float> samples, std::span<float> spectrum);

private:
    int bins_;
    kiss_fftr_state* fft_ = nullptr;
    std::vector<float> window_;
    std::vector<float> windowed_;
    std::vector<float> out_;  // interleaved complex bins (re, im), bins + 1 of them
    float scale_ = 1.0f;
};

class AudioVisualizer {
public:
    static constexpr int SampleSize = 1024;

    float visualModifier = 50.0f;
    float minSize = 0.2f;
    float smoothSpeed = 10.0f;
    int amnVisual = 50;

    // Figures of the last analysis.
    float rmsValue = 0.0f;
    float dbValue = 0.0f;
    float pitchValue = 0.0f;
    bool hasSecondSource = false;
    // One value per bar, each starting at 1.
    std::vector<float> visualScale;

    // `sampleRate` 0 asks the installed device (48000 without one).
    explicit AudioVisualizer(int sampleRate = 0);

    int SampleRate() const { return sampleRate_; }
    // The summed spectrum of the last analysis (SampleSize bins).
    const std::vector<float>& Spectrum() const { return spectrum_; }

    // One frame: analyse the device's output, then update the bars.
    void Update(float deltaTime);

    // The figures from SampleSize samples and SampleSize spectrum bins of the
    // main source and, when given (non-empty), of a second source.
    void Analyse(std::span<const float> mainSamples, std::span<const float> mainSpectrum,
                 std::span<const float> secondSamples = {}, std::span<const float> secondSpectrum = {});
    // Moves the bars towards the summed spectrum of the last analysis.
    void UpdateBars(float deltaTime);
    // The height of bar i: its local scale along the bar (1 + value - (1 - minSize)).
    float BarScale(int i) const;

    // Reads the spectrum of raw samples the way Update does (for tests and
    // for a second source): `samples` holds 2 * SampleSize samples.
    void SpectrumOf(std::span<const float> samples, std::span<float> spectrum) { analyser_.Spectrum(samples, spectrum); }

private:
    int sampleRate_;
    SpectrumAnalyser analyser_;
    std::vector<float> mainSamples_;
    std::vector<float> mainSpectrum_;
    std::vector<float> secondSamples_;
    std::vector<float> secondSpectrum_;
    std::vector<float> spectrum_;
    // The device's latest output and its spectrum (Update).
    std::vector<float> input_;
    std::vector<float> outputSpectrum_;
};

}  // namespace ag
