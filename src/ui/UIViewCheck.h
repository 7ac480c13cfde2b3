#pragma once
// "Check": a confirmation with a description, an OK button that runs a
// callback and a cancel button. Show arguments, each optional and in order:
// the OK callback (std::function<void()>), the localization terms of the
// description, of the OK label and of the cancel label.
#include <functional>
#include <string>

#include "ui/UIViewBase.h"

namespace ag {

class UIViewCheck : public UIViewBase {
public:
    UIButton _btnOK;
    UIButton _btnClose1;  // the cancel button
    std::string _textDesc;
    std::string _textOK;
    std::string _textCancel;

    void Awake() override;
    void Show(bool instantAction, const UIViewArgs& args) override;

    bool HasCallback() const { return static_cast<bool>(_actionOK); }

private:
    void OnClickOK();

    std::function<void()> _actionOK;
};

namespace draw {
// The popup content of the view (ui/draw/CommonViewsDraw.cpp).
void DrawCheck(UIViewCheck& view);
}  // namespace draw

}  // namespace ag
