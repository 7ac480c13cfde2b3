#pragma once
// The state of one cookware tab: its selected recipe, auto-cooking switch and
// the stack of dishes kept on it.
#include <optional>
#include <string>

#include "platform/ReactiveProperty.h"

namespace ag {

class DataCooking {
public:
    StringReactiveProperty SelectedRecipe;
    BoolReactiveProperty IsAutoCooking{false};
    StringReactiveProperty DummyItem;
    IntReactiveProperty DummyItemCount{0};

    DataCooking() = default;

    // --- Behaviour (core/persistence/DataCookingRules.cpp) ---
    // Empties the tab's stack of dishes.
    void ResetDummy();

    template <class V>
    void VisitFields(V& v) {
        v("SelectedRecipe", SelectedRecipe);
        v("IsAutoCooking", IsAutoCooking);
        v("DummyItem", DummyItem);
        v("DummyItemCount", DummyItemCount);
    }
};

}  // namespace ag
