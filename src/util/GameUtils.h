#pragma once
// Game-wide helpers: the switchable game log, the game clock, duration texts,
// the colour parser and the random operations on the shared random source.
#include <atomic>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DateTime.h"

namespace ag {

struct Color {
    float r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color&) const = default;
};

namespace GameUtils {

// Switches the game log (on from start).
inline std::atomic<bool> IsLog{true};

void Log(std::string_view text);
// A routine condition (a full inventory, nothing gained): the log file only.
void Debug(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
// One error line: the error's type name, its message, its source and its
// stack trace, separated by line breaks (C++ exceptions carry no source or
// stack trace, so those two parts are empty).
void LogException(const std::exception& error);

// The game clock: the clock service's current time, as local time.
DateTime GetGameTime();

// At most two localized parts ("1 d 2 h", "2 h 5 min", "0 min").
std::string GetTwoDuration_Min(float minutes);
// The whole seconds modulo 60, localized with "DurationInfo_Seconds".
std::string GetDuration_Sec(float seconds);

// "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or a colour name ("red", "white",
// "clear", ...); anything else gives all components 0.
Color GetColorFromHtmlString(std::string_view text);

// Random operations; u below is one uniform draw in [0, 1) from the shared source.
// min + truncate(u * (max - min)): from min up to but not including max.
std::int32_t RandomRange(std::int32_t min, std::int32_t max);
// min + u * (max - min); a result rounded up to max is moved just below it.
float RandomRange(float min, float max);
// u <= ratio (a fraction: 0.25 is 25 %).
bool RandomBoolFromPercent(float ratio);
bool RandomBool();
// An expected count paid as a whole number: its whole part, plus one more with the chance of
// its fraction (u < fraction), so that many small amounts add up to their sum on average instead
// of being rounded up or down every time. One draw, taken only when there is a fraction.
std::int64_t RandomRound(double expected);
// The first index whose running weight sum exceeds a uniform draw below the
// total; the last index when no weight is positive (-1 for an empty list).
int RandomWeightedList(const std::vector<std::int32_t>& weights);
int RandomWeightedList(const std::vector<float>& weights);

// A uniformly chosen element; a default value for an empty list.
template <class List>
auto RandomItem(const List& list) -> std::decay_t<decltype(*std::begin(list))> {
    using Item = std::decay_t<decltype(*std::begin(list))>;
    const auto count = static_cast<std::int32_t>(std::size(list));
    if (count == 0) return Item{};
    const std::int32_t index = RandomRange(0, count);
    return *std::next(std::begin(list), index);
}

}  // namespace GameUtils
}  // namespace ag
