#include "core/persistence/DataShop.h"

#include "util/GameUtils.h"

namespace ag {

DataShop::DataShop(std::string key) : Key(std::move(key)), LastPurchased(GameUtils::GetGameTime()) {}

}  // namespace ag
