// A priced map move cut short between its two writes: the next start makes
// the balance agree with the arrival on file.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "save/actor/ActorData.h"
#include "save/actor/ActorDataSO.h"
#include "save/progress/MapStatusFiles.h"
#include "save/progress/PendingMapMove.h"
#include "tests/save/support/SaveTest.h"

namespace {

using namespace UserDatas;
using tw::test::SaveTest;

// Puts the files into a state that an interrupted move can leave, writes the pending record and
// plays a start that settles it. OnFile stores the step's state and the balance,
// PendingMapMove::Begin stores the record, and Start reads the files again before calling Settle.
// The step on file decides: if it was arrived at, the price must be paid, otherwise the balance
// must be the old one.
class PendingMove : public SaveTest {
 protected:
  static constexpr ID::MapID kMap = ID::MapID::Main_01;
  static constexpr int kStep = 2;

  void SetUp() override {
    ActorData::LoadOrDefault(std::make_shared<UserDatas::SO::ActorDataSO>(), "", true);
    MapStatusFiles::Ins().Initialize(SaveFileSO<MapStatus>::FromRecord(MapStatus()), true);
  }
  // The files as the stop left them: the step's state and the balance.
  void OnFile(ID::StepStateID step, int tp) {
    std::shared_ptr<MapStatus> status = MapStatusFiles::Ins().Load(kMap, true);
    // Step 0 is already finished in each case; only kStep, the target of the move, varies.
    status->StepStatus = {{0, ID::StepStateID::AfterEvent}, {kStep, step}};
    MapStatusFiles::Ins().Save(MapStatusKey(kMap));
    ActorData::Ins()->TP = tp;
    ActorData::Save(nullptr, "");
  }
  // A start reads the files again, then settles.
  void Start() {
    // Both the balance and the map status must be read anew before Settle, because it weighs one
    // against the other.
    ActorData::LoadOrDefault(std::make_shared<UserDatas::SO::ActorDataSO>(), "", true);
    MapStatusFiles::Ins().Initialize(MapStatusFiles::Ins().DefaultRecord, true);
    PendingMapMove::Settle();
  }
  std::string Record() const { return PendingMapMove::GetName(""); }
};

TEST_F(PendingMove, TheBalanceFollowsTheArrivalOnFile) {
  // A move of 30 points from a balance of 100.
  struct Case {
    const char* moment;
    ID::StepStateID step;
    int tpOnFile;
    int tpAfterStart;
  };
  // With a price of 30 the two valid balances are 100 before and 70 after. An arrival with 100 on
  // file is charged, 100 - 30 = 70; no arrival with 70 on file is refunded, 70 + 30 = 100. Where
  // the two already agree, the balance stays.
  const Case cases[] = {
      {"stopped before either write", ID::StepStateID::NoArrival, 100, 100},
      {"arrival written, not paid", ID::StepStateID::Arrival, 100, 70},
      {"arrival and the event's state written, not paid", ID::StepStateID::AfterEvent, 100, 70},
      {"paid, arrival not written", ID::StepStateID::NoArrival, 70, 100},
      {"both written, record not yet deleted", ID::StepStateID::BeforeEvent, 70, 70},
      {"a secret step counts as not arrived", ID::StepStateID::Secret, 70, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment);
    OnFile(c.step, c.tpOnFile);
    ASSERT_TRUE(PendingMapMove::Begin(kMap, kStep, 30, 100));
    ASSERT_TRUE(folder.Exists(Record()));
    Start();
    EXPECT_EQ(ActorData::Ins()->TP, c.tpAfterStart);
    EXPECT_EQ(ActorData::Load("", false)->TP, c.tpAfterStart) << "the settled balance is on file";
    // The record goes away once settled, so a later start finds nothing to settle.
    EXPECT_FALSE(folder.Exists(Record()));
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
}

TEST_F(PendingMove, ABalanceMatchingNeitherSideIsLeftAsItIs) {
  // A record left over from an older run, after points were earned since.
  OnFile(ID::StepStateID::Arrival, 450);
  // The record allows 100 or 70. A balance of 450 is neither, so it is kept and a message is
  // logged, yet the record is still removed.
  ASSERT_TRUE(PendingMapMove::Begin(kMap, kStep, 30, 100));
  Start();
  EXPECT_EQ(ActorData::Ins()->TP, 450);
  EXPECT_TRUE(log.Contains("does not match the balance 450"));
  EXPECT_FALSE(folder.Exists(Record()));
}

TEST_F(PendingMove, WithoutARecordAStartChangesNothing) {
  OnFile(ID::StepStateID::NoArrival, 70);
  const std::string before = folder.Read(ActorData::GetName(""));
  Start();
  EXPECT_EQ(ActorData::Ins()->TP, 70);
  EXPECT_EQ(folder.Read(ActorData::GetName("")), before);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
}

TEST_F(PendingMove, AnUnreadableRecordIsKeptAsideAndTheBalanceLeft) {
  OnFile(ID::StepStateID::NoArrival, 70);
  // The JSON breaks off after the key, so the record cannot be parsed and tells nothing about
  // price or balance.
  folder.Write(Record(), "{\"PendingMapMove\": ");
  Start();
  EXPECT_EQ(ActorData::Ins()->TP, 70);
  EXPECT_FALSE(folder.Exists(Record()));
  // The broken file is renamed with the suffix _1, which keeps its content and frees the record's
  // own name.
  EXPECT_TRUE(folder.Exists(Record() + "_1"));
  EXPECT_TRUE(log.Contains("PendingMapMove"));
}

}  // namespace
