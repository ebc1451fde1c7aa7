/*
 * Writes dates and numbers as text, and reads dates back, from a small built-in table of cultures
 * instead of the C library's locale. A Culture copies one table row, and its constructor derives
 * the day, month and year order from the date pattern, so output and input agree. FormatDateTime
 * expands the pattern letter by letter. ParseDateTime does not follow the pattern's padding: it
 * moves a Reader through the text and gives MinValue as soon as something does not fit.
 */
#include "engine/platform/Culture.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

namespace engine {

namespace {

struct CultureData {
    const char* name;
    const char* shortDate;
    const char* longTime;
    char decimalSeparator;
};

// The default culture comes first.
constexpr CultureData kCultures[] = {
    {"en-US", "M/d/yyyy", "h:mm:ss tt", '.'}, {"en-GB", "dd/MM/yyyy", "HH:mm:ss", '.'},
    {"de-DE", "dd.MM.yyyy", "HH:mm:ss", ','}, {"fr-FR", "dd/MM/yyyy", "HH:mm:ss", ','},
    {"ru-RU", "dd.MM.yyyy", "H:mm:ss", ','},  {"ja-JP", "yyyy/MM/dd", "H:mm:ss", '.'},
    {"", "MM/dd/yyyy", "HH:mm:ss", '.'},
};

// Handles ASCII letters alone, so the result does not change with the process locale as tolower's
// can.
char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Folds case and '_' on both sides, so "EN_us" matches "en-US". The length check comes first
// because the loop indexes both strings by the size of a.
bool SameCultureName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] == '_' ? '-' : AsciiLower(a[i]);
        char y = b[i] == '_' ? '-' : AsciiLower(b[i]);
        if (x != y) return false;
    }
    return true;
}

// Pads with zeros after the sign, so -5 with minDigits 2 gives "-05". A longer number is not cut:
// 2026 with minDigits 1 stays "2026". Negating as long long keeps the smallest int from
// overflowing.
void AppendNumber(std::string& out, int value, int minDigits) {
    char buf[16];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value < 0 ? -static_cast<long long>(value) : value);
    if (ec != std::errc()) return;
    if (value < 0) out += '-';
    for (auto n = static_cast<int>(end - buf); n < minDigits; ++n) out += '0';
    out.append(buf, end);
}

// Expands the .NET custom date and time format letters this table uses: d dd M MM yyyy h hh H HH mm ss tt.
void FormatPattern(std::string& out, std::string_view pattern, const DateTime& t) {
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        // A run of one letter forms a single field and its length is the minimum number of digits:
        // day 7 is "7" for "d" and "07" for "dd".
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        const int width = static_cast<int>(run);
        switch (c) {
            case 'd':
                AppendNumber(out, t.Day(), width);
                break;
            case 'M':
                AppendNumber(out, t.Month(), width);
                break;
            case 'y':
                AppendNumber(out, t.Year(), width);
                break;
            case 'H':
                AppendNumber(out, t.Hour(), width);
                break;
            case 'h': {
                // The 12-hour clock has no hour 0: hour 0 and hour 12 are both written as 12,
                // while 13 becomes 1.
                const int h12 = t.Hour() % 12;
                AppendNumber(out, h12 == 0 ? 12 : h12, width);
                break;
            }
            case 'm':
                AppendNumber(out, t.Minute(), width);
                break;
            case 's':
                AppendNumber(out, t.Second(), width);
                break;
            case 't':
                out += t.Hour() < 12 ? "AM" : "PM";
                break;
            default:
                // Separators and other characters without a meaning here are copied as they stand.
                out.append(pattern.substr(i, run));
                break;
        }
        i += run;
    }
}

// Reads the text left to right; every step either consumes what it expects or reports failure.
class Reader {
public:
    explicit Reader(std::string_view text) : s_(text) {}

    bool AtEnd() const { return i_ >= s_.size(); }

    // ASCII white space plus the no-break spaces some platforms put before the AM/PM designator.
    bool SkipSpace() {
        const size_t start = i_;
        while (i_ < s_.size()) {
            const char c = s_[i_];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
                ++i_;
            } else if (s_.substr(i_, 2) == "\xC2\xA0") {
                i_ += 2;
            } else if (s_.substr(i_, 3) == "\xE2\x80\xAF") {
                i_ += 3;
            } else {
                break;
            }
        }
        return i_ > start;
    }

    // A run of 1..maxDigits decimal digits; a longer run is not a number we accept.
    bool Number(int maxDigits, int& value, int& digits) {
        // The run is measured before i_ moves, so a refused number leaves the position where it
        // was. The digit count is handed back because value alone cannot tell "0007" from "7". The
        // caller's maxDigits also has to be small enough for the result to fit an int; the largest
        // used here is 7.
        size_t j = i_;
        while (j < s_.size() && s_[j] >= '0' && s_[j] <= '9') ++j;
        digits = static_cast<int>(j - i_);
        if (digits < 1 || digits > maxDigits) return false;
        value = 0;
        for (; i_ < j; ++i_) value = value * 10 + (s_[i_] - '0');
        return true;
    }
    bool Number(int maxDigits, int& value) {
        int digits = 0;
        return Number(maxDigits, value, digits);
    }

    bool Char(char c) {
        if (AtEnd() || s_[i_] != c) return false;
        ++i_;
        return true;
    }

    std::optional<char> DateSeparator() {
        if (AtEnd()) return std::nullopt;
        const char c = s_[i_];
        if (c != '/' && c != '.' && c != '-') return std::nullopt;
        ++i_;
        return c;
    }

    // "AM" / "PM" in any letter case; returns 'A', 'P' or 0 when there is none.
    char Designator() {
        // Two characters must remain before either is looked at. The subtraction cannot wrap, as
        // i_ never moves past the end of the text.
        if (s_.size() - i_ < 2) return 0;
        const char a = AsciiLower(s_[i_]);
        if ((a != 'a' && a != 'p') || AsciiLower(s_[i_ + 1]) != 'm') return 0;
        i_ += 2;
        return a == 'a' ? 'A' : 'P';
    }

private:
    std::string_view s_;
    size_t i_ = 0;
};

}  // namespace

Culture::Culture()
    : Culture(kCultures[0].name, kCultures[0].shortDate, kCultures[0].longTime,
              kCultures[0].decimalSeparator) {}

Culture::Culture(std::string name, std::string datePattern, std::string timePattern, char decimalSeparator)
    : name_(std::move(name)),
      datePattern_(std::move(datePattern)),
      timePattern_(std::move(timePattern)),
      decimalSeparator_(decimalSeparator) {
    // The order of the first d, M or y in the short date pattern decides how a parsed date is read.
    const size_t first = datePattern_.find_first_of("dMy");
    // "dd.MM.yyyy" starts with d and gives DayMonthYear; "M/d/yyyy" matches neither test and keeps
    // the MonthDayYear default from the class.
    if (first != std::string::npos && datePattern_[first] == 'd') order_ = DateOrder::DayMonthYear;
    if (first != std::string::npos && datePattern_[first] == 'y') order_ = DateOrder::YearMonthDay;
}

Culture Culture::FromName(std::string_view name) {
    const CultureData* found = &kCultures[0];
    for (const auto& data : kCultures) {
        if (SameCultureName(name, data.name)) {
            found = &data;
            break;
        }
    }
    // Uses the table's spelling of the name, not the caller's, so that operator==, which compares
    // names, treats "de_de" and "de-DE" as equal.
    return Culture(found->name, found->shortDate, found->longTime, found->decimalSeparator);
}

Culture Culture::FromEnvironment() {
    std::string_view locale;
    for (const char* var : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(var);
        if (value && *value) {
            locale = value;
            break;
        }
    }
    // "de_DE.UTF-8@euro" -> "de_DE"
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return FromName("en-US");
    return FromName(locale);
}

std::string Culture::FormatDateTime(const DateTime& value) const {
    std::string out;
    FormatPattern(out, datePattern_, value);
    out += ' ';
    FormatPattern(out, timePattern_, value);
    return out;
}

DateTime Culture::ParseDateTime(std::string_view text) const {
    Reader r(text);
    r.SkipSpace();

    int a = 0, b = 0, c = 0, aDigits = 0, cDigits = 0;
    // Four digits are allowed because the first part may be a year; aDigits settles which it is
    // further down.
    if (!r.Number(4, a, aDigits)) return DateTime::MinValue();
    const auto sep = r.DateSeparator();
    // The second separator must repeat the first, so "3/7/2026" is read but "3/7-2026" is not.
    if (!sep || !r.Number(2, b) || !r.Char(*sep) || !r.Number(4, c, cDigits)) return DateTime::MinValue();

    int year = 0, month = 0, day = 0;
    // A four-digit first part is year-first (ISO or ja-JP) in every culture; otherwise the culture decides.
    const bool yearFirst = aDigits == 4;
    if (yearFirst) {
        if (cDigits > 2) return DateTime::MinValue();
        year = a, month = b, day = c;
    } else {
        // A culture that writes the year first accepts no other order, and a short year such as
        // "26" is refused instead of being guessed into a century.
        if (order_ == DateOrder::YearMonthDay || cDigits != 4 || aDigits > 2) return DateTime::MinValue();
        year = c;
        // "3/7/2026" becomes 7 March under MonthDayYear and 3 July under DayMonthYear.
        month = order_ == DateOrder::DayMonthYear ? b : a;
        day = order_ == DateOrder::DayMonthYear ? a : b;
    }

    int hour = 0, minute = 0, second = 0, millisecond = 0;
    const bool spaced = r.SkipSpace();
    // A date with nothing but white space after it is complete and means midnight.
    if (!r.AtEnd()) {
        // The time needs white space before it, or a T directly after a year-first date.
        if (!spaced && !(yearFirst && (r.Char('T') || r.Char('t')))) return DateTime::MinValue();
        if (!r.Number(2, hour) || !r.Char(':') || !r.Number(2, minute)) return DateTime::MinValue();
        if (r.Char(':')) {
            if (!r.Number(2, second)) return DateTime::MinValue();
            if (r.Char('.') || r.Char(',')) {
                int fraction = 0, digits = 0;
                if (!r.Number(7, fraction, digits)) return DateTime::MinValue();
                // Scales the fraction to exactly three digits, dropping the rest without rounding:
                // ".5" becomes 500 and ".1234567" becomes 123.
                for (; digits > 3; --digits) fraction /= 10;
                for (; digits < 3; ++digits) fraction *= 10;
                millisecond = fraction;
            }
        }
        r.SkipSpace();
        // With a designator the hour must be 1 to 12. 12 AM becomes 0, 12 PM stays 12 and 4 PM
        // becomes 16.
        if (const char designator = r.Designator()) {
            if (hour < 1 || hour > 12) return DateTime::MinValue();
            if (designator == 'A' && hour == 12) hour = 0;
            if (designator == 'P' && hour != 12) hour += 12;
            r.SkipSpace();
        }
        if (!r.AtEnd()) return DateTime::MinValue();
    }

    const DateTime result(year, month, day, hour, minute, second, millisecond);
    // Reader limits how many digits a field has, not its value, so hour 24 or 30 February gets
    // this far and is turned away here.
    return result.IsValid() ? result : DateTime::MinValue();
}

std::string Culture::FormatNumber(double value) const {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

    char buf[128];
    // The shortest round-trip digits in exponent form tell the decimal exponent.
    auto sci = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    // to_chars writes no terminating zero, so the search is bounded by the length it returned.
    const char* e = static_cast<const char*>(std::memchr(buf, 'e', static_cast<size_t>(sci.ptr - buf)));
    int exponent = 0;
    if (e) {
        const char* p = e + 1;
        // from_chars takes a minus sign but no plus; without this step "1e+15" would leave the
        // exponent at 0.
        if (*p == '+') ++p;
        std::from_chars(p, sci.ptr, exponent);
    }

    std::string out;
    // 0.0001 has exponent -4 and stays in fixed form, while 0.00001 becomes "1E-05". At the upper
    // end, 1e14 is written out in full and 1e15 becomes "1E+15".
    if (value == 0 || (exponent > -5 && exponent < 15)) {
        // This overwrites the exponent text in buf, which is why the exponent had to be read
        // first.
        auto fixed = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
        out.assign(buf, fixed.ptr);
    } else {
        out.assign(buf, sci.ptr);
        for (char& ch : out)
            if (ch == 'e') ch = 'E';
    }
    // Done last so that both forms get the separator: 1234.5 is "1234,5" in de-DE.
    for (char& ch : out)
        if (ch == '.') ch = decimalSeparator_;
    return out;
}

}  // namespace engine
