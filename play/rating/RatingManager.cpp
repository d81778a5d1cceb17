/*
 * Turns the saved results of the displayed charts into the rating and achievement totals.
 * CalculateRatings lets MakeRatingList build the entries, then sorts and sums pointers into
 * RatingInfos. The entries are built in two passes over songs and difficulties in the same order:
 * the first fetches results through the lookup, the second computes values from them. Results
 * count only if the lookup is installed before the calculation.
 */
#include "play/rating/RatingManager.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "engine/core/Log.h"
#include "framework/core/NetFormat.h"
#include "masterdata/catalogues/SongInfo.h"
#include "masterdata/ids/PlayStateRecord.h"
#include "masterdata/ids/RankRecord.h"
#include "masterdata/settings/ResultSO.h"

namespace {

// Held within 0 and 1 (not a number counts as 0).
float Clamp01(float r) {
  // The test is negated because comparisons with NaN are false; r <= 0 would let NaN through.
  if (!(r > 0.0f)) return 0.0f;
  return r > 1.0f ? 1.0f : r;
}

float SumOf(const std::vector<const RatingManager::RatingInfo*>& entries, float RatingManager::RatingInfo::*field) {
  // Added up in double so that float rounding does not build up over many entries.
  double sum = 0.0;
  for (const RatingManager::RatingInfo* entry : entries) sum += entry->*field;
  return static_cast<float>(sum);
}

// Highest first; ties keep list order.
std::vector<const RatingManager::RatingInfo*> SortedBy(const std::vector<RatingManager::RatingInfo>& infos,
                                                       float RatingManager::RatingInfo::*field) {
  // The result points into infos, so it is valid only until that vector is changed or destroyed.
  std::vector<const RatingManager::RatingInfo*> sorted;
  sorted.reserve(infos.size());
  for (const RatingManager::RatingInfo& info : infos) sorted.push_back(&info);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [field](const auto* a, const auto* b) { return a->*field > b->*field; });
  return sorted;
}

}  // namespace

std::string RatingManager::RatingInfo::ToString() const {
  return NetFormat::Composite("{0}[{1}], {2}, {3}, {4}, {5}", {SongID.EnumName(), DifficultID.IntValue(), Rating,
                                                               RatingLimit, Achivement, AchivementLimit});
}

RatingManager::ResultLookup& RatingManager::Lookup() {
  // Built on first use, so a lookup can be installed even during static initialisation.
  static ResultLookup lookup;
  return lookup;
}

void RatingManager::SetResultLookup(ResultLookup lookup) { Lookup() = std::move(lookup); }

float RatingManager::GetRating(float score, float level, ID::RankID rank, ID::PlayStateID state) {
  // With both weights at 1, a score of 900000 at level 10 gives 9000.
  return score * 0.001f * level * rank.RatingWeight() * state.RatingWeight();
}

float RatingManager::GetAchivement(float score, float level, ID::RankID rank, ID::PlayStateID state) {
  // The level shifts every rank's point by the same amount: level 10 adds 50.
  const float L = level * 5.0f;
  const auto point = [L](ID::RankID k) { return L + k.AchievementPoint(); };
  const auto border = [](ID::RankID k) { return static_cast<float>(k.Border()); };
  float value;
  // D, below C's border, climbs from 0 instead of from a point of its own: half of C's border
  // gives half of C's point.
  if (rank == ID::RankID::D) {
    const float r = Clamp01(score / border(ID::RankID::C));
    value = r * point(ID::RankID::C);
  } else if (rank == ID::RankID::P) {
    // The top rank has nothing above it to climb to, so its value is fixed.
    value = point(ID::RankID::P);
  } else {
    // Relies on rank numbers rising by one from each rank to the next higher one. If the borders
    // were 800 and 900, a score of 850 would give r = 0.5, halfway between the two points. At a
    // border the neighbouring stretches meet in the same point, so the value does not jump there.
    const ID::RankID next(rank.IntValue() + 1);
    const float r = Clamp01((score - border(rank)) / (border(next) - border(rank)));
    value = point(rank) + r * (point(next) - point(rank));
  }
  // Added after the interpolation, so the state's point counts in full at any score.
  return value + state.AchivementPoint();
}

float RatingManager::GetRating(const SavedResult& result, float level) {
  return GetRating(static_cast<float>(result.Score), level, ID::RankID(ID::RankID::GetRankID(result.Score)),
                   result.StatusID);
}

float RatingManager::GetAchivement(const SavedResult& result, float level) {
  return GetAchivement(static_cast<float>(result.Score), level, ID::RankID(ID::RankID::GetRankID(result.Score)),
                       result.StatusID);
}

std::vector<RatingManager::RatingInfo> RatingManager::MakeRatingList() {
  std::vector<RatingInfo> list;
  const ResultLookup& lookup = Lookup();
  for (ID::SongID song : ID::SongID::DisplayList()) {
    for (ID::DifficultID difficulty : ID::DifficultID::MakeEnumerable()) {
      // The entry is added before the lookup is tried, so a chart without a result, or one whose
      // lookup throws, still takes its place in the list.
      RatingInfo& entry = list.emplace_back();
      if (!lookup) continue;
      try {
        entry.Result = lookup(song, difficulty);
      } catch (const std::exception& e) {
        engine::Log::Error(e.what());
      }
    }
  }

  const auto perfectScore = static_cast<float>(SO::ResultSO::Ins()->PerfectScore);
  std::size_t index = 0;
  for (ID::SongID song : ID::SongID::DisplayList()) {
    for (ID::DifficultID difficulty : ID::DifficultID::MakeEnumerable()) {
      // The index advances before anything can skip or throw; otherwise later charts would be
      // paired with the wrong results.
      RatingInfo& entry = list[index++];
      try {
        const std::shared_ptr<ID::SongInfo> info = song.SongInfo();
        // A song without info leaves its entries at their defaults, which add 0 to every sum.
        if (!info) continue;
        entry.SongID = song;
        entry.DifficultID = difficulty;
        const float level = info->GetScoreConstant(difficulty);
        entry.AchivementLimit = GetAchivement(perfectScore, level, ID::RankID::P, ID::PlayStateID::Perfect);
        entry.RatingLimit = GetRating(perfectScore, level, ID::RankID::P, ID::PlayStateID::Perfect);
        if (entry.Result) {
          entry.Rating = GetRating(*entry.Result, level);
          entry.Achivement = GetAchivement(*entry.Result, level);
        }
      } catch (const std::exception& e) {
        engine::Log::Error(e.what());
      }
    }
  }
  return list;
}

void RatingManager::CalculateRatings() {
  // Must come first: the pointer lists below refer to the elements of this new vector.
  RatingInfos = MakeRatingList();

  std::vector<const RatingInfo*> best = SortedBy(RatingInfos, &RatingInfo::Rating);
  if (best.size() > BestCount) best.resize(BestCount);
  // Unrated charts can fill up the best list when few are rated: with 5 rated charts, 5 entries
  // remain. The limits are not filtered this way, as they do not depend on results.
  std::erase_if(best, [](const RatingInfo* entry) { return !(entry->Rating > 0.0f); });

  std::vector<const RatingInfo*> limits = SortedBy(RatingInfos, &RatingInfo::RatingLimit);
  if (limits.size() > BestCount) limits.resize(BestCount);

  // Achievement has no best-of cut, so all entries go in, unsorted.
  std::vector<const RatingInfo*> all;
  all.reserve(RatingInfos.size());
  for (const RatingInfo& entry : RatingInfos) all.push_back(&entry);

  Rating = SumOf(best, &RatingInfo::Rating);
  RatingLimit = SumOf(limits, &RatingInfo::RatingLimit);
  Achivement = SumOf(all, &RatingInfo::Achivement);
  AchivementLimit = SumOf(all, &RatingInfo::AchivementLimit);

  std::string text;
  for (std::size_t i = 0; i < best.size(); ++i) {
    const RatingInfo& entry = *best[i];
    text += NetFormat::Composite("Rate [{0}] : {1} / {2} ({3:F2}% ({4} : {5})\n",
                                 {static_cast<long long>(i), entry.Rating, entry.RatingLimit,
                                  entry.Rating / entry.RatingLimit * 100.0f, entry.SongID.Title(),
                                  entry.DifficultID.EnumName()});
  }
  engine::Log::Info(text);
}
