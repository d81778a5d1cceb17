// The point bonuses of a finished play and the play's points.
#include "masterdata/ids/TpBonusID.h"

#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/TpBonusRecord.h"

namespace ID {

// The three results are tested separately, so bonuses add up: a Hard play with all three gives
// FC_Hard, PF_Hard and Ordeal_Hard, in that order. An all-perfect play gets the full-combo bonus
// only if isFullCombo is passed as true too.
std::vector<TpBonusID> TpBonusID::MakeEarnedList(DifficultID difficulty, bool isFullCombo, bool isAllPerfect,
                                                 bool isOrdealCleared) {
  std::vector<TpBonusID> list;
  if (isFullCombo) {
    switch (difficulty.Value) {
      case DifficultID::Enum::Normal: list.push_back(FC_Normal); break;
      case DifficultID::Enum::Hard: list.push_back(FC_Hard); break;
      case DifficultID::Enum::Awake: list.push_back(FC_Awake); break;
      default: break;  // no full-combo bonus on Easy
    }
  }
  if (isAllPerfect) {
    switch (difficulty.Value) {
      case DifficultID::Enum::Easy: list.push_back(PF_Easy); break;
      case DifficultID::Enum::Normal: list.push_back(PF_Normal); break;
      case DifficultID::Enum::Hard: list.push_back(PF_Hard); break;
      case DifficultID::Enum::Awake: list.push_back(PF_Awake); break;
      default: break;
    }
  }
  if (isOrdealCleared) {
    switch (difficulty.Value) {
      case DifficultID::Enum::Easy: list.push_back(Ordeal_Easy); break;
      case DifficultID::Enum::Normal: list.push_back(Ordeal_Normal); break;
      // Awake has no ordeal bonus of its own.
      case DifficultID::Enum::Hard:
      case DifficultID::Enum::Awake: list.push_back(Ordeal_Hard); break;
      default: break;
    }
  }
  return list;
}

// The points an ordeal bonus adds for the gauges; the other bonuses add 0 here.
std::int32_t TpBonusID::GetGaugeShare(float gaugeCount) const {
  const auto gauges = static_cast<std::int32_t>(gaugeCount);
  switch (Value) {
    case Enum::Ordeal_Easy: return gauges;
    // The product is formed in single precision before truncation: 3.9 gauges give 5.
    case Enum::Ordeal_Normal: return static_cast<std::int32_t>(gaugeCount * 1.5f);
    // The fraction is dropped before doubling, unlike in the Normal case: 3.9 gauges give 6, not
    // 7.
    case Enum::Ordeal_Hard: return gauges * 2;
    default: return 0;
  }
}

// Adds the whole gauges, each bonus's fixed amount and each bonus's gauge share. With 3.9 gauges
// and only Ordeal_Hard, that is 3 plus its Amount() plus 6; with no bonuses it is 3.
std::int32_t TpBonusID::GetTotalTP(const std::vector<TpBonusID>& bonuses, float gaugeCount) {
  std::int32_t total = static_cast<std::int32_t>(gaugeCount);
  for (TpBonusID bonus : bonuses) total += bonus.Amount();
  for (TpBonusID bonus : bonuses) total += bonus.GetGaugeShare(gaugeCount);
  return total;
}

}  // namespace ID
