#pragma once
// The long run: a player who works one skill at a time for many hours, live (frames) or away
// (a catch-up at every check-in), with the game's own rule layers and the shipped data.
#include <string>

namespace ag::balance {

// The Markdown section of the long runs; when `pictureDir` is not empty, the charts it refers to
// are written there as PNG files (`pictureRef` is the folder as the Markdown names it).
std::string LongRunSection(const std::string& pictureDir, const std::string& pictureRef);

}  // namespace ag::balance
