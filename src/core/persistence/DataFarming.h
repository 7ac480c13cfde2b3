#pragma once
// The farming plots the player owns, keyed by plot name. A plot without a
// record is locked; the plots open from the start get a record at construction.
#include <memory>
#include <string>

#include "core/persistence/DataFarmingArea.h"
#include "platform/ReactiveDictionary.h"

namespace ag {

class DataFarming {
public:
    ReactiveDictionary<std::string, std::shared_ptr<DataFarmingArea>> FarmingAreas;

    // Adds a record for every plot of the design data that is open from the
    // start (in table order), so the design tables must be loaded first.
    DataFarming();

    // --- Behaviour (core/persistence/DataFarmingRules.cpp) ---
    // Adds a record for the plot if it has none (the plot becomes owned).
    void Add(const std::string& key);
    // The plot's record, or null while the plot is locked.
    DataFarmingArea* TryGetFarmingArea(const std::string& key);

    template <class V>
    void VisitFields(V& v) {
        v("FarmingAreas", FarmingAreas);
    }
};

}  // namespace ag
