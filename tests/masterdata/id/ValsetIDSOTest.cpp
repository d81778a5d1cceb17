// Per-value assets: an asset bound to one ID value by its name.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
#include "masterdata/id/IValsetIDSOOwner.h"
#include "masterdata/id/ValsetIDSO.h"
#include "masterdata/testids/SampleSlotID.h"
#include "tests/masterdata/id/SampleSlotMembers.h"

namespace {

// A per-value asset of the sample type, as a catalogue writes one.
class SampleSlotInfo : public ValsetIDSOAutoLoad<ID::SampleSlotID> {
  // Its own TypeInfo lets ReadFields fill Extra along with the inherited fields. TW_DEFINE_TYPE at
  // the end of the file supplies the definition.
  TW_TYPE(SampleSlotInfo, ValsetIDSOAutoLoad<ID::SampleSlotID>)
 public:
  // Parses the name on each call and stores nothing, so changing _enumName changes the reported
  // value at once.
  ID::SampleSlotID SourceID() const override { return ID::SampleSlotID::Parse(_enumName); }
  int Extra = 0;
};

TEST(ValsetIDSO, ReportsTheValueItsNameNames) {
  // A name with no matching value gives -1: "u003" reads as 103, while "u999" and the empty name
  // both read as -1.
  const std::vector<std::pair<std::string, int>> cases{{"u003", 103}, {"Reserved_042", 42}, {"u999", -1}, {"", -1}};
  for (const auto& [name, number] : cases) {
    SampleSlotInfo info;
    info._enumName = name;
    const IValsetIDSO& asset = info;
    EXPECT_EQ(asset.EnumName(), name);
    EXPECT_EQ(asset.IntValue(), number) << name;
    // Compares addresses, so IDType must hand back the one static type object and not a copy.
    EXPECT_EQ(&asset.IDType(), &ID::SampleSlotID::StaticIDType());
  }
}

TEST(ValsetIDSO, TheNameIsReadFromContent) {
  SampleSlotInfo info;
  // "_enumName" is declared in a base class and "Extra" in SampleSlotInfo; a single ReadFields
  // call has to fill both.
  auto j = engine::ParseJson(R"({"_enumName": "p002", "Extra": 3})");
  engine::ReadFields(j, info, info.GetTypeInfo(), engine::SerializeContext::Default());
  EXPECT_EQ(info.IntValue(), 232);
  EXPECT_EQ(info.Extra, 3);
  EXPECT_NE(dynamic_cast<const IValsetIDSOAutoLoad*>(&info), nullptr) << "installed at start-up";
}

TEST(ValsetIDSO, AnAssetReachesTheOwnerOfItsValue) {
  // What the start-up load does with each delivered asset, knowing only the asset.
  tw::test::SampleSlotSetRecordCalls().clear();
  auto info = std::make_shared<SampleSlotInfo>();
  info->_enumName = "t001";
  std::shared_ptr<IValsetIDSO> asset = info;

  // The 0 is a placeholder that the next line replaces. Type and number both come from the asset,
  // so no concrete ID type is named up to the owner lookup.
  ID::AnyID owner = asset->IDType().Create(0);
  owner.IntValue(asset->IntValue());
  const auto* ops = owner.Ops<ID::iface::IValsetIDSOOwner>();
  ASSERT_NE(ops, nullptr);
  ops->SetRecord(owner.IntValue(), asset, false);

  const auto& calls = tw::test::SampleSlotSetRecordCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].id, ID::SampleSlotID::t001);
  EXPECT_EQ(calls[0].idso, asset);
  EXPECT_FALSE(calls[0].useOriginal);
  tw::test::SampleSlotSetRecordCalls().clear();
}

}  // namespace

TW_DEFINE_TYPE(SampleSlotInfo, "ID.SampleSlotInfo") { TW_FIELD(Extra); }
