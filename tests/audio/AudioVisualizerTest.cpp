/*
 * Checks an audio analyser and a sample ring against results worked out by hand. SpectrumOf turns
 * a block of samples into magnitudes, Analyse turns samples and magnitudes into loudness, pitch
 * and a stored spectrum, and UpdateBars folds that stored spectrum into display bars, so Analyse
 * has to run first. Several tests hand Analyse an invented spectrum, which exercises peak search
 * and bars without a transform. The ring tests use one thread for order and padding, then two for
 * reads during writes.
 */
#include "audio/AudioVisualizer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "audio/OutputRing.h"

namespace ag {
namespace {

constexpr int kRate = 48000;
// Width of one spectrum bin, as SampleSize bins span 0 Hz to half the sample rate. With 1024 bins,
// which the last-bin case below relies on, this is 24000 / 1024 = 23.4375 Hz.
constexpr float kBinHz = kRate / 2.0f / AudioVisualizer::SampleSize;

std::vector<float> Tone(double freq, double amp, int count) {
    std::vector<float> s(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) s[static_cast<std::size_t>(i)] = static_cast<float>(amp * std::sin(2 * 3.14159265358979 * freq * i / kRate));
    return s;
}

// Analyses 2 * SampleSize samples as the display does with the device's output.
void AnalyseOutput(AudioVisualizer& v, const std::vector<float>& samples) {
    std::vector<float> spectrum(AudioVisualizer::SampleSize);
    // The transform needs the whole block to give SampleSize bins, while only the later half is
    // passed on as samples for loudness.
    v.SpectrumOf(samples, spectrum);
    v.Analyse(std::span<const float>(samples).subspan(AudioVisualizer::SampleSize), spectrum);
}

TEST(AudioVisualizerTest, APureToneGivesItsPitchAndLoudness) {
    for (double freq : {100.0, 440.0, 1000.0, 3001.7, 12345.0, 20000.0}) {
        AudioVisualizer v(kRate);
        AnalyseOutput(v, Tone(freq, 0.5, 2 * AudioVisualizer::SampleSize));
        // None of the tones sits exactly on a bin, hence a tolerance of one bin: 440 / 23.4375 =
        // 18.77, so the nearest bin is 19 and the refinement pulls the result back down.
        EXPECT_NEAR(v.pitchValue, freq, kBinHz) << freq;
        EXPECT_NEAR(v.rmsValue, 0.5 / std::sqrt(2.0), 0.01) << freq;
        // Decibels are relative to an RMS of 0.1: 0.3536 / 0.1 = 3.536, about 10.97 dB.
        EXPECT_NEAR(v.dbValue, 20 * std::log10(0.5 / std::sqrt(2.0) / 0.1), 0.2) << freq;
        // A sine of amplitude 0.5 peaks near 0.5 (within the window's scalloping).
        const int bin = static_cast<int>(std::lround(freq / kBinHz));
        EXPECT_NEAR(v.Spectrum()[static_cast<std::size_t>(bin)], 0.5, 0.07) << freq;
    }
}

TEST(AudioVisualizerTest, SilenceHasNoPitchAndMinusInfiniteLoudness) {
    AudioVisualizer v(kRate);
    AnalyseOutput(v, std::vector<float>(2 * AudioVisualizer::SampleSize, 0.0f));
    EXPECT_EQ(v.pitchValue, 0.0f);
    EXPECT_EQ(v.rmsValue, 0.0f);
    EXPECT_TRUE(std::isinf(v.dbValue) && v.dbValue < 0);
}

TEST(AudioVisualizerTest, ThePeakIsTheFirstGreatestBinRefinedFromItsNeighbours) {
    struct Case {
        std::vector<std::pair<int, float>> bins;
        float expectedBin;
    };
    const Case cases[] = {
        // n + 0.5 * ((r/c)^2 - (l/c)^2) = 10 + 0.5 * (0.25 - 0.0625)
        {{{9, 0.25f}, {10, 1.0f}, {11, 0.5f}}, 10.09375f},
        // Two equal peaks: the first wins.
        {{{100, 2.0f}, {200, 2.0f}}, 100.0f},
        // The first and last bins are not refined.
        {{{0, 3.0f}, {1, 1.0f}}, 0.0f},
        {{{1022, 1.0f}, {1023, 3.0f}}, 1023.0f},
        {{{1, 2.0f}, {0, 1.0f}, {2, 1.0f}}, 1.0f},
        // Negative values are never a peak.
        {{{5, -1.0f}}, 0.0f},
    };
    for (const Case& c : cases) {
        std::vector<float> spectrum(AudioVisualizer::SampleSize, 0.0f);
        for (const auto& [bin, value] : c.bins) spectrum[static_cast<std::size_t>(bin)] = value;
        AudioVisualizer v(kRate);
        v.Analyse(std::vector<float>(AudioVisualizer::SampleSize, 0.0f), spectrum);
        EXPECT_FLOAT_EQ(v.pitchValue, c.expectedBin * kBinHz) << c.expectedBin;
    }
}

TEST(AudioVisualizerTest, ASecondSourceAddsToLoudnessAndSpectrum) {
    AudioVisualizer v(kRate);
    const std::vector<float> a(AudioVisualizer::SampleSize, 0.3f), b(AudioVisualizer::SampleSize, 0.4f);
    std::vector<float> sa(AudioVisualizer::SampleSize, 0.0f), sb(AudioVisualizer::SampleSize, 0.0f);
    sa[40] = 1.0f;
    sb[40] = 0.5f;
    sb[300] = 1.2f;
    // RMS values combine as powers, sqrt(0.3^2 + 0.4^2) = 0.5, while spectra add bin by bin. The
    // peak is sought in the sum: bin 40 holds 1.0 + 0.5 = 1.5 and beats the 1.2 in bin 300, which
    // would win if the sources were judged apart.
    v.Analyse(a, sa, b, sb);
    EXPECT_TRUE(v.hasSecondSource);
    EXPECT_NEAR(v.rmsValue, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(v.Spectrum()[40], 1.5f);
    EXPECT_FLOAT_EQ(v.pitchValue, 40 * kBinHz);
    v.Analyse(a, sa);
    EXPECT_FALSE(v.hasSecondSource);
    EXPECT_NEAR(v.rmsValue, 0.3f, 1e-5f);
}

TEST(AudioVisualizerTest, BarsAverageTwentyBinsEachJumpUpAndSinkSmoothly) {
    AudioVisualizer v(kRate);
    ASSERT_EQ(v.visualScale.size(), 50u);
    std::vector<float> spectrum(AudioVisualizer::SampleSize, 0.0f);
    // Bar 0 averages bins 0-19, bar 1 bins 20-39; bins past 999 belong to no bar.
    for (int i = 20; i < 40; ++i) spectrum[static_cast<std::size_t>(i)] = 0.1f;
    spectrum[1010] = 5.0f;
    v.Analyse(std::vector<float>(AudioVisualizer::SampleSize, 0.0f), spectrum);
    // A bar's target is its average times 50. A bar below the target jumps to it at once, and one
    // above it sinks by 10 per second from its starting value of 1.
    v.UpdateBars(0.05f);
    EXPECT_FLOAT_EQ(v.visualScale[0], 0.5f);   // 1 - 0.05 * 10
    EXPECT_FLOAT_EQ(v.visualScale[1], 5.0f);   // 0.1 * 50
    EXPECT_FLOAT_EQ(v.visualScale[49], 0.5f);
    EXPECT_FLOAT_EQ(v.BarScale(1), 1 + 5.0f - 0.8f);
    // The spectrum falls silent: bars sink by the smoothing speed, never below 0.
    v.Analyse(std::vector<float>(AudioVisualizer::SampleSize, 0.0f), std::vector<float>(AudioVisualizer::SampleSize, 0.0f));
    v.UpdateBars(0.1f);
    EXPECT_FLOAT_EQ(v.visualScale[1], 4.0f);
    EXPECT_FLOAT_EQ(v.visualScale[0], 0.0f);
}

TEST(AudioVisualizerTest, MoreBarsThanBinsOrFewerValuesThanBarsStayWithinBounds) {
    AudioVisualizer v(kRate);
    v.Analyse(std::vector<float>(AudioVisualizer::SampleSize, 0.0f), std::vector<float>(AudioVisualizer::SampleSize, 1.0f));
    // With 2000 bars there is less than one bin per bar and nothing to average, so with no time
    // elapsed bar 0 keeps its starting 1.
    v.amnVisual = 2000;
    v.UpdateBars(0.0f);
    EXPECT_FLOAT_EQ(v.visualScale[0], 1.0f);
    v.amnVisual = 10;
    v.visualScale.resize(3);
    v.UpdateBars(0.0f);
    EXPECT_FLOAT_EQ(v.visualScale[2], 50.0f);
    EXPECT_EQ(v.BarScale(3), 0.0f);
}

TEST(OutputRingTest, KeepsTheNewestSamplesOldestFirst) {
    // A capacity of 5 makes later pushes wrap. Missing history becomes zeros at the front, so the
    // newest sample stays last.
    OutputRing ring(5);
    std::vector<float> out(3);
    ring.ReadLatest(out);
    EXPECT_EQ(out, (std::vector<float>{0, 0, 0}));
    ring.Push(std::vector<float>{1, 2});
    ring.ReadLatest(out);
    EXPECT_EQ(out, (std::vector<float>{0, 1, 2}));
    ring.Push(std::vector<float>{3, 4, 5, 6});
    ring.ReadLatest(out);
    EXPECT_EQ(out, (std::vector<float>{4, 5, 6}));
    std::vector<float> wide(7);
    ring.ReadLatest(wide);
    EXPECT_EQ(wide, (std::vector<float>{0, 0, 2, 3, 4, 5, 6}));
    ring.Push(std::vector<float>{7, 8, 9, 10, 11, 12, 13, 14});
    ring.ReadLatest(out);
    EXPECT_EQ(out, (std::vector<float>{12, 13, 14}));
}

TEST(OutputRingTest, AReaderAlwaysSeesAWholeRunOfWhatTheWriterPushed) {
    OutputRing ring(4096);
    std::atomic<bool> done{false};
    std::thread writer([&] {
        std::vector<float> block(512);
        // Counting starts at 1 so that zero can only mean padding, and a torn read shows as a step
        // other than 1. The last value, 2000 * 512 = 1,024,000, is below 2^24, so float holds each
        // one exactly.
        float next = 1;
        for (int round = 0; round < 2000; ++round) {
            for (float& s : block) s = next++;
            ring.Push(block);
        }
        done = true;
    });
    std::vector<float> out(1024);
    int reads = 0;
    // The second condition forces one read even if the writer finishes first.
    while (!done || reads == 0) {
        ring.ReadLatest(out);
        ++reads;
        for (std::size_t i = 1; i < out.size(); ++i) {
            if (out[i - 1] != 0) {
                ASSERT_EQ(out[i], out[i - 1] + 1) << "read " << reads << " at " << i;
            }
        }
    }
    writer.join();
}

}  // namespace
}  // namespace ag
