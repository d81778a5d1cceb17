#pragma once
// Sets its canvas's scale factor from the screen: a constant factor, a
// reference resolution (matching width, height or a blend in log space, or
// expanding / shrinking to fit), or the screen's physical size.
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

TW_ENUM(ScaleMode, ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize)
TW_ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)
TW_ENUM(PhysicalUnit, Centimeters, Millimeters, Inches, Points, Picas)

class CanvasScaler : public UIBehaviour {
  TW_TYPE(CanvasScaler, UIBehaviour)
 public:
  CanvasScaler() = default;
  CanvasScaler(const CanvasScaler& other) = default;

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.0f;
  Vector2 referenceResolution{800, 600};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;  // 0 width, 1 height
  PhysicalUnit physicalUnit = PhysicalUnit::Points;
  float fallbackScreenDPI = 96.0f;
  float defaultSpriteDPI = 96.0f;
  float referencePixelsPerUnit = 100.0f;

  // The factor for a screen of the given size.
  float ComputeScaleFactor(float screenWidth, float screenHeight, float dpi) const;
  // Applies it to the canvas on the same object.
  void Handle();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
