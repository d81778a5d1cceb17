/*
 * Pins the behaviour of four small value types: a date-time that keeps its value and a text copy
 * side by side, an integer range, a float range, and a base class that adds typed cloning. The
 * date-time tests centre on when the two copies are brought together: writing JSON refreshes the
 * text from the value, and reading JSON takes the text if it parses and otherwise keeps the stored
 * count. The range tests show where the two ranges differ, chiefly in clamping.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <typeinfo>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeInfo.h"
#include "framework/core/CloneableClass.h"
#include "framework/core/Range.h"
#include "framework/core/RangeF.h"
#include "framework/core/SerializableDateTime.h"

namespace {

using namespace std::chrono_literals;

TEST(SerializableDateTime, TextAndValueFromConstruction) {
  SerializableDateTime zero;
  EXPECT_EQ(zero.ToString(), "0001/01/01 00:00:00");
  EXPECT_EQ(zero.StoredText(), "0001/01/01 00:00:00");

  // The added 250 ms belong to the value but not to the text, which stops at whole seconds, so
  // both strings read 07:05:09.
  SerializableDateTime played = MakeDateTime(2024, 2, 29, 7, 5, 9) + 250ms;
  EXPECT_EQ(played.ToString(), "2024/02/29 07:05:09");
  EXPECT_EQ(played.StoredText(), "2024/02/29 07:05:09");
}

TEST(SerializableDateTime, ExactFormatCases) {
  struct Case {
    const char* text;
    bool parses;
  };
  // Rejected rows fail either on the calendar (29 February in a common year, month 13, hour 24,
  // year 0) or on the layout (other separators, another order, a one-digit month, a leading
  // blank).
  const Case cases[] = {
      {"2023/12/31 23:59:59", true},  {"0001/01/01 00:00:00", true}, {"2024/02/29 12:00:00", true},
      {"2023/02/29 12:00:00", false}, {"2023/13/01 00:00:00", false}, {"2023/12/31 24:00:00", false},
      {"2023-12-31 23:59:59", false}, {"2023/12/31T23:59:59", false}, {"31/12/2023 23:59:59", false},
      {"2023/1/31 23:59:59", false},  {" 2023/12/31 23:59:59", false}, {"0000/01/01 00:00:00", false},
      {"", false},
  };
  for (const Case& c : cases) {
    auto parsed = SerializableDateTime::ParseExact(c.text);
    EXPECT_EQ(parsed.has_value(), c.parses) << c.text;
    if (parsed) {
      // Formatting an accepted value must give back the same characters.
      EXPECT_EQ(SerializableDateTime::Text(*parsed), c.text);
    }
  }
}

TEST(SerializableDateTime, AWriteBringsTheTextInStepWithAValueAssignedDirectly) {
  SerializableDateTime d;
  d.Value = MakeDateTime(2025, 6, 1, 18, 30, 0);
  EXPECT_EQ(d.StoredText(), "0001/01/01 00:00:00") << "assigning Value leaves the text until the next write";
  nlohmann::json j;
  WriteJson(j, d);
  EXPECT_EQ(j["text"], "2025/06/01 18:30:00");
  // The write changes d itself, not just the JSON, so its stored text is now current.
  EXPECT_EQ(d.StoredText(), "2025/06/01 18:30:00");

  SerializableDateTime back;
  ReadJson(j, back, engine::SerializeContext::Default());
  EXPECT_EQ(back.Value, d.Value);
}

TEST(SerializableDateTime, AfterAReadTheTextWinsWhenItParsesElseTheStoredValueStays) {
  SerializableDateTime stored = MakeDateTime(2020, 1, 2, 3, 4, 5);
  nlohmann::json j;
  WriteJson(j, stored);

  nlohmann::json edited = j;
  edited["text"] = "2021/07/08 09:10:11";
  SerializableDateTime a;
  ReadJson(edited, a, engine::SerializeContext::Default());
  EXPECT_EQ(a.Value, MakeDateTime(2021, 7, 8, 9, 10, 11));

  // Only the text is spoiled here; the count written from stored is still in the JSON and supplies
  // the value.
  nlohmann::json broken = j;
  broken["text"] = "not a date";
  SerializableDateTime b;
  ReadJson(broken, b, engine::SerializeContext::Default());
  EXPECT_EQ(b.Value, stored.Value);
  EXPECT_EQ(b.StoredText(), "2020/01/02 03:04:05") << "the text is rewritten from the kept value";
}

TEST(SerializableDateTime, AStoredCountOutsideTheDatesIsLoggedAndNotUsed) {
  SerializableDateTime stored = MakeDateTime(2020, 1, 2, 3, 4, 5);
  // Two counts lie below zero, one is the largest unsigned 64-bit number, and the last is exactly
  // one above the accepted maximum.
  for (const char* count : {"-9223372036854775808", "-1", "18446744073709551615", "315537897600000000"}) {
    SCOPED_TRACE(count);
    engine::LogCapture log;
    // Starting from a known value shows that a rejected count leaves the object as it was, since
    // the text cannot supply a value either.
    SerializableDateTime d = stored;
    ReadJson(engine::ParseJson(std::string(R"({"Value": )") + count + R"(, "text": "broken"})"), d,
             engine::SerializeContext::Default());
    EXPECT_EQ(d.Value, stored.Value);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, std::string(count) + " is out of range 0..315537897599999999"));
  }
  SerializableDateTime last;
  ReadJson(engine::ParseJson(R"({"Value": 315537897599999999, "text": ""})"), last, engine::SerializeContext::Default());
  EXPECT_EQ(last.StoredText(), "9999/12/31 23:59:59");
}

TEST(SerializableDateTime, ParsingIgnoresTheProcessLocale) {
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // The pointer from setlocale may be overwritten by later setlocale calls, so the name is copied
  // before the locale changes.
  std::string saved = previous ? previous : "C";
  // Any installed locale with other date conventions will do; the C locale otherwise.
  for (const char* name : {"de_DE.UTF-8", "ja_JP.UTF-8", "fr_FR.UTF-8"})
    if (std::setlocale(LC_ALL, name)) break;
  auto parsed = SerializableDateTime::ParseExact("2022/11/12 13:14:15");
  // Restored before the assertions, because a failing ASSERT_TRUE leaves the test at once and
  // would let the changed locale reach later tests.
  std::setlocale(LC_ALL, saved.c_str());
  ASSERT_TRUE(parsed);
  EXPECT_EQ(*parsed, MakeDateTime(2022, 11, 12, 13, 14, 15));
}

TEST(Range, LerpAndRandCases) {
  Range r(2, 4);
  struct Case {
    float t;
    float lerp;
  };
  // Lerp is Min + (Max - Min) * t for any t: t = 2 gives 2 + 2 * 2 = 6, and t = -1 gives 0.
  for (Case c : {Case{0, 2}, Case{0.5f, 3}, Case{1, 4}, Case{2, 6}, Case{-1, 0}})
    EXPECT_EQ(r.Lerp(c.t), c.lerp) << "t = " << c.t << " (not clamped)";

  // The fixed seed makes the 200 draws repeatable, so the exact set of values seen is a stable
  // expectation.
  engine::Random::InitState(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(r.Rand());
  EXPECT_EQ(seen, (std::set<int>{2, 3})) << "Max is exclusive";
  // With Min equal to Max there is nothing below the exclusive end, and Rand answers Min.
  EXPECT_EQ(Range(5, 5).Rand(), 5);
}

TEST(RangeF, LerpRatioAndRandCases) {
  RangeF r(2, 4);
  struct Case {
    float t;
    float lerp;
  };
  // Unlike Range, RangeF clamps t to 0..1, so -1 gives 2 and 2 gives 4.
  for (Case c : {Case{-1, 2}, Case{0, 2}, Case{0.5f, 3}, Case{1, 4}, Case{2, 4}}) EXPECT_EQ(r.Lerp(c.t), c.lerp) << c.t;
  // Ratio is not clamped: (5 - 2) / (4 - 2) = 1.5, and 1 lies half a range below Min.
  EXPECT_EQ(r.Ratio(5), 1.5f);
  EXPECT_EQ(r.Ratio(3), 0.5f);
  EXPECT_EQ(r.Ratio(1), -0.5f);
  EXPECT_EQ(r.Lerp(r.Ratio(3.25f)), 3.25f);
  // A range of zero width divides 0 by 0, and the NaN reaches the caller.
  EXPECT_TRUE(std::isnan(RangeF(1, 1).Ratio(1)));

  engine::Random::InitState(11);
  for (int i = 0; i < 500; ++i) {
    float v = r.Rand();
    ASSERT_GE(v, 2.0f);
    ASSERT_LE(v, 4.0f);
  }
}

TEST(RangeTypes, JsonRoundTrip) {
  nlohmann::json j;
  WriteJson(j, Range(-3, 9));
  EXPECT_EQ(j, engine::ParseJson(R"({"Min": -3, "Max": 9})"));
  Range r;
  ReadJson(j, r, engine::SerializeContext::Default());
  EXPECT_EQ(r, Range(-3, 9));

  WriteJson(j, RangeF(0.25f, 1.5f));
  RangeF f;
  ReadJson(j, f, engine::SerializeContext::Default());
  EXPECT_EQ(f, RangeF(0.25f, 1.5f));
}

struct Settings : CloneableClass<Settings> {
  int level = 0;
  std::shared_ptr<int> shared = std::make_shared<int>(1);
};
// Names Settings as its type argument without being a Settings, so the typed cast in Clone has to
// fail.
struct Stranger : CloneableClass<Settings> {};

TEST(CloneableClass, CloneIsAShallowTypedCopy) {
  Settings s;
  s.level = 4;
  Settings c = s.Clone();
  EXPECT_EQ(c.level, 4);
  EXPECT_EQ(c.shared, s.shared) << "members are copied, what they point to is shared";
  EXPECT_THROW(Stranger().Clone(), std::bad_cast);
}

}  // namespace
