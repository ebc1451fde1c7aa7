/*
 * Does calendar arithmetic by turning the fields into a day count plus the milliseconds within the
 * day, and back again. SecondsSince and AddSeconds both go through TotalMilliseconds, whose zero
 * is 0001-01-01. Construction checks nothing, so callers with outside data must ask IsValid.
 */
#include "engine/platform/DateTime.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {

constexpr int64_t kMsPerDay = 86'400'000;

// Days since 1970-01-01 (proleptic Gregorian); valid for any year, month 1..12.
constexpr int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Counts years from March, which puts the leap day at the end of the year: January and
    // February 2024 belong to 2023.
    y -= m <= 2;
    // The calendar repeats every 400 years, or 146097 days. Subtracting 399 first makes the
    // division round down for negative years.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Gives the days before each month counted from March: 0 for March, 31 for April, 61 for May.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
    int64_t year;
    unsigned month;
    unsigned day;
};

constexpr Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. Day 1460, the leap day closing the fourth
    // year, becomes 1459 and so stays in year 3 (counted from 0).
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

constexpr int64_t kEpochDays = DaysFromCivil(1, 1, 1);
static_assert(CivilFromDays(DaysFromCivil(2024, 2, 29)).day == 29);

}  // namespace

DateTime DateTime::Now() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    if (!localtime_r(&ts.tv_sec, &local)) return MinValue();
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    // A leap second (tm_sec == 60) is folded into the minute's last second.
                    local.tm_sec > 59 ? 59 : local.tm_sec, static_cast<int>(ts.tv_nsec / 1'000'000));
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Guards the array index below.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool DateTime::IsValid() const {
    return year_ >= 1 && year_ <= 9999 && month_ >= 1 && month_ <= 12 && day_ >= 1 &&
           day_ <= DaysInMonth(year_, month_) && hour_ >= 0 && hour_ <= 23 && minute_ >= 0 && minute_ <= 59 &&
           second_ >= 0 && second_ <= 59 && millisecond_ >= 0 && millisecond_ <= 999;
}

double DateTime::TotalMilliseconds() const {
    // In double so that fields far out of range give a far-off value instead of overflowing; every valid
    // moment is below 2^53 ms and so exact.
    const int64_t days =
        DaysFromCivil(year_, static_cast<unsigned>(month_), static_cast<unsigned>(day_)) - kEpochDays;
    // Starting in int64_t keeps the whole expression from overflowing int when the hour is far out
    // of range.
    const int64_t ms = ((int64_t{hour_} * 60 + minute_) * 60 + second_) * 1000 + millisecond_;
    return static_cast<double>(days) * static_cast<double>(kMsPerDay) + static_cast<double>(ms);
}

DateTime DateTime::FromTotalMilliseconds(int64_t ms) {
    int64_t days = ms / kMsPerDay;
    int64_t rest = ms % kMsPerDay;
    // Division truncates towards zero, so -1 ms first gives day 0 and rest -1; this turns it into
    // day -1 and rest 86399999.
    if (rest < 0) {
        rest += kMsPerDay;
        --days;
    }
    const Civil c = CivilFromDays(days + kEpochDays);
    const auto r = static_cast<int>(rest);
    return DateTime(static_cast<int>(c.year), static_cast<int>(c.month), static_cast<int>(c.day),
                    r / 3'600'000, r / 60'000 % 60, r / 1000 % 60, r % 1000);
}

double DateTime::SecondsSince(const DateTime& earlier) const {
    return (TotalMilliseconds() - earlier.TotalMilliseconds()) / 1000.0;
}

DateTime DateTime::AddSeconds(double seconds) const {
    if (std::isnan(seconds)) return *this;
    const double target = TotalMilliseconds() + std::round(seconds * 1000.0);
    const double lo = MinValue().TotalMilliseconds();
    const double hi = MaxValue().TotalMilliseconds();
    // The limits are applied while the value is still a double, because converting one too large
    // for int64_t is undefined. Infinite seconds end up at a limit too.
    if (target <= lo) return MinValue();
    if (target >= hi) return MaxValue();
    return FromTotalMilliseconds(static_cast<int64_t>(target));
}

std::string DateTime::ToIsoString() const {
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year_, month_, day_, hour_,
                          minute_, second_);
    // snprintf returns the length it wanted, which can exceed the buffer, so n is checked before
    // being used as an offset.
    if (millisecond_ != 0 && n > 0 && n < static_cast<int>(sizeof buf))
        std::snprintf(buf + n, sizeof buf - static_cast<size_t>(n), ".%03d", millisecond_);
    return buf;
}

}  // namespace engine
