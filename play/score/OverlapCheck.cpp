// The tap overlap check of charts, apart from the file tools so that it needs
// nothing but the chart.
#include <algorithm>
#include <tuple>

#include "framework/core/DisplayText.h"
#include "play/score/ScoreIO.h"
#include "play/score/edit/ScoreBase.h"
#include "play/score/raw/ScoreBase.h"

namespace Score {

namespace {

// Sorts indices rather than the taps, so the messages can still name positions in the chart's own
// list. One body serves both chart forms, which differ in their tap type.
template <class TTapList>
std::vector<std::string> OverlapsOf(const TTapList& taps, std::string_view title, std::string_view difficultyName) {
  // Only taps on one grid and lane can overlap: compare within those groups.
  std::vector<size_t> order(taps.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // The index as last key part makes the order total and ascending within a group, so each pair
  // found below has the smaller index first.
  auto key = [&](size_t i) { return std::make_tuple(taps[i]->Grid(), taps[i]->LaneID().IntValue(), i); };
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return key(a) < key(b); });
  std::vector<std::pair<size_t, size_t>> pairs;
  for (size_t a = 0; a < order.size(); ++a)
    for (size_t b = a + 1; b < order.size(); ++b) {
      const auto& x = *taps[order[a]];
      const auto& y = *taps[order[b]];
      // Sorting has put equal grid and lane side by side, so the first mismatch ends the group.
      if (x.Grid() != y.Grid() || x.LaneID() != y.LaneID()) break;
      // Spans that merely touch do not overlap: starts 0 and 4 with width 4 fail on 4 < 4, while
      // starts 0 and 3 pass both tests.
      if (x.StartPos() < y.StartPos() + y.Width() && y.StartPos() < x.StartPos() + x.Width())
        pairs.emplace_back(order[a], order[b]);
    }
  // Pairs were found in grid order; this puts them in order of list index.
  std::sort(pairs.begin(), pairs.end());
  std::vector<std::string> messages;
  for (auto [i, j] : pairs) {
    const auto* first = taps[i].get();
    const auto* other = taps[j].get();
    // The left span is printed first, while the index in the message remains the smaller one.
    if (other->StartPos() < first->StartPos()) std::swap(first, other);
    messages.push_back("重複タップ " + std::string(title) + " / " + std::string(difficultyName) + ", Tap[" +
                       std::to_string(i) + "] " + taps[i]->LaneID().EnumName() + ", " +
                       DisplayText(first->Second()) + "sec\n" + std::to_string(first->StartPos()) + " - " +
                       std::to_string(first->EndPos()) + ", " + std::to_string(other->StartPos()) + " - " +
                       std::to_string(other->EndPos()));
  }
  return messages;
}

}  // namespace

std::vector<std::string> ScoreIO::OverlapMessages(const Raw::ScoreBase& score, std::string_view title,
                                                  std::string_view difficultyName) {
  return OverlapsOf(score.TapList, title, difficultyName);
}

std::vector<std::string> ScoreIO::OverlapMessages(const Edit::ScoreBase& score, std::string_view title,
                                                  std::string_view difficultyName) {
  return OverlapsOf(score.TapList, title, difficultyName);
}

}  // namespace Score
