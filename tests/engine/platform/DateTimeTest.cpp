#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/engine/platform/PrintDateTime.h"

namespace engine {

namespace {

TEST(DateTime, DefaultIsMinValueAndValid) {
    EXPECT_EQ(DateTime(), DateTime::MinValue());
    EXPECT_EQ(DateTime::MinValue(), DateTime(1, 1, 1, 0, 0, 0));
    EXPECT_TRUE(DateTime::MinValue().IsValid());
    EXPECT_TRUE(DateTime::MaxValue().IsValid());
}

TEST(DateTime, IsValidChecksEveryField) {
    struct Case {
        DateTime t;
        bool valid;
    };
    const Case cases[] = {
        {{2024, 2, 29}, true},
        {{2023, 2, 29}, false},
        {{1900, 2, 29}, false},
        {{2000, 2, 29}, true},
        {{2026, 4, 31}, false},
        {{2026, 12, 31}, true},
        {{2026, 13, 1}, false},
        {{2026, 0, 1}, false},
        {{2026, 1, 0}, false},
        {{0, 1, 1}, false},
        {{10000, 1, 1}, false},
        {{2026, 1, 1, 24}, false},
        {{2026, 1, 1, 23, 60}, false},
        {{2026, 1, 1, 23, 59, 60}, false},
        {{2026, 1, 1, 0, 0, 0, 1000}, false},
        {{2026, 1, 1, -1}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.t.IsValid(), c.valid) << c.t.ToIsoString();
}

TEST(DateTime, ComparisonIsChronological) {
    const DateTime a(2025, 12, 31, 23, 59, 59);
    const DateTime b(2026, 1, 1, 0, 0, 0);
    EXPECT_LT(a, b);
    EXPECT_GT(b, a);
    EXPECT_LE(a, a);
    EXPECT_NE(a, b);
    EXPECT_LT(DateTime(2026, 1, 1, 0, 0, 0, 1), DateTime(2026, 1, 1, 0, 0, 1));
    EXPECT_LT(DateTime(2026, 2, 1), DateTime(2026, 10, 1));
}

TEST(DateTime, SecondsSinceAcrossBoundaries) {
    struct Case {
        DateTime later, earlier;
        double seconds;
    };
    const Case cases[] = {
        {{2026, 3, 1}, {2026, 2, 28}, 86400.0},                    // month end, common year
        {{2024, 3, 1}, {2024, 2, 28}, 2 * 86400.0},                // across Feb 29
        {{2026, 1, 1, 0, 0, 1}, {2025, 12, 31, 23, 59, 59}, 2.0},  // year end
        {{2025, 1, 1}, {2024, 1, 1}, 366 * 86400.0},               // leap year length
        {{2101, 1, 1}, {2100, 1, 1}, 365 * 86400.0},               // 2100 is not leap
        {{2001, 1, 1}, {2000, 1, 1}, 366 * 86400.0},               // 2000 is
        {{1970, 1, 1}, {1, 1, 1}, 719162 * 86400.0},               // days 0001-01-01 .. Unix epoch
        {{2026, 5, 1, 12, 0, 0, 500}, {2026, 5, 1, 12, 0, 0}, 0.5},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(c.later.SecondsSince(c.earlier), c.seconds) << c.later.ToIsoString();
        EXPECT_DOUBLE_EQ(c.earlier.SecondsSince(c.later), -c.seconds) << c.later.ToIsoString();
    }
    EXPECT_DOUBLE_EQ(DateTime(2026, 3, 2, 6).TotalHoursSince(DateTime(2026, 2, 28, 18)), 36.0);
}

TEST(DateTime, AddSecondsCarriesAndRoundTrips) {
    EXPECT_EQ(DateTime(2025, 12, 31, 23, 59, 59).AddSeconds(1), DateTime(2026, 1, 1));
    EXPECT_EQ(DateTime(2024, 2, 28, 12).AddSeconds(86400), DateTime(2024, 2, 29, 12));
    EXPECT_EQ(DateTime(2023, 2, 28, 12).AddSeconds(86400), DateTime(2023, 3, 1, 12));
    EXPECT_EQ(DateTime(2026, 3, 1).AddSeconds(-1), DateTime(2026, 2, 28, 23, 59, 59));
    EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(1.25), DateTime(2026, 1, 1, 0, 0, 1, 250));
    EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(-0.001), DateTime(2025, 12, 31, 23, 59, 59, 999));

    const DateTime start(2026, 7, 15, 8, 30, 0);
    for (double s : {0.0, 59.0, 3600.0, 86400.0 * 400, -86400.0 * 1000, 1e9})
        EXPECT_DOUBLE_EQ(start.AddSeconds(s).SecondsSince(start), s) << s;
}

TEST(DateTime, AddSecondsClampsAndIgnoresNaN) {
    EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(-1e18), DateTime::MinValue());
    EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(1e18), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(std::numeric_limits<double>::infinity()), DateTime::MaxValue());
    EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(std::nan("")), DateTime(2026, 1, 1));
}

TEST(DateTime, NowIsAValidRecentLocalTime) {
    const DateTime now = DateTime::Now();
    EXPECT_TRUE(now.IsValid()) << now.ToIsoString();
    EXPECT_GT(now, DateTime(2020, 1, 1));
}

TEST(DateTime, ToIsoString) {
    EXPECT_EQ(DateTime(2026, 3, 7, 16, 5, 9).ToIsoString(), "2026-03-07T16:05:09");
    EXPECT_EQ(DateTime(1, 1, 1, 0, 0, 0, 7).ToIsoString(), "0001-01-01T00:00:00.007");
}

}  // namespace
}  // namespace engine
