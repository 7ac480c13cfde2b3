#include "core/persistence/UserDataManager.h"

namespace ag {

void UserDataManager::Initialize() {}
void UserDataManager::Dispose() { Save(); }
void UserDataManager::Save() {}
void UserDataManager::SaveForce() {}

}  // namespace ag
