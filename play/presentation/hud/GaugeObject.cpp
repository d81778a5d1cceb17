/*
 * Every redraw of the gauge display ends in Show. The sequence's load-end and restart events reach
 * it through Initialize, and the gauge's own change event reaches it through the handler added in
 * Start. The gauge is looked up again from the current sequence on each update, so no pointer to
 * it is kept here.
 */
#include "play/presentation/hud/GaugeObject.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/Retarget.h"
#include "framework/core/NetFormat.h"
#include "play/gauge/PlayGauge.h"
#include "play/presentation/hud/GaugeCountIcon.h"
#include "play/presentation/hud/PlaySceneLink.h"

TW_DEFINE_TYPE(GaugeObject, "GaugeObject") {
  TW_FIELD(FillImage);
  TW_FIELD(LessObject);
  TW_FIELD(OverObject);
  TW_FIELD(GaugeCountText);
}

TW_DEFINE_TYPE(GaugeCountIcon, "GaugeCountIcon") { TW_FIELD(IconImage); }

void GaugeCountIcon::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(IconImage, map);
}

void GaugeObject::Awake() {
  engine::Behaviour::Awake();
  // A layout cannot name an image's kind (its key is the component's type).
  if (FillImage) FillImage->SetType(engine::ImageType::Filled);
  if (PlaySequence* sequence = PlaySceneLink::RequireSequence(*this))
    PlaySceneLink::OnLoadEndAndRestart(*sequence, this, &GaugeObject::Initialize);
}

void GaugeObject::Start() {
  engine::Behaviour::Start();
  PlaySequence* sequence = PlaySequence::Ins();
  // The flag keeps a repeated Start from adding the handler twice.
  if (!sequence || subscribed_) return;
  subscribed_ = true;
  engine::Ptr<GaugeObject> self(this);
  // The handler captures an engine::Ptr instead of a bare this, so a gauge change after this
  // object is gone does nothing.
  sequence->Gauge->OnGaugeChanged += engine::Action([self] {
    if (self) self->UpdateGauge();
  });
}

void GaugeObject::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(FillImage, map);
  engine::Retarget(LessObject, map);
  engine::Retarget(OverObject, map);
  engine::Retarget(GaugeCountText, map);
}

void GaugeObject::Initialize() { UpdateGauge(); }

void GaugeObject::UpdateGauge() {
  if (PlaySequence* sequence = PlaySequence::Ins(); sequence && sequence->Gauge) Show(*sequence->Gauge);
}

void GaugeObject::Show(const PlayGauge& gauge) {
  if (FillImage) FillImage->SetFillAmount(gauge.ValueRatio());
  // Reaching the required count is enough: with 3 required, 2 shows LessObject and 3 shows
  // OverObject.
  const bool over = gauge.Count >= gauge.RequireCount();
  if (OverObject) OverObject->SetActive(over);
  if (LessObject) LessObject->SetActive(!over);
  // At least two digits: 3 is written as 03.
  if (GaugeCountText) GaugeCountText->SetText(NetFormat::Composite("{0:00}", {gauge.Count}));
}
