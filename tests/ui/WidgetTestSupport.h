#pragma once
// UI tests of widgets on objects of their own.
#include <functional>

#include "platform/GameObject.h"
#include "ui/UiTestSupport.h"

namespace ag::test {

class WidgetTest : public UiTest {
protected:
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
