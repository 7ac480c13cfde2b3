/*
 * Tests how requests for music and effects become calls on an audio device. The manager keeps two
 * loop slots, one for the main loop and one for the current skill's loop, and its state is checked
 * first with no device and then through a recording device that logs each call. The fixtures build
 * on each other: the first sets up a game with a memory store, the second installs the recorder on
 * top. Volumes live in that store under their own key and are read when the manager is created, so
 * tests of stored values must write them before the first Instance() call.
 */
#include "audio/SoundManager.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "audio/IAudioBackend.h"
#include "core/persistence/UserDataManager.h"
#include "platform/KeyValueStore.h"

namespace ag {
namespace {

TEST(SoundManagerTest, EachSkillSelectsItsLoop) {
    // Skills 1 to 3 share the sword loop. Values without a loop of their own, the negative one
    // included, fall back to the main loop, so the lookup has an answer for unexpected input too.
    const std::pair<int, BGM> cases[] = {
        {0, BGM::main_bgm_loop},         {1, BGM::fight_sword_hit_loop}, {2, BGM::fight_sword_hit_loop},
        {3, BGM::fight_sword_hit_loop},  {4, BGM::main_bgm_loop},        {5, BGM::fight_arrow_hit_loop},
        {6, BGM::fight_magic_hit_loop},  {7, BGM::main_bgm_loop},        {8, BGM::main_bgm_loop},
        {9, BGM::wood_cutting_loop},     {10, BGM::fishing_loop},        {11, BGM::mining_loop},
        {12, BGM::fire_place_loop},      {13, BGM::black_smithing_loop}, {14, BGM::cooking_loop},
        {15, BGM::main_bgm_loop},        {16, BGM::main_bgm_loop},       {17, BGM::main_bgm_loop},
        {18, BGM::rune_craft_loop},      {19, BGM::main_bgm_loop},       {26, BGM::main_bgm_loop},
        {-3, BGM::main_bgm_loop},
    };
    for (const auto& [skill, bgm] : cases)
        EXPECT_EQ(SoundManager::BGMForSkill(static_cast<SkillType>(skill)), bgm) << "skill " << skill;
}

class SoundManagerRequestTest : public test::GameTest {
protected:
    void SetUp() override {
        test::GameTest::SetUp();
        test::LoadShippedDesignData();
        test::CreateRootWithMemoryStore();
    }
};

TEST_F(SoundManagerRequestTest, ASkillLoopPlaysOverTheMainLoopUntilEverythingStops) {
    SoundManager& sound = SoundManager::Instance();
    sound.PlayBGM(BGM::main_bgm_loop);
    sound.PlayBGM(SkillType::Woodcutting);
    sound.PlayBGM(SkillType::Fishing);
    // Fishing has replaced woodcutting in the skill slot while the main loop keeps its own slot.
    // With no device installed, IsPlaying answers from the manager's own record of requests.
    EXPECT_EQ(sound.CurrentBGM(), BGM::fishing_loop);
    EXPECT_TRUE(sound.IsPlaying(BGM::main_bgm_loop));
    EXPECT_TRUE(sound.IsPlaying(BGM::fishing_loop));
    EXPECT_FALSE(sound.IsPlaying(BGM::wood_cutting_loop));
    sound.StopAllBGM();
    EXPECT_FALSE(sound.IsPlaying(BGM::main_bgm_loop));
    EXPECT_FALSE(sound.IsPlaying(BGM::fishing_loop));
}

TEST_F(SoundManagerRequestTest, MusicSwitchedOffIgnoresLoopsButNotEffects) {
    SoundManager& sound = SoundManager::Instance();
    UserDataManager::GetData()->PlaySound->SetValue(false);
    sound.PlayBGM(SkillType::Woodcutting);
    sound.PlaySfx(SFX::button_click);
    // The request is dropped rather than kept for later, so no loop becomes current. The effect is
    // recorded because the switch covers loops only.
    EXPECT_EQ(sound.CurrentBGM(), BGM::None);
    EXPECT_FALSE(sound.IsPlaying(BGM::wood_cutting_loop));
    EXPECT_EQ(sound.PlayedEffects().size(), 1u);
}

// A device that records what it is told: which loops play (with the handle
// each start got), every start and stop in order, effects and gains.
class RecordingBackend final : public IAudioBackend {
public:
    std::set<std::string, std::less<>> items;
    std::map<std::string, AudioHandle, std::less<>> looping;
    std::vector<std::string> calls;
    // Starts outside the range of real gains, so a gain that was never set cannot pass for one
    // that was.
    float musicGain = -1, effectsGain = -1;
    // Goes up with each new start and is not reused, so a restarted loop shows up as a changed
    // handle.
    AudioHandle nextHandle = 10;

    bool HasItem(std::string_view name) const override { return items.count(name) != 0; }
    AudioHandle PlayLoop(std::string_view name) override {
        // Logged before the lookup, so even a redundant request for a playing loop appears in
        // calls. Tests can then prove that the manager filtered the repeat itself.
        calls.push_back("play " + std::string(name));
        if (auto it = looping.find(name); it != looping.end()) return it->second;
        return looping[std::string(name)] = nextHandle++;
    }
    void StopLoop(std::string_view name) override {
        calls.push_back("stop " + std::string(name));
        looping.erase(std::string(name));
    }
    void PlayEffect(std::string_view name) override { calls.push_back("effect " + std::string(name)); }
    void SetGains(float music, float effects) override { musicGain = music, effectsGain = effects; }
    int OutputSampleRate() const override { return 48000; }
    void ReadOutput(std::span<float> out) const override { std::fill(out.begin(), out.end(), 0.0f); }

    std::set<std::string> Looping() const {
        std::set<std::string> names;
        for (const auto& [name, handle] : looping) names.insert(name);
        return names;
    }
};

class SoundDeviceTest : public SoundManagerRequestTest {
protected:
    void SetUp() override {
        SoundManagerRequestTest::SetUp();
        device = std::make_shared<RecordingBackend>();
        // Only these names exist on the device. Sounds left out, such as coin_get, let tests see
        // how a missing item is handled.
        device->items = {"main_bgm_loop", "wood_cutting_loop", "fishing_loop", "button_click"};
        SoundManager::SetBackend(device);
    }
    void TearDown() override {
        // Removed before the base class tears the game down, so tests that expect no device start
        // without one.
        SoundManager::SetBackend(nullptr);
        SoundManagerRequestTest::TearDown();
    }
    // The fixture's own share keeps the recorder readable after the manager or the backend slot
    // has let go of it.
    std::shared_ptr<RecordingBackend> device;
};

TEST_F(SoundDeviceTest, ChangingTasksSwapsTheSkillLoopOverTheMainLoopWithoutRestarts) {
    SoundManager& sound = SoundManager::Instance();
    sound.PlayBGM(BGM::main_bgm_loop);
    sound.PlayBGM(SkillType::Woodcutting);
    const AudioHandle main = sound.GetAudioMain();
    const AudioHandle wood = sound.GetAudioSource();
    EXPECT_NE(main, kNoAudio);
    EXPECT_NE(wood, kNoAudio);
    EXPECT_NE(main, wood);
    // The same task again, and the main loop asked for again: nothing restarts.
    sound.PlayBGM(SkillType::Woodcutting);
    sound.PlayBGM(BGM::main_bgm_loop);
    EXPECT_EQ(sound.GetAudioSource(), wood);
    EXPECT_EQ(sound.GetAudioMain(), main);
    sound.PlayBGM(SkillType::Fishing);
    // Five requests lead to four device calls, because the repeated woodcutting and main requests
    // never reach the device. The old skill loop is stopped before the new one starts, so two
    // skill loops never overlap. The handles run 10 for main, 11 for woodcutting and 12 for
    // fishing.
    EXPECT_EQ(device->calls, (std::vector<std::string>{"play main_bgm_loop", "play wood_cutting_loop",
                                                       "stop wood_cutting_loop", "play fishing_loop"}));
    EXPECT_EQ(device->Looping(), (std::set<std::string>{"main_bgm_loop", "fishing_loop"}));
    EXPECT_NE(sound.GetAudioSource(), wood);
    EXPECT_EQ(sound.GetAudioMain(), main);
}

TEST_F(SoundDeviceTest, SwitchingOffStopsEverythingAndSwitchingOnStartsTheMainAndTaskLoops) {
    SoundManager& sound = SoundManager::Instance();
    UserDataContainer* data = UserDataManager::GetData();
    sound.PlayBGM(BGM::main_bgm_loop);
    sound.PlayBGM(SkillType::Woodcutting);
    // The music button switched off: the choice is stored, then everything stops.
    data->PlaySound->SetValue(false);
    sound.StopAllBGM();
    EXPECT_TRUE(device->looping.empty());
    // While off, loops are not started; effects still play.
    sound.PlayBGM(SkillType::Fishing);
    sound.PlaySfx(SFX::button_click);
    EXPECT_TRUE(device->looping.empty());
    EXPECT_EQ(device->calls.back(), "effect button_click");
    // StopAllBGM silences the loops but does not clear the current one, and the fishing request
    // made while off did not replace it.
    EXPECT_EQ(sound.CurrentBGM(), BGM::wood_cutting_loop);
    // Switched on again with the woodcutting task.
    data->PlaySound->SetValue(true);
    sound.PlayBGM(BGM::main_bgm_loop);
    // Woodcutting is still the current loop here, yet it must start again. Skipping repeats by
    // comparing with CurrentBGM alone would leave the task silent.
    sound.PlayBGM(SkillType::Woodcutting);
    EXPECT_EQ(device->Looping(), (std::set<std::string>{"main_bgm_loop", "wood_cutting_loop"}));
}

TEST_F(SoundDeviceTest, EffectsWithoutAnItemAreSkipped) {
    SoundManager& sound = SoundManager::Instance();
    sound.PlaySfx(SFX::button_click);
    sound.PlaySfx(SFX::coin_get);
    sound.PlaySfx(SFX::None);
    // The device gets only the effect it has an item for, while PlayedEffects counts all three
    // requests, None included.
    EXPECT_EQ(device->calls, (std::vector<std::string>{"effect button_click"}));
    EXPECT_EQ(sound.PlayedEffects().size(), 3u);
}

TEST_F(SoundDeviceTest, ADeviceInstalledLaterStartsTheWantedLoopsAndTheManagerStopsThemWhenItGoes) {
    SoundManager::SetBackend(nullptr);
    SoundManager& sound = SoundManager::Instance();
    sound.PlayBGM(BGM::main_bgm_loop);
    sound.PlayBGM(SkillType::Fishing);
    EXPECT_EQ(sound.GetAudioMain(), kNoAudio);
    // Installing a device replays both remembered loops and passes on the volumes, whose default
    // of 80 becomes a gain of 80 / 100 = 0.8.
    SoundManager::SetBackend(device);
    EXPECT_EQ(device->Looping(), (std::set<std::string>{"main_bgm_loop", "fishing_loop"}));
    EXPECT_NE(sound.GetAudioMain(), kNoAudio);
    EXPECT_FLOAT_EQ(device->musicGain, 0.8f);
    EXPECT_FLOAT_EQ(device->effectsGain, 0.8f);
    // The game ends: the loops it started stop with it.
    test::ResetGame();
    EXPECT_TRUE(device->looping.empty());
}

TEST_F(SoundDeviceTest, VolumesAreStoredBesideTheDocumentAndReachTheDevice) {
    SoundManager& sound = SoundManager::Instance();
    EXPECT_EQ(sound.MusicVolume(), 80);
    EXPECT_EQ(sound.EffectsVolume(), 80);
    sound.SetMusicVolume(35);
    // Above the range on purpose: 140 is held to 100, which gives a gain of 1.0 and is also what
    // gets stored.
    sound.SetEffectsVolume(140);
    EXPECT_FLOAT_EQ(device->musicGain, 0.35f);
    EXPECT_FLOAT_EQ(device->effectsGain, 1.0f);
    const auto stored = UserDataManager::Store()->Get(SoundManager::SettingsKey);
    ASSERT_TRUE(stored.has_value());
    // Compared as parsed JSON, so key order and spacing in the stored text do not matter.
    EXPECT_EQ(nlohmann::json::parse(*stored), nlohmann::json::parse(R"({"musicVolume":35,"effectsVolume":100})"));
    // The player document does not carry them.
    UserDataManager::Instance().Save();
    const std::string document = UserDataManager::Store()->Get(UserDataManager::StorageKey).value_or("");
    // Leaving off the first letter matches both "Volume" and "volume".
    EXPECT_EQ(document.find("olume"), std::string::npos);
}

TEST_F(SoundManagerRequestTest, StoredVolumesAreReadAtStartAndBadOnesGiveTheDefault) {
    // Each field is judged on its own. Numbers are rounded and then held to 0..100, so 49.6 gives
    // 50, 250 gives 100 and -4 gives 0. A missing or non-numeric field falls back to 80 without
    // spoiling the other, and text that is not a JSON object gives 80 for both.
    const std::pair<std::string, std::pair<int, int>> cases[] = {
        {R"({"musicVolume":35,"effectsVolume":0})", {35, 0}},
        {R"({"musicVolume":250,"effectsVolume":-4})", {100, 0}},
        {R"({"musicVolume":49.6,"effectsVolume":"loud"})", {50, 80}},
        {R"({"effectsVolume":10})", {80, 10}},
        {R"([35, 10])", {80, 80}},
        {R"({"musicVolume":)", {80, 80}},
        {"", {80, 80}},
    };
    for (const auto& [text, volumes] : cases) {
        test::ResetGame();
        test::CreateRootWithMemoryStore();
        // Guards the order this test depends on: a manager that already existed would have read
        // its volumes before the text below was stored.
        ASSERT_EQ(SoundManager::Existing(), nullptr);
        UserDataManager::Store()->Set(SoundManager::SettingsKey, text);
        const SoundManager& sound = SoundManager::Instance();
        EXPECT_EQ(sound.MusicVolume(), volumes.first) << text;
        EXPECT_EQ(sound.EffectsVolume(), volumes.second) << text;
    }
}

TEST_F(SoundManagerRequestTest, AStoreThatRefusesWritesKeepsTheNewVolumeForTheRun) {
    auto store = std::make_shared<MemoryKeyValueStore>();
    UserDataManager::SetStore(store);
    SoundManager& sound = SoundManager::Instance();
    // Writes start failing only once the manager is in hand. The new volume then lives in memory
    // alone, and the refused write leaves no key behind.
    store->SetFailSets(true);
    sound.SetMusicVolume(20);
    EXPECT_EQ(sound.MusicVolume(), 20);
    EXPECT_FALSE(store->HasKey(SoundManager::SettingsKey));
}

}  // namespace
}  // namespace ag
