#pragma once
// "Check": a confirmation with a description, an OK button that runs a
// callback and a cancel button; or, for a message, the OK button alone.
#include <functional>
#include <optional>
#include <string>

#include "ui/UIViewBase.h"

namespace ag {

// Shown with: the OK callback and the localization terms of the description
// and of the two labels; a term left empty keeps what the view shows.
struct CheckArgs : ViewArgs {
    std::function<void()> onOK;
    std::string descTerm;
    std::string descText;  // shown as it is, in place of descTerm's text
    std::string okTerm;
    std::string cancelTerm;
    bool onlyOK = false;  // a message to take note of: no cancel button
};

class UIViewCheck : public UIViewBase {
public:
    UIButton _btnOK;
    UIButton _btnClose1;  // the cancel button
    std::string _textDesc;
    std::string _textOK;
    std::string _textCancel;
    bool _onlyOK = false;

    void Awake() override;
    void Show(bool instantAction, const ViewArgs* args) override;

    bool HasCallback() const { return static_cast<bool>(_actionOK); }

private:
    void OnClickOK();

    std::function<void()> _actionOK;
};

}  // namespace ag
