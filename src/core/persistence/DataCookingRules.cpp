/*
 * Resets the kept dish to empty text and zero count.
 */
#include "core/persistence/DataCooking.h"

namespace ag {

void DataCooking::ResetDummy() {
    DummyItem.SetValue(std::string());
    DummyItemCount.SetValue(0);
}

}  // namespace ag
