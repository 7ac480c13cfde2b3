// Sound through the real mixer on SDL's disk audio driver, which writes the
// mixed output to a file in real time: what the manager starts is what comes
// out, music switched off leaves only effects, and the spectrum display reads
// the output's pitch.
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "GameFixture.h"
#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "audio/AudioVisualizer.h"
#include "audio/SoundManager.h"
#include "audio/backend/SdlMixerBackend.h"
#include "core/persistence/UserDataManager.h"
#include "data/EnumHelper.h"
#include "ui/draw/UiAutomation.h"

namespace ag {
namespace {

namespace fs = std::filesystem;
constexpr int kRate = SdlMixerBackend::kSampleRate;
constexpr int kBins = AudioVisualizer::SampleSize;

void Wait(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// Polls `condition` until it holds or `timeout` seconds have passed: the
// audio thread runs on its own clock, a little late on a busy machine.
bool Eventually(const std::function<bool()>& condition, double timeout = 3.0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        Wait(0.01);
    }
    return true;
}

// The committed item, decoded to mono.
std::vector<float> DecodeItem(const std::string& name) {
    const std::string path = std::string(ASHGROVE_SOURCE_DIR) + "/resources/Audio/" + name + ".ogg";
    int channels = 0, rate = 0;
    short* pcm = nullptr;
    const int frames = stb_vorbis_decode_filename(path.c_str(), &channels, &rate, &pcm);
    std::vector<float> out;
    for (int i = 0; i < frames; ++i) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) sum += pcm[i * channels + c];
        out.push_back(sum / (32768.0f * static_cast<float>(channels)));
    }
    std::free(pcm);
    return out;
}

// The average magnitude spectrum over consecutive windows of 2 * kBins samples.
std::vector<float> AverageSpectrum(const std::vector<float>& samples) {
    SpectrumAnalyser analyser(kBins);
    std::vector<float> sum(kBins, 0.0f), one(kBins);
    int windows = 0;
    for (std::size_t at = 0; at + 2 * kBins <= samples.size(); at += 2 * kBins, ++windows) {
        analyser.Spectrum(std::span<const float>(samples).subspan(at, 2 * kBins), one);
        for (int k = 0; k < kBins; ++k) sum[k] += one[k];
    }
    for (float& v : sum) v /= static_cast<float>(std::max(1, windows));
    return sum;
}

double Correlation(const std::vector<float>& a, const std::vector<float>& b, int from, int to) {
    double ma = 0, mb = 0;
    for (int k = from; k < to; ++k) ma += std::log(a[k] + 1e-7), mb += std::log(b[k] + 1e-7);
    ma /= to - from, mb /= to - from;
    double ab = 0, aa = 0, bb = 0;
    for (int k = from; k < to; ++k) {
        const double x = std::log(a[k] + 1e-7) - ma, y = std::log(b[k] + 1e-7) - mb;
        ab += x * y, aa += x * x, bb += y * y;
    }
    return ab / std::sqrt(aa * bb);
}

float Peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

// SDL's disk audio driver for the lifetime of the object: the next device
// opened writes its mixed output (48 kHz, 16-bit stereo) to a file.
class DiskAudio {
public:
    DiskAudio() : file_(fs::path(ASHGROVE_BUILD_DIR) / ("audio-disk-" + std::to_string(getpid()) + ".raw")) {
        if (const char* driver = std::getenv("SDL_AUDIODRIVER")) oldDriver_ = driver;
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    }
    ~DiskAudio() {
        if (oldDriver_)
            setenv("SDL_AUDIODRIVER", oldDriver_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        std::error_code ec;
        fs::remove(file_, ec);
    }
    DiskAudio(const DiskAudio&) = delete;
    DiskAudio& operator=(const DiskAudio&) = delete;

    // Frames written so far.
    std::size_t WrittenFrames() const {
        std::error_code ec;
        const auto size = fs::file_size(file_, ec);
        return ec ? 0 : static_cast<std::size_t>(size) / 4;
    }
    // The written output from frame `from` on, mono.
    std::vector<float> Written(std::size_t from, std::size_t count) const {
        std::ifstream in(file_, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from * 4));
        std::vector<int16_t> raw(count * 2);
        in.read(reinterpret_cast<char*>(raw.data()), static_cast<std::streamsize>(raw.size() * 2));
        raw.resize(static_cast<std::size_t>(in.gcount()) / 2);
        std::vector<float> mono(raw.size() / 2);
        for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = (raw[2 * i] + raw[2 * i + 1]) / 65536.0f;
        return mono;
    }

private:
    fs::path file_;
    std::optional<std::string> oldDriver_;
};

// How well the average spectrum of `heard` matches the theme with `loop` on
// top (correlation of log magnitudes over the bins up to about 19 kHz).
double MatchWithTheme(const std::vector<float>& heard, const std::string& loop) {
    static const std::vector<float> theme = AverageSpectrum(DecodeItem("main_bgm_loop"));
    const auto skill = AverageSpectrum(DecodeItem(loop));
    std::vector<float> both(kBins);
    for (int k = 0; k < kBins; ++k) both[k] = theme[k] + skill[k];
    return Correlation(AverageSpectrum(heard), both, 1, 800);
}

// The output carries the woodcutting loop over the theme: it matches that
// pair well, and clearly better than the theme alone or with any other loop.
void ExpectWoodcuttingLoop(const std::vector<float>& heard) {
    const double wood = MatchWithTheme(heard, "wood_cutting_loop");
    EXPECT_GT(wood, 0.95);
    EXPECT_GT(wood, Correlation(AverageSpectrum(heard), AverageSpectrum(DecodeItem("main_bgm_loop")), 1, 800) + 0.05);
    for (BGM other : EnumHelper<BGM>::AllValues()) {
        if (other == BGM::None || other == BGM::main_bgm_loop || other == BGM::wood_cutting_loop) continue;
        const std::string& name = EnumHelper<BGM>::ToEnumString(other);
        EXPECT_GT(wood, MatchWithTheme(heard, name) + 0.03) << name;
    }
}

class AudioDeviceTest : public test::GameTest {
protected:
    void SetUp() override {
        test::GameTest::SetUp();
        test::LoadShippedDesignData();
        test::CreateRootWithMemoryStore();
        disk_ = std::make_unique<DiskAudio>();
        device_ = SdlMixerBackend::Open();
        ASSERT_NE(device_, nullptr);
        ASSERT_EQ(device_->OutputSampleRate(), kRate);
        SoundManager::SetBackend(device_);
    }
    void TearDown() override {
        test::ResetGame();
        SoundManager::SetBackend(nullptr);
        device_.reset();
        disk_.reset();
        test::GameTest::TearDown();
    }

    std::size_t WrittenFrames() const { return disk_->WrittenFrames(); }
    std::vector<float> Written(std::size_t from, std::size_t count) const { return disk_->Written(from, count); }
    std::vector<float> Latest(std::size_t count) const {
        std::vector<float> out(count);
        device_->ReadOutput(out);
        return out;
    }

    std::unique_ptr<DiskAudio> disk_;
    std::shared_ptr<SdlMixerBackend> device_;
};

TEST_F(AudioDeviceTest, WhileWoodcuttingTheOutputCarriesTheWoodcuttingLoop) {
    EXPECT_EQ(device_->LoadedItems(), 19);
    SoundManager& sound = SoundManager::Instance();
    sound.PlayBGM(BGM::main_bgm_loop);
    sound.PlayBGM(SkillType::Woodcutting);
    // Past the fade-in, one whole woodcutting loop.
    const std::size_t start = WrittenFrames() + kRate / 2;
    ASSERT_TRUE(Eventually([&] { return WrittenFrames() >= start + 4 * kRate; }, 20.0));
    const std::vector<float> out = Written(start, 4 * kRate);
    ASSERT_GE(out.size(), static_cast<std::size_t>(4 * kRate - 4096));
    EXPECT_GT(Peak(out), 0.2f);

    ExpectWoodcuttingLoop(out);
}

TEST_F(AudioDeviceTest, MusicSwitchedOffLeavesOnlyEffects) {
    SoundManager& sound = SoundManager::Instance();
    sound.PlayBGM(BGM::main_bgm_loop);
    sound.PlayBGM(SkillType::Woodcutting);
    EXPECT_TRUE(Eventually([&] { return Peak(Latest(8192)) > 0.01f; }));

    // The music button switched off; a task change while off starts nothing
    // (a loop started now would keep the output from ever falling silent).
    UserDataManager::GetData()->PlaySound->SetValue(false);
    sound.StopAllBGM();
    sound.PlayBGM(SkillType::Woodcutting);
    EXPECT_TRUE(Eventually([&] { return Peak(Latest(8192)) == 0.0f; }));
    sound.PlaySfx(SFX::button_click);
    EXPECT_TRUE(Eventually([&] { return Peak(Latest(8192)) > 0.1f; }));
    EXPECT_TRUE(Eventually([&] { return Peak(Latest(8192)) == 0.0f; }));
}

TEST_F(AudioDeviceTest, TheMusicVolumeScalesLoopsAndLeavesEffectsAlone) {
    SoundManager& sound = SoundManager::Instance();
    sound.PlayBGM(BGM::main_bgm_loop);
    EXPECT_TRUE(Eventually([&] { return Peak(Latest(8192)) > 0.01f; }));
    sound.SetMusicVolume(0);
    EXPECT_TRUE(Eventually([&] { return Peak(Latest(8192)) == 0.0f; }));
    sound.PlaySfx(SFX::button_click);
    EXPECT_TRUE(Eventually([&] { return Peak(Latest(8192)) > 0.1f; }));
    sound.SetMusicVolume(80);
    EXPECT_TRUE(Eventually([&] { return Peak(Latest(8192)) > 0.01f; }));
}

// A sine mixed by the device: the display reads its pitch within one bin and
// raises the bar that holds it highest.
TEST_F(AudioDeviceTest, TheDisplayReadsThePitchOfAToneInTheOutput) {
    for (double freq : {440.0, 2500.0}) {
        ASSERT_TRUE(Eventually([&] { return Peak(Latest(2 * kBins)) == 0.0f; }));
        // One second of stereo sine: a whole number of periods, so it loops cleanly.
        std::vector<int16_t> pcm(2 * kRate);
        for (int i = 0; i < kRate; ++i)
            pcm[2 * i] = pcm[2 * i + 1] = static_cast<int16_t>(std::lround(16384 * std::sin(2 * 3.14159265358979 * freq * i / kRate)));
        Mix_Chunk* tone = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm.data()), static_cast<Uint32>(pcm.size() * 2));
        ASSERT_NE(tone, nullptr);
        const int channel = Mix_PlayChannel(-1, tone, -1);
        ASSERT_GE(channel, 0);
        AudioVisualizer display;
        // Until the whole analysed window is tone.
        EXPECT_TRUE(Eventually([&] {
            display.Update(1.0f / 60.0f);
            return display.rmsValue > 0.34f;
        }));
        Mix_HaltChannel(channel);
        Mix_FreeChunk(tone);

        const float bin = static_cast<float>(kRate) / 2.0f / kBins;
        EXPECT_NEAR(display.pitchValue, freq, bin) << freq;
        EXPECT_NEAR(display.rmsValue, 0.5 / std::sqrt(2.0), 0.02) << freq;
        const int bar = static_cast<int>(freq / bin) / (kBins / display.amnVisual);
        const auto highest = std::max_element(display.visualScale.begin(), display.visualScale.end());
        EXPECT_EQ(highest - display.visualScale.begin(), bar) << freq;
    }
}

// The game in an offscreen window with the disk driver: the session installs
// the device, and starting the first tree from the woodcutting screen puts the
// woodcutting loop over the theme.
TEST(AudioWindowRunTest, CuttingTheFirstTreePlaysTheWoodcuttingLoop) {
    test::ResetGame();
    const fs::path dir = fs::temp_directory_path() / ("ashgrove-audio-run-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    {
        DiskAudio disk;
        GameSession session;
        CommandLine options;
        options.dataDir = dir.string();
        options.offscreen = true;
        ASSERT_TRUE(session.Boot(options));
        ASSERT_NE(SoundManager::Backend(), nullptr);
        auto& automation = draw::UiAutomation::Instance();
        auto stepUntil = [&](const std::function<bool()>& done) {
            for (int frame = 0; frame < 2000 && !done(); ++frame)
                if (!session.Frame()) break;
            return done();
        };
        auto click = [&](const char* id) {
            ASSERT_TRUE(stepUntil([&] { return automation.IsVisible(id); })) << id;
            ASSERT_TRUE(automation.Click(id)) << id;
            ASSERT_TRUE(stepUntil([&] { return !automation.Busy(); }));
            session.Frame();
        };
        click("menu.woodcutting");
        click("woodcutting.tree.NormalTree");
        EXPECT_EQ(SoundManager::Instance().CurrentBGM(), BGM::wood_cutting_loop);
        // Frames at about the window's pace while the device plays a whole loop.
        const std::size_t start = disk.WrittenFrames() + kRate / 2;
        ASSERT_TRUE(Eventually([&] {
            session.Frame(false);
            return disk.WrittenFrames() >= start + 4 * kRate;
        }, 20.0));
        const std::vector<float> out = disk.Written(start, 4 * kRate);
        EXPECT_GT(Peak(out), 0.2f);
        ExpectWoodcuttingLoop(out);
        session.Shutdown();
        EXPECT_EQ(SoundManager::Backend(), nullptr);
    }
    test::ResetGame();
    fs::remove_all(dir);
}

TEST(AudioDeviceOpenTest, WithoutADeviceTheGamePlaysInSilence) {
    std::optional<std::string> oldDriver;
    if (const char* driver = std::getenv("SDL_AUDIODRIVER")) oldDriver = driver;
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    EXPECT_EQ(SdlMixerBackend::Open(), nullptr);
    if (oldDriver)
        setenv("SDL_AUDIODRIVER", oldDriver->c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace ag
