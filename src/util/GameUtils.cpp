/*
 * Implements the shared helpers for logging, duration texts, colours and random choices. Log lines
 * pass to the platform log while one switch is on. Durations are split with float remainders,
 * truncated to whole numbers and localized part by part. The random operations take their draws
 * from one shared source through a single helper, so changing how many draws an operation takes
 * shifts the values later callers get.
 */
#include "util/GameUtils.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "util/IntegerMath.h"
#include "util/LocalizeFormat.h"

namespace ag::GameUtils {

namespace {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a buffer from malloc, so the pointer releases it with std::free; if
    // demangling fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

double Draw() { return RandomSource::Shared().NextDouble(); }

// "Append" of the two-part duration: a space before a part when the result is
// not empty, and only parts whose number is above 0.
void AppendPart(std::string& result, std::string_view term, std::int32_t number) {
    // A zero part vanishes with its separator: exactly 1440 minutes gives the days alone, without
    // "0" hours.
    if (number <= 0) return;
    if (!result.empty()) result.push_back(' ');
    result += LocalizeFormat(term, number);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseHexColor(std::string_view hex, Color& out) {
    int values[8];
    for (std::size_t i = 0; i < hex.size(); ++i) {
        values[i] = HexDigit(hex[i]);
        if (values[i] < 0) return false;
    }
    // Two digits make one byte: "80" is 8 * 16 + 0 = 128, about 0.502.
    auto pair = [&](int i) { return static_cast<float>(values[i] * 16 + values[i + 1]) / 255.0f; };
    // Times 17 doubles the digit, as the short form means: "F" gives 255 and "8" gives 136, the
    // same as "88".
    auto single = [&](int i) { return static_cast<float>(values[i] * 17) / 255.0f; };
    switch (hex.size()) {
        case 3: out = {single(0), single(1), single(2), 1.0f}; return true;
        case 4: out = {single(0), single(1), single(2), single(3)}; return true;
        case 6: out = {pair(0), pair(2), pair(4), 1.0f}; return true;
        case 8: out = {pair(0), pair(2), pair(4), pair(6)}; return true;
        default: return false;
    }
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

}  // namespace

void Log(std::string_view text) {
    if (IsLog) PlatformLog::Info(text);
}

void Debug(std::string_view text) {
    if (IsLog) PlatformLog::Debug(text);
}

void Warning(std::string_view text) {
    if (IsLog) PlatformLog::Warning(text);
}

void Error(std::string_view text) {
    if (IsLog) PlatformLog::Error(text);
}

void LogException(const std::exception& error) {
    if (!IsLog) return;
    const std::string source;
    const std::string stackTrace;
    // typeid on the reference gives the dynamic type, so a derived exception is logged under its
    // own name.
    PlatformLog::Error(TypeName(typeid(error)) + "\n" + error.what() + "\n" + source + "\n" + stackTrace);
}

DateTime GetGameTime() { return Clock::Now().ToLocalTime(); }

std::string GetTwoDuration_Min(float minutes) {
    const float m = minutes;
    // Hours within the day: 1500 minutes is 25 hours, which leaves 1 beside the 1 day below. Under
    // 1440 minutes the remainder changes nothing.
    const auto hours = TruncateToInt32(std::fmod(m / 60.0f, 24.0f));
    std::string result;
    if (m >= 1440.0f) {
        AppendPart(result, "DurationInfo_Days", TruncateToInt32(m / 1440.0f));
        AppendPart(result, "DurationInfo_Hours", hours);
        return result;
    }
    if (m >= 60.0f) {
        AppendPart(result, "DurationInfo_Hours", hours);
        AppendPart(result, "DurationInfo_Minutes", TruncateToInt32(std::fmod(m, 60.0f)));
        return result;
    }
    // Bypasses AppendPart, which would drop a zero and leave the text empty.
    return LocalizeFormat("DurationInfo_Minutes", TruncateToInt32(std::fmod(m, 60.0f)));
}

std::string GetDuration_Sec(float seconds) {
    return LocalizeFormat("DurationInfo_Seconds", TruncateToInt32(std::fmod(seconds, 60.0f)));
}

Color GetColorFromHtmlString(std::string_view text) {
    Color color;
    if (!text.empty() && text[0] == '#') {
        if (ParseHexColor(text.substr(1), color)) return color;
        // Malformed hex ends here without trying the names; the result equals "clear", so callers
        // cannot tell the two apart.
        return Color{};
    }
    struct Named {
        const char* name;
        Color color;
    };
    static const Named kNames[] = {
        {"red", {1, 0, 0, 1}},       {"green", {0, 1, 0, 1}},     {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},     {"black", {0, 0, 0, 1}},     {"yellow", {1, 0.92156863f, 0.015686275f, 1}},
        {"cyan", {0, 1, 1, 1}},      {"magenta", {1, 0, 1, 1}},   {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"clear", {0, 0, 0, 0}},
    };
    const std::string lower = Lower(text);
    for (const Named& named : kNames) {
        if (lower == named.name) return named.color;
    }
    return Color{};
}

std::int32_t RandomRange(std::int32_t min, std::int32_t max) {
    // Widened first, because the distance between two int32 values can exceed int32.
    const std::int64_t span = static_cast<std::int64_t>(max) - static_cast<std::int64_t>(min);
    // For 5 to 8 a draw of 0.9 gives 2.7, cut to 2, so the result is 7.
    const auto offset = static_cast<std::int64_t>(Draw() * static_cast<double>(span));
    return static_cast<std::int32_t>(static_cast<std::int64_t>(min) + offset);
}

float RandomRange(float min, float max) {
    const float span = max - min;
    const auto value = static_cast<float>(static_cast<double>(min) + Draw() * static_cast<double>(span));
    // Narrowing to float can round a value just below max up to max itself, which would break the
    // exclusive upper end.
    if (max > min && value >= max) return std::nextafter(max, min);
    return value;
}

bool RandomBoolFromPercent(float ratio) { return Draw() <= static_cast<double>(ratio); }

std::int64_t RandomRound(double expected) {
    // Written as a negation so that NaN also gives 0.
    if (!(expected > 0.0)) return 0;
    // Casting a double beyond the int64 range is undefined, so huge values and infinity stop here.
    if (expected >= 9.0e18) return INT64_MAX;
    const double whole = std::floor(expected);
    const double fraction = expected - whole;
    auto count = static_cast<std::int64_t>(whole);
    // For 2.3 a draw below about 0.3 pays 3, otherwise 2.
    if (fraction > 0.0 && Draw() < fraction) ++count;
    return count;
}

bool RandomBool() { return RandomBoolFromPercent(0.5f); }

int RandomWeightedList(const std::vector<std::int32_t>& weights) {
    std::int64_t total = 0;
    for (std::int32_t w : weights) total += w;
    const auto count = static_cast<int>(weights.size());
    // RandomRange(0, total), in 64 bits so that large weights cannot overflow.
    const auto r = static_cast<std::int64_t>(Draw() * static_cast<double>(total));
    std::int64_t running = 0;
    for (int i = 0; i < count; ++i) {
        running += weights[i];
        // The strict comparison skips zero weights: for {2, 0, 3}, r of 0 or 1 picks index 0 and 2
        // to 4 picks index 2.
        if (r < running) return i;
    }
    return count - 1;
}

int RandomWeightedList(const std::vector<float>& weights) {
    float total = 0;
    for (float w : weights) total += w;
    const auto count = static_cast<int>(weights.size());
    // With a positive total, r stays below it, and the loop repeats the same additions in the same
    // order to reach that total.
    const float r = RandomRange(0.0f, total);
    float running = 0;
    for (int i = 0; i < count; ++i) {
        running += weights[i];
        if (r < running) return i;
    }
    return count - 1;
}

}  // namespace ag::GameUtils
