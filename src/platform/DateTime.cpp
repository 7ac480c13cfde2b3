/*
 * Implements date-times as 100-nanosecond ticks counted from 0001-01-01, tagged as UTC, local or
 * unspecified. Calendar fields pass through day numbers on their way to and from ticks, and a
 * change between UTC and local shifts the ticks by the zone offset the C library reports. Invalid
 * fields and out-of-range arithmetic throw, whereas zone conversions clamp to the limits and
 * unparsable text gives an empty result. The one piece of state kept between calls is a per-thread
 * memory of the last zone offset.
 */
#include "platform/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ag {

namespace {

// 1969 years of 365 days plus 477 leap days (492 - 19 + 4).
constexpr std::int64_t kDaysFrom0001To1970 = 719162;

struct CivilDate {
    int year;
    int month;
    int day;
};

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, so the leap day falls at the end: January 2024 belongs to year
    // 2023 here.
    y -= m <= 2 ? 1 : 0;
    // Subtracting 399 first makes the truncating division round down for negative years.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // The month term gives the days before the month, counted from March: April has index 1, and
    // (153 + 2) / 5 = 31.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years hold 146097 days; 719468 is the day count from 0000-03-01 to 1970-01-01.
    return era * 146097 + doe - 719468;
}

// Inverse of DaysFromCivil, using the same March-based years and 400-year eras.
CivilDate CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last term matters on the final day of an
    // era: for 146096 it gives 145999 / 365 = 399, where 146000 would give 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Day 31 of the March-based year gives 157 / 153 = 1, which is April, and the next line makes
    // it day 1.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
    return {y, m, d};
}

CivilDate CivilFromTicks(std::int64_t ticks) {
    return CivilFromDays(ticks / TimeSpan::TicksPerDay - kDaysFrom0001To1970);
}

// Built-in division truncates toward zero; this rounds down, so half a second before 1970 belongs
// to second -1 and not to second 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// UTC offset in seconds that the machine's zone applies at a UTC instant.
// The game clock asks for the same second at every frame, so the last answer
// is kept for its second and zone (the TZ variable a program may change).
std::int64_t OffsetAtUtc(std::int64_t utcTicks) {
    struct LastAnswer {
        bool known = false;
        std::time_t second = 0;
        std::optional<std::string> zone;
        std::int64_t offset = 0;
    };
    // One copy per thread, so the cached answer needs no lock.
    thread_local LastAnswer last;
    const std::time_t t = static_cast<std::time_t>(
        FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
    const char* zoneVariable = std::getenv("TZ");
    // An unset TZ matches an empty optional, which keeps it distinct from a TZ set to an empty
    // string.
    const bool sameZone = zoneVariable ? last.zone == std::string_view(zoneVariable) : !last.zone;
    if (last.known && last.second == t && sameZone) return last.offset;
    std::tm tm{};
    const std::int64_t offset = localtime_r(&t, &tm) == nullptr ? 0 : tm.tm_gmtoff;
    // The zone name is copied because the text getenv points to may change when the environment
    // does. A failed lookup is remembered too, as offset 0.
    last = {true, t, zoneVariable ? std::optional<std::string>(zoneVariable) : std::nullopt, offset};
    return offset;
}

// UTC offset in seconds of a local wall-clock time (daylight saving decided by
// the zone rules; a time in a skipped hour gets the offset mktime settles on).
std::int64_t OffsetAtLocal(std::int64_t localTicks) {
    const CivilDate date = CivilFromTicks(localTicks);
    std::tm tm{};
    tm.tm_year = date.year - 1900;
    tm.tm_mon = date.month - 1;
    tm.tm_mday = date.day;
    tm.tm_hour = static_cast<int>((localTicks / TimeSpan::TicksPerHour) % 24);
    tm.tm_min = static_cast<int>((localTicks / TimeSpan::TicksPerMinute) % 60);
    tm.tm_sec = static_cast<int>((localTicks / TimeSpan::TicksPerSecond) % 60);
    // A negative value asks mktime to work out for itself whether daylight saving applies.
    tm.tm_isdst = -1;
    tm.tm_gmtoff = 0;
    mktime(&tm);  // fills tm_gmtoff; on failure it stays 0
    return tm.tm_gmtoff;
}

// Rounds to the nearest tick, so 0.00000016 s becomes 2 ticks. The range test is written negated
// because NaN fails both comparisons and must throw before the integer cast, which would be
// undefined for it.
std::int64_t CheckedTicks(double seconds) {
    const double ticks = std::round(seconds * static_cast<double>(TimeSpan::TicksPerSecond));
    // 9.2e18 is the largest double below 2^63 with margin.
    if (!(ticks > -9.2e18 && ticks < 9.2e18)) throw std::out_of_range("time amount out of range");
    return static_cast<std::int64_t>(ticks);
}

// Pads with zeros up to `width` but does not cut longer numbers: 7 at width 2 gives "07". Digits
// are collected lowest first and then emitted in reverse. The value must not be negative, since
// its remainders would yield characters below '0'.
void AppendDigits(std::string& out, std::int64_t value, int width) {
    char buf[24];
    int n = 0;
    do {
        buf[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 || n < width);
    while (n > 0) out.push_back(buf[--n]);
}

// Forward-only reader for ParseJsonText. A failed Digits may already have consumed some
// characters, so the caller has to give up on the text after a failure. It views the text without
// owning it.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}
    bool AtEnd() const { return pos_ == text_.size(); }
    // The '\0' at the end matches no digit or separator, so Take and Digits fail there without a
    // bounds check of their own.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++pos_;
        return true;
    }
    // Reads exactly `count` decimal digits.
    bool Digits(int count, int& out) {
        out = 0;
        for (int i = 0; i < count; ++i) {
            const char c = Peek();
            if (c < '0' || c > '9') return false;
            out = out * 10 + (c - '0');
            ++pos_;
        }
        return true;
    }
    bool IsDigit() const { return Peek() >= '0' && Peek() <= '9'; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) { return TimeSpan(CheckedTicks(seconds)); }

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < MinTicks || ticks > MaxTicks) throw std::out_of_range("date-time ticks out of range");
}

// Refuses fields that form no real date or time: 2023-02-29 throws, and so does second 60.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind,
                   int millisecond)
    : kind_(kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        throw std::out_of_range("invalid date-time fields");
    }
    const std::int64_t days = DaysFromCivil(year, month, day) + kDaysFrom0001To1970;
    ticks_ = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
             second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

// For zone shifts near the ends of the range: the first hours of year 1 in a zone ahead of UTC
// become MinTicks instead of throwing.
DateTime DateTime::Clamped(std::int64_t ticks, DateTimeKind kind) {
    if (ticks < MinTicks) ticks = MinTicks;
    if (ticks > MaxTicks) ticks = MaxTicks;
    return DateTime(ticks, kind, Unchecked{});
}

// Century years need divisibility by 400: 2000 is a leap year, 1900 is not.
bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Zero days for an invalid month keeps the table index in range and makes a day check against
    // the result fail.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int DateTime::Year() const { return CivilFromTicks(ticks_).year; }
int DateTime::Month() const { return CivilFromTicks(ticks_).month; }
int DateTime::Day() const { return CivilFromTicks(ticks_).day; }

DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_, Unchecked{});
}

DateTime DateTime::SystemUtcNow() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since);
    return Clamped(UnixEpochTicks + ticks.count(), DateTimeKind::Utc);
}

DateTime DateTime::SystemNow() { return SystemUtcNow().ToLocalTime(); }

// Seconds count from the UTC epoch whatever kind is requested; for a kind other than Utc the
// result is the local wall time labelled with that kind. Amounts CheckedTicks cannot hold throw,
// while smaller overshoots clamp.
DateTime DateTime::FromUnixSeconds(double unixSeconds, DateTimeKind kind) {
    const DateTime utc = Clamped(UnixEpochTicks + CheckedTicks(unixSeconds), DateTimeKind::Utc);
    return kind == DateTimeKind::Utc ? utc : utc.ToLocalTime().WithKind(kind);
}

double DateTime::ToUnixSeconds() const {
    const DateTime utc = ToUniversalTime();
    return static_cast<double>(utc.ticks_ - UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

// An Unspecified value is read as UTC here but as local time in ToUniversalTime. In a zone at +9
// hours, Unspecified 12:00 becomes 21:00 local or 03:00 UTC.
DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return Clamped(ticks_ + OffsetAtUtc(ticks_) * TimeSpan::TicksPerSecond, DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return Clamped(ticks_ - OffsetAtLocal(ticks_) * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

TimeSpan DateTime::UtcOffset() const {
    if (kind_ == DateTimeKind::Utc) return TimeSpan();
    return TimeSpan(OffsetAtLocal(ticks_) * TimeSpan::TicksPerSecond);
}

// Moves the wall clock without consulting the zone: 86400 seconds added to a Local time lands on
// the same hour the next day, even across a daylight saving change.
DateTime DateTime::AddSeconds(double seconds) const { return AddTicks(CheckedTicks(seconds)); }

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Both operands are within [-MaxTicks-ish, MaxTicks]; compare before adding.
    if (ticks > MaxTicks - ticks_ || ticks < MinTicks - ticks_) {
        throw std::out_of_range("date-time arithmetic out of range");
    }
    return DateTime(ticks_ + ticks, kind_, Unchecked{});
}

std::string DateTime::ToJsonText() const {
    const CivilDate date = CivilFromTicks(ticks_);
    std::string out;
    // Longest usual form: 19 characters of date and time, 8 of fraction, 6 of offset.
    out.reserve(33);
    AppendDigits(out, date.year, 4);
    out.push_back('-');
    AppendDigits(out, date.month, 2);
    out.push_back('-');
    AppendDigits(out, date.day, 2);
    out.push_back('T');
    AppendDigits(out, Hour(), 2);
    out.push_back(':');
    AppendDigits(out, Minute(), 2);
    out.push_back(':');
    AppendDigits(out, Second(), 2);
    std::int64_t fraction = ticks_ % TimeSpan::TicksPerSecond;
    if (fraction != 0) {
        int digits = 7;
        // Drops trailing zeros but keeps the width for leading ones: 0.05 s is 500,000 ticks,
        // which shrinks to 5 with 2 digits left and prints ".05".
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        out.push_back('.');
        AppendDigits(out, fraction, digits);
    }
    // Unspecified gets no suffix, and ParseJsonText reads a missing suffix back as Unspecified.
    if (kind_ == DateTimeKind::Utc) {
        out.push_back('Z');
    } else if (kind_ == DateTimeKind::Local) {
        std::int64_t offsetMinutes = OffsetAtLocal(ticks_) / 60;
        out.push_back(offsetMinutes < 0 ? '-' : '+');
        // AppendDigits needs a non-negative value, so the sign goes out first: -210 minutes prints
        // "-03:30".
        if (offsetMinutes < 0) offsetMinutes = -offsetMinutes;
        AppendDigits(out, offsetMinutes / 60, 2);
        out.push_back(':');
        AppendDigits(out, offsetMinutes % 60, 2);
    }
    return out;
}

// Reads the form ToJsonText writes. Text with a numeric offset comes back as Local in this
// machine's zone; the offset it was written with is not kept.
std::optional<DateTime> DateTime::ParseJsonText(std::string_view text) {
    Cursor c(text);
    int year, month, day, hour, minute, second;
    if (!c.Digits(4, year) || !c.Take('-') || !c.Digits(2, month) || !c.Take('-') || !c.Digits(2, day) ||
        !c.Take('T') || !c.Digits(2, hour) || !c.Take(':') || !c.Digits(2, minute) || !c.Take(':') ||
        !c.Digits(2, second)) {
        return std::nullopt;
    }
    // Mirrors the field constructor's checks, so bad text returns an empty result here instead of
    // throwing below. Digits yields no negatives and at most 9999 for the year, so those bounds
    // need no test.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59) {
        return std::nullopt;
    }
    std::int64_t fraction = 0;
    if (c.Take('.')) {
        int digits = 0;
        while (c.IsDigit() && digits < 7) {
            int d;
            c.Digits(1, d);
            fraction = fraction * 10 + d;
            ++digits;
        }
        // A bare point and an eighth fraction digit are both refused.
        if (digits == 0 || c.IsDigit()) return std::nullopt;
        // Scales the digits to ticks: ".25" reads as 25 with 2 digits, and five more zeros make
        // 2,500,000.
        for (; digits < 7; ++digits) fraction *= 10;
    }
    const std::int64_t wallTicks = DateTime(year, month, day, hour, minute, second).ticks_ + fraction;

    if (c.AtEnd()) return DateTime(wallTicks, DateTimeKind::Unspecified, Unchecked{});
    if (c.Take('Z')) {
        if (!c.AtEnd()) return std::nullopt;
        return DateTime(wallTicks, DateTimeKind::Utc, Unchecked{});
    }
    const char sign = c.Peek();
    if (sign != '+' && sign != '-') return std::nullopt;
    c.Take(sign);
    int offsetHours = 0, offsetMinutes = 0;
    if (!c.Digits(2, offsetHours)) return std::nullopt;
    // Minutes are optional, and so is the colon before them: "+09", "+0900" and "+09:00" mean the
    // same.
    if (!c.AtEnd()) {
        c.Take(':');
        if (!c.Digits(2, offsetMinutes) || !c.AtEnd()) return std::nullopt;
    }
    if (offsetHours > 23 || offsetMinutes > 59) return std::nullopt;
    std::int64_t offsetTicks = offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute;
    if (sign == '-') offsetTicks = -offsetTicks;
    // The offset says how far the wall time is ahead of UTC, so it is subtracted: 12:00+09:00 is
    // 03:00 UTC. Clamping then keeps dates at the edge of the range valid for the unchecked
    // constructor.
    std::int64_t utcTicks = wallTicks - offsetTicks;
    if (utcTicks < MinTicks) utcTicks = MinTicks;
    if (utcTicks > MaxTicks) utcTicks = MaxTicks;
    return DateTime(utcTicks, DateTimeKind::Utc, Unchecked{}).ToLocalTime();
}

std::ostream& operator<<(std::ostream& os, const DateTime& value) { return os << value.ToJsonText(); }

}  // namespace ag
