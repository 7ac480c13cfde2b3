#pragma once
// "DoubleCheck": the sell confirmation. Show arguments: the amount (int), the
// gold (int, or 64-bit) and the callback (std::function<void()>) that sells.
// The callback runs at most once per showing.
#include <functional>
#include <string>

#include "ui/UIViewBase.h"

namespace ag {

class UIViewDoubleCheck : public UIViewBase {
public:
    UIButton _btnSell;
    UIButton _btnClose1;  // the cancel button
    std::string _textDesc;
    std::string _textGold;
    std::string _textSell;
    std::string _textCancel;

    void Awake() override;
    void Show(bool instantAction, const UIViewArgs& args) override;
    void OnStartHide() override;

    bool HasCallback() const { return static_cast<bool>(_action); }

private:
    void OnClickSell();

    std::function<void()> _action;
};

namespace draw {
// The popup content of the view (ui/draw/CommonViewsDraw.cpp).
void DrawDoubleCheck(UIViewDoubleCheck& view);
}  // namespace draw

}  // namespace ag
