/*
 * Animates a character's experience bar from its state before the play to the one in the status.
 * Initialize shows the old level and fill, BeforeExpUpdate fills the bar to the new value or, on a
 * level-up, to the top, and AfterExpUpdate then shows the new level filling from empty.
 * IsAnimation is true while either update runs.
 */
#include "scenes/result/ActorInfoLine.h"

#include <algorithm>

#include "catalogue/characters/ExpTable.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"
#include "framework/core/NetFormat.h"
#include "framework/statemachine/Yield.h"
#include "save/actor/ActorStatus.h"
#include "scenes/characters/ActorIconImage.h"

namespace ResultScene {

TW_DEFINE_TYPE(ActorInfoLine, "ResultScene.ActorInfoLine") {
  TW_FIELD(ActorIcon);
  TW_FIELD(FillImage);
  TW_FIELD(LevelText);
  TW_FIELD(AddCurve);
}

void ActorInfoLine::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(ActorIcon, map);
  engine::Retarget(FillImage, map);
  engine::Retarget(LevelText, map);
}

std::int32_t ActorInfoLine::AfterLevel() const { return Status ? Status->Level : 0; }

float ActorInfoLine::Fill() const { return FillImage ? FillImage->FillAmount() : 0.0f; }

// Levels count from 0 inside and from 1 on screen: index 0 reads "Lv.01".
std::string ActorInfoLine::LevelString(std::int32_t levelIndex) {
  return NetFormat::Composite("Lv.{0:D2}", {levelIndex + 1});
}

const ::ExpTable* ActorInfoLine::Table() const {
  return Status ? Status->ActorID.ExpTable().get() : nullptr;
}

float ActorInfoLine::NextExp(std::int32_t level) const {
  const ::ExpTable* table = Table();
  return table ? static_cast<float>(table->GetNextExp(level)) : 0.0f;
}

void ActorInfoLine::SetFill(float fill) {
  if (!FillImage) return;
  // Layouts cannot name an image's type (the key names the component), so the bar says it here.
  FillImage->SetType(engine::ImageType::Filled);
  FillImage->SetFillAmount(fill);
}

void ActorInfoLine::Initialize(std::shared_ptr<UserDatas::ActorStatus> status, float beforeTotalExp) {
  Status = std::move(status);
  if (!Status) return;
  if (ActorIcon) ActorIcon->SetActorID(Status->ActorID);
  const ::ExpTable* table = Table();
  BeforeLevel = table ? std::max(0, table->GetSkillLevel(beforeTotalExp)) : 0;
  // BeforeExp is the part earned within the level: if the level starts at 200 and needs 100 more,
  // a total of 250 gives 50 and a half-full bar.
  BeforeExp = beforeTotalExp - (table ? table->GetTotalExp(BeforeLevel) : 0.0f);
  const float next = NextExp(BeforeLevel);
  // A level that needs nothing (the cap) shows a full bar.
  SetFill(next > 0 ? BeforeExp / next : 1.0f);
  if (LevelText) LevelText->SetText(LevelString(BeforeLevel));
}

engine::Routine ActorInfoLine::Animate(float start, float dif, float duration) {
  const float end = start + dif;
  auto update = [this, start, dif, duration, end](float t) {
    const float shaped = start + dif * AddCurve.Evaluate(duration > 0 ? t / duration : 1.0f);
    // Keeps a curve that overshoots from passing the end value; the min and max keep the bounds in
    // order even when the end is negative.
    SetFill(std::clamp(shaped, std::min(0.0f, end), std::max(0.0f, end)));
  };
  co_yield Yield::WaitSkip(0.2f, duration, update);
  // Sets the exact end value, whatever the curve's last step gave.
  SetFill(end);
  IsAnimation = false;
}

engine::Routine ActorInfoLine::BeforeExpUpdate() {
  IsAnimation = true;
  if (!Status) {
    IsAnimation = false;
    co_return;
  }
  const float next = NextExp(Status->Level);
  float dif = next > 0 ? (Status->Exp - BeforeExp) / next : 0.0f;
  // After a level-up the old level's bar only has to reach the top, however many levels were
  // gained: from 0.7 the step is 0.3 and takes 0.8 s.
  if (BeforeLevel < Status->Level) dif = 1.0f - Fill();
  const float duration = 0.5f + std::clamp(dif, 0.0f, 1.0f);
  co_yield Animate(Fill(), dif, duration);
}

engine::Routine ActorInfoLine::AfterExpUpdate() {
  IsAnimation = true;
  if (!Status) {
    IsAnimation = false;
    co_return;
  }
  if (LevelText) LevelText->SetText(LevelString(Status->Level));
  const float next = NextExp(Status->Level);
  // A level that needs nothing fills completely in 1 s; a half-full result takes 0.65 s.
  const float dif = next > 0 ? Status->Exp / next : 1.0f;
  const float duration = 0.3f + 0.7f * std::clamp(dif, 0.0f, 1.0f);
  co_yield Animate(0.0f, dif, duration);
}

}  // namespace ResultScene
