/*
 * Builds a table of curves indexed by ease value, so lookups share the stored curves.
 */
#include "framework/easing/EaseCurve.h"

#include "framework/easing/EasingAnimationCurve.h"

void EaseCurve::Initialize() {
  std::vector<std::shared_ptr<engine::AnimationCurve>> curves(static_cast<size_t>(kEaseCount));
  for (int i = 0; i < kEaseCount; ++i)
    curves[static_cast<size_t>(i)] = EasingAnimationCurve::EaseToAnimationCurve(static_cast<eEase>(i));
  Curves = std::move(curves);
}

std::shared_ptr<engine::AnimationCurve> EaseCurve::Get(eEase ease) {
  int i = static_cast<int>(ease);
  // Values outside the table give nullptr, as does every ease while the table is empty.
  if (i < 0 || i >= static_cast<int>(Curves.size())) return nullptr;
  return Curves[static_cast<size_t>(i)];
}
