#pragma once
// RatingManager: the player's rating and achievement over every displayed
// chart, from the saved best results. The rating sums the 20 best results,
// weighted by the chart's level, the rank of the score and the play state;
// the achievement sums a per-chart value over all charts. Each is kept
// beside its limit, what perfect play of the same charts would reach.
//
// The saved results come through a lookup that the owner of the result
// records installs (SetResultLookup); without one no chart has a result.
// The values are process-wide and hold the last computation.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/PlayStateID.h"
#include "masterdata/ids/RankID.h"
#include "masterdata/ids/SongID.h"

class RatingManager {
 public:
  RatingManager() = delete;

  // What the rating reads of a saved best result.
  struct SavedResult {
    std::int32_t Score = 0;
    ID::PlayStateID StatusID = ID::PlayStateID::NoPlay;
  };
  // The saved best result of a chart, read without creating one; none when
  // nothing is stored. It may throw: that chart is logged and skipped.
  using ResultLookup = std::function<std::optional<SavedResult>(ID::SongID, ID::DifficultID)>;

  class RatingInfo {
   public:
    std::optional<SavedResult> Result;
    ID::SongID SongID{0};
    ID::DifficultID DifficultID{0};
    // The saved result's rating; 0 without one.
    float Rating = 0.0f;
    // The rating of a perfect play of the chart.
    float RatingLimit = 0.0f;
    // The saved result's achievement; 0 without one.
    float Achivement = 0.0f;
    // The achievement of a perfect play of the chart.
    float AchivementLimit = 0.0f;

    // "{song}[{difficulty number}], {Rating}, {RatingLimit}, {Achivement}, {AchivementLimit}".
    std::string ToString() const;
  };

  // One entry per displayed song and difficulty, rebuilt by every computation.
  static inline std::vector<RatingInfo> RatingInfos;
  // The sum of the best ratings.
  static inline float Rating = 0.0f;
  // The sum of the 20 highest rating limits.
  static inline float RatingLimit = 0.0f;
  // The sum of every entry's achievement.
  static inline float Achivement = 0.0f;
  // The sum of every entry's achievement limit.
  static inline float AchivementLimit = 0.0f;
  // The factor by which the header shows Rating and RatingLimit.
  static constexpr float RatingDisplayMagnification = 0.00005f;
  // How many results the rating counts.
  static constexpr std::size_t BestCount = 20;

  // An empty lookup means no saved results.
  static void SetResultLookup(ResultLookup lookup);

  // Rebuilds RatingInfos and the four sums, and logs the best list.
  static void CalculateRatings();
  static std::vector<RatingInfo> MakeRatingList();

  // score x 0.001 x level x the rank's weight x the state's weight.
  static float GetRating(float score, float level, ID::RankID rank, ID::PlayStateID state);
  // Climbs linearly from one rank's point to the next as the score moves
  // between their borders (from 0 below rank C), plus the state's point.
  static float GetAchivement(float score, float level, ID::RankID rank, ID::PlayStateID state);
  // The same two of one saved result of a chart of that level, ranked by its score.
  static float GetRating(const SavedResult& result, float level);
  static float GetAchivement(const SavedResult& result, float level);

 private:
  static ResultLookup& Lookup();
};
