#pragma once
// Date-times as ticks of 100 ns since 0001-01-01 00:00:00 (proleptic Gregorian
// calendar), with a kind telling whether the wall-clock value is local time,
// UTC or unspecified. Comparison and equality look at the ticks only, never at
// the kind. The JSON text is the round-trip ISO 8601 form the player document
// uses: "yyyy-MM-ddTHH:mm:ss", then up to seven fraction digits with trailing
// zeros dropped, then "+09:00"-style offset for local times, "Z" for UTC and
// nothing for unspecified times.
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace ag {

enum class DateTimeKind { Unspecified, Utc, Local };

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    // Rounds to the nearest tick; throws std::out_of_range for NaN or overflow.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60.0); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600.0); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400.0); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01

    // MinValue: ticks 0, unspecified.
    constexpr DateTime() = default;
    // Throws std::out_of_range when `ticks` is outside [MinTicks, MaxTicks].
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Calendar fields; throws std::out_of_range for an invalid date or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified, int millisecond = 0);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks, DateTimeKind::Unspecified); }

    // The current machine time, read from the system clock (follows changes of the
    // machine's clock; the game reads its time through Clock instead).
    static DateTime SystemNow();
    static DateTime SystemUtcNow();

    // The local (or UTC) date-time of a Unix time in seconds.
    static DateTime FromUnixSeconds(double unixSeconds, DateTimeKind kind = DateTimeKind::Local);
    static DateTime FromLocalEpochSeconds(double unixSeconds) { return FromUnixSeconds(unixSeconds); }
    // Seconds since 1970-01-01 UTC; local and unspecified values are read as local time.
    double ToUnixSeconds() const;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }
    // The midnight at the start of this date, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // Same ticks, other kind.
    DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }
    // Conversions through the machine's time zone. An unspecified value counts as
    // local for ToUniversalTime and as UTC for ToLocalTime (as the usual
    // date-time libraries do). Results are clamped to the representable range.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    // The UTC offset of this value in the machine's time zone (zero for UTC).
    TimeSpan UtcOffset() const;

    // Round the seconds to the nearest tick. Throw std::out_of_range when the
    // result leaves the representable range (or the amount is NaN).
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60.0); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }

    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }

    friend constexpr bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend constexpr std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.ticks_ <=> b.ticks_;
    }

    std::string ToJsonText() const;
    // Accepts "yyyy-MM-ddTHH:mm:ss" with an optional fraction of 1 to 7 digits and
    // an optional zone: "Z" (UTC kind), "+HH:mm", "+HHmm" or "+HH" (converted into
    // the machine's local time, Local kind); without a zone the value is
    // unspecified. Anything else yields nullopt.
    static std::optional<DateTime> ParseJsonText(std::string_view text);

private:
    struct Unchecked {};
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind, Unchecked) : ticks_(ticks), kind_(kind) {}
    static DateTime Clamped(std::int64_t ticks, DateTimeKind kind);

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// Prints the JSON text (for test messages and logs).
std::ostream& operator<<(std::ostream& os, const DateTime& value);

}  // namespace ag
