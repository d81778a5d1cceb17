// The map, event, ordeal, item and product statuses: updates write only on a
// real change.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "masterdata/ids/TpProductRecord.h"
#include "save/progress/EventStatusFiles.h"
#include "save/progress/ItemStatusFiles.h"
#include "save/progress/MapStatusFiles.h"
#include "save/progress/OrdealStatusFiles.h"
#include "save/progress/TpProductStatusFiles.h"
#include "tests/save/support/SaveTest.h"

namespace {

using namespace UserDatas;
using tw::test::SaveTest;

// Changes progress records through their own update methods and checks the live value, the log and
// the text of the save file. The records come from per-kind file holders, which must be
// initialized with a default record before anything is loaded. Calling Initialize a second time
// makes the holder read from disk again, and the tests use this to prove that a change was stored.
// Sold-out rules and the completion of a map's steps are checked on the records themselves.
template <class TFiles, class TRecord>
void InitializeFromConstructor() {
  TFiles::Ins().Initialize(SaveFileSO<TRecord>::FromRecord(TRecord()), true);
}

class Progress : public SaveTest {
 protected:
  // The file's text as it lies on disk.
  std::string Stored(const IFileKey& key) const { return folder.Read(key.FilePath()); }
};

TEST_F(Progress, AnEventIsWrittenAndLoggedOnAChangeOrWithIncrement) {
  InitializeFromConstructor<EventStatusFiles, EventStatus>();
  ID::EventID event(12);
  std::shared_ptr<EventStatus> status = EventStatusFiles::Ins().Load(event, false);
  ASSERT_NE(status, nullptr);

  // The record is already in this state and no increment is asked for, so there is neither a file
  // nor a log line.
  status->UpdateID(event, ID::EventStateID::NoAchieved, false);
  EXPECT_FALSE(folder.Exists(EventStatusKey(event).FilePath()));
  EXPECT_EQ(log.Count(engine::LogLevel::Info), 0);

  // The increment flag alone is enough to write and log, even though the state stays the same.
  status->UpdateID(event, ID::EventStateID::NoAchieved, true);
  EXPECT_TRUE(folder.Exists(EventStatusKey(event).FilePath()));
  EXPECT_TRUE(log.Contains("EventID Updated " + event.ToString() + ", NoAchieved"));

  status->UpdateID(event, ID::EventStateID::Achieved, false);
  EXPECT_TRUE(log.Contains("EventID Updated " + event.ToString() + ", Achieved"));
  // After this the state can only come from the file, as the default record is not Achieved.
  EventStatusFiles::Ins().Initialize(EventStatusFiles::Ins().DefaultRecord, true);
  EXPECT_EQ(EventStatusFiles::Ins().Load(event, false)->StatusID, ID::EventStateID::Achieved);
}

TEST_F(Progress, EachOrdealChallengeCountsAndIsWritten) {
  InitializeFromConstructor<OrdealStatusFiles, OrdealStatus>();
  ID::OrdealID ordeal(3);
  std::shared_ptr<OrdealStatus> status = OrdealStatusFiles::Ins().Load(ordeal, false);
  std::vector<std::string> files;
  for (int i = 0; i < 2; ++i) {
    // The state is Occurring both times, yet each call with the flag set adds one to the count, so
    // the stored text differs between the rounds.
    status->UpdateID(ordeal, ID::OrdealStateID::Occurring, true);
    files.push_back(Stored(OrdealStatusKey(ordeal)));
  }
  EXPECT_EQ(status->ChallengesCount, 2);
  EXPECT_NE(files[0], files[1]) << "both challenges were written";
  // Same state and no flag: the count stays at 2 and the file keeps the text of the second round.
  status->UpdateID(ordeal, ID::OrdealStateID::Occurring, false);
  EXPECT_EQ(status->ChallengesCount, 2);
  EXPECT_EQ(Stored(OrdealStatusKey(ordeal)), files[1]);
}

TEST_F(Progress, ItemCountsStayAtOrAboveZeroAndOwnershipStays) {
  InitializeFromConstructor<ItemStatusFiles, ItemStatus>();
  ID::ItemID item(1);
  ItemStatusKey key(item);
  std::shared_ptr<ItemStatus> status = ItemStatusFiles::Ins().Load(key, false);
  status->UpdateID(item, 3);
  EXPECT_TRUE(status->IsOwned);
  const std::string three = Stored(key);

  // 3 - 5 would be -2; the count stops at 0.
  status->IncrementCount(item, -5);
  EXPECT_EQ(status->Count, 0);
  EXPECT_TRUE(status->IsOwned) << "once owned, always owned";
  const std::string zero = Stored(key);
  EXPECT_NE(zero, three);
  // Comparing texts would miss a write of the same content, so the file is replaced by a marker
  // that any write would wipe out. The record lives in memory and is not disturbed by this.
  folder.Write(key.FilePath(), "marker");
  status->IncrementCount(item, -5);
  EXPECT_EQ(Stored(key), "marker") << "no change, no write";
  status->UpdateID(item, 0);
  EXPECT_EQ(Stored(key), "marker");

  // From 0 this reaches the largest 32-bit int exactly, so adding 1 more must hold the value
  // there.
  status->IncrementCount(item, 2147483647);
  status->IncrementCount(item, 1);
  EXPECT_EQ(status->Count, 2147483647) << "a large grant does not wrap round";
}

TEST_F(Progress, AProductIsSoldOutByItsStockKind) {
  // The rows get their stock kind by index, and the IDs 0, 1 and 2 below refer to those rows.
  tw::test::ScopedTable<ID::TpProductID> products([](int n, ID::TpProductRecord& row) {
    if (n == 0) row.StockTypeID = ID::ProductStockTypeID::Limited;
    if (n == 1) row.StockTypeID = ID::ProductStockTypeID::FirstTimeOnly;
    if (n == 2) row.StockTypeID = ID::ProductStockTypeID::Unlimited;
  });
  TpProductStatus limited;
  // For a limited product the remaining stock decides: 1 is still for sale, 0 is sold out.
  limited.Stock = 1;
  EXPECT_FALSE(limited.IsSoldout(ID::TpProductID(0)));
  limited.Stock = 0;
  EXPECT_TRUE(limited.IsSoldout(ID::TpProductID(0)));

  TpProductStatus once;
  // For a first-time-only product the purchase state decides, and the stock is not touched here.
  once.StatusID = ID::ProductStateID::ForSale;
  EXPECT_FALSE(once.IsSoldout(ID::TpProductID(1)));
  once.StatusID = ID::ProductStateID::Purchased;
  EXPECT_TRUE(once.IsSoldout(ID::TpProductID(1)));

  TpProductStatus unlimited;
  // The same Purchased state that closes the product above leaves an unlimited one open.
  unlimited.StatusID = ID::ProductStateID::Purchased;
  EXPECT_FALSE(unlimited.IsSoldout(ID::TpProductID(2)));
}

struct StepInfo {
  std::int32_t StepID;
};
struct MapInfo {
  std::vector<StepInfo> StepInfos;
};

TEST_F(Progress, AWorldGainsItsMissingStepsInLayoutOrderAndAStepIsWrittenOnAChange) {
  MapStatusFiles::Ins().Initialize(std::make_shared<UserDatas::SO::MapStatusSO>(), true);
  ID::MapID map = ID::MapID::Main_00;
  std::shared_ptr<MapStatus> status = MapStatusFiles::Ins().Load(map, false);
  EXPECT_EQ(status->LastStepID, -1);
  // Step 5 is put in before the completion, to show that an existing step keeps both its place and
  // its state.
  status->StepStatus.emplace_back(5, ID::StepStateID::Arrival);
  // The layout lists 1, 5, 3. Step 5 is known and skipped, so 1 and 3 are appended in that order
  // and the list becomes 5, 1, 3.
  status->CheckInitialized(MapInfo{{{1}, {5}, {3}}});
  ASSERT_EQ(status->StepStatus.size(), 3u);
  EXPECT_EQ(status->StepStatus[1].StepID, 1);
  EXPECT_EQ(status->StepStatus[2].StepID, 3);
  EXPECT_EQ(status->GetStatus(5)->StateID, ID::StepStateID::Arrival);
  EXPECT_EQ(status->GetStatus(9), nullptr);
  EXPECT_FALSE(folder.Exists(MapStatusKey(map).FilePath())) << "completing the steps writes nothing";

  // Step 5 is already at Arrival, so this update must not create the map's file.
  status->GetStatus(5)->UpdateID(map, ID::StepStateID::Arrival);
  EXPECT_FALSE(folder.Exists(MapStatusKey(map).FilePath()));
  // A real change of one step saves the map's record, found through the map ID passed in.
  status->GetStatus(3)->UpdateID(map, ID::StepStateID::OnEvent);
  MapStatusFiles::Ins().Initialize(MapStatusFiles::Ins().DefaultRecord, true);
  EXPECT_EQ(MapStatusFiles::Ins().Load(map, false)->GetStatus(3)->StateID, ID::StepStateID::OnEvent);
}

// A layout whose steps are objects: a missing one stops the completion, and the
// log says what failed.
TEST_F(Progress, AFailedStepCompletionLogsWhatFailedAndKeepsTheStepsAddedSoFar) {
  struct StepObjects {
    std::vector<std::shared_ptr<StepInfo>> StepInfos;
  };
  // This capture hides the fixture's log of the same name, so the errors counted below are those
  // logged from here on.
  engine::LogCapture log;
  MapStatus status;
  // The second entry is null. Step 1 is added before it is reached and step 3 behind it is not, so
  // one step remains.
  status.CheckInitialized(StepObjects{{std::make_shared<StepInfo>(StepInfo{1}), nullptr,
                                       std::make_shared<StepInfo>(StepInfo{3})}});
  ASSERT_EQ(status.StepStatus.size(), 1u);
  EXPECT_EQ(status.StepStatus[0].StepID, 1);
  const std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
  // There must be exactly one error, and it is checked before its text is read. That text has to
  // name both the method and the null reference.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("MapStatus.CheckInitialized"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(engine::NullReferenceException().what()), std::string::npos) << errors[0];
}

}  // namespace
