#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "framework/core/NetFormat.h"

namespace {

TEST(NetFormat, CompositeTextsWithOneNumber) {
  struct Case {
    const char* format;
    long long value;
    const char* want;
  } cases[] = {
      {"{0}", 7, "7"},           {"Lv.{0:D2}", 7, "Lv.07"},  {"{0:D3}", -5, "-005"},  {"{0:00}", 5, "05"},
      {"{0:#,0}", 12345, "12,345"}, {"{0:N0}", 1234567, "1,234,567"}, {"{0:F1}", 3, "3.0"}, {"{0:X}", 255, "FF"},
      {"[{0,4}]", 12, "[  12]"},  {"[{0,-4}]", 12, "[12  ]"}, {"{{{0}}}", 1, "{1}"},    {"{0}/{0}", 3, "3/3"},
      {"{0:#}", 0, ""},          {"x{0:0pt}", 4, "x4pt"},
  };
  for (const Case& c : cases) EXPECT_EQ(NetFormat::Format(c.format, c.value), c.want) << c.format;
}

TEST(NetFormat, BrokenTextsAreErrors) {
  for (const char* bad : {"{1}", "{0", "0}", "{x}", "{0,a}"})
    EXPECT_THROW(NetFormat::Format(bad, 1), engine::ArgumentException) << bad;
}

}  // namespace
