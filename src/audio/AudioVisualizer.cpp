/*
 * Update drives one frame: it takes 2048 output samples, turns them into 1024 windowed FFT
 * magnitudes, derives the loudness and pitch figures, then moves the bars. Analyse and UpdateBars
 * are joined by spectrum_, the summed spectrum, so the bars follow whatever Analyse last stored
 * and it has to run first. Without an installed device the input is zeros and the same path runs
 * on silence.
 */
#include "audio/AudioVisualizer.h"

#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "audio/SoundManager.h"

namespace ag {

// A real FFT of 2 * bins samples yields bins + 1 complex values, hence the size of out_: 1024 bins
// need 2048 samples and 2050 floats.
SpectrumAnalyser::SpectrumAnalyser(int bins)
    : bins_(bins), window_(static_cast<std::size_t>(2 * bins)), windowed_(window_.size()),
      out_(2 * static_cast<std::size_t>(bins + 1)) {
    if (bins <= 0) throw std::invalid_argument("a spectrum needs at least one bin");
    fft_ = kiss_fftr_alloc(2 * bins, 0, nullptr, nullptr);
    if (!fft_) throw std::runtime_error("the FFT could not be set up");
    // The four-term Blackman-Harris window; its sum scales the magnitudes so
    // a sine of amplitude A on a bin reads A.
    const double n = static_cast<double>(window_.size() - 1);
    double sum = 0;
    for (std::size_t i = 0; i < window_.size(); ++i) {
        const double x = 2.0 * 3.14159265358979323846 * static_cast<double>(i) / n;
        const double w = 0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2 * x) - 0.01168 * std::cos(3 * x);
        window_[i] = static_cast<float>(w);
        sum += w;
    }
    // A real sine splits evenly between positive and negative frequencies, so its bin reads A *
    // sum / 2 and the factor 2 undoes that. For 2048 samples the sum is about 734.4 and the scale
    // about 0.00272.
    scale_ = static_cast<float>(2.0 / sum);
}

SpectrumAnalyser::~SpectrumAnalyser() { kiss_fftr_free(fft_); }

void SpectrumAnalyser::Spectrum(std::span<const float> samples, std::span<float> spectrum) {
    if (samples.size() != window_.size() || spectrum.size() != static_cast<std::size_t>(bins_))
        throw std::invalid_argument("spectrum buffers of the wrong size");
    for (std::size_t i = 0; i < window_.size(); ++i) windowed_[i] = samples[i] * window_[i];
    // The cast relies on kiss_fft_cpx being two consecutive floats, real part first.
    kiss_fftr(fft_, windowed_.data(), reinterpret_cast<kiss_fft_cpx*>(out_.data()));
    // The last complex value, at half the sample rate, is computed but not handed out.
    for (std::size_t k = 0; k < spectrum.size(); ++k)
        spectrum[k] = scale_ * std::hypot(out_[2 * k], out_[2 * k + 1]);
}

AudioVisualizer::AudioVisualizer(int sampleRate)
    : sampleRate_(sampleRate), analyser_(SampleSize), mainSamples_(SampleSize), mainSpectrum_(SampleSize),
      secondSamples_(SampleSize), secondSpectrum_(SampleSize), spectrum_(SampleSize), input_(2 * SampleSize), outputSpectrum_(SampleSize) {
    if (sampleRate_ <= 0) {
        const IAudioBackend* backend = SoundManager::Backend();
        sampleRate_ = backend && backend->OutputSampleRate() > 0 ? backend->OutputSampleRate() : 48000;
    }
    visualScale.assign(static_cast<std::size_t>(std::max(0, amnVisual)), 1.0f);
}

void AudioVisualizer::Update(float deltaTime) {
    if (const IAudioBackend* backend = SoundManager::Backend())
        backend->ReadOutput(input_);
    else
        std::fill(input_.begin(), input_.end(), 0.0f);
    analyser_.Spectrum(input_, outputSpectrum_);
    // Samples come oldest first, so loudness is taken from the newer 1024 while the spectrum spans
    // the full 2048.
    Analyse(std::span<const float>(input_).subspan(SampleSize), outputSpectrum_);
    UpdateBars(deltaTime);
}

void AudioVisualizer::Analyse(std::span<const float> mainSamples, std::span<const float> mainSpectrum,
                              std::span<const float> secondSamples, std::span<const float> secondSpectrum) {
    // Short input is padded with zeros and long input is cut, so the loops below can index up to
    // SampleSize.
    auto copy = [](std::span<const float> from, std::vector<float>& to) {
        std::fill(to.begin(), to.end(), 0.0f);
        std::copy_n(from.begin(), std::min(from.size(), to.size()), to.begin());
    };
    copy(mainSamples, mainSamples_);
    copy(mainSpectrum, mainSpectrum_);
    hasSecondSource = !secondSamples.empty();
    copy(secondSamples, secondSamples_);
    copy(secondSpectrum, secondSpectrum_);

    float sum = 0.0f;
    for (int i = 0; i < SampleSize; ++i) {
        sum += mainSamples_[i] * mainSamples_[i];
        if (hasSecondSource) sum += secondSamples_[i] * secondSamples_[i];
    }
    // The divisor stays SampleSize with two sources, so their powers add: two constant signals of
    // 0.1 give about 0.141, or 3 dB.
    rmsValue = std::sqrt(sum / static_cast<float>(SampleSize));
    // Silence gives minus infinity, as the logarithm of 0 does.
    dbValue = 20.0f * std::log10(rmsValue / 0.1f);

    for (int i = 0; i < SampleSize; ++i) spectrum_[i] = mainSpectrum_[i] + (hasSecondSource ? secondSpectrum_[i] : 0.0f);

    // The first bin with the greatest positive value (a later equal value
    // does not replace it); bin 0 when no bin is positive.
    float maxV = 0.0f;
    int maxN = 0;
    for (int i = 0; i < SampleSize; ++i) {
        if (spectrum_[i] > maxV && spectrum_[i] > 0.0f) {
            maxV = spectrum_[i];
            maxN = i;
        }
    }
    float freqN = static_cast<float>(maxN);
    // The edge bins lack a neighbour and stay unrefined. A maxN above 0 also means a positive
    // peak, so the divisions are defined. With ratios 0.5 left and 0.8 right, bin 100 becomes
    // 100.195, about 2348 Hz at 48000.
    if (maxN > 0 && maxN < SampleSize - 1) {
        const float dL = spectrum_[maxN - 1] / spectrum_[maxN];
        const float dR = spectrum_[maxN + 1] / spectrum_[maxN];
        freqN += 0.5f * (dR * dR - dL * dL);
    }
    pitchValue = freqN * (static_cast<float>(sampleRate_) / 2.0f) / static_cast<float>(SampleSize);
}

void AudioVisualizer::UpdateBars(float deltaTime) {
    const int bars = std::min(amnVisual, static_cast<int>(visualScale.size()));
    // With more bars than bins a bar averages nothing and reads 0.
    const int perBar = bars > 0 ? SampleSize / std::max(1, amnVisual) : 0;
    // Bars take consecutive runs of bins: 50 bars get 20 each, so the top 24 of the 1024 bins are
    // not shown.
    int next = 0;
    for (int i = 0; i < bars; ++i) {
        float sum = 0.0f;
        for (int k = 0; k < perBar; ++k) sum += spectrum_[next++];
        const float average = perBar > 0 ? sum / static_cast<float>(perBar) : 0.0f;
        float& scale = visualScale[static_cast<std::size_t>(i)];
        // The sinking is linear, 0.16 for a 0.016 s frame at speed 10. The jump below also acts as
        // a floor, since a silent spectrum lifts a negative value back to 0.
        scale -= deltaTime * smoothSpeed;
        if (average * visualModifier > scale) scale = average * visualModifier;
    }
}

float AudioVisualizer::BarScale(int i) const {
    if (i < 0 || i >= static_cast<int>(visualScale.size())) return 0.0f;
    // A value of 0 gives minSize, so a silent bar stays visible at 0.2; the starting value 1 gives
    // 1.2.
    return 1.0f + visualScale[static_cast<std::size_t>(i)] - (1.0f - minSize);
}

}  // namespace ag
