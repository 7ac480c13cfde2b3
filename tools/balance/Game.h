#pragma once
// A fresh game without a window on the shipped design data, for the balance tool's runs.
#include <string>

namespace ag::balance {

// Tears any running game down and starts a new one on the player document `document`.
void StartGame(const std::string& document);

}  // namespace ag::balance
