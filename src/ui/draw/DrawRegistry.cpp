/*
 * Maps a view's class to its drawing. The map is made on first use because registrations run
 * during static initialization, in no fixed order between source files.
 */
#include "ui/draw/DrawRegistry.h"

#include <unordered_map>

namespace ag::draw {
namespace {

std::unordered_map<std::type_index, Drawer>& Drawers() {
    static std::unordered_map<std::type_index, Drawer> drawers;
    return drawers;
}

}  // namespace

bool RegisterDrawer(std::type_index type, Drawer drawer) {
    // A later registration for the same class replaces the earlier one.
    Drawers()[type] = std::move(drawer);
    return true;
}

bool DrawRegistered(Component& view) {
    // Matches the exact class only: a class derived from a registered one needs its own entry.
    auto it = Drawers().find(typeid(view));
    if (it == Drawers().end()) return false;
    it->second(view);
    return true;
}

}  // namespace ag::draw
