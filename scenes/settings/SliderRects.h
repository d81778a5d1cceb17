#pragma once
// Gives a slider of a layout its fill and handle rectangles when it wakes.
// The slider's own fillRect and handleRect are read through setters, and a
// layout's reference read that way is never assigned (its deferred write
// names a value that is gone), so the settings layouts name them here.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"

namespace engine {
class RectTransform;
class Slider;
}  // namespace engine

namespace Option {

class SliderRects : public engine::Behaviour {
  TW_TYPE(SliderRects, engine::Behaviour)
 public:
  SliderRects() = default;
  SliderRects(const SliderRects& other)
      : engine::Behaviour(other), Slider(other.Slider), Fill(other.Fill), Handle(other.Handle) {}

  engine::Ptr<engine::Slider> Slider;
  engine::Ptr<engine::RectTransform> Fill;
  engine::Ptr<engine::RectTransform> Handle;

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
};

}  // namespace Option
