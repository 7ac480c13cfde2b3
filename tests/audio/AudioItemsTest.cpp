// The committed audio items are what the synthesiser writes, and its loops
// repeat without a click.
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "AudioItems.h"
#include "OggVorbis.h"
#include "data/EnumHelper.h"
#include "data/Enums.h"

namespace ag {
namespace {

namespace synth = audiosynth;

// The tests synthesise the full set of audio items once, share it across the suite, and check it
// both by itself and against the Ogg files in the source tree. Names, lengths, peaks and effect
// ends are judged on the synthesised samples, while the file comparison and the loop test also
// read the committed files. Those pass through ReadFile and Decode into float samples, which Rms
// and SeamAndNeighbourhood then reduce to numbers that can be compared within a tolerance.
std::string AudioDir() { return std::string(ASHGROVE_SOURCE_DIR) + "/resources/Audio/"; }

// A file that cannot be opened gives an empty vector, not an error, so callers have to check for
// it.
std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Samples are interleaved by channel and scaled to -1..1. They stay empty when decoding fails.
struct Decoded {
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> samples;
};

Decoded Decode(const std::vector<uint8_t>& bytes) {
    Decoded d;
    short* pcm = nullptr;
    // The return value counts samples per channel and is negative on failure, so the total is
    // frames times channels. The decoder allocates pcm with malloc, which is why it is released
    // with free.
    const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &d.channels,
                                                &d.sampleRate, &pcm);
    if (frames > 0 && pcm) {
        d.samples.resize(static_cast<std::size_t>(frames) * static_cast<std::size_t>(d.channels));
        // Dividing by 32768 maps -32768 to -1.0 and 16384 to 0.5.
        for (std::size_t i = 0; i < d.samples.size(); ++i) d.samples[i] = pcm[i] / 32768.0f;
    }
    std::free(pcm);
    return d;
}

double Rms(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    // An empty input gives 0 instead of dividing by zero. For {0.5, -0.5} the sum is 0.5, its mean
    // 0.25 and the result 0.5.
    return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
}

// The jump from the last sample to the first, against the largest step
// between neighbours within `reach` samples on either side of the seam.
std::pair<double, double> SeamAndNeighbourhood(const std::vector<float>& s, long reach) {
    const long n = static_cast<long>(s.size());
    double local = 0;
    for (long k = -reach; k < reach; ++k) {
        if (k == -1) continue;  // the seam itself
        // Indices wrap around the seam. With 1000 samples and a reach of 256, k = -256 compares
        // 744 with 745, k = -1 would compare 999 with 0, and k = 255 compares 255 with 256. The
        // input must hold at least `reach` samples, or n + k turns negative.
        const long i = (n + k) % n, j = (n + k + 1) % n;
        local = std::max(local, static_cast<double>(std::fabs(s[static_cast<std::size_t>(j)] - s[static_cast<std::size_t>(i)])));
    }
    return {std::fabs(s.front() - s.back()), local};
}

class AudioItemsTest : public ::testing::Test {
protected:
    // Synthesis runs once for the suite, and the tests share the result read-only. Items() is
    // valid only between this call and TearDownTestSuite.
    static void SetUpTestSuite() { items_ = new std::vector<synth::AudioItem>(synth::SynthesiseAudioItems()); }
    static void TearDownTestSuite() {
        delete items_;
        items_ = nullptr;
    }
    static const std::vector<synth::AudioItem>& Items() { return *items_; }
    static inline std::vector<synth::AudioItem>* items_ = nullptr;
};

TEST_F(AudioItemsTest, EveryMusicAndEffectClipHasAnItem) {
    // Music comes first, then effects, both in enum order. The final comparison is of whole lists,
    // so a missing, extra, repeated or misplaced item fails.
    std::vector<std::string> expected;
    for (BGM b : EnumHelper<BGM>::AllValues())
        if (b != BGM::None) expected.push_back(EnumHelper<BGM>::ToEnumString(b));
    for (SFX f : EnumHelper<SFX>::AllValues())
        if (f != SFX::None) expected.push_back(EnumHelper<SFX>::ToEnumString(f));
    std::vector<std::string> names;
    for (const auto& item : Items()) {
        names.push_back(item.name);
        EXPECT_EQ(item.loop, item.name.ends_with("_loop")) << item.name;
        // Items hold one channel, so samples divided by rate is the length: 88,200 samples at
        // 44,100 per second last 2.0 s, just within the limit for an effect.
        const double seconds = static_cast<double>(item.samples.size()) / item.sampleRate;
        if (item.loop) {
            EXPECT_GE(seconds, 4.0) << item.name;
            EXPECT_LE(seconds, 8.0) << item.name;
        } else {
            EXPECT_LE(seconds, 2.0) << item.name;
        }
        // The larger distance from zero on either side counts: a maximum of 0.4 and a minimum of
        // -0.5 give a peak of 0.5.
        const float peak = std::max(std::fabs(*std::max_element(item.samples.begin(), item.samples.end())),
                                    std::fabs(*std::min_element(item.samples.begin(), item.samples.end())));
        EXPECT_GT(peak, 0.3f) << item.name;
        EXPECT_LT(peak, 0.6f) << item.name;
    }
    EXPECT_EQ(names, expected);
}

// Equal bytes when the committed file was written by this encoder library;
// with another library version, the same decoded length and loudness as a
// fresh encoding (the coding's own loss of quiet high noise is the same in both).
TEST_F(AudioItemsTest, CommittedFilesAreWhatTheSynthesiserWrites) {
    const std::string vendor = synth::VorbisVendor();
    for (const auto& item : Items()) {
        const std::string path = AudioDir() + item.name + ".ogg";
        const std::vector<uint8_t> committed = ReadFile(path);
        ASSERT_FALSE(committed.empty()) << path << " is missing; run ashgrove_audio_synth resources/Audio";
        const std::vector<uint8_t> fresh = synth::EncodeOggVorbis(item.samples, item.sampleRate, synth::kOggQuality, item.name);
        // An empty vendor string would be found in any file and force the byte comparison, so it
        // is ruled out before the search.
        ASSERT_FALSE(vendor.empty());
        // The Vorbis comment header stores the encoder's vendor string as plain bytes, so a search
        // of the raw file finds it without decoding.
        const bool sameEncoder =
            std::search(committed.begin(), committed.end(), vendor.begin(), vendor.end()) != committed.end();
        if (sameEncoder) {
            EXPECT_TRUE(committed == fresh) << path << " differs from what the synthesiser writes; run "
                                            << "build/tools/audio/ashgrove_audio_synth resources/Audio";
            continue;
        }
        const Decoded d = Decode(committed), expected = Decode(fresh);
        EXPECT_EQ(d.channels, 1) << path;
        EXPECT_EQ(d.sampleRate, item.sampleRate) << path;
        EXPECT_EQ(d.samples.size(), item.samples.size()) << path;
        // The tolerance is relative: a fresh loudness of 0.10 accepts 0.098 to 0.102.
        EXPECT_NEAR(Rms(d.samples), Rms(expected.samples), 0.02 * Rms(expected.samples)) << path;
    }
}

TEST_F(AudioItemsTest, LoopsRunOnFromTheirEndIntoTheirStart) {
    for (const auto& item : Items()) {
        if (!item.loop) continue;
        // The synthesised loop is periodic: its seam is a step like any other.
        const auto [seam, local] = SeamAndNeighbourhood(item.samples, 256);
        EXPECT_LE(seam, local + 1e-4) << item.name;
        // The committed file keeps it so, give or take the coding's error at its ends.
        const Decoded d = Decode(ReadFile(AudioDir() + item.name + ".ogg"));
        // This also stops on a missing or undecodable file, whose empty samples would break the
        // modulo and front() in the seam check.
        ASSERT_EQ(d.samples.size(), item.samples.size()) << item.name;
        const auto [decodedSeam, decodedLocal] = SeamAndNeighbourhood(d.samples, 256);
        // With a largest neighbouring step of 0.10 the seam may reach 0.16.
        EXPECT_LE(decodedSeam, 1.5 * decodedLocal + 0.01) << item.name;
    }
}

// Exact zeros can be demanded because these are the synthesised samples; lossy coding would not
// preserve them.
TEST_F(AudioItemsTest, EffectsStartAndEndInSilence) {
    for (const auto& item : Items()) {
        if (item.loop) continue;
        EXPECT_EQ(item.samples.front(), 0.0f) << item.name;
        EXPECT_EQ(item.samples.back(), 0.0f) << item.name;
    }
}

}  // namespace
}  // namespace ag
