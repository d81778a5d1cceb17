// Objects of classes defined above the master data, made by registered name.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Serialize.h"
#include "engine/core/TypeInfo.h"
#include "masterdata/settings/GaugeSO.h"
#include "masterdata/settings/LaneSO.h"
#include "masterdata/settings/RegisteredObject.h"

namespace {

// Stands for a class of a library above (a gauge setting of the play).
struct StandInSetting : engine::Reflectable {
  // Makes the class known to the type system; RegisteredObject finds it by the name given in
  // TW_DEFINE_TYPE at the end of the file.
  TW_TYPE(StandInSetting, engine::Reflectable)
  float GaugeLimit = 10000.0f;
  // Four elements by default, so that a read which leaves the key out can be told from one that
  // empties the list.
  std::vector<int> GaugeInfos = std::vector<int>(4);
};

TEST(RegisteredObject, MakesADefaultObjectOfTheNamedClass) {
  SO::RegisteredObject held("Test.StandInSetting");
  ASSERT_TRUE(held);
  ASSERT_NE(held.As<StandInSetting>(), nullptr);
  EXPECT_EQ(held.As<StandInSetting>()->GaugeLimit, 10000.0f);

  // An unknown name does not throw: the holder tests false and As gives null, so callers have to
  // check before dereferencing.
  SO::RegisteredObject missing("Test.NoSuchSetting");
  EXPECT_FALSE(missing);
  EXPECT_EQ(missing.As<StandInSetting>(), nullptr);
}

TEST(RegisteredObject, CopiesAreDeep) {
  SO::RegisteredObject original("Test.StandInSetting");
  // The copy owns a second object, so writing 5 through it leaves the original at 10000.
  SO::RegisteredObject copy = original;
  copy.As<StandInSetting>()->GaugeLimit = 5;
  EXPECT_EQ(original.As<StandInSetting>()->GaugeLimit, 10000.0f);
  EXPECT_NE(copy.Get(), original.Get());
  SO::RegisteredObject assigned("Test.NoSuchSetting");
  // Assignment replaces the name as well as the object, even when the target held nothing before.
  assigned = copy;
  EXPECT_EQ(assigned.TypeName(), "Test.StandInSetting");
  EXPECT_EQ(assigned.As<StandInSetting>()->GaugeLimit, 5.0f);
}

TEST(RegisteredObject, ContentIsReadIntoTheObjectOrIgnoredWithAWarning) {
  // Created before any read so that it catches the warning counted at the end.
  engine::LogCapture log;
  SO::RegisteredObject held("Test.StandInSetting");
  ReadJson(engine::ParseJson(R"({"GaugeLimit": 8000})"), held, engine::SerializeContext::Default());
  EXPECT_EQ(held.As<StandInSetting>()->GaugeLimit, 8000.0f);
  EXPECT_EQ(held.As<StandInSetting>()->GaugeInfos.size(), 4u) << "a missing key keeps the default";
  nlohmann::json written;
  WriteJson(written, held);
  EXPECT_EQ(written["GaugeLimit"], 8000.0f);

  SO::RegisteredObject missing("Test.NoSuchSetting");
  // With no object to fill, the content is dropped. The single warning also shows that the
  // successful read above logged none.
  ReadJson(engine::ParseJson(R"({"GaugeLimit": 8000})"), missing, engine::SerializeContext::Default());
  EXPECT_FALSE(missing);
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
}

TEST(RegisteredObject, TheSettingsNameThePlaysClasses) {
  // Only the names are compared; the play's own classes are not mentioned as C++ types here.
  EXPECT_EQ(SO::GaugeSO().DefaultGaugeSettings.TypeName(), "GaugeSetting");
  EXPECT_EQ(SO::LaneSO().Cache.TypeName(), "LaneCache");
}

}  // namespace

TW_DEFINE_TYPE(StandInSetting, "Test.StandInSetting") {
  // The registered field names are also the JSON keys used by the read and write test.
  TW_FIELD(GaugeLimit);
  TW_FIELD(GaugeInfos);
}
