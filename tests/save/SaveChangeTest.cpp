// A change of several records (a priced map move: the arrival and the
// payment) cut short at every moment of its writes, or refused by a full
// disk: the next start finds it all old or all new. A journal that is stale,
// corrupt or foreign is set aside and nothing of it applied.
#include "save/files/SaveChange.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "save/actor/ActorData.h"
#include "save/actor/ActorDataSO.h"
#include "save/progress/MapStatusFiles.h"
#include "save/userdata/SaveChangeChecks.h"
#include "tests/save/support/KillMoments.h"
#include "tests/save/support/SaveTest.h"

namespace {

using namespace UserDatas;
using nlohmann::json;
using tw::test::FolderFiles;
using tw::test::SaveTest;

constexpr ID::MapID kMap = ID::MapID::Main_01;
constexpr int kStep = 2;

// What the move changes.
struct Move {
  // Both halves of the move are compared together, so a mix such as a paid price without the
  // arrival equals neither kOld nor kNew.
  int tp = 0;
  ID::StepStateID step = ID::StepStateID::NoArrival;
  bool operator==(const Move&) const = default;
};
// gtest picks this up for its failure messages, which then read like "940TP, step Arrival".
std::ostream& operator<<(std::ostream& out, const Move& m) { return out << m.tp << "TP, step " << m.step.EnumName(); }

class SaveChangeTest : public SaveTest {
 protected:
  // Puts the old state on disk: step 0 done, step 2 not reached, 970 points. SetTP writes the
  // balance itself, so only the map status needs an explicit Save.
  void SetUp() override {
    Start();
    std::shared_ptr<MapStatus> status = MapStatusFiles::Ins().Load(kMap, true);
    status->StepStatus = {{0, ID::StepStateID::AfterEvent}, {kStep, ID::StepStateID::NoArrival}};
    MapStatusFiles::Ins().Save(MapStatusKey(kMap));
    ActorData::Ins()->SetTP(970);
    log.Clear();
  }
  // A start on the files: a journal left behind first, then the records.
  void Start() {
    // The order matters. Recover has to finish or set aside the journal before the records are
    // read, or they would be loaded from files that are only half changed.
    SaveChange::Recover(SaveChangeChecks::Make());
    ActorData::LoadOrDefault(std::make_shared<UserDatas::SO::ActorDataSO>(), "", true);
    MapStatusFiles::Ins().Initialize(SaveFileSO<MapStatus>::FromRecord(MapStatus()), true);
    // If the journal could not be finished, for instance on a full disk, its change is put into
    // the freshly loaded records. Done before the loads, it would be overwritten by them.
    if (const json* unfinished = SaveChange::Unfinished()) SaveChangeChecks::TakeInMemory(*unfinished);
  }
  // The move to kStep for price, in the order the map makes it.
  bool MoveFor(int price) {
    // The change is opened before any record is touched, and the writes of UpdateID and
    // IncrementTP wait for Commit: the kill test shows that the journal is the first file to land.
    // The return value says whether the change counts as saved, and false means that memory has
    // been put back.
    SaveChange change("MapMove");
    change.Value("Map", kMap.EnumName());
    change.Value("Step", kStep);
    // Recovery checks the balance against this price: 970 before and 30 paid must give 940 after.
    change.Value("Price", price);
    MapStatusFiles::Ins().Load(kMap, true)->GetStatus(kStep)->UpdateID(kMap, ID::StepStateID::Arrival);
    ActorData::Ins()->IncrementTP(-price);
    return change.Commit();
  }
  // Another change of the map: the step's event done.
  bool CompleteStep() {
    // The second, smaller change of the tests. It shows whether a later change is held back while
    // the move is still unfinished.
    SaveChange change("MapEvent");
    MapStatusFiles::Ins().Load(kMap, true)->GetStatus(kStep)->UpdateID(kMap, ID::StepStateID::AfterEvent);
    return change.Commit();
  }
  // Reads the records in memory, not the files, so a test calls Start first when it wants to know
  // what is on disk. A step without a status counts as not reached.
  static Move Live() {
    const StepStatus* step = MapStatusFiles::Ins().Load(kMap, true)->GetStatus(kStep);
    return {ActorData::Ins()->TP, step ? step->StateID : ID::StepStateID::NoArrival};
  }
  std::string Journal() const { return SaveChange::JournalPath(); }
};

// kOld is what SetUp leaves behind, and kNew is the state after a move for 30: 970 - 30 = 940.
const Move kOld{970, ID::StepStateID::NoArrival};
const Move kNew{940, ID::StepStateID::Arrival};

// Records the folder at each moment of one move and then starts on each of these folders as if the
// game had been killed there.
TEST_F(SaveChangeTest, AKillAtAnyMomentLeavesTheMoveAllOldOrAllNew) {
  const FolderFiles before = tw::test::ReadFolder(folder.Path());
  std::vector<tw::test::KillMoments::Moment> moments;
  {
    // The recorder is confined to this block, so the writes of the starts below are not recorded
    // as moments.
    tw::test::KillMoments kills(folder.Path());
    ASSERT_TRUE(MoveFor(30));
    moments = kills.Take();
  }
  ASSERT_EQ(Live(), kNew);
  // The journal lands first, then the balance, then the arrival.
  ASSERT_GE(moments.size(), 10u);
  // Entries 0 to 2 belong to the journal and entry 3 is the moment before the balance lands.
  // Another order of the writes, or another number of moments per write, shows up here first.
  EXPECT_EQ(moments[0].what, "before " + Journal() + " lands");
  EXPECT_EQ(moments[3].what, "before " + ActorData::GetName("") + " lands");
  bool sawNew = false;
  for (const auto& moment : moments) {
    SCOPED_TRACE(moment.what);
    // Memory still holds the state of the previous round; Start replaces it with what this folder
    // gives.
    tw::test::PutFolder(folder.Path(), moment.files);
    log.Clear();
    Start();
    const Move after = Live();
    EXPECT_TRUE(after == kOld || after == kNew) << after;
    EXPECT_FALSE(folder.Exists(Journal())) << "a start never leaves the journal behind";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "nothing refused";
    // Without this, a recovery that always fell back to the old state would pass the whole loop.
    sawNew = sawNew || after == kNew;
    // A second start changes nothing more.
    Start();
    EXPECT_EQ(Live(), after);
  }
  EXPECT_TRUE(sawNew);
  // Back on the files from before the move, a start must give the old state again, which shows
  // that the results above came from the files and not from memory.
  tw::test::PutFolder(folder.Path(), before);
  Start();
  EXPECT_EQ(Live(), kOld);
}

TEST_F(SaveChangeTest, AFullDiskFromAnyWriteOnLeavesMemoryAsTheNextStartFindsIt) {
  const FolderFiles before = tw::test::ReadFolder(folder.Path());
  // The number is how many writes still land: with 0 not even the journal, with 1 the journal
  // alone, with 2 also the balance, with 3 also the arrival.
  for (int from = 0; from <= 3; ++from) {
    SCOPED_TRACE("the disk is full from write " + std::to_string(from));
    tw::test::PutFolder(folder.Path(), before);
    Start();
    bool saved = false;
    Move live;
    {
      // The disk is full only inside this block. The Start after it finds a working disk again and
      // can finish the journal.
      tw::test::DiskFull full(from);
      saved = MoveFor(30);
      live = Live();
      // The game goes on; a later change is refused too, and undone.
      EXPECT_FALSE(CompleteStep());
      EXPECT_EQ(Live(), live);
    }
    EXPECT_EQ(saved, from > 0) << "the move is saved once its journal landed";
    // Once the journal has landed the move counts as done, even if no record followed, because the
    // next start can complete it. With 0 the move is refused and memory goes back to 970.
    EXPECT_EQ(live, saved ? kNew : kOld);
    // True in all four rounds: with 0 the move itself is refused, and from 1 on it is CompleteStep
    // that reports it.
    EXPECT_EQ(log.Contains("is not saved"), !saved || from > 0);
    log.Clear();
    Start();
    EXPECT_EQ(Live(), live) << "what the game went on with is what the next start reads";
    EXPECT_FALSE(folder.Exists(Journal()));
  }
}

TEST_F(SaveChangeTest, AJournalNotFinishedInTheRunIsFinishedBeforeTheNextWrite) {
  {
    tw::test::DiskFull full(2);  // the journal and the balance land, the arrival does not
    ASSERT_TRUE(MoveFor(30));
  }
  ASSERT_TRUE(folder.Exists(Journal()));
  // The arrival has to land before this balance does. Were the journal left lying, the next start
  // would find 1000, neither 970 nor 940, and would set it aside with the arrival still missing.
  ActorData::Ins()->SetTP(1000);  // a later write finishes the move first
  EXPECT_FALSE(folder.Exists(Journal()));
  log.Clear();
  Start();
  // The 1000 also shows that finishing the move did not put its own 940 over the later balance.
  EXPECT_EQ(Live(), (Move{1000, ID::StepStateID::Arrival}));
}

TEST_F(SaveChangeTest, AStartOnAFullDiskGoesOnWithTheChangeWholeAndFinishesItLater) {
  {
    tw::test::DiskFull full(1);  // only the journal lands, as a kill right after it leaves it
    ASSERT_TRUE(MoveFor(30));
  }
  {
    // Recover cannot write now, so the journal stays, and it is the last line of Start that brings
    // the move into memory.
    tw::test::DiskFull full(0);
    Start();
    EXPECT_EQ(Live(), kNew) << "in memory the move is whole";
    EXPECT_TRUE(folder.Exists(Journal()));
    EXPECT_FALSE(CompleteStep()) << "nothing gets ahead of it";
    EXPECT_EQ(Live(), kNew);
  }
  // Two changes are written by this one call, the pending move and then the event, so the final
  // state has both the 940 and AfterEvent.
  EXPECT_TRUE(CompleteStep()) << "the disk is back: the move is finished first";
  EXPECT_FALSE(folder.Exists(Journal()));
  log.Clear();
  Start();
  EXPECT_EQ(Live(), (Move{940, ID::StepStateID::AfterEvent}));
}

// Takes one genuine journal and, case by case, alters either its text or the records beside it, so
// that a single check is responsible for each refusal.
TEST_F(SaveChangeTest, AStaleCorruptOrForeignJournalIsSetAsideAndNothingApplied) {
  // The journal as a kill right after it landed leaves it.
  {
    tw::test::DiskFull full(1);
    ASSERT_TRUE(MoveFor(30));
  }
  const json journal = engine::ParseJson(folder.Read(Journal()));
  // The cases edit the records by index and depend on this order: 0 is the balance and 1 the
  // arrival.
  ASSERT_EQ(journal["Records"][0]["File"], ActorData::GetName(""));
  ASSERT_EQ(journal["Records"][0]["After"]["TP"], 940);
  log.Clear();
  Start();  // finishes it
  // The finished move without its journal, from which each case starts.
  const FolderFiles moved = tw::test::ReadFolder(folder.Path());
  ASSERT_EQ(Live(), kNew);

  struct Case {
    const char* what;
    // Takes the journal by value, so that one case's edits never reach the next.
    std::function<std::string(json)> text;  // the journal left behind
    std::function<void()> files;            // the records on file beside it
    const char* why;                        // in the log line
  };
  // Turns an edit of the parsed journal into a function that returns the edited text. The callback
  // is captured by copy because the temporary passed in is gone by the time the case runs.
  auto edit = [](std::function<void(json&)> f) {
    return [f](json j) {
      f(j);
      return j.dump(2);
    };
  };
  // Only the balance goes back, while the arrival stays new. Since the balance is written first,
  // no interrupted move can leave 970 beside an arrival; 450 fits neither side of the journal.
  auto balance = [](int tp) { return [tp] { ActorData::Ins()->TP = tp; ActorData::Save(nullptr, ""); }; };
  auto nothing = [] {};
  // The files as they were before the move.
  auto old = [] {
    ActorData::Ins()->TP = 970;
    ActorData::Save(nullptr, "");
    MapStatusFiles::Ins().Load(kMap, true)->GetStatus(kStep)->StateID = ID::StepStateID::NoArrival;
    MapStatusFiles::Ins().Save(MapStatusKey(kMap));
  };
  const Case cases[] = {
      {"a balance back at its start after the move arrived (stale)", edit([](json&) {}), balance(970),
       "is new while an earlier record is old"},
      {"a balance changed since (stale)", edit([](json&) {}), balance(450), "holds neither its old nor its new"},
      {"a world the catalogue does not know", edit([](json& j) { j["Values"]["Map"] = "Main_99"; }), old,
       "a world the catalogue does not know"},
      {"a record of a world the catalogue does not know",
       edit([](json& j) { j["Records"][1]["File"] = "Localfiles/MapStatus/99.twk"; }), old,
       "a record the catalogue does not know"},
      {"a price of 2147483647",
       edit([](json& j) {
         j["Values"]["Price"] = 2147483647;
         j["Records"][0]["After"]["TP"] = 0;
       }),
       old, "a price no way"},
      {"a price of -500",
       edit([](json& j) {
         // 970 - (-500) = 1470, so the balance does agree with the price and only the negative
         // price itself is left to refuse.
         j["Values"]["Price"] = -500;
         j["Records"][0]["After"]["TP"] = 1470;
       }),
       old, "a price no way"},
      {"a balance that does not match the price", edit([](json& j) { j["Records"][0]["After"]["TP"] = 900; }), old,
       "does not match its price"},
      {"a balance outside its range", edit([](json& j) { j["Records"][0]["After"]["TP"] = 2147483647; }), old,
       "a value outside its range"},
      {"an action the game does not know", edit([](json& j) { j["Action"] = "Teleport"; }), old,
       "an action the game does not know"},
      {"a record outside the save files", edit([](json& j) { j["Records"][1]["File"] = "../Preferences.json"; }),
       nothing, "outside the save files"},
      {"a journal cut short", [](json j) { return j.dump(2).substr(0, 40); }, old, "does not parse"},
      {"no journal at all", [](json) { return std::string("[1, 2, 3]"); }, old, "not a journal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tw::test::PutFolder(folder.Path(), moved);
    Start();
    // Works through the live records, which is why Start has to run on the restored folder first.
    c.files();
    // Taken before the journal is written, so it holds just the records that must come through
    // unchanged.
    const FolderFiles records = tw::test::ReadFolder(folder.Path());
    const std::string left = c.text(journal);
    folder.Write(Journal(), left);
    log.Clear();
    Start();
    EXPECT_TRUE(log.Contains(c.why));
    EXPECT_TRUE(log.Contains("kept as SaveChange.twj_1, nothing of it is applied"));
    EXPECT_FALSE(folder.Exists(Journal()));
    // The journal is kept byte for byte under the new name, including text that does not parse.
    EXPECT_EQ(folder.Read(Journal() + "_1"), left);
    FolderFiles now = tw::test::ReadFolder(folder.Path());
    // The file kept aside is the one permitted difference, so it is removed before the folders are
    // compared.
    now.erase(Journal() + "_1");
    EXPECT_EQ(now, records) << "nothing of it is applied";
  }
}

TEST_F(SaveChangeTest, AMoveRecordOfAnOlderVersionIsSetAsideAndNothingApplied) {
  const FolderFiles records = tw::test::ReadFolder(folder.Path());
  // Its values fit the records on file, 970 before and 30 to pay, so only its being of the old
  // kind can explain that nothing is applied.
  const std::string older =
      R"({"PendingMapMove": {"MapID": "Main_01", "StepID": 2, "RequireTP": 30, "TPBefore": 970}})";
  folder.Write("Localfiles/PendingMapMove.twp", older);
  Start();
  EXPECT_EQ(Live(), kOld);
  EXPECT_TRUE(log.Contains("older version is not trusted; kept as PendingMapMove.twp_1"));
  FolderFiles now = tw::test::ReadFolder(folder.Path());
  EXPECT_EQ(now["Localfiles/PendingMapMove.twp_1"], older);
  now.erase("Localfiles/PendingMapMove.twp_1");
  EXPECT_EQ(now, records);
}

// The plain start as a measure for the others: it neither writes a file nor logs a warning.
TEST_F(SaveChangeTest, WithoutAJournalAStartChangesNothing) {
  const FolderFiles records = tw::test::ReadFolder(folder.Path());
  Start();
  EXPECT_EQ(tw::test::ReadFolder(folder.Path()), records);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
