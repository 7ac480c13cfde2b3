#include "audio/SoundManager.h"

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "core/persistence/UserDataManager.h"

namespace ag {
namespace {

TEST(SoundManagerTest, EachSkillSelectsItsLoop) {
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
    EXPECT_EQ(sound.CurrentBGM(), BGM::None);
    EXPECT_FALSE(sound.IsPlaying(BGM::wood_cutting_loop));
    EXPECT_EQ(sound.PlayedEffects().size(), 1u);
}

}  // namespace
}  // namespace ag
