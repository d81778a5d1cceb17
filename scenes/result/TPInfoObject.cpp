/*
 * Fills the point panel when OnLoadEnd is raised: first the gauge, then the play's points and the
 * total, then one cloned line per bonus in the hand-over. Initialize can run again, because it
 * removes the lines of its previous run before it makes new ones.
 */
#include "scenes/result/TPInfoObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"
#include "flow/scene/SceneResultInfo.h"
#include "framework/core/NetFormat.h"
#include "play/gauge/PlayGauge.h"
#include "save/result/ScoreResult.h"
#include "scenes/result/ResultView.h"
#include "scenes/result/TPInfoLine.h"

namespace ResultScene {

TW_DEFINE_TYPE(TPInfoLine, "ResultScene.TPInfoLine") {
  TW_FIELD(LabelText);
  TW_FIELD(TPText);
}

void TPInfoLine::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  // Points the copy at its own texts; otherwise a line cloned from LineOriginal would write into
  // the template's labels.
  engine::Retarget(LabelText, map);
  engine::Retarget(TPText, map);
}

TW_DEFINE_TYPE(TPInfoObject, "ResultScene.TPInfoObject") {
  TW_FIELD(PlayTPText);
  TW_FIELD(TotalTPText);
  TW_FIELD(GaugeFillImage);
  TW_FIELD(GaugeLessImage);
  TW_FIELD(GaugeOverImage);
  TW_FIELD(LineParent);
  TW_FIELD(LineOriginal);
}

void TPInfoObject::Awake() {
  engine::Behaviour::Awake();
  ResultView::Attach(*this, engine::Action(this, &TPInfoObject::Initialize));
}

void TPInfoObject::OnDestroy() {
  ResultView::Detach(engine::Action(this, &TPInfoObject::Initialize));
  engine::Behaviour::OnDestroy();
}

std::int32_t TPInfoObject::LinePoints(ID::TpBonusID bonus, float gaugeCount) {
  switch (bonus.Value) {
    // Ordeal bonuses depend on the gauge reached, while the others are worth a fixed amount.
    case ID::TpBonusID::Enum::Ordeal_Easy:
    case ID::TpBonusID::Enum::Ordeal_Normal:
    case ID::TpBonusID::Enum::Ordeal_Hard:
      return bonus.GetGaugeShare(gaugeCount);
    default:
      return bonus.Amount();
  }
}

void TPInfoObject::Initialize() {
  std::shared_ptr<SceneResultInfo> info = SceneResultInfo::Ins();
  const PlayGauge* gauge = info ? info->Gauge.get() : nullptr;
  // A missing gauge counts as not complete, so the panel then shows an empty fill and the "less"
  // image.
  const bool complete = gauge && gauge->IsComplete();
  if (GaugeFillImage) {
    // Layouts cannot name an image's type (the key names the component), so the gauge says it here.
    GaugeFillImage->SetType(engine::ImageType::Filled);
    GaugeFillImage->SetFillAmount(gauge ? gauge->ValueRatio() : 0.0f);
  }
  if (GaugeLessImage) GaugeLessImage->gameObject()->SetActive(!complete);
  if (GaugeOverImage) GaugeOverImage->gameObject()->SetActive(complete);

  const float gaugeCount = info && info->LastResult ? info->LastResult->GaugeCount : 0.0f;
  // The cast drops the fraction and D2 pads to two digits: a count of 7.9 shows as 07. LinePoints
  // below still gets the full 7.9.
  const auto g = static_cast<std::int32_t>(gaugeCount);
  if (PlayTPText) PlayTPText->SetText(NetFormat::Composite("{0:D2}", {g}));
  if (TotalTPText) TotalTPText->SetText(NetFormat::Composite("{0:D2}", {info ? info->GetTotalTP() : 0}));

  for (auto it = Lines.rbegin(); it != Lines.rend(); ++it)
    if (*it) engine::Object::Destroy((*it)->gameObject());
  Lines.clear();
  if (info && LineOriginal) {
    for (ID::TpBonusID bonus : info->TPBonuses) {
      TPInfoLine* line = engine::Instantiate(*LineOriginal.Get(), LineParent.Get());
      if (!line) continue;
      // From the second run on, the template is already inactive when it is cloned, so each copy
      // is switched on explicitly.
      line->gameObject()->SetActive(true);
      if (line->LabelText) line->LabelText->SetText(bonus.Label());
      if (line->TPText) line->TPText->SetText(NetFormat::Composite("{0}", {LinePoints(bonus, gaugeCount)}));
      Lines.emplace_back(line);
    }
  }
  // Done after the cloning and also without a hand-over, so that the template itself does not show
  // up as a bonus line.
  if (LineOriginal) LineOriginal->gameObject()->SetActive(false);
}

}  // namespace ResultScene
