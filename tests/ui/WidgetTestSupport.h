#pragma once
// A loaded game with the English texts, and widgets on objects of their own.
#include <gtest/gtest.h>

#include <functional>

#include "core/persistence/UserDataContainer.h"
#include "core/persistence/UserDataManager.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "support/GameFixture.h"

namespace ag::test {

class WidgetTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadShippedDesignData();
        CreateRootWithMemoryStore();
        Localization::Instance().SetCurrentLanguage("english");
    }

    UserDataContainer& Data() { return *UserDataManager::GetData(); }

    // A widget on a new object, set up by `configure` and then started.
    template <class W>
    W& Make(std::function<void(W&)> configure = {}) {
        GameObject* object = GameObject::CreateRoot("Widget");
        W* widget = object->AddComponent<W>();
        if (configure) configure(*widget);
        object->StartComponents();
        return *widget;
    }
};

}  // namespace ag::test
