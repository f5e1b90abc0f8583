// StringUtility: concatenation, the minute-and-second clock, colour markup.
#include <gtest/gtest.h>

#include "util/StringUtility.h"

namespace {

// Daily is 2 although it is the second name, so the test can tell the underlying value from the
// position.
enum class Mode { Normal = 0, Daily = 2 };

TEST(StringUtility, ConcatenatesWithoutSeparators) {
    EXPECT_EQ(StringUtility::CreateString(42), "42");
    EXPECT_EQ(StringUtility::CreateString(std::string("abc")), "abc");
    EXPECT_EQ(StringUtility::CreateStringWithParams("Normal", "_", 3, "_", 0.5f), "Normal_3_0.5");
    EXPECT_EQ(StringUtility::CreateStringWithParams(true, "/", false), "True/False");
    // An enum is written as its underlying number, not as its name, so anything built from such
    // text changes if the enum values are renumbered.
    EXPECT_EQ(StringUtility::CreateStringWithParams(Mode::Daily), "2");
    EXPECT_EQ(StringUtility::CreateStringWithParams(), "");
    // The shared builder starts empty every time.
    EXPECT_EQ(StringUtility::CreateString("x"), "x");
}

TEST(StringUtility, ClockTextHasLeadingZerosBelowTen) {
    EXPECT_EQ(StringUtility::ConvertToMinuteSecond(0), "00:00");
    EXPECT_EQ(StringUtility::ConvertToMinuteSecond(5), "00:05");
    // The fraction is cut off, not rounded; rounding 59.99 would show 01:00 too early.
    EXPECT_EQ(StringUtility::ConvertToMinuteSecond(59.99), "00:59");  // whole seconds
    EXPECT_EQ(StringUtility::ConvertToMinuteSecond(60), "01:00");
    EXPECT_EQ(StringUtility::ConvertToMinuteSecond(9 * 60 + 9), "09:09");
    EXPECT_EQ(StringUtility::ConvertToMinuteSecond(10 * 60 + 10), "10:10");
}

TEST(StringUtility, ClockTextDoesNotFoldMinutesIntoHours) {
    EXPECT_EQ(StringUtility::ConvertToMinuteSecond(3599), "59:59");
    EXPECT_EQ(StringUtility::ConvertToMinuteSecond(3600), "60:00");
    // 3725 seconds are 62 * 60 + 5. The minutes are padded to two digits but may grow longer, as
    // 100:01 and 1440:00 show.
    EXPECT_EQ(StringUtility::ConvertToMinuteSecond(3725), "62:05");
    EXPECT_EQ(StringUtility::ConvertToMinuteSecond(100 * 60 + 1), "100:01");
    EXPECT_EQ(StringUtility::ConvertToMinuteSecond(24 * 3600.0), "1440:00");
}

TEST(StringUtility, ClockTextOfNegativeOrNotANumberIsZero) {
    EXPECT_EQ(StringUtility::ConvertToMinuteSecond(-3), "00:00");
    // Comparisons with NaN are false, so a plain test for values below zero does not catch it.
    EXPECT_EQ(StringUtility::ConvertToMinuteSecond(std::nan("")), "00:00");
}

TEST(StringUtility, ColourTextIsEightUpperCaseHexDigits) {
    // Without an alpha argument the colour is opaque: 230, 172, 0 become E6, AC, 00, followed by
    // FF.
    EXPECT_EQ(StringUtility::ColorText("Saved", 230, 172, 0), "<color=#E6AC00FF>Saved</color>");
    // The packed form holds red in the highest byte and alpha in the lowest.
    EXPECT_EQ(StringUtility::ColorText("x", 0x0a0b0c0d), "<color=#0A0B0C0D>x</color>");
    // An alpha of 0.5 is 127.5 of 255 and is rounded up to 128, which is hex 80.
    EXPECT_EQ(StringUtility::ColorText("half", engine::Color{1.0f, 0.0f, 0.0f, 0.5f}),
              "<color=#FF000080>half</color>");
    EXPECT_EQ(StringUtility::ColorText("", 0, 0, 0, 0), "<color=#00000000></color>");
    EXPECT_EQ(StringUtility::ToRgba8(engine::Color{2.0f, -1.0f, 0.0f, 1.0f}), 0xFF0000FFu);  // clamped
}

}  // namespace
