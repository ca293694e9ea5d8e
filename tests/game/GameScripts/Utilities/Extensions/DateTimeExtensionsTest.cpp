/*
 * Tests the conversion of seconds to clock text and of DateTime to a fixed text form and back. The
 * time text shows hours only when there are some and does not wrap them into days. The date text
 * has a strict shape, and reading it turns offsets into UTC.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/events/Exceptions.h"
#include "game/GameScripts/Utilities/Extensions/DateTimeExtensions.h"

using engine::DateTime;

TEST(DateTimeExtensions, WholeSecondsToTimeText) {
    struct Case {
        int seconds;
        const char* text;
    };
    // 90061 = 25 x 3600 + 1 x 60 + 1 gives 25:01:01. Division truncates towards zero, so each
    // non-zero part of a negative time carries its own sign: -61 splits into -1 and -1. The
    // smallest int is included because it cannot be negated.
    const std::vector<Case> cases = {
        {0, "00:00"},       {59, "00:59"},         {3599, "59:59"},    {3600, "01:00:00"},
        {90061, "25:01:01"}, {-61, "-01:-01"},     {-3600, "-01:00:00"}, {360000, "100:00:00"},
        {-2147483647 - 1, "-596523:-14:-08"},
    };
    for (const Case& c : cases) EXPECT_EQ(DateTimeExtensions::SecondsToTimeString(c.seconds), c.text) << c.seconds;
}

TEST(DateTimeExtensions, FractionalSecondsAreFloored) {
    struct Case {
        float seconds;
        const char* text;
    };
    // 3725.5 floors to 3725 = 3600 + 2 x 60 + 5. NaN has no whole seconds and reads as zero.
    const std::vector<Case> cases = {
        {0.5f, "00:00"}, {59.9f, "00:59"}, {3600.0f, "01:00:00"}, {3725.5f, "01:02:05"}, {NAN, "00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(DateTimeExtensions::SecondsToTimeString(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(DateTimeExtensions::FromMinutesToSeconds(1.5f), 90.0f);
}

TEST(DateTimeExtensions, RoundTripTextKeepsEveryTick) {
    const std::vector<DateTime> times = {
        DateTime::MinValue,
        DateTime(2024, 3, 5, 14, 7, 9).AddTicks(1234567),
        DateTime::MaxValue,
    };
    for (DateTime t : times) {
        std::string text = DateTimeExtensions::InvariantStringFromDateTime(t);
        EXPECT_EQ(DateTimeExtensions::DateTimeFromInvariantString(text), t) << text;
    }
    EXPECT_EQ(DateTimeExtensions::InvariantStringFromDateTime(times[1]), "2024-03-05T14:07:09.1234567Z");
    EXPECT_EQ(DateTimeExtensions::InvariantStringFromDateTime(DateTime::MinValue), "0001-01-01T00:00:00.0000000Z");
}

TEST(DateTimeExtensions, ReadsOffsetsAndRejectsOtherTexts) {
    // Empty text is not an error, unlike the other malformed texts below.
    EXPECT_EQ(DateTimeExtensions::DateTimeFromInvariantString(""), DateTime::MinValue);
    // 16:07 at two hours ahead is 14:07 UTC; without a suffix the time is taken as it stands.
    EXPECT_EQ(DateTimeExtensions::DateTimeFromInvariantString("2024-03-05T16:07:09.0000000+02:00"),
              DateTime(2024, 3, 5, 14, 7, 9));
    EXPECT_EQ(DateTimeExtensions::DateTimeFromInvariantString("2024-03-05T14:07:09.0000000"),
              DateTime(2024, 3, 5, 14, 7, 9));
    // Exactly seven decimals are required. The 30th of February has the right shape but is no
    // date.
    for (const char* bad : {"2024-03-05", "2024-03-05T14:07:09Z", "2024-03-05T14:07:09.123Z",
                            "2024-02-30T00:00:00.0000000Z", "2024-03-05T14:07:09.0000000X", "not a date at all, no"}) {
        EXPECT_THROW(DateTimeExtensions::DateTimeFromInvariantString(bad), engine::FormatException) << bad;
    }
}
