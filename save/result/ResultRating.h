#pragma once
// The rating and achievement formulas of a result, which belong to the play
// layer above the save layer: the play installs them at start-up. Until then
// a result's rating and achievement are 0.
#include <functional>

#include "masterdata/ids/PlayStateID.h"
#include "masterdata/ids/RankID.h"

namespace UserDatas {

class ResultRating {
 public:
  ResultRating() = delete;
  // (score, level, rank, play state) -> value.
  using Formula = std::function<float(float, float, ID::RankID, ID::PlayStateID)>;

  // Empty formulas take the installed ones away.
  static void Install(Formula rating, Formula achivement);
  static float Rating(float score, float level, ID::RankID rank, ID::PlayStateID state);
  static float Achivement(float score, float level, ID::RankID rank, ID::PlayStateID state);
};

}  // namespace UserDatas
