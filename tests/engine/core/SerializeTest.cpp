/*
 * Checks reading and writing objects as JSON through their registered fields. ReadFields fills an
 * object that already holds defaults, so a missing or refused value shows as an unchanged field
 * plus, when refused, a logged warning. WriteFields turns the object back into JSON for
 * comparison. The types are declared at the top and their field lists registered at the bottom;
 * both are needed for a field to take part.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Serialize.h"
#include "engine/core/TypeInfo.h"

namespace {

TW_ENUM(eKind, Plain, Fancy)

struct Inner : engine::Reflectable {
  TW_TYPE(Inner, engine::Reflectable)
  int count = 1;
};

// Has a field of several kinds, with defaults that differ from the values the tests feed in.
struct Record : engine::Reflectable {
  TW_TYPE(Record, engine::Reflectable)
  int level = 3;
  float speed = 1.5f;
  std::string title = "none";
  eKind kind = eKind::Plain;
  engine::Color tint = engine::Color::White();
  engine::Vector2 offset{0, 0};
  std::vector<Inner> items;
};

// The numbers start at 7 and the enum at its second entry, so a value that was wrapped or zeroed
// cannot pass for an untouched default.
struct Numbers : engine::Reflectable {
  TW_TYPE(Numbers, engine::Reflectable)
  std::int32_t i32 = 7;
  std::uint32_t u32 = 7;
  std::int64_t i64 = 7;
  float f = 7;
  eKind kind = eKind::Fancy;
  engine::Vector2Int cell{7, 7};
  std::vector<Inner> items;
};

// A class template adds members to a registered type without being registered itself.
template <class TBase>
struct WithFlag : TBase {
  bool flag = false;
};
struct Flagged : WithFlag<Inner> {
  // Names Inner as the base and skips WithFlag, which has no type info of its own.
  TW_TYPE(Flagged, Inner)
};

TEST(Serialize, MissingKeysKeepDefaultsUnknownKeysAreIgnoredWrongKindsAreLogged) {
  engine::LogCapture log;
  auto j = engine::ParseJson(R"({
    "level": 9, "title": "曲", "kind": "Fancy", "tint": "#ff000080",
    "offset": [1, 2], "items": [{"count": 4}, {}], "unknown": true, "speed": "fast"
  })");
  Record r;
  engine::ReadFields(j, r, r.GetTypeInfo(), engine::SerializeContext::Default());
  EXPECT_EQ(r.level, 9);
  EXPECT_EQ(r.speed, 1.5f) << "a value of the wrong kind leaves the default";
  EXPECT_EQ(r.title, "曲");
  EXPECT_EQ(r.kind, eKind::Fancy);
  EXPECT_FLOAT_EQ(r.tint.r, 1.0f);
  // The last two hex digits are the alpha: 80 is 128 of 255, about 0.502.
  EXPECT_NEAR(r.tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(r.offset, engine::Vector2(1, 2));
  ASSERT_EQ(r.items.size(), 2u);
  EXPECT_EQ(r.items[0].count, 4);
  // The empty object still makes an element, with the default count.
  EXPECT_EQ(r.items[1].count, 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "expected number"));

  nlohmann::json out;
  engine::WriteFields(out, r, r.GetTypeInfo());
  Record back;
  engine::ReadFields(out, back, back.GetTypeInfo(), engine::SerializeContext::Default());
  EXPECT_EQ(back.level, 9);
  EXPECT_EQ(back.kind, eKind::Fancy);
  EXPECT_EQ(back.items[0].count, 4);
  EXPECT_EQ(out["kind"], "Fancy");
}

TEST(Serialize, AValueOfTheWrongKindIsQuotedShortHoweverDeepOrLong) {
  engine::LogCapture log;
  nlohmann::json deep = nlohmann::json::array();
  nlohmann::json* at = &deep;
  // Steps into each new array in turn, leaving at on the innermost one after 100000 levels.
  for (int i = 0; i < 100000; ++i) at = &at->emplace_back(nlohmann::json::array());
  // Moves the deep value in, since copying it would recurse through every level. The long text is
  // wrapped in an array to make it the wrong kind for title.
  nlohmann::json j = {{"level", std::move(deep)}, {"title", nlohmann::json::array({std::string(100000, 'w')})}};
  Record r;
  engine::ReadFields(j, r, r.GetTypeInfo(), engine::SerializeContext::Default());
  EXPECT_EQ(r.level, 3);
  EXPECT_EQ(r.title, "none");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "expected integer, found [[[[[[[[[["));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "expected string, found [\"wwwwwwwwww"));
  // A run of 100 w's would mean that the quoted value was not cut short.
  EXPECT_FALSE(log.Contains(std::string(100, 'w')));
}

// The values sit on or just past the limits, or would look harmless if cut to 32 bits: 4294967301
// is 2^32 + 5 and would turn into 5, and 4294967296 would turn into 0, which is Plain. A whole
// float such as 5.0 is taken for an integer, while 5.5 is refused as the wrong kind. Parts are
// judged singly: cell keeps 7 for x but takes 2 for y, and a refused items.count leaves that
// element at 1.
TEST(Serialize, ANumberOutsideItsFieldsRangeIsLoggedByFileAndFieldAndNotUsed) {
  struct Case {
    const char* field;
    const char* value;
    const char* stored;   // the field afterwards, as JSON
    const char* logged;   // part of the warning; none when the value is taken
  } cases[] = {
      {"i32", "4294967301", "7", "4294967301 is out of range -2147483648..2147483647 for i32 in Localfiles/T.twp:T"},
      {"i32", "9999999999", "7", "9999999999 is out of range"},
      {"i32", "-2147483649", "7", "is out of range"},
      {"i32", "1e308", "7", "is out of range -2147483648..2147483647 for i32"},
      {"i32", "-1e308", "7", "is out of range"},
      {"i32", "2147483647", "2147483647", nullptr},
      {"i32", "-2147483648", "-2147483648", nullptr},
      {"i32", "5.0", "5", nullptr},
      {"i32", "5.5", "7", "expected integer, found 5.5 for i32"},
      {"u32", "-1", "7", "-1 is out of range 0..4294967295 for u32"},
      {"u32", "4294967295", "4294967295", nullptr},
      {"i64", "18446744073709551615", "7", "is out of range -9223372036854775808..9223372036854775807 for i64"},
      {"i64", "9.3e18", "7", "is out of range"},
      {"i64", "-9223372036854775808", "-9223372036854775808", nullptr},
      {"f", "1e308", "7.0", "is out of range of a float for f"},
      {"f", "3.5e38", "7.0", "is out of range of a float"},
      {"f", "-2.5", "-2.5", nullptr},
      {"kind", "4294967296", "\"Fancy\"", "4294967296 is out of range -2147483648..2147483647 for kind"},
      {"cell", "[1e308, 2]", "[7, 2]", "is out of range -2147483648..2147483647 for cell"},
      {"items", "[{\"count\": 2}, {\"count\": 8589934592}]", "[{\"count\": 2}, {\"count\": 1}]",
       "8589934592 is out of range -2147483648..2147483647 for items.count"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.value);
    engine::LogCapture log;
    engine::SerializeContext ctx;
    // Quoted in the warning behind the field name, as the first case expects.
    ctx.source = "Localfiles/T.twp:T";
    Numbers n;
    engine::ReadFields(engine::ParseJson("{\"" + std::string(c.field) + "\": " + c.value + "}"), n,
                       n.GetTypeInfo(), ctx);
    nlohmann::json out;
    engine::WriteFields(out, n, n.GetTypeInfo());
    EXPECT_EQ(out[c.field], engine::ParseJson(c.stored));
    // A value that is taken must leave the log empty, not merely free of range warnings.
    if (c.logged) EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.logged));
    else EXPECT_TRUE(log.Entries().empty());
    // They form the path in a warning, such as items.count. Leftovers would end up in the messages
    // of a later read with the same context.
    EXPECT_TRUE(ctx.fields.empty()) << "the field names are dropped after the read";
  }
}

TEST(Serialize, FieldsInheritedFromAClassTemplateAreReadAndWritten) {
  Flagged f;
  // One key belongs to the template's member and the other to Inner, so both lists must be applied
  // to the same object.
  engine::ReadFields(engine::ParseJson(R"({"flag": true, "count": 7})"), f, f.GetTypeInfo(),
                     engine::SerializeContext::Default());
  EXPECT_TRUE(f.flag);
  EXPECT_EQ(f.count, 7) << "the registered base's fields still apply";
  nlohmann::json out;
  engine::WriteFields(out, f, f.GetTypeInfo());
  EXPECT_EQ(out["flag"], true);
}

}  // namespace

// The JSON keys are the member names given here.
TW_DEFINE_TYPE(Inner, "test.Inner") { TW_FIELD(count); }
TW_DEFINE_TYPE(Record, "test.Record") {
  TW_FIELD(level);
  TW_FIELD(speed);
  TW_FIELD(title);
  TW_FIELD(kind);
  TW_FIELD(tint);
  TW_FIELD(offset);
  TW_FIELD(items);
}
TW_DEFINE_TYPE(Numbers, "test.serialize.Numbers") {
  TW_FIELD(i32);
  TW_FIELD(u32);
  TW_FIELD(i64);
  TW_FIELD(f);
  TW_FIELD(kind);
  TW_FIELD(cell);
  TW_FIELD(items);
}
// Lists flag although it is declared in WithFlag; count is not repeated, as it comes through the
// base Inner.
TW_DEFINE_TYPE(Flagged, "test.Flagged") { TW_FIELD(flag); }
