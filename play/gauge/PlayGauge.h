#pragma once
// PlayGauge: the life and clear gauge of a play. Every judgement raises or
// lowers it after the play's skills have had their say. The gauge is a stack
// of bars: Value fills the current bar up to Limit and every full bar adds 1
// to Count; the play is complete once Count reaches the difficulty's
// required bars. A skill can kill the play, after which the gauge ignores
// every judgement until the next Initialize.
//
// The play sequence owns one (the boost curve is content of the play scene),
// calls Initialize at load and on retry with what the scene hand-over holds,
// forwards every judgement to OnJudge and calls OnPlayEnd when the end effect
// starts.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "catalogue/characters/SkillBehaviorBase.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Delegate.h"
#include "engine/core/Reflectable.h"
#include "engine/core/Routine.h"
#include "masterdata/id/AnyID.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/JudgeID.h"
#include "masterdata/ids/NoteID.h"
#include "masterdata/ids/OrdealID.h"
#include "play/gauge/GaugeSetting.h"
#include "play/score/Header.h"
#include "play/skill/JudgeFluctuationInfo.h"

class PlayGauge : public engine::Reflectable {
  TW_TYPE(PlayGauge, engine::Reflectable)
 public:
  PlayGauge() = default;
  // A copy is a fresh gauge with the same boost curve: the play state, the
  // skills and the listeners stay with the original.
  PlayGauge(const PlayGauge& other);
  PlayGauge& operator=(const PlayGauge&) = delete;

  // Filled bars, 0 to the difficulty's GaugeCountLimit.
  std::int32_t Count = 0;
  // Fill of the current bar, 0 to Limit.
  float Value = 0.0f;
  // Points per bar.
  float Limit = 10000.0f;
  // A copy of the settings asset's gauge settings, made at every Initialize,
  // so a change for one play (an ordeal's required bars) never reaches the asset.
  ::GaugeSetting GaugeSetting;
  // By note kind: points of one fully weighted judgement.
  std::vector<float> RecoverBases = std::vector<float>(ID::NoteID::Count(), 0.0f);
  // By note kind: damage of one Miss before the grade's share.
  std::vector<float> DamageBases = std::vector<float>(ID::NoteID::Count(), 0.0f);
  bool IsDeath = false;
  ::Score::Header Header;
  ID::DifficultID DifficultID = ID::DifficultID::Easy;

  // The end of Initialize, before the skills' play start.
  engine::Event<> OnJudgeAllowed;
  // After every change that invokes callbacks, and at every step of the boost fill.
  engine::Event<> OnGaugeChanged;
  // A bar was filled (+1) or emptied (-1).
  engine::Event<std::int32_t> OnGaugeCountChanged;
  // The play died.
  engine::Event<> OnDeath;

  // The play's skill behaviours in the order of the skill table's slots.
  std::vector<std::shared_ptr<Skill::SkillBehaviorBase>> SkillBehaviourList;
  // Progress of the boost fill over normalised time; an empty curve gives 0.
  engine::AnimationCurve BoostAnimationCurve;

  // The settings of the play's difficulty (a new entry's defaults when the
  // settings have none for it).
  ::GaugeInfo& GaugeInfo();
  const ::GaugeInfo& GaugeInfo() const;
  // GaugeLimit x Count + Value.
  float TotalValue() const;
  float ValueRatio() const { return Value / Limit; }
  std::int32_t RequireCount() const { return GaugeInfo().GaugeCountRequired; }
  bool IsComplete() const { return Count >= GaugeInfo().GaugeCountRequired; }
  bool IsMaxLimit() const { return Value >= Limit && Count >= GaugeInfo().GaugeCountLimit; }

  // Prepares the gauge for a play of the chart at that difficulty: a fresh
  // copy of the settings (an ordeal that asks for bars sets the required
  // count), the recover and damage bases, the behaviours of the skill table's
  // slots; then raises OnJudgeAllowed and starts the skills' play.
  void Initialize(const ::Score::Header& header, ID::DifficultID difficulty,
                  ID::OrdealID ordeal = ID::OrdealID::Invalid,
                  const std::optional<ID::AnyID>& skillTable = std::nullopt);
  // Applies one judgement; nothing once the play has died.
  void OnJudge(ID::NoteID noteID, ID::JudgeID judgeID, float gap);
  // Adds points, carrying between bars: one count event per bar crossed,
  // never below 0 bars and 0 points, held at the bar limit with a full bar.
  void Fluctuation(float value, bool isInvokeCallbacks);
  // The boost fill: pt points over speed seconds (scaled time) along the
  // boost curve; it sets the bars directly, with no count event, limit or floor.
  engine::Routine SetGaugeContinuous(float pt, float speed);
  // A point total as whole bars and the remainder.
  std::pair<std::int32_t, float> GetTotalPoint(float totalPoint) const;
  // The skills' end of play, in list order.
  void OnPlayEnd();

  // The record of the last judgement.
  const Skill::JudgeFluctuationInfo& LastJudgement() const { return judgeInfo_; }

 private:
  void MakeBases();
  void MakeSkills(const std::optional<ID::AnyID>& skillTable);

  Skill::JudgeFluctuationInfo judgeInfo_;
  // Stands in for a difficulty the settings do not cover.
  ::GaugeInfo missingInfo_;
};
