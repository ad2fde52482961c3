/*
 * Pins down how values turn into text and back: number styles, cultures, malformed patterns,
 * strict parsing, and rounding that raises instead of wrapping.
 */
#include "base/format.hpp"

#include "base/rounding.hpp"
#include "base/uuid.hpp"

#include <gtest/gtest.h>

namespace quarne::base {
namespace {
// The gap between the values lets a test format 3, which has no name and so comes out as a number.
enum class Gait : std::uint8_t { Walk, Run = 5 };
}

TEST(Format, WritesEachNumberStyle) {
    // Halves round away from zero by their decimal digits: 2.675 gives 2.68 although its binary
    // value lies slightly below. A result that rounds to zero loses its minus, as -0.04 does.
    // Doubled braces stand for single ones, and a negative width pads on the right.
    const struct {
        const char* Pattern;
        double Value;
        const char* Text;
    } cases[] = {
        {"{0}", 0.1, "0.1"},           {"{0:0.##}", 2.675, "2.68"}, {"{0:0.##}", 3, "3"},
        {"{0:0.00}", 9.999, "10.00"},  {"{0:0}", 2.5, "3"},         {"{0:0.0}", -0.04, "0.0"},
        {"{0:F2}", -1.005, "-1.01"},   {"{0:P0}", 0.125, "13 %"},   {"{0:N1}", 1234567.25, "1,234,567.3"},
        {"{0,7:0.000}", 1, "  1.000"}, {"{{{0,-3}}}", 7, "{7  }"},  {"{0:F1}", std::nan(""), "NaN"},
    };
    for (const auto& [pattern, value, text] : cases)
        EXPECT_EQ(Format(pattern, value), text) << pattern;
}

TEST(Format, WritesEachKindOfValue) {
    // A float keeps its own short form instead of the digits of a widened double, and a byte is
    // written as a number, not as the letter A.
    EXPECT_EQ(Format("{1} {0} {2} {3} {4}", true, Gait::Run, Gait{3}, 0.1f, std::uint8_t{65}), "Run True 3 0.1 65");
    EXPECT_EQ(Format("{0:X8} {1:D3} {2}", 0xBEEFu, 7, UINT64_MAX), "0000BEEF 007 18446744073709551615");
    EXPECT_EQ(Format("{0}", *Uuid::TryParse("00112233445566778899AABBCCDDEEFF")),
              "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(FormatIn(Culture::Russian, "{0:0.0} {0:P0}", 0.5), "0,5 50 %");
    EXPECT_EQ(FormatIn(Culture::English, "{0:P0}", 0.5), "50%");
}

TEST(Format, RefusesMalformedPatterns) {
    for (const char* pattern : {"{", "}", "{1}", "{-1}", "{x}", "{0:Q}", "{0,99999999}", "{0:F99999999}"})
        EXPECT_THROW(Format(pattern, 1), InvalidArgument) << pattern;
}

TEST(Format, ParsesOnlyWholeFiniteNumbers) {
    EXPECT_EQ(TryParseNumber(" +1.5e1 "), 15);
    for (const char* text : {"", "1,5", "1x", "nan", "inf", "1e999", "+-1"})
        EXPECT_FALSE(TryParseNumber(text)) << text;
}

TEST(Rounding, HalvesGoTheirWayAndWhatDoesNotFitIsAnError) {
    EXPECT_EQ(RoundHalfToEven(2.5), 2);
    EXPECT_EQ(RoundHalfToEven(-3.5), -4);
    EXPECT_EQ(RoundHalfAwayFromZero(-2.5), -3);
    // The tie goes to the even -128, which just fits. Below, 127.5 goes away from zero to 128,
    // which does not, and 2 to the 63rd is one more than the largest signed 64-bit value.
    EXPECT_EQ(RoundHalfToEven<std::int8_t>(-128.5), -128);
    EXPECT_EQ(FloorDivide(-1, 256), -1);
    EXPECT_THROW(RoundHalfAwayFromZero<std::int8_t>(127.5), Overflow);
    EXPECT_THROW(RoundHalfToEven<std::int64_t>(0x1p63), Overflow);
    EXPECT_THROW(RoundHalfToEven(std::nan("")), Overflow);
    EXPECT_THROW(CheckedCast<unsigned>(-1), Overflow);
}

}  // namespace quarne::base
