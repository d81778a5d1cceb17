/*
 * Places a coloured bar over the judged part of a lane and fades it by its age. SetWidth restarts
 * the age and lays the bar out, then Update ages it until the display time is reached and calls
 * the return action. Instances are reused, so SetWidth has to run after each rent.
 */
#include "play/stage/JudgePiller.h"

#include "engine/core/TypeInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Retarget.h"
#include "engine/core/Transform.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/SpriteExtensions.h"
#include "masterdata/settings/FxSO.h"
#include "masterdata/settings/LaneSO.h"
#include "masterdata/settings/ScoreSO.h"

TW_DEFINE_TYPE(JudgePiller, "JudgePiller") {
  t.Implements<IGameObjectPoolRentable>();
  TW_FIELD(Renderer);
}

void JudgePiller::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(Renderer, map);
}

void JudgePiller::SetWidth(ID::JudgeID color, ID::LaneID laneID, int startGrid, int widthGrid) {
  Timer = 0.0f;
  engine::SpriteRenderer* renderer = Renderer.Get();
  const SO::FxSO& fx = *SO::FxSO::Ins();
  // A grade that is invalid or has no entry in the palette keeps the colour the bar already had.
  if (renderer && color.IsValid() && static_cast<size_t>(color.IntValue()) < fx.PillerColor.size())
    renderer->color = fx.PillerColor[static_cast<size_t>(color.IntValue())];
  engine::Transform& node = *transform();
  SO::LaneSO::SetRotation(node, laneID);
  if (!renderer) return;
  const float unit = SO::ScoreSO::sWidthResolutionF();
  // Grid units become fractions of a lane: at a resolution of 16, a width of 4 covers a quarter of
  // it.
  SpriteExtensions::SetSizeX(renderer, SO::LaneSO::GetSpriteSizeX(node, laneID, static_cast<float>(widthGrid) / unit));
  SO::LaneSO::SetPosition(node, *renderer, laneID, static_cast<float>(startGrid) / unit);
  // Comes after the colour, whose assignment also overwrites alpha, so the bar starts at the
  // curve's first value.
  SetAlpha();
}

void JudgePiller::Update() {
  engine::Behaviour::Update();
  Timer += engine::Time::DeltaTime();
  if (Timer >= SO::FxSO::Ins()->DisplayTime) {
    if (onReturn_) onReturn_();
    if (Renderer) ColorUtil::SetAlpha(Renderer.Get(), 0.0f);
  } else {
    SetAlpha();
  }
}

void JudgePiller::SetAlpha() {
  if (!Renderer) return;
  const SO::FxSO& fx = *SO::FxSO::Ins();
  ColorUtil::SetAlpha(Renderer.Get(), fx.PillerAlphaCurve.Evaluate(Timer / fx.DisplayTime));
}
