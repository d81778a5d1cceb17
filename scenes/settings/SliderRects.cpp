/*
 * Hands the assigned fill and handle rectangles to the slider on waking, and repoints all three
 * references when the object is cloned.
 */
#include "scenes/settings/SliderRects.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Slider.h"

namespace Option {

TW_DEFINE_TYPE(SliderRects, "Option.SliderRects") {
  TW_FIELD(Slider);
  TW_FIELD(Fill);
  TW_FIELD(Handle);
}

void SliderRects::Awake() {
  engine::Behaviour::Awake();
  // Without a slider there is nothing to set up; a missing rectangle is skipped on its own.
  if (!Slider) return;
  if (Fill) Slider->SetFillRect(Fill.Get());
  if (Handle) Slider->SetHandleRect(Handle.Get());
}

void SliderRects::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(Slider, map);
  engine::Retarget(Fill, map);
  engine::Retarget(Handle, map);
}

}  // namespace Option
