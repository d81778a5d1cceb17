/*
 * Turns the canvas scaler's match setting, handled only when it is exactly 0 or 1, into one factor
 * that scales the target and divides its length along the other axis. Update works everything out
 * again from the live rects and writes only values that changed. ScalerTransform is filled on
 * first use and kept between calls, and OnCloned retargets it together with the two configured
 * pointers.
 */
#include "framework/ui/ReferenceSizeScaler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"

TW_DEFINE_TYPE(ReferenceSizeScaler, "ReferenceSizeScaler") {
  TW_FIELD(ReferenceSize);
  TW_FIELD(ScaleLimit);
  TW_FIELD(Scaler);
  TW_FIELD(ScaleTarget);
  TW_FIELD(IsFitThis);
}

namespace {
// Compared with a squared length, so a change shorter than about 0.00001 units is not written.
constexpr float kMinChange = 1e-10f;
bool Differs(engine::Vector3 a, engine::Vector3 b) {
  engine::Vector3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z >= kMinChange;
}
bool Differs(engine::Vector2 a, engine::Vector2 b) {
  engine::Vector2 d = a - b;
  return d.x * d.x + d.y * d.y >= kMinChange;
}
}  // namespace

void ReferenceSizeScaler::Update() {
  engine::Behaviour::Update();
  engine::CanvasScaler* scaler = Scaler.Get();
  engine::RectTransform* target = ScaleTarget.Get();
  if (!scaler || !target) return;
  auto* self = dynamic_cast<engine::RectTransform*>(transform());
  if (IsFitThis && target == self) {
    if (!refusedLogged_)
      engine::Log::Error("ReferenceSizeScaler on \"" + gameObject()->Name() +
                         "\": ScaleTarget is its own rect while IsFitThis is set, which would shrink it every frame; "
                         "nothing is scaled.");
    refusedLogged_ = true;
    return;
  }
  refusedLogged_ = false;
  if (!ScalerTransform) ScalerTransform = scaler->rectTransform();
  if (!ScalerTransform) return;
  engine::Vector2 reference = scaler->referenceResolution;
  engine::Rect canvas = ScalerTransform->GetRect();
  float match = scaler->matchWidthOrHeight;
  float f;
  if (match == 0)
    f = canvas.height / reference.y;
  else if (match == 1)
    f = canvas.width / reference.x;
  else
    return;
  // An empty canvas over a zero reference gives 0/0, and NaN fails both range comparisons, so it
  // needs its own test to end up at Max.
  if (std::isnan(f) || f > ScaleLimit.Max)
    f = ScaleLimit.Max;
  else if (f < ScaleLimit.Min)
    f = ScaleLimit.Min;
  engine::Vector2 size;
  if (match == 0) {
    float side = IsFitThis && self ? self->GetRect().width : reference.x;
    // With a canvas 540 high, a reference of 1920 by 1080 and limits of 0.01 to 1, f is 0.5 and
    // the width 3840, which scales back to 1920. ReferenceSize is not divided, so it shows at half
    // its value.
    size = {side / f, ReferenceSize};
  } else {
    float side = IsFitThis && self ? self->GetRect().height : reference.y;
    size = {ReferenceSize, side / f};
  }
  if (Differs(size, target->SizeDelta())) target->SetSizeDelta(size);
  engine::Vector3 scale{f, f, f};
  if (Differs(scale, target->LocalScale())) target->SetLocalScale(scale);
}

void ReferenceSizeScaler::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(Scaler, map);
  engine::Retarget(ScaleTarget, map);
  engine::Retarget(ScalerTransform, map);
}
