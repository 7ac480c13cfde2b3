#pragma once
// SKELETON by the lead, to be taken over by the store owner: only the entry
// points the boot code calls.
#include "core/AbstractManager.h"

namespace ag {

class UserDataManager : public AbstractManager<UserDataManager> {
public:
    bool InitializeManually() const override { return true; }
    void Initialize() override;
    void Dispose() override;
    void Save();
    static void SaveForce();
};

}  // namespace ag
