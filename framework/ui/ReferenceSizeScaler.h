#pragma once
// Every frame, scales a target by the canvas's share of the canvas scaler's
// reference resolution (limited to ScaleLimit) and sizes it so that, scaled,
// it spans the reference width (or height), or its own.
//
// A target that is its own rect while IsFitThis is set would divide its own
// size by the factor every frame; that set-up is refused with a logged error.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "framework/core/RangeF.h"

namespace engine {
class CanvasScaler;
class RectTransform;
}  // namespace engine

class ReferenceSizeScaler : public engine::Behaviour {
  TW_TYPE(ReferenceSizeScaler, engine::Behaviour)
 public:
  ReferenceSizeScaler() = default;
  ReferenceSizeScaler(const ReferenceSizeScaler& other)
      : engine::Behaviour(other),
        ReferenceSize(other.ReferenceSize),
        ScaleLimit(other.ScaleLimit),
        Scaler(other.Scaler),
        ScaleTarget(other.ScaleTarget),
        IsFitThis(other.IsFitThis) {}

  float ReferenceSize = 0;
  RangeF ScaleLimit{0.01f, 1};
  engine::Ptr<engine::CanvasScaler> Scaler;
  engine::Ptr<engine::RectTransform> ScaleTarget;
  engine::Ptr<engine::RectTransform> ScalerTransform;
  bool IsFitThis = false;

  // The per-frame step; the swipe transition also calls it.
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  bool refusedLogged_ = false;
};
