#pragma once
// What "PurchaseItem" is shown with: the key of the shop entry to buy and,
// optionally, a callback told whether the purchase went through (the opener
// reloads its list on success).
#include <functional>
#include <string>

#include "ui/UIViewBase.h"

namespace ag {

struct PurchaseItemArgs : ViewArgs {
    PurchaseItemArgs(std::string shopKey, std::function<void(bool)> onResult = nullptr)
        : shopKey(std::move(shopKey)), onResult(std::move(onResult)) {}
    std::string shopKey;
    std::function<void(bool)> onResult;
};

}  // namespace ag
