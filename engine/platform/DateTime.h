#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace engine {

// A local wall-clock date and time, to the millisecond, with no time zone. Fields are stored as given;
// IsValid() says whether they name a real moment between 0001-01-01 and 9999-12-31.
// A default-constructed DateTime equals MinValue(): stored dates that cannot be read count as "long ago".
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                       int millisecond = 0)
        : year_(year),
          month_(month),
          day_(day),
          hour_(hour),
          minute_(minute),
          second_(second),
          millisecond_(millisecond) {}

    // The device's local time (localtime_r).
    static DateTime Now();
    // 0001-01-01 00:00:00.000
    static constexpr DateTime MinValue() { return DateTime(); }
    // 9999-12-31 23:59:59.999
    static constexpr DateTime MaxValue() { return DateTime(9999, 12, 31, 23, 59, 59, 999); }

    static bool IsLeapYear(int year);
    // 0 for a month outside 1..12.
    static int DaysInMonth(int year, int month);

    int Year() const { return year_; }
    int Month() const { return month_; }
    int Day() const { return day_; }
    int Hour() const { return hour_; }
    int Minute() const { return minute_; }
    int Second() const { return second_; }
    int Millisecond() const { return millisecond_; }

    bool IsValid() const;

    // Wall-clock difference on the proleptic Gregorian calendar; negative when `earlier` is later.
    double SecondsSince(const DateTime& earlier) const;
    double TotalHoursSince(const DateTime& earlier) const { return SecondsSince(earlier) / 3600.0; }
    // Rounds to the millisecond and clamps into [MinValue, MaxValue]; NaN leaves the time unchanged.
    DateTime AddSeconds(double seconds) const;

    // "yyyy-MM-ddTHH:mm:ss", plus ".fff" when there are milliseconds. For logs and save files.
    std::string ToIsoString() const;

    // Field-by-field, most significant first: chronological for valid values.
    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    // Milliseconds since 0001-01-01 00:00:00.000.
    double TotalMilliseconds() const;
    static DateTime FromTotalMilliseconds(int64_t ms);

    int year_ = 1;
    int month_ = 1;
    int day_ = 1;
    int hour_ = 0;
    int minute_ = 0;
    int second_ = 0;
    int millisecond_ = 0;
};

}  // namespace engine
