#pragma once
// Which drawing shows which view, found by the view's class. Each draw file
// registers the drawing of its view with one line:
//
//   AG_REGISTER_DRAWER(UIViewCheck, DrawCheck);
//
// where DrawCheck is a function `void(UIViewCheck&)` of that file.
#include <functional>
#include <typeindex>

#include "platform/GameObject.h"

namespace ag::draw {

using Drawer = std::function<void(Component&)>;

bool RegisterDrawer(std::type_index type, Drawer drawer);
// Draws the view with the drawing registered for its class; false when the
// class has none (the caller shows a neutral frame).
bool DrawRegistered(Component& view);

template <class T>
bool RegisterDrawerOf(void (*draw)(T&)) {
    return RegisterDrawer(typeid(T), [draw](Component& view) { draw(static_cast<T&>(view)); });
}

}  // namespace ag::draw

#define AG_REGISTER_DRAWER(Type, function) \
    [[maybe_unused]] static const bool kDrawer##Type = ::ag::draw::RegisterDrawerOf<Type>(function)
