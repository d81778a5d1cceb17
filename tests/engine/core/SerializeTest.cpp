#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Serialize.h"
#include "engine/core/TypeInfo.h"

namespace {

TW_ENUM(eKind, Plain, Fancy)

struct Inner : engine::Reflectable {
  TW_TYPE(Inner, engine::Reflectable)
  int count = 1;
};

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

// A class template adds members to a registered type without being registered itself.
template <class TBase>
struct WithFlag : TBase {
  bool flag = false;
};
struct Flagged : WithFlag<Inner> {
  TW_TYPE(Flagged, Inner)
};

TEST(Serialize, MissingKeysKeepDefaultsUnknownKeysAreIgnoredWrongKindsAreLogged) {
  engine::LogCapture log;
  auto j = nlohmann::json::parse(R"({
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
  EXPECT_NEAR(r.tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(r.offset, engine::Vector2(1, 2));
  ASSERT_EQ(r.items.size(), 2u);
  EXPECT_EQ(r.items[0].count, 4);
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

TEST(Serialize, FieldsInheritedFromAClassTemplateAreReadAndWritten) {
  Flagged f;
  engine::ReadFields(nlohmann::json::parse(R"({"flag": true, "count": 7})"), f, f.GetTypeInfo(),
                     engine::SerializeContext::Default());
  EXPECT_TRUE(f.flag);
  EXPECT_EQ(f.count, 7) << "the registered base's fields still apply";
  nlohmann::json out;
  engine::WriteFields(out, f, f.GetTypeInfo());
  EXPECT_EQ(out["flag"], true);
}

}  // namespace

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
TW_DEFINE_TYPE(Flagged, "test.Flagged") { TW_FIELD(flag); }
