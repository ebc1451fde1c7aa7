#pragma once

#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"

namespace engine {

// The device culture: how dates and numbers are written for the player and read back from saved text.
// Only a fixed set of cultures is known (en-US, en-GB, de-DE, fr-FR, ru-RU, ja-JP and the invariant "");
// their patterns follow the usual .NET culture data so text stored by earlier builds reads back.
class Culture {
public:
    // en-US.
    Culture();

    // Case-insensitive; '_' is taken for '-'. Unknown names give en-US.
    static Culture FromName(std::string_view name);
    // The first non-empty of LC_ALL, LC_TIME, LANG ("de_DE.UTF-8" -> de-DE); "C", "POSIX" or unset give
    // en-US.
    static Culture FromEnvironment();
    static Culture Invariant() { return FromName(""); }

    // The canonical name of the culture in use ("" for invariant), which for an unknown request is "en-US".
    const std::string& Name() const { return name_; }
    char DecimalSeparator() const { return decimalSeparator_; }
    // Short date pattern + " " + long time pattern, e.g. "M/d/yyyy h:mm:ss tt".
    std::string DateTimePattern() const { return datePattern_ + " " + timePattern_; }

    // General date and time, to the second, e.g. en-US "3/7/2026 4:05:09 PM". Fields are written as stored.
    std::string FormatDateTime(const DateTime& value) const;
    // Lenient read of FormatDateTime's text in this culture's day/month/year order, or of ISO
    // "yyyy-MM-dd[ T]HH:mm[:ss]". Every field is range-checked; anything unreadable gives MinValue().
    DateTime ParseDateTime(std::string_view text) const;

    // Integers without a decimal point, otherwise the shortest text that reads back to the same double,
    // with this culture's decimal separator; no grouping. Exponent form ("1E+15", "1E-05") when the
    // decimal exponent is below -4 or above 14, as .NET writes doubles.
    std::string FormatNumber(double value) const;

    bool operator==(const Culture& other) const { return name_ == other.name_; }

private:
    enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

    Culture(std::string name, std::string datePattern, std::string timePattern, char decimalSeparator);

    std::string name_;
    std::string datePattern_;
    std::string timePattern_;
    char decimalSeparator_ = '.';
    DateOrder order_ = DateOrder::MonthDayYear;
};

}  // namespace engine
