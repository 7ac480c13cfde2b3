#pragma once
// A loaded game for UI tests: shipped design data, a root with an in-memory
// store, the English texts, and either a bare canvas object or the whole
// built canvas. Frames are stepped on the frame clock.
#include <gtest/gtest.h>

#include "core/persistence/UserDataContainer.h"
#include "core/persistence/UserDataManager.h"
#include "platform/FrameScheduler.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "support/GameFixture.h"
#include "ui/UICanvas.h"

namespace ag::test {

class UiTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadShippedDesignData();
        CreateRootWithMemoryStore();
        Localization::Instance().SetCurrentLanguage("english");
    }

    UserDataContainer& Data() { return *UserDataManager::GetData(); }

    // An empty canvas object named as the real one, listening to the rules'
    // messages that open views: views are created under it.
    GameObject& BareCanvas() {
        GameObject* canvas = GameObject::CreateRoot(UICanvas::kName);
        ListenToRuleMessages(*canvas);
        return *canvas;
    }
    // The whole canvas with every screen part, view factory and notice.
    GameObject& BuiltCanvas() { return *UICanvas::Build(); }

    // Runs `frames` frames of `dt` seconds each on the frame clock.
    static void StepFrames(int frames, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) FrameScheduler::Instance().Tick(dt);
    }
    // Runs frames of `dt` until at least `seconds` have passed.
    static void StepSeconds(float seconds, float dt = 1.0f / 60.0f) {
        for (float t = 0; t < seconds; t += dt) FrameScheduler::Instance().Tick(dt);
    }
};

}  // namespace ag::test
