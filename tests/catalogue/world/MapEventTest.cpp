// The map event catalogue: names, the event row and the saved state.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "masterdata/ids/ConversationID.h"
#include "masterdata/ids/EventID.h"
#include "masterdata/ids/EventRecord.h"
#include "masterdata/ids/EventStateID.h"
#include "masterdata/ids/ItemRecord.h"
#include "masterdata/ids/OrdealID.h"
#include "masterdata/ids/RewardID.h"
#include "masterdata/ids/StepAttributeID.h"
#include "masterdata/ids/StepConditionID.h"
#include "tests/catalogue/support/FakeStatusStore.h"
#include "tests/catalogue/support/IDCases.h"
#include "tests/catalogue/support/ScopedTable.h"

namespace {

using ID::EventID;
using ID::EventStateID;
using namespace tw::test;

TEST(EventID, NamesAtTheBoundariesOfTheirRuns) {
  EXPECT_EQ(EventID::Count(), 801);
  // The samples sit where runs of names begin, end or skip. Main01_Actor05 at 119 is followed by
  // Main01_Actor07 at 120, and the two samples at 98 and 99 are numbered in reverse, so a name's
  // number cannot be worked out from its neighbours.
  ExpectNames<EventID>({
      {0, "Dummy"},
      {2, "Main00_Talk01"},
      {3, "Reserved_003"},
      {98, "Sample_02"},
      {99, "Sample_01"},
      {100, "Main01_Song01"},
      {110, "Main01_Song11"},
      {111, "Reserved_111"},
      {119, "Main01_Actor05"},
      {120, "Main01_Actor07"},
      {121, "Reserved_121"},
      {137, "Main01_Exp08"},
      {152, "Main01_FreeOrdeal01"},
      {190, "Main01_Stop01"},
      {204, "Main02_Song05"},
      {220, "Main02_Actor06"},
      {233, "Main02_Fennet1"},
      {236, "Main02_Talk03"},
      {244, "Main02_Exp05"},
      {254, "Main03_Song05"},
      {255, "Reserved_255"},
      {800, "Reserved_800"},
      {801, "Invalid (801)"},
      {-1, "Invalid (-1)"},
  });
  // Of the 801 values, 63 carry their own names and the other 738 must match the free slot
  // pattern. Naming another event changes this count.
  EXPECT_EQ(ExpectFreeSlotRule<EventID>("Reserved_"), 63);
  // "Reserved_098" fails because 98 is named Sample_02, while 97 is still free and parses.
  // "Main01_Actor06" falls in the gap between 119 and 120, and the lower-case text shows that case
  // matters.
  ExpectParses<EventID>({
      {"Main02_Fennet2", 234},
      {"Main01_Actor06", -1},
      {"main01_song08", -1},
      {"Reserved_097", 97},
      {"Reserved_098", -1},
  });
}

TEST(EventID, TextsAddressesAndRange) {
  EXPECT_EQ(EventID::Main02_Song05.ToString(), "[204] Main02_Song05");
  EXPECT_EQ(EventID::Invalid.ToString(), "[-1] Invalid (-1)");
  EXPECT_EQ(EventID::AddressPrefix(), "Maps/EventID/");
  EXPECT_EQ(EventID::Main00_Start.Address(), "Maps/EventID/Main00_Start");
  // The address is the prefix plus the enum name with no range check, so an undefined event gives
  // a text that has the form of an address. Callers that need a real one have to check IsValid
  // first.
  EXPECT_EQ(EventID(801).Address(), "Maps/EventID/Invalid (801)");
  for (auto [given, clamped] : std::vector<std::pair<int, int>>{{900, 800}, {-5, 0}}) {
    EventID id(given);
    id.Clamp();
    EXPECT_EQ(id.IntValue(), clamped) << given;
  }
  EventID last(800);
  // Incrementing does not clamp: stepping on from 800 leaves the defined range instead of staying
  // on the last event.
  ++last;
  EXPECT_FALSE(last.IsValid());
}

TEST(EventID, ANewRowNamesNothing) {
  ID::EventRecord row;
  EXPECT_EQ(row.ReleaseStateID, ID::ContentStateID::Release);
  EXPECT_EQ(row.OrderIndex, 0);
  EXPECT_EQ(row.ConvID, ID::ConversationID::Invalid);
  EXPECT_EQ(row.OrdealID, ID::OrdealID::Invalid);
  EXPECT_EQ(row.AfterConvID, ID::ConversationID::Invalid);
  EXPECT_EQ(row.RewardID, ID::RewardID::Invalid);
  // An unset reference has to be Invalid and not zero, because zero is a real value: condition 0
  // is World1_Comp and attribute 0 is FirstStep.
  EXPECT_EQ(row.ConditionID, ID::StepConditionID::Invalid);
  EXPECT_EQ(row.AttributeID, ID::StepAttributeID::Invalid);
  EXPECT_TRUE(row.IconSprite.empty());
}

TEST(EventID, FieldsComeFromTheValuesRowOrTheInvalidRow) {
  ScopedTable<EventID> table([](int n, ID::EventRecord& row) {
    // 204 is the number of Main02_Song05. The other events keep the defaults of a new row, so each
    // value read below can only come from this one.
    if (n == 204) {
      row.ConvID = ID::ConversationID::Main02_Boss;
      row.OrdealID = ID::OrdealID(104);
      row.AfterConvID = ID::ConversationID::Main02_Boss_After;
      row.RewardID = ID::RewardID(104);
      row.ConditionID = ID::StepConditionID::World1_Comp;
      row.AttributeID = ID::StepAttributeID::CompleteStep;
      row.IconSprite = "Maps/Icons/Boss";
    }
    // Normal rows without an icon hold an empty text, so this different one shows that 801 and -1
    // read the invalid row.
    if (n < 0) row.IconSprite = "Maps/Icons/None";
  });
  EventID boss = EventID::Main02_Song05;
  EXPECT_EQ(boss.ConvID(), ID::ConversationID::Main02_Boss);
  EXPECT_EQ(boss.OrdealID().IntValue(), 104);
  EXPECT_EQ(boss.AfterConvID(), ID::ConversationID::Main02_Boss_After);
  EXPECT_EQ(boss.RewardID().IntValue(), 104);
  EXPECT_EQ(boss.ConditionID(), ID::StepConditionID::World1_Comp);
  EXPECT_EQ(boss.AttributeID(), ID::StepAttributeID::CompleteStep);
  EXPECT_EQ(boss.IconSprite(), "Maps/Icons/Boss");
  for (int undefined : {801, -1}) {
    EXPECT_EQ(EventID(undefined).IconSprite(), "Maps/Icons/None") << undefined;
    EXPECT_FALSE(EventID(undefined).ConvID().IsValid()) << undefined;
  }

  engine::LogCapture log;
  // A table of another record type is passed on purpose. It is reported as null and the call
  // leaves the installed table in place, which the pointer comparison below confirms.
  EventID::SetInfo(std::make_shared<ID::ItemRecords>(), false);
  EXPECT_EQ(log.Texts(engine::LogLevel::Info), std::vector<std::string>{"ID.EventRecord is null."});
  EXPECT_EQ(EventID::Original, table.table);
}

TEST(EventID, IsAchievedReadsTheSavedState) {
  FakeStatusStore store;
  ScopedStatusStore installed(&store);
  store.FillAll();
  EXPECT_FALSE(EventID::Main02_Song05.IsAchieved()) << "a record never written";
  // FillAll created this record in its default state, so the change below comes from this write
  // alone.
  store.events[204].StatusID = EventStateID::Achieved;
  EXPECT_TRUE(EventID::Main02_Song05.IsAchieved());
  // The pointer is the store's own record, not a copy, so later changes to the record are visible
  // through it.
  EXPECT_EQ(EventID::Main02_Song05.Status(), &store.events[204]);

  store.events.erase(204);
  EXPECT_FALSE(EventID::Main02_Song05.IsAchieved()) << "no record counts as not achieved";

  // The calls above have already logged 204, so the list is emptied to count only the two
  // undefined events.
  store.asked.clear();
  EXPECT_FALSE(EventID(801).IsAchieved());
  EXPECT_FALSE(EventID::Invalid.IsAchieved());
  // An empty list proves that the range is checked before the store is asked.
  EXPECT_TRUE(store.asked.empty());
  EXPECT_EQ(EventID(801).Status(), nullptr);
}

TEST(EventStateID, TwoStates) {
  EXPECT_EQ(EventStateID::Count(), 2);
  ExpectNames<EventStateID>({{0, "NoAchieved"}, {1, "Achieved"}, {2, "Invalid (2)"}});
}

}  // namespace
