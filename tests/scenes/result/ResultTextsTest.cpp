// The result views' texts and choices that follow from values alone.
#include <gtest/gtest.h>

#include <string>

#include "masterdata/ids/PlayStateID.h"
#include "masterdata/ids/RankID.h"
#include "scenes/result/ActorInfoLine.h"
#include "scenes/result/ActorPictureObject.h"
#include "scenes/result/ResultInfoObject.h"

namespace {

using ResultScene::ResultInfoObject;

// None of these formatters needs a scene or a created object: the calls are static, so a plain
// TEST is enough.
TEST(ResultTexts, ScoreBestAndDifferenceTexts) {
  EXPECT_EQ(ResultInfoObject::ScoreString(0), "0000000");
  EXPECT_EQ(ResultInfoObject::ScoreString(987654), "0987654");
  EXPECT_EQ(ResultInfoObject::ScoreString(1000000), "1000000");

  struct Case {
    bool hasBest;
    int best;
    std::string shown;
  };
  // With hasBest false the dashes stand in for the number, which keeps "no record" apart from a
  // record of 0. Nonzero values are right-aligned to seven characters, while the text expected for
  // 0 has eight.
  const Case cases[] = {
      // Also a record that holds no play yet (NoPlay, score 0): its 0 is shown, padded.
      {true, 0, "       0"},
      {true, 5, "      5"},
      {true, 1000000, "1000000"},
      {true, 1234, "   1234"},
      {true, 850000, " 850000"},
      {false, 0, "-------"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ResultInfoObject::HighScoreString(c.hasBest, c.best), c.shown) << c.best << " " << c.hasBest;

  // The difference is shown by its absolute value; the unit carries the sign.
  EXPECT_EQ(ResultInfoObject::PaddedNumber(1234), "   1234");
  EXPECT_EQ(ResultInfoObject::PaddedNumber(0), "       0");
}

// The argument is a zero-based level: 0 reads Lv.01 and 19 reads Lv.20, with at least two digits.
TEST(ResultTexts, LevelTextCountsFromOne) {
  EXPECT_EQ(ResultScene::ActorInfoLine::LevelString(0), "Lv.01");
  EXPECT_EQ(ResultScene::ActorInfoLine::LevelString(19), "Lv.20");
}

TEST(ResultTexts, ThePicturesExpressionFollowsRankFirstThenState) {
  struct Case {
    ID::RankID rank;
    ID::PlayStateID state;
    bool completed;
    int variation;
  };
  // SS with Failed still expects 1 while B with Failed expects 2, so the high-rank check has to
  // win over the failure check. S_Plus against S marks the lower edge of variation 1. In these
  // rows completed is false exactly where the state is Failed, so they don't show which of the two
  // selects 2.
  const Case cases[] = {
      {ID::RankID::SS, ID::PlayStateID::Complete, true, 1},
      {ID::RankID::S_Plus, ID::PlayStateID::FullCombo, true, 1},
      {ID::RankID::S_Plus, ID::PlayStateID::Perfect, true, 1},
      {ID::RankID::S, ID::PlayStateID::Complete, true, 0},
      {ID::RankID::SS, ID::PlayStateID::Failed, false, 1},
      {ID::RankID::B, ID::PlayStateID::Failed, false, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ResultScene::ActorPictureObject::Variation(c.rank, c.state, c.completed), c.variation)
        << c.rank.EnumName() << " " << c.state.EnumName();
}

}  // namespace
