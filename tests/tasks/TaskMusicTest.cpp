/*
 * Sets a fight and then clears the task on the shipped design data, checking after each step which
 * background loop is current. Clearing must also stop the fight loop, since changing the current
 * loop alone could leave both sounding.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "audio/SoundManager.h"
#include "tasks/TaskManager.h"

namespace ag {
namespace {

class TaskMusic : public test::GameTest {
protected:
    void SetUp() override {
        test::GameTest::SetUp();
        test::LoadShippedDesignData();
        test::CreateRootWithMemoryStore();
    }
};

TEST_F(TaskMusic, TasksChooseTheirLoop) {
    TaskManager::Instance().SetTask(SkillType::Attack, "");
    EXPECT_EQ(SoundManager::Instance().CurrentBGM(), BGM::fight_sword_hit_loop);
    TaskManager::Instance().SetTaskNone();
    EXPECT_EQ(SoundManager::Instance().CurrentBGM(), BGM::main_bgm_loop);
    EXPECT_FALSE(SoundManager::Instance().IsPlaying(BGM::fight_sword_hit_loop));
}

}  // namespace
}  // namespace ag
