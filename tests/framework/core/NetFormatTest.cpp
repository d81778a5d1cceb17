// .NET number formats: standard D and F, custom zero placeholders, composite items.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "framework/core/NetFormat.h"

namespace {

TEST(NetFormat, IntegersWithD) {
  struct Case {
    std::int64_t value;
    const char* format;
    const char* text;
  };
  // The precision counts digits only, so the sign comes on top: -7 with D3 is "-007". Longer
  // numbers are never cut. The smallest 64-bit value is included because its negation does not fit
  // the type.
  const Case cases[] = {
      {7, "D2", "07"},      {123, "D2", "123"},  {-7, "D3", "-007"}, {42, "D7", "0000042"},
      {0, "D", "0"},        {5, "d4", "0005"},   {-12, "", "-12"},   {3, "F1", "3.0"},
      {5, "00", "05"},      {-5, "00", "-05"},   {0, "00", "00"},    {1234, "00", "1234"},
      {std::numeric_limits<std::int64_t>::min(), "D", "-9223372036854775808"},
  };
  for (const Case& c : cases) EXPECT_EQ(NetFormat::Format(c.value, c.format), c.text) << c.value << " " << c.format;
}

TEST(NetFormat, RealsWithFRoundHalvesAwayFromZeroFromTheExactValue) {
  struct Case {
    double value;
    const char* format;
    const char* text;
  };
  // Rounding looks at the stored binary value. 0.25 is an exact half and goes up to 0.3, while
  // 2.675 and 1.005 are stored just below the half and go down. 9.96 carries into a new digit, and
  // -0.04 keeps its sign after rounding to zero.
  const Case cases[] = {
      {4.0, "F1", "4.0"},   {12.5, "F1", "12.5"}, {0.5, "F1", "0.5"},  {0.25, "F1", "0.3"},
      {-0.25, "F1", "-0.3"}, {9.96, "F1", "10.0"}, {2.675, "F2", "2.67"},  // 2.67499999... in binary
      {1.005, "F2", "1.00"}, {0.125, "F2", "0.13"}, {1.5, "F0", "2"},   {3.14159, "F", "3.14"},
      {-0.04, "F1", "-0.0"}, {12.345, "F3", "12.345"},
  };
  for (const Case& c : cases) EXPECT_EQ(NetFormat::Format(c.value, c.format), c.text) << c.value << " " << c.format;
}

TEST(NetFormat, CustomPatterns) {
  struct Case {
    double value;
    const char* format;
    const char* text;
  };
  // A 0 forces a digit and a # drops an insignificant zero, so 0.0 under "#.##" leaves no text at
  // all. Unlike F1 above, a negative that rounds to zero loses its sign here: -0.4 gives "00".
  const Case cases[] = {
      {5.4, "00", "05"}, {5.5, "00", "06"},   {-0.4, "00", "00"},  {3.5, "#.##", "3.5"},
      {3.456, "#.##", "3.46"}, {0.5, "#.##", ".5"}, {0.0, "#.##", ""}, {2.0, "0.00", "2.00"},
      {7.25, "0.0#", "7.25"}, {7.2, "0.0#", "7.2"},
  };
  for (const Case& c : cases) EXPECT_EQ(NetFormat::Format(c.value, c.format), c.text) << c.value << " " << c.format;
}

TEST(NetFormat, GeneralTextOfRealsIsTheShortestRoundTrip) {
  // The float overload has to look for the shortest text as a float; widened to double, 0.1f would
  // show 0.10000000149011612.
  EXPECT_EQ(NetFormat::Format(0.1f, ""), "0.1") << "a float is not written with its double's digits";
  EXPECT_EQ(NetFormat::Format(0.1, ""), "0.1");
  EXPECT_EQ(NetFormat::Format(0.1 + 0.2, ""), "0.30000000000000004");
  EXPECT_EQ(NetFormat::Format(1250.0f / 100.0f, ""), "12.5");
  EXPECT_EQ(NetFormat::Format(100.0, ""), "100");
  // Exponent form starts at 1E+15 for a double but already at 1E+07 for a float. On the small
  // side, 0.0001 is still plain and 0.00001 is not.
  EXPECT_EQ(NetFormat::Format(1e15, ""), "1E+15");
  EXPECT_EQ(NetFormat::Format(123456789012345.0, ""), "123456789012345");
  EXPECT_EQ(NetFormat::Format(1e7f, ""), "1E+07");
  EXPECT_EQ(NetFormat::Format(0.0001, ""), "0.0001");
  EXPECT_EQ(NetFormat::Format(0.00001, ""), "1E-05");
  EXPECT_EQ(NetFormat::Format(-2.5, ""), "-2.5");
  // NaN and the infinities have fixed names, and a precision such as F1 does not apply to them.
  EXPECT_EQ(NetFormat::Format(std::nan(""), "F1"), "NaN");
  EXPECT_EQ(NetFormat::Format(-std::numeric_limits<double>::infinity(), ""), "-Infinity");
}

TEST(NetFormat, CompositeItems) {
  EXPECT_EQ(NetFormat::Composite("{0:D2}_{1}", {3, "Home"}), "03_Home");
  EXPECT_EQ(NetFormat::Composite("{0:D2}_{1}", {12, "Edit"}), "12_Edit");
  EXPECT_EQ(NetFormat::Composite("Lv.{0:D2}", {7}), "Lv.07");
  EXPECT_EQ(NetFormat::Composite("{0:00}", {9}), "09");
  // Rounding to one decimal carries through both nines and adds a digit.
  EXPECT_EQ(NetFormat::Composite("{0} {1:F1}%", {"Rate", 99.95}), "Rate 100.0%");
  EXPECT_EQ(NetFormat::Composite("{1}/{0}", {"a", "b"}), "b/a");
  // Doubled braces stand for literal ones, so this reads as "{", item 0, "}".
  EXPECT_EQ(NetFormat::Composite("{{{0}}}", {5}), "{5}");
  EXPECT_EQ(NetFormat::Composite("{0:F2}", {1.5f}), "1.50");
}

TEST(NetFormat, MalformedFormatsThrow) {
  // D is for integers only, so a real number is refused instead of being rounded.
  EXPECT_THROW(NetFormat::Format(1.5, "D2"), std::invalid_argument);
  EXPECT_THROW(NetFormat::Format(1, "X"), std::invalid_argument);
  EXPECT_THROW(NetFormat::Format(1, "Dx"), std::invalid_argument);
  // With one argument, 0 is the only valid index.
  EXPECT_THROW(NetFormat::Composite("{1}", {1}), std::invalid_argument);
  EXPECT_THROW(NetFormat::Composite("{0", {1}), std::invalid_argument);
  // A lone closing brace is an error even when there are no items.
  EXPECT_THROW(NetFormat::Composite("a}b", {}), std::invalid_argument);
  EXPECT_THROW(NetFormat::Composite("{x}", {1}), std::invalid_argument);
}

}  // namespace
