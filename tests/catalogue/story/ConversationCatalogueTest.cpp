// The conversation catalogue: names, addresses, the record table and the
// saved progress read through the save layer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "masterdata/ids/ConversationID.h"
#include "masterdata/ids/ConversationRecord.h"
#include "masterdata/ids/ConversationStateID.h"
#include "masterdata/ids/DifficultRecord.h"
#include "tests/catalogue/support/FakeStatusStore.h"
#include "tests/catalogue/support/IDCases.h"
#include "tests/catalogue/support/ScopedTable.h"

namespace {

using ID::ConversationID;
using ID::ConversationStateID;
using namespace tw::test;

TEST(ConversationID, NamesAtTheBoundariesOfTheirBlocks) {
  EXPECT_EQ(ConversationID::Count(), 810);
  // The pairs lie on both sides of the block edges, such as 104 and 105 or 309 and 310. Some names
  // break the pattern of their neighbours: Sample_02 comes before Sample_01, and 301 has no
  // underscore after "Main03". Names are matched as text, so these spellings count.
  ExpectNames<ConversationID>({
      {0, "Dummy"},
      {1, "PictureTest"},
      {3, "Main00_Talk01"},
      {4, "Reserved_004"},
      {97, "Reserved_097"},
      {98, "Sample_02"},
      {99, "Sample_01"},
      {104, "Main01_Song03_After"},
      {105, "Reserved_105"},
      {120, "Main01_Step01"},
      {152, "Main01_FreeOrdeal01"},
      {202, "Reserved_202"},
      {203, "Main02_Boss"},
      {211, "Main02_Talk03"},
      {301, "Main03Song01_After"},
      {309, "Main03_Song05_After"},
      {310, "Reserved_310"},
      {809, "Reserved_809"},
      {810, "Invalid (810)"},
      {-1, "Invalid (-1)"},
  });
  EXPECT_EQ(ExpectFreeSlotRule<ConversationID>("Reserved_"), 36);
}

TEST(ConversationID, ParseComparesNamesExactly) {
  // Case, underscores and length all matter. "Main01_Song03" is only the beginning of the name at
  // 104 and finds nothing. -1 stands for not found, whatever the reason.
  ExpectParses<ConversationID>({
      {"Main03Song01_After", 301},
      {"Main03_Song01_After", -1},
      {"Main00_Start", 2},
      {"main00_start", -1},
      {"Reserved_400", 400},
      {"Main02_Fennet3", 208},
      {"Main01_Song03", -1},
      {"", -1},
  });
}

TEST(ConversationID, TextsAddressesAndTheRangeOfValues) {
  EXPECT_EQ(ConversationID(301).ToString(), "[301] Main03Song01_After");
  EXPECT_EQ(ConversationID::AddressPrefix(), "Maps/ConversationID/");
  EXPECT_EQ(ConversationID::Main01_Start.Address(), "Maps/ConversationID/Main01_Start");
  // The address is put together from the name without a check of the value. An undefined value
  // still gives a text that looks like an address, so validity has to be tested separately.
  EXPECT_EQ(ConversationID(810).Address(), "Maps/ConversationID/Invalid (810)");

  for (auto [given, clamped] : std::vector<std::pair<int, int>>{{810, 809}, {5000, 809}, {-1, 0}, {-900, 0}, {42, 42}}) {
    ConversationID id(given);
    id.Clamp();
    EXPECT_EQ(id.IntValue(), clamped) << given;
  }
  ConversationID last(809);
  // Counting up steps past the last value and leaves an invalid one, so a loop can stop on
  // IsValid. Clamp is what brings such a value back to 809.
  ++last;
  EXPECT_EQ(last.IntValue(), 810) << "no wrap";
  EXPECT_FALSE(last.IsValid());

  std::vector<ConversationID> all = ConversationID::MakeList();
  ASSERT_EQ(all.size(), 810u);
  EXPECT_EQ(all.front(), ConversationID::Dummy);
  EXPECT_EQ(all.back().EnumName(), "Reserved_809");
}

TEST(ConversationID, RecordsComeFromTheValuesRowOrTheInvalidRow) {
  // The defaults matter for the tables used in tests: a row whose state is not set counts as
  // released.
  ID::ConversationRecord fresh;
  EXPECT_EQ(fresh.ReleaseStateID, ID::ContentStateID::Release);
  EXPECT_EQ(fresh.OrderIndex, 0);

  // The order index repeats the value, so a result tells which row was read. The invalid row is
  // filled with n below 0 and gets -1, which is what both 810 and -1 read.
  ScopedTable<ConversationID> table([](int n, ID::ConversationRecord& row) {
    row.OrderIndex = n;
    if (n < 0) row.ReleaseStateID = ID::ContentStateID::Reserved;
  });
  EXPECT_EQ(ConversationID(5).OrderIndex(), 5);
  EXPECT_EQ(ConversationID(809).OrderIndex(), 809);
  for (int undefined : {810, -1}) {
    EXPECT_EQ(ConversationID(undefined).OrderIndex(), -1) << undefined;
    EXPECT_EQ(ConversationID(undefined).ReleaseStateID(), ID::ContentStateID::Reserved) << undefined;
  }

  engine::LogCapture log;
  // A table of another kind. It is reported as null, and the table installed above goes on
  // serving.
  ConversationID::SetInfo(std::make_shared<ID::DifficultRecords>(), false);
  EXPECT_EQ(log.Texts(engine::LogLevel::Info), std::vector<std::string>{"ID.ConversationRecord is null."});
  EXPECT_EQ(ConversationID::Original, table.table) << "the installed table stays";
}

TEST(ConversationID, IsAchievedReadsTheSavedState) {
  FakeStatusStore store;
  // Declared after the store and so destroyed before it: the installed pointer is taken back while
  // the store it points to still exists.
  ScopedStatusStore installed(&store);
  store.FillAll();
  // A fatal check in the loop, so a fault that touches every value is reported once and not 810
  // times.
  for (ConversationID id : ConversationID::MakeEnumerable()) ASSERT_FALSE(id.IsAchieved()) << id.ToString();

  // 150 is the value of Main01_Start. Status returns the address of the saved record itself, so a
  // change made in the store is seen at the next read.
  store.conversations[150].StatusID = ConversationStateID::Achieved;
  EXPECT_TRUE(ConversationID::Main01_Start.IsAchieved());
  EXPECT_EQ(ConversationID::Main01_Start.Status(), &store.conversations[150]);
  EXPECT_FALSE(ConversationID::Main01_Talk01.IsAchieved());
}

TEST(ConversationID, WithoutARecordNothingIsAchieved) {
  // Built but not yet installed, so the first two checks run without a store. IsAchieved takes a
  // null status as not achieved and does not fail on it.
  FakeStatusStore store;
  {
    // Before the save data have loaded there is no store at all.
    EXPECT_EQ(ConversationID::Main00_Start.Status(), nullptr);
    EXPECT_FALSE(ConversationID::Main00_Start.IsAchieved());
  }
  // FillAll is left out here on purpose: the store is reachable but holds no records, which gives
  // null by another way than having no store.
  ScopedStatusStore installed(&store);
  // A valid value whose record is missing (its file could not be read).
  EXPECT_EQ(ConversationID::Main00_Start.Status(), nullptr);
  EXPECT_FALSE(ConversationID::Main00_Start.IsAchieved());

  // The reads above have already asked the store, so their entries are dropped first. The empty
  // list then shows that the value is checked before the store is touched.
  store.asked.clear();
  for (int undefined : {810, -1}) EXPECT_FALSE(ConversationID(undefined).IsAchieved()) << undefined;
  EXPECT_TRUE(store.asked.empty()) << "an undefined value never reaches the save data";
  EXPECT_EQ(ConversationID(810).Status(), nullptr);
}

TEST(ConversationStateID, TwoStates) {
  EXPECT_EQ(ConversationStateID::Count(), 2);
  ExpectNames<ConversationStateID>({{0, "NoAchieved"}, {1, "Achieved"}, {2, "Invalid (2)"}});
  // Clamps to the last state, which is Achieved. An out-of-range number would thus turn into a
  // finished conversation, while IsValid would have refused it.
  ConversationStateID five(5);
  five.Clamp();
  EXPECT_EQ(five, ConversationStateID::Achieved);
}

}  // namespace
