#pragma once
// One stack of items: its type, how many are held and whether the type was
// ever obtained. The same record fills equipment slots and the food slot.
#include "core/ObscuredReactiveProperty.h"
#include "data/Enums.h"

namespace ag {

class DataItem {
public:
    ItemType Type{};
    ObscuredLongReactiveProperty Count{0};
    bool IsEarned = false;

    DataItem() = default;
    explicit DataItem(ItemType type) : Type(type) {}

    void Dispose() { Count.Dispose(); }

    template <class V>
    void VisitFields(V& v) {
        v("Type", Type);
        v("Count", Count);
        v("IsEarned", IsEarned);
    }
};

}  // namespace ag
