/*
 * Checks how a culture is chosen by name or from the environment, and how it writes and reads
 * dates and writes numbers. The work is table driven: the formatting table is used in both
 * directions, and a second table adds lenient, damaged and foreign texts that formatting would not
 * produce. A date that cannot be read comes back as DateTime::MinValue() rather than as an error,
 * so the parse tests compare against that value. The shared list of names drives the tests that
 * must hold for every supported culture.
 */
#include "engine/platform/Culture.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "tests/engine/platform/PrintDateTime.h"
#include "tests/engine/platform/ScopedEnv.h"

namespace engine {

namespace {

const char* const kCultureNames[] = {"en-US", "en-GB", "de-DE", "fr-FR", "ru-RU", "ja-JP", ""};

TEST(Culture, FromNameKnownAndFallback) {
    for (const char* name : kCultureNames) EXPECT_EQ(Culture::FromName(name).Name(), name);
    // Case and the underscore are normalised, but the region is required: "de" alone falls back to
    // en-US just as an unknown name does.
    EXPECT_EQ(Culture::FromName("DE_de").Name(), "de-DE");
    EXPECT_EQ(Culture::FromName("xx-YY").Name(), "en-US");
    EXPECT_EQ(Culture::FromName("de").Name(), "en-US");
    EXPECT_EQ(Culture().Name(), "en-US");
    EXPECT_EQ(Culture::Invariant().Name(), "");
}

TEST(Culture, DecimalSeparator) {
    EXPECT_EQ(Culture::FromName("en-US").DecimalSeparator(), '.');
    EXPECT_EQ(Culture::FromName("en-GB").DecimalSeparator(), '.');
    EXPECT_EQ(Culture::FromName("ja-JP").DecimalSeparator(), '.');
    EXPECT_EQ(Culture::Invariant().DecimalSeparator(), '.');
    EXPECT_EQ(Culture::FromName("de-DE").DecimalSeparator(), ',');
    EXPECT_EQ(Culture::FromName("fr-FR").DecimalSeparator(), ',');
    EXPECT_EQ(Culture::FromName("ru-RU").DecimalSeparator(), ',');
}

// A row serves formatting and parsing alike, so its text must be exactly what the culture writes,
// and its value must hold whole seconds because the text shows no fraction.
struct FormatCase {
    const char* culture;
    DateTime value;
    const char* text;
};

// Format gives `text`, and parsing `text` in the same culture gives `value` back.
const FormatCase kFormatCases[] = {
    {"en-US", {2026, 3, 7, 16, 5, 9}, "3/7/2026 4:05:09 PM"},
    {"en-US", {2026, 12, 25, 0, 0, 0}, "12/25/2026 12:00:00 AM"},
    {"en-US", {2026, 12, 25, 0, 30, 1}, "12/25/2026 12:30:01 AM"},
    {"en-US", {2026, 12, 25, 12, 0, 0}, "12/25/2026 12:00:00 PM"},
    {"en-US", {2026, 12, 25, 11, 59, 59}, "12/25/2026 11:59:59 AM"},
    {"en-US", {2026, 12, 25, 23, 59, 59}, "12/25/2026 11:59:59 PM"},
    {"en-US", {2024, 2, 29, 1, 2, 3}, "2/29/2024 1:02:03 AM"},
    {"en-GB", {2026, 3, 7, 16, 5, 9}, "07/03/2026 16:05:09"},
    {"en-GB", {2026, 3, 7, 0, 0, 0}, "07/03/2026 00:00:00"},
    {"de-DE", {2026, 3, 7, 16, 5, 9}, "07.03.2026 16:05:09"},
    {"de-DE", {2024, 2, 29, 12, 0, 0}, "29.02.2024 12:00:00"},
    {"fr-FR", {2026, 3, 7, 16, 5, 9}, "07/03/2026 16:05:09"},
    {"ru-RU", {2026, 3, 7, 6, 5, 9}, "07.03.2026 6:05:09"},
    {"ru-RU", {2026, 11, 30, 0, 0, 0}, "30.11.2026 0:00:00"},
    {"ja-JP", {2026, 3, 7, 6, 5, 9}, "2026/03/07 6:05:09"},
    {"", {2026, 3, 7, 16, 5, 9}, "03/07/2026 16:05:09"},
    {"", {1, 1, 1, 0, 0, 0}, "01/01/0001 00:00:00"},
};

TEST(Culture, FormatDateTimeTable) {
    // The 12-hour rows pin both ends of the clock: hour 0 is written as 12 AM and hour 12 as 12
    // PM.
    for (const auto& c : kFormatCases)
        EXPECT_EQ(Culture::FromName(c.culture).FormatDateTime(c.value), c.text)
            << "culture '" << c.culture << "'";
}

TEST(Culture, ParseReadsFormattedTextBack) {
    for (const auto& c : kFormatCases)
        EXPECT_EQ(Culture::FromName(c.culture).ParseDateTime(c.text), c.value)
            << "culture '" << c.culture << "' text " << c.text;
}

TEST(Culture, FormatParseRoundTripInEveryCulture) {
    // Midnight, noon, single-digit fields, a leap day and the first and last years: the values
    // where padding or the 12-hour clock could lose something.
    const DateTime samples[] = {{2026, 1, 1, 0, 0, 0},    {2026, 1, 1, 12, 0, 0},
                                {2026, 6, 15, 9, 7, 3},   {2024, 2, 29, 23, 59, 59},
                                {1999, 12, 31, 13, 1, 0}, {9999, 12, 31, 23, 59, 59},
                                {1, 1, 1, 0, 0, 0}};
    for (const char* name : kCultureNames) {
        const Culture culture = Culture::FromName(name);
        for (const auto& t : samples) {
            const std::string text = culture.FormatDateTime(t);
            EXPECT_EQ(culture.ParseDateTime(text), t) << "culture '" << name << "' text " << text;
        }
    }
}

struct ParseCase {
    const char* culture;
    const char* text;
    // Rows that must fail write this as {}, which relies on a default DateTime being equal to
    // MinValue().
    DateTime value;  // MinValue() when the text must not parse
};

// Taken together the rows fix these rules: both date separators must match, the year has four
// digits, nothing but spaces may follow, and with AM or PM the hour runs from 1 to 12. Text that
// starts with the year is read year first in any culture; otherwise the culture decides whether
// day or month comes first. So "07.03.2026" is 7 March to de-DE but 3 July to en-US.
const ParseCase kParseCases[] = {
    // Lenient forms
    {"en-US", "  3/7/2026 4:05 PM  ", {2026, 3, 7, 16, 5, 0}},
    {"en-US", "03-07-2026 4:05:09pm", {2026, 3, 7, 16, 5, 9}},
    {"en-US", "3.7.2026 16:05:09", {2026, 3, 7, 16, 5, 9}},
    {"en-US", "3/7/2026", {2026, 3, 7}},
    {"en-US", "3/7/2026 4:05:09\xE2\x80\xAFPM", {2026, 3, 7, 16, 5, 9}},  // narrow no-break space
    {"de-DE", "7.3.2026 9:05", {2026, 3, 7, 9, 5, 0}},
    {"de-DE", "7/3/2026 9:05:00 AM", {2026, 3, 7, 9, 5, 0}},
    {"ja-JP", "2026-3-7 9:05:01", {2026, 3, 7, 9, 5, 1}},
    // ISO in every culture
    {"en-US", "2026-03-07T16:05:09", {2026, 3, 7, 16, 5, 9}},
    {"de-DE", "2026-03-07 16:05", {2026, 3, 7, 16, 5, 0}},
    {"ru-RU", "2026-03-07T16:05:09.250", {2026, 3, 7, 16, 5, 9, 250}},
    {"", "2026-03-07", {2026, 3, 7}},
    // 12-hour clock edges
    {"en-US", "1/1/2026 12:00:00 AM", {2026, 1, 1, 0, 0, 0}},
    {"en-US", "1/1/2026 12:59:59 PM", {2026, 1, 1, 12, 59, 59}},
    {"en-US", "1/1/2026 0:30:00 AM", {}},
    {"en-US", "1/1/2026 13:00:00 PM", {}},
    // Leap days
    {"en-US", "2/29/2024 10:00:00 AM", {2024, 2, 29, 10, 0, 0}},
    {"en-US", "2/29/2000 10:00:00 AM", {2000, 2, 29, 10, 0, 0}},
    {"en-US", "2/29/2023 10:00:00 AM", {}},
    {"en-US", "2/29/1900 10:00:00 AM", {}},
    {"de-DE", "29.02.2025 10:00:00", {}},
    // Out of range fields
    {"en-US", "13/1/2026 1:00:00 AM", {}},
    {"en-US", "0/1/2026 1:00:00 AM", {}},
    {"en-US", "4/31/2026 1:00:00 AM", {}},
    {"de-DE", "07.03.2026 24:00:00", {}},
    {"de-DE", "07.03.2026 23:60:00", {}},
    {"de-DE", "07.03.2026 23:59:60", {}},
    {"de-DE", "07.03.0000 10:00:00", {}},
    // Garbage
    {"en-US", "", {}},
    {"en-US", "   ", {}},
    {"en-US", "yesterday", {}},
    {"en-US", "3/7/2026 4:05:09 PM extra", {}},
    {"en-US", "3/7/26 4:05:09 PM", {}},
    {"en-US", "3/7/2026 4", {}},
    {"en-US", "3/7/2026 4:", {}},
    {"en-US", "3/7/2026T4:05:09", {}},
    {"en-US", "3/7-2026 4:05:09", {}},
    {"en-US", "123/7/2026 4:05:09", {}},
    {"en-US", "3/7/20266 4:05:09", {}},
    {"en-US", "-3/7/2026 4:05:09", {}},
    {"en-US", "2026-03-07Z", {}},
    {"en-US", "2026-03-07T16:05:09Z", {}},
    {"en-US", "99999999999/1/2026", {}},
    {"ja-JP", "07/03/2026 16:05:09", {}},
    // Written in one culture, read in another
    {"de-DE", "3/7/2026 4:05:09 PM", {2026, 7, 3, 16, 5, 9}},  // en-US text: day and month swap
    {"de-DE", "12/25/2026 4:05:09 PM", {}},                    // month 25
    {"en-US", "25.12.2026 16:05:09", {}},                      // de-DE text: month 25
    {"en-US", "07.03.2026 16:05:09", {2026, 7, 3, 16, 5, 9}},
    {"en-GB", "2026/03/07 6:05:09", {2026, 3, 7, 6, 5, 9}},  // ja-JP text is year-first everywhere
    {"ja-JP", "3/7/2026 4:05:09 PM", {}},
};

TEST(Culture, ParseTable) {
    for (const auto& c : kParseCases)
        EXPECT_EQ(Culture::FromName(c.culture).ParseDateTime(c.text), c.value)
            << "culture '" << c.culture << "' text \"" << c.text << "\"";
}

TEST(Culture, ParseNeverCrashesOnTextFromAnyCulture) {
    // Day 4 and month 10 are both valid months, so a reader that swaps them still gets a real
    // date. For example, de-DE reads the en-US text "10/4/2026 9:07:30 PM" as 10 April.
    const DateTime t(2026, 10, 4, 21, 7, 30);
    for (const char* writer : kCultureNames) {
        const std::string text = Culture::FromName(writer).FormatDateTime(t);
        for (const char* reader : kCultureNames) {
            const DateTime read = Culture::FromName(reader).ParseDateTime(text);
            // Failing to read is allowed, as when ja-JP is given a text that does not start with
            // the year; returning an invalid date is not.
            EXPECT_TRUE(read == DateTime::MinValue() || read.IsValid()) << writer << " -> " << reader;
            if (read != DateTime::MinValue()) {
                // Date order may differ between cultures, but the hour may not: 9 PM and 21 must
                // both come back as 21.
                EXPECT_EQ(read.Hour(), 21) << writer << " -> " << reader;
            }
        }
    }
}

TEST(Culture, FormatNumberTable) {
    struct Case {
        const char* culture;
        double value;
        const char* text;
    };
    // Numbers use the fewest digits that still identify the value, with no grouping, so a million
    // is "1000000". Plain notation holds from 0.0001 up to 15 integer digits; 0.00001 and 1e15
    // switch to an exponent with a sign and at least two digits. Only the decimal separator
    // changes with the culture.
    const Case cases[] = {
        {"en-US", 1.0, "1"},
        {"en-US", 0.0, "0"},
        {"en-US", -0.0, "-0"},
        {"en-US", 1.5, "1.5"},
        {"de-DE", 1.5, "1,5"},
        {"fr-FR", -2.25, "-2,25"},
        {"ru-RU", 1000000.0, "1000000"},
        {"en-US", 1234567.125, "1234567.125"},
        {"en-US", 0.1, "0.1"},
        {"en-US", 0.1 + 0.2, "0.30000000000000004"},
        {"de-DE", 1.0 / 3.0, "0,3333333333333333"},
        {"en-US", 0.0001, "0.0001"},
        {"en-US", 0.00001, "1E-05"},
        {"de-DE", 1.5e-7, "1,5E-07"},
        {"en-US", 123456789012345.0, "123456789012345"},
        {"en-US", 1e15, "1E+15"},
        {"en-US", -1e300, "-1E+300"},
        {"en-US", std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {"en-US", std::numeric_limits<double>::infinity(), "Infinity"},
        {"de-DE", -std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Culture::FromName(c.culture).FormatNumber(c.value), c.text) << c.culture << " " << c.value;
}

TEST(Culture, FormatNumberRoundTrips) {
    // Includes the smallest and largest positive doubles, where a lost digit or a rounded exponent
    // would show.
    for (double v : {0.1, 2.0 / 3.0, 1e-5 * 3.7, 98765.4321, 5e-324, 1.7976931348623157e308}) {
        std::string text = Culture::FromName("de-DE").FormatNumber(v);
        // std::from_chars accepts only a dot, whatever the culture, so the German comma is
        // replaced first.
        for (char& ch : text)
            if (ch == ',') ch = '.';
        double back = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), back);
        // Checking the end pointer ensures that the whole text was a number and not just its
        // beginning.
        EXPECT_TRUE(ec == std::errc() && end == text.data() + text.size()) << text;
        // Exact equality is intended: the text must lead back to the very same double.
        EXPECT_EQ(back, v) << text;
    }
}

TEST(Culture, FromEnvironmentPrecedence) {
    // A null pointer means that the variable is not set at all.
    struct Case {
        const char* lcAll;
        const char* lcTime;
        const char* lang;
        const char* expected;
    };
    // LC_ALL outranks LC_TIME, which outranks LANG. The encoding after the dot and the modifier
    // after "@" are ignored. "C" in LC_ALL ends the search, so that row gives en-US although LANG
    // names German, and an unsupported locale such as sv_SE falls back to en-US too.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "en-US"},
        {nullptr, nullptr, "de_DE.UTF-8", "de-DE"},
        {nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", "fr-FR"},
        {"ja_JP.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", "ja-JP"},
        {"", "", "ru_RU.KOI8-R", "ru-RU"},
        {nullptr, nullptr, "de_DE@euro", "de-DE"},
        {nullptr, nullptr, "en_GB", "en-GB"},
        {"C", nullptr, "de_DE.UTF-8", "en-US"},
        {"POSIX", nullptr, nullptr, "en-US"},
        {"C.UTF-8", nullptr, nullptr, "en-US"},
        {nullptr, nullptr, "sv_SE.UTF-8", "en-US"},
    };
    for (const auto& c : cases) {
        test::ScopedEnv env;
        // Sets or removes the variable on every row, so neither the host's locale nor an earlier
        // row can decide the result.
        auto apply = [&env](const char* name, const char* value) {
            if (value)
                env.Set(name, value);
            else
                env.Unset(name);
        };
        apply("LC_ALL", c.lcAll);
        apply("LC_TIME", c.lcTime);
        apply("LANG", c.lang);
        EXPECT_EQ(Culture::FromEnvironment().Name(), c.expected)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcTime ? c.lcTime : "-") << " "
            << (c.lang ? c.lang : "-");
    }
}

}  // namespace
}  // namespace engine
