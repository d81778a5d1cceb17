// Values of any ID type through their interfaces at run time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "masterdata/id/AnyID.h"
#include "masterdata/id/IReleasableContent.h"
#include "masterdata/id/IResourceID.h"
#include "masterdata/id/IValsetIDSOOwner.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/testids/SampleSlotID.h"
#include "masterdata/testids/SampleSlotRecord.h"
#include "tests/masterdata/id/SampleSlotMembers.h"

namespace {

using ID::AnyID;
using ID::SampleSlotID;

// The installed table and the list of recorded SetRecord calls are shared by the whole process.
// Both are cleared before and after a test, so the call count checked below starts from zero.
class AnyIDTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SampleSlotID::Original.reset();
    tw::test::SampleSlotSetRecordCalls().clear();
  }
  void TearDown() override { SetUp(); }
};

TEST_F(AnyIDTest, ActsLikeTheValueItHolds) {
  AnyID id = SampleSlotID::u003;
  // Types are told apart by the address of their descriptor, so this is a pointer comparison.
  EXPECT_EQ(id.Type(), &SampleSlotID::StaticIDType());
  EXPECT_EQ(id.IntValue(), 103);
  EXPECT_TRUE(id.IsValid());
  EXPECT_EQ(id.EnumName(), "u003");
  EXPECT_EQ(id.ToString(), "[103] u003");
  // SetClampValue moves 400 to 299, the last of the 300 slots. The IntValue setter further down
  // stores -4 as it is, which leaves the value undefined.
  id.SetClampValue(400);
  EXPECT_EQ(id.IntValue(), 299);
  id.IntValue(-4);
  EXPECT_EQ(id.EnumName(), "Invalid (-4)");
}

TEST_F(AnyIDTest, EqualsOnlyTheSameTypeAndNumber) {
  AnyID slot = SampleSlotID(1);
  EXPECT_TRUE(slot.Equals(AnyID(SampleSlotID(1))));
  // The numbers are equal here and the types differ; that alone makes the values unequal, and As
  // gives an empty optional for the same reason.
  EXPECT_FALSE(slot.Equals(AnyID(ID::DifficultID(1))));
  EXPECT_FALSE(slot.Equals(AnyID()));
  EXPECT_EQ(slot.As<SampleSlotID>(), SampleSlotID(1));
  EXPECT_FALSE(slot.As<ID::DifficultID>().has_value());
}

TEST_F(AnyIDTest, WithoutATypeItIsNeverValid) {
  AnyID none;
  EXPECT_EQ(none.Type(), nullptr);
  EXPECT_FALSE(none.IsValid());
  EXPECT_EQ(none.EnumName(), "Invalid (0)");
  EXPECT_FALSE(none.Is<ID::iface::IID>());
  EXPECT_EQ(none.Ops<ID::iface::IResourceID>(), nullptr);
  // Without a type there is no range, so clamping ends at -1, as it does for a type without
  // values.
  none.Clamp();
  EXPECT_EQ(none.IntValue(), -1);
}

TEST_F(AnyIDTest, DispatchesTheInterfacesOfItsType) {
  auto table = std::make_shared<ID::SampleSlotRecords>();
  table->ModifyRecordCount(300);
  auto row = std::make_shared<ID::SampleSlotRecord>();
  row->ReleaseStateID = ID::ContentStateID::Private;
  row->OrderIndex = 12;
  // Entry 103 is the number of u003, so the release state and order index read below come from
  // this row.
  table->Records[103] = row;
  SampleSlotID::SetInfo(table, true);

  AnyID id = SampleSlotID::u003;
  // Ops gives the functions of one interface for the held type, or null if the type does not
  // declare it. They know the type but not the value, so the number is passed with each call.
  const auto* resource = id.Ops<ID::iface::IResourceID>();
  ASSERT_NE(resource, nullptr);
  EXPECT_EQ(resource->AddressPrefix(id.IntValue()), "Sample/");
  // The address is the prefix, then "Slot", then the value's name: "Sample/" + "Slot" + "u003".
  EXPECT_EQ(resource->Address(id.IntValue()), "Sample/Slotu003");

  const auto* releasable = id.Ops<ID::iface::IReleasableContent>();
  ASSERT_NE(releasable, nullptr);
  EXPECT_EQ(releasable->ReleaseStateID(id.IntValue()), ID::ContentStateID::Private);
  EXPECT_EQ(releasable->OrderIndex(id.IntValue()), 12);

  const auto* owner = id.Ops<ID::iface::IValsetIDSOOwner>();
  ASSERT_NE(owner, nullptr);
  // The sample type records its SetRecord calls in a list, which shows that the call arrived and
  // with which ID.
  owner->SetRecord(id.IntValue(), nullptr, true);
  ASSERT_EQ(tw::test::SampleSlotSetRecordCalls().size(), 1u);
  EXPECT_EQ(tw::test::SampleSlotSetRecordCalls()[0].id, SampleSlotID::u003);

  AnyID difficulty = ID::DifficultID::Hard;
  EXPECT_TRUE(difficulty.Is<ID::iface::IID>());
  // Is and Ops answer alike for a missing interface: false here, null on the next line.
  EXPECT_FALSE(difficulty.Is<ID::iface::IResourceID>());
  EXPECT_EQ(difficulty.Ops<ID::iface::IReleasableContent>(), nullptr);
}

}  // namespace
