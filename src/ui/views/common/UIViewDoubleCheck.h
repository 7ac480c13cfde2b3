#pragma once
// "DoubleCheck": the sell confirmation. The callback runs at most once per
// showing.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/UIViewBase.h"

namespace ag {

// Shown with: the amount to sell, the gold it brings and the callback that
// sells; with the item's shown name the question names it.
struct DoubleCheckArgs : ViewArgs {
    int64_t amount = 0;
    std::string itemName;
    int64_t gold = 0;
    std::function<void()> onSell;
};

class UIViewDoubleCheck : public UIViewBase {
public:
    UIButton _btnSell;
    UIButton _btnClose1;  // the cancel button
    std::string _textDesc;
    std::string _textGold;
    std::string _textSell;
    std::string _textCancel;

    void Awake() override;
    void Show(bool instantAction, const ViewArgs* args) override;
    void OnStartHide() override;

    bool HasCallback() const { return static_cast<bool>(_action); }

private:
    void OnClickSell();

    std::function<void()> _action;
};

}  // namespace ag
