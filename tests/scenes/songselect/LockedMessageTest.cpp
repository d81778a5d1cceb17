// The refusal of a choice that cannot be played names the world whose
// reward unlocks it: the demo reward Main01_Song01 opens u003 Hard and Awake
// (a Difficulty reward from Main_01); the cases below retype and move rewards.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "masterdata/ids/ContentStateID.h"
#include "masterdata/ids/RewardID.h"
#include "masterdata/ids/RewardRecord.h"
#include "scenes/songselect/SongSelectSequence.h"
#include "tests/scenes/support/MenuSceneTest.h"

namespace {

using ID::DifficultID;
using ID::RewardID;
using ID::SongID;

// Cases edit the live reward records in place, so the fixture copies the table's contents in SetUp
// and writes them back in TearDown, which also runs when an assertion ends a test early.
class LockedMessageTest : public tw::test::MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    // A null record is stored as a default one so that saved[i] and Records()[i] stay the same
    // row; both restoring loops rely on equal indexes.
    for (const auto& record : RewardID::Records()) saved.push_back(record ? *record : ID::RewardRecord());
  }
  void TearDown() override {
    // Assigns into the existing records, so pointers to them stay valid. Rows that are null in the
    // table are skipped, as their saved copy is just a filler.
    for (size_t i = 0; i < saved.size(); ++i)
      if (RewardID::Records()[i]) *RewardID::Records()[i] = saved[i];
    MenuSceneTest::TearDown();
  }
  // The id's integer value is the row's index in the table. The row must exist and be non-null,
  // since neither is checked here.
  static ID::RewardRecord& Row(RewardID::Enum id) {
    return *RewardID::Records()[static_cast<size_t>(RewardID(id).IntValue())];
  }
  std::vector<ID::RewardRecord> saved;
};

// Joins the expected message in three parts: the opening for the reward's type, the world's name
// and the common ending.
std::string Locked(const char* head, const char* world) {
  return std::string(head) + world + SongSelectSequence::LockedTextEnd;
}

TEST_F(LockedMessageTest, TheMessageNamesTheUnlockingWorldByTheRewardsType) {
  struct Case {
    const char* name;
    // Runs just before the message is asked for, on a table put back to its saved state; an empty
    // function tests the rewards as loaded.
    std::function<void()> change;
    SongID::Enum song;
    DifficultID::Enum difficulty;
    std::string expected;
  };
  const Case cases[] = {
      {"a difficulty reward", [] {}, SongID::Enum::u003, DifficultID::Enum::Hard,
       Locked(SongSelectSequence::DifficultyLockedText, "ランタン街道")},
      {"its other difficulty", [] {}, SongID::Enum::u003, DifficultID::Enum::Awake,
       Locked(SongSelectSequence::DifficultyLockedText, "ランタン街道")},
      {"a song reward", [] { Row(RewardID::Enum::Main01_Song01).RewardTypeID = ID::RewardTypeID::Song; },
       SongID::Enum::u003, DifficultID::Enum::Hard, Locked(SongSelectSequence::SongLockedText, "ランタン街道")},
      {"a difficulty the reward does not list", [] {}, SongID::Enum::u003, DifficultID::Enum::Normal,
       SongSelectSequence::InvalidSongText},
      {"a song without a reward", [] {}, SongID::Enum::u002, DifficultID::Enum::Hard, SongSelectSequence::InvalidSongText},
      {"a reward not on display",
       [] { Row(RewardID::Enum::Main01_Song01).ReleaseStateID = ID::ContentStateID::Reserved; }, SongID::Enum::u003,
       DifficultID::Enum::Hard, SongSelectSequence::InvalidSongText},
      {"the last of two rewards in value order",
       [] {
         // Main01_Song01 still unlocks u003 Hard from Main_01 here, so two rewards match. The
         // expected text has the song opening and the world of Main_00, both from this later
         // record, so the last match decides.
         ID::RewardRecord& later = Row(RewardID::Enum::Main01_Exp_01);
         later.RewardTypeID = ID::RewardTypeID::Song;
         later.SongID = SongID::u003;
         later.DifficultIDs = {DifficultID::Hard};
         later.SourceMapID = ID::MapID::Main_00;
       },
       SongID::Enum::u003, DifficultID::Enum::Hard, Locked(SongSelectSequence::SongLockedText, "はじまりの町")},
  };
  for (const Case& c : cases) {
    // Undoes the previous case's edits, so that a reward retyped to Song or set to Reserved does
    // not reach the next case.
    for (size_t i = 0; i < saved.size(); ++i)
      if (RewardID::Records()[i]) *RewardID::Records()[i] = saved[i];
    c.change();
    EXPECT_EQ(SongSelectSequence::LockedMessage(c.song, c.difficulty), c.expected) << c.name;
  }
}

}  // namespace
