// Step attributes, passage conditions and step states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "masterdata/ids/EventID.h"
#include "masterdata/ids/StepAttributeID.h"
#include "masterdata/ids/StepConditionID.h"
#include "masterdata/ids/StepConditionRecord.h"
#include "masterdata/ids/StepStateID.h"
#include "tests/catalogue/support/FakeStatusStore.h"
#include "tests/catalogue/support/IDCases.h"
#include "tests/catalogue/support/ScopedTable.h"

namespace {

using ID::EventStateID;
using ID::StepConditionID;
using ID::StepStateID;
using namespace tw::test;

TEST(StepConditionID, EachConditionWaitsForItsEvent) {
  ExpectNames<StepConditionID>({{0, "World1_Comp"}, {1, "World2_Comp"}, {2, "Invalid (2)"}});
  FakeStatusStore store;
  ScopedStatusStore installed(&store);
  store.FillAll();
  // The new records start as not achieved, so both conditions begin closed. No condition table is
  // installed in this test, so the link from a condition to its event does not depend on a row.
  EXPECT_FALSE(StepConditionID::World1_Comp.IsPassable());
  EXPECT_FALSE(StepConditionID::World2_Comp.IsPassable());

  // Only the first condition's event is achieved here. The second must stay closed, which shows
  // that each one reads its own event.
  store.events[ID::EventID::Main01_Song08.IntValue()].StatusID = EventStateID::Achieved;
  EXPECT_TRUE(StepConditionID::World1_Comp.IsPassable()) << "read anew on the next call";
  EXPECT_FALSE(StepConditionID::World2_Comp.IsPassable());

  store.events[ID::EventID::Main02_Song05.IntValue()].StatusID = EventStateID::Achieved;
  EXPECT_TRUE(StepConditionID::World2_Comp.IsPassable());
}

TEST(StepConditionID, NoConditionAndNoRecordAreNotPassable) {
  FakeStatusStore store;
  ScopedStatusStore installed(&store);
  // FillAll is not called in this test, so the store has no records at all. The undefined values
  // cover the invalid one, the first past the end and one far beyond.
  for (int undefined : {-1, 2, 99}) EXPECT_FALSE(StepConditionID(undefined).IsPassable()) << undefined;
  EXPECT_TRUE(store.asked.empty()) << "an undefined condition reads no save data";

  // The event's record is missing (before the save data load, or unreadable).
  EXPECT_FALSE(StepConditionID::World1_Comp.IsPassable());
  // Exactly one lookup, for the right event, shows that this result came from a missing record and
  // not from skipping the store as the undefined conditions do.
  EXPECT_EQ(store.asked, std::vector<int>{ID::EventID::Main01_Song08.IntValue()});
}

TEST(StepConditionID, MessagesComeFromTheTable) {
  ScopedTable<StepConditionID> table([](int n, ID::StepConditionRecord& row) {
    // The table has rows 0 and 1 only, so World2_Comp reads "closed 1", while 2 and -1 both fall
    // back to the invalid row.
    row.Message = n < 0 ? "invalid" : "closed " + std::to_string(n);
  });
  EXPECT_EQ(StepConditionID::World2_Comp.Message(), "closed 1");
  EXPECT_EQ(StepConditionID(2).Message(), "invalid");
  EXPECT_EQ(StepConditionID(-1).Message(), "invalid");
  ID::StepConditionRecord fresh;
  EXPECT_TRUE(fresh.Message.empty());
}

TEST(StepStateID, WhichStatesCountAsUnreachedOrInProgress) {
  struct Case {
    int value;
    const char* name;
    bool noArrival, inProgress;
  };
  // Secret counts as unreached although it is the highest value, so a test for "below Arrival"
  // would not do. AfterEvent belongs to neither group. Undefined values answer false to both
  // questions, so a false from one does not imply a true from the other.
  for (const Case& c : std::vector<Case>{{0, "NoArrival", true, false},
                                         {1, "Arrival", false, true},
                                         {2, "BeforeEvent", false, true},
                                         {3, "OnEvent", false, true},
                                         {4, "AfterEvent", false, false},
                                         {5, "Secret", true, false},
                                         {6, "Invalid (6)", false, false},
                                         {-1, "Invalid (-1)", false, false}}) {
    StepStateID state(c.value);
    EXPECT_EQ(state.EnumName(), c.name);
    EXPECT_EQ(state.IsNoArrival(), c.noArrival) << c.name;
    EXPECT_EQ(state.IsFirstEventProgress(), c.inProgress) << c.name;
  }
  StepStateID seven(7);
  EXPECT_EQ(seven.EnumName(), "Invalid (7)");
  // Clamping 7 gives the last state, 5, which is Secret, so the clamped value then counts as
  // unreached.
  seven.Clamp();
  EXPECT_EQ(seven, StepStateID::Secret);
}

TEST(StepAttributeID, TwoAttributes) {
  // Value 2 is included to fix the end of the range: a third attribute would make this case fail.
  ExpectNames<ID::StepAttributeID>({{0, "FirstStep"}, {1, "CompleteStep"}, {2, "Invalid (2)"}});
}

}  // namespace
