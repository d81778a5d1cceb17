/*
 * Turns judgements into points on a stack of bars. Initialize copies the settings, derives the
 * points per judgement from the chart's note counts and makes the skills. OnJudge then fills one
 * record, lets the skills change it, passes its amount to Fluctuation and shows the skills the
 * outcome. Fluctuation carries points from bar to bar, while SetGaugeContinuous writes Count and
 * Value outright. Once IsDeath is set, OnJudge and Fluctuation return at once.
 */
#include "play/gauge/PlayGauge.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"
#include "framework/core/PrimitiveTypeExtensions.h"
#include "masterdata/settings/GaugeSO.h"
#include "play/score/Truncate.h"
#include "play/skill/SkillExtensions.h"

PlayGauge::PlayGauge(const PlayGauge& other) : engine::Reflectable(other), BoostAnimationCurve(other.BoostAnimationCurve) {}

::GaugeInfo& PlayGauge::GaugeInfo() {
  ::GaugeInfo* info = GaugeSetting.GetGaugeInfo(DifficultID);
  // Both targets are members that Initialize overwrites, so a write through this reference lasts
  // for one play.
  return info ? *info : missingInfo_;
}

const ::GaugeInfo& PlayGauge::GaugeInfo() const { return const_cast<PlayGauge*>(this)->GaugeInfo(); }

float PlayGauge::TotalValue() const { return GaugeSetting.GaugeLimit * static_cast<float>(Count) + Value; }

void PlayGauge::Initialize(const ::Score::Header& header, ID::DifficultID difficulty, ID::OrdealID ordeal,
                           const std::optional<ID::AnyID>& skillTable) {
  Header = header;
  DifficultID = difficulty;
  const ::GaugeSetting* settings = SO::GaugeSO::Ins()->GetDefaultGaugeSettings();
  GaugeSetting = settings ? *settings : ::GaugeSetting();
  // Reset as well, because the last play's ordeal may have written its required bars into it.
  missingInfo_ = ::GaugeInfo();
  if (!GaugeSetting.GetGaugeInfo(DifficultID))
    engine::Log::Error("The gauge settings have no entry for " + DifficultID.ToString() + "; the defaults apply.");

  RecoverBases.assign(static_cast<std::size_t>(ID::NoteID::Count()), 0.0f);
  DamageBases.assign(static_cast<std::size_t>(ID::NoteID::Count()), 0.0f);
  Count = 0;
  Value = 0.0f;
  IsDeath = false;
  Limit = GaugeSetting.GaugeLimit;
  // A fresh record: a death marked in the last play must not carry over.
  judgeInfo_ = Skill::JudgeFluctuationInfo();

  if (ordeal.IsValid() && ordeal.RequireGaugeCount() > 0) GaugeInfo().GaugeCountRequired = ordeal.RequireGaugeCount();

  MakeBases();
  MakeSkills(skillTable);
  OnJudgeAllowed.Invoke();
  for (const auto& skill : SkillBehaviourList) skill->OnPlayStart(*this);
}

// Spreads TotalRecover over the chart by the weights of the note kinds. With a total of 80000, 100
// Taps of weight 1 and 100 Slides of weight 0.5, the shares are 40000 and 20000. Scaled by 80000 /
// 60000 and divided by the counts, a Tap earns about 533.3 and a Slide 266.7, which adds up to
// 80000 again.
void PlayGauge::MakeBases() {
  const ::GaugeInfo& info = GaugeInfo();
  const float total = info.TotalRecover;
  const std::vector<std::int32_t> none;
  // A header without counts is treated as a chart without notes, and the bases stay 0.
  const std::vector<std::int32_t>& counts = Header.JudgeCount ? *Header.JudgeCount : none;
  const auto n = [&](ID::NoteID kind) { return PrimitiveTypeExtensions::GetOrDefault(counts, kind.IntValue()); };

  std::int64_t all = 0;
  for (ID::NoteID kind : ID::NoteID::MakeEnumerable()) all += n(kind);

  std::vector<float> shares(static_cast<std::size_t>(ID::NoteID::Count()), 0.0f);
  double sum = 0.0;
  for (ID::NoteID kind : ID::NoteID::MakeEnumerable()) {
    if (n(kind) <= 0) continue;
    float& share = shares[static_cast<std::size_t>(kind.IntValue())];
    share = (total / static_cast<float>(all)) * static_cast<float>(n(kind)) * info.GetNoteRecoverAlloc(kind);
    sum += share;
  }
  const auto shareSum = static_cast<float>(sum);

  for (ID::NoteID kind : ID::NoteID::MakeEnumerable()) {
    // Avoids dividing by a count of 0; a kind the chart lacks keeps 0 for both recovery and
    // damage.
    if (n(kind) <= 0) continue;
    const auto k = static_cast<std::size_t>(kind.IntValue());
    // With no weight on any kind nothing recovers (rather than 0 / 0).
    RecoverBases[k] = shareSum != 0.0f ? (total / shareSum) * shares[k] / static_cast<float>(n(kind)) : 0.0f;
    DamageBases[k] = info.DamgeBase * info.GetNoteDamageMagnification(kind);
  }
}

void PlayGauge::MakeSkills(const std::optional<ID::AnyID>& skillTable) {
  SkillBehaviourList.clear();
  for (const auto& [skill, param] : ID::SkillExtensions::GetSkills(skillTable)) {
    std::unique_ptr<Skill::SkillBehaviorBase> behaviour = skill.GetSkillBehavior();
    // A skill without a behaviour takes no place, so an index in this list need not be the slot
    // number.
    if (!behaviour) continue;
    behaviour->Initialize(param);
    SkillBehaviourList.push_back(std::move(behaviour));
  }
}

void PlayGauge::OnJudge(ID::NoteID noteID, ID::JudgeID judgeID, float gap) {
  if (IsDeath) return;
  Skill::JudgeFluctuationInfo& info = judgeInfo_;
  info.NoteID = noteID;
  info.JudgeID = judgeID;
  info.Gap = gap;
  info.IsFluctuation = false;
  info.Amount = 0.0f;

  const ::GaugeInfo& settings = GaugeInfo();
  const float recoverBase = PrimitiveTypeExtensions::GetOrDefault(RecoverBases, noteID.IntValue());
  const float damageBase = PrimitiveTypeExtensions::GetOrDefault(DamageBases, noteID.IntValue());
  switch (judgeID.Value) {
    case ID::JudgeID::Enum::Miss:
      // Losses are negative amounts: with the default settings a missed Tap costs 800 x 1 x 1 =
      // 800 points and a missed Slide 400.
      info.Amount = -(damageBase * settings.GetJudgeDamageAlloc(ID::JudgeID::Miss));
      break;
    case ID::JudgeID::Enum::Near:
    case ID::JudgeID::Enum::Just:
    case ID::JudgeID::Enum::JustPlus:
      info.Amount = recoverBase * settings.GetJudgeRecoverAlloc(judgeID);
      break;
    default:
      break;
  }
  // Set before the skills run, so they can still change the flag or the amount. Below, the flag
  // alone decides whether the gauge moves.
  if (info.Amount != 0.0f) info.IsFluctuation = true;

  // A skill may replace the list (it holds the gauge): walk a copy.
  const auto skills = SkillBehaviourList;
  for (const auto& skill : skills) skill->OnFluctuationCalculation(*this, info);
  if (info.IsFluctuation) Fluctuation(info.Amount, true);
  for (const auto& skill : skills) skill->OnJudge(*this, info);

  // Checked last, so the fatal judgement still moves the gauge and reaches each skill's OnJudge.
  // IsDeath is set before the event, so a listener that sends another judgement has no effect.
  if (info.IsDeath) {
    IsDeath = true;
    // Listeners still see the last values.
    OnDeath.Invoke();
    Count = 0;
    Value = 0.0f;
  }
}

// With a limit of 10000, 1 bar and 9500 points, adding 800 gives 10300, which becomes 2 bars and
// 300 with one +1 event. From 1 bar and 300 points, losing 800 gives -500, which becomes 0 bars
// and 9500 with one -1 event.
void PlayGauge::Fluctuation(float value, bool isInvokeCallbacks) {
  if (IsDeath) return;
  Value += value;
  while (true) {
    // (At or below 0 bars: a boost fill sets the bars without a floor.)
    if (Value < 0.0f && Count <= 0) {
      Value = 0.0f;
      break;
    }
    if (0.0f <= Value && Value < Limit) break;
    // Tested before the carry: at 30 of 30 bars, a Value of 10200 is held at 10000 and no 31st bar
    // is counted.
    if (IsMaxLimit()) {
      Value = Limit;
      Count = GaugeInfo().GaugeCountLimit;
      break;
    }
    if (Value < 0.0f) {
      --Count;
      Value += Limit;
      if (isInvokeCallbacks) OnGaugeCountChanged.Invoke(-1);
    } else if (Value >= Limit) {
      Value -= Limit;
      ++Count;
      if (isInvokeCallbacks) OnGaugeCountChanged.Invoke(+1);
    } else {
      // Reached only when the comparisons all fail, as they do with NaN; without this exit the
      // loop would not end.
      break;
    }
  }
  if (isInvokeCallbacks) OnGaugeChanged.Invoke();
}

std::pair<std::int32_t, float> PlayGauge::GetTotalPoint(float totalPoint) const {
  const std::int64_t limit = ::Score::TruncToInt(Limit);
  // With a limit of 10000, 25500 points give 2 bars and 5500. A limit that truncates to 0 gives 0
  // bars instead of an integer division by zero.
  const auto count = static_cast<std::int32_t>(limit == 0 ? 0 : ::Score::TruncToInt(totalPoint) / limit);
  return {count, totalPoint - Limit * static_cast<float>(count)};
}

engine::Routine PlayGauge::SetGaugeContinuous(float pt, float speed) {
  const auto whole = static_cast<std::int64_t>(Count) * ::Score::TruncToInt(Limit);
  const float before = Value + static_cast<float>(whole);
  float elapsed = 0.0f;
  // Each step starts from the total held before the fill, so rounding does not build up. A speed
  // of 0 or less skips the loop, and with it the division, and the points arrive at once.
  while (elapsed < speed) {
    std::tie(Count, Value) = GetTotalPoint(before + BoostAnimationCurve.Evaluate(elapsed / speed) * pt);
    OnGaugeChanged.Invoke();
    co_yield nullptr;
    elapsed += engine::Time::DeltaTime();
  }
  // The loop ends without a step at full time, and the curve need not end at 1, so the exact total
  // is set here.
  std::tie(Count, Value) = GetTotalPoint(before + pt);
  OnGaugeChanged.Invoke();
}

void PlayGauge::OnPlayEnd() {
  // A copy for the same reason as in OnJudge: a skill may replace the list during the walk.
  const auto skills = SkillBehaviourList;
  for (const auto& skill : skills) skill->OnPlayEnd(*this);
}

TW_DEFINE_TYPE(PlayGauge, "PlayGauge") { TW_FIELD(BoostAnimationCurve); }
