#pragma once
// The process-wide table of ready-made easing curves, one per shape, built once
// at start-up and shared: callers evaluate the curves and never change them.
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "framework/easing/eEase.h"

class EaseCurve {
 public:
  // Empty until Initialize, then one curve per shape, indexed by eEase.
  static inline std::vector<std::shared_ptr<engine::AnimationCurve>> Curves;

  static void Initialize();
  // The curve of the shape; none outside the table (and before Initialize).
  static std::shared_ptr<engine::AnimationCurve> Get(eEase ease);

  // Fixed slots; callers use them only after Initialize.
  static const std::shared_ptr<engine::AnimationCurve>& InOutSine() { return Curves.at(14); }
  static const std::shared_ptr<engine::AnimationCurve>& InExpo() { return Curves.at(15); }
  static const std::shared_ptr<engine::AnimationCurve>& OutExpo() { return Curves.at(16); }
};
