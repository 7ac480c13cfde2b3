#pragma once
// The view stack's messages, published by the views' base class.
// (Messages on the event bus: see core/Messages.h.)

namespace ag {

class UIViewBase;

// The view stack was emptied.
struct UIViewStackUpdate {};

// A view was made visible.
struct UIViewShow {
    explicit UIViewShow(UIViewBase* uiView) : UIView(uiView) {}
    UIViewBase* UIView;
};

// A shown view was hidden.
struct UIViewHide {
    explicit UIViewHide(UIViewBase* uiView) : UIView(uiView) {}
    UIViewBase* UIView;
};

// A view not yet on the stack was pushed on it.
struct UIViewPush {
    explicit UIViewPush(UIViewBase* uiView) : UIView(uiView) {}
    UIViewBase* UIView;
};

// The top view was removed from the stack.
struct UIViewPop {
    explicit UIViewPop(UIViewBase* uiView) : UIView(uiView) {}
    UIViewBase* UIView;
};

}  // namespace ag
