/*
 * Works out a scale factor from the screen's size and DPI and stores it in the canvas on the same
 * object. The canvas calls Handle at the start of its placement while the scaler is enabled, so
 * the factor is fresh when the canvas sizes itself. Nested and world-space canvases are left
 * alone.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"

namespace engine {

TW_DEFINE_TYPE(CanvasScaler, "engine.CanvasScaler") {
  TW_FIELD(uiScaleMode);
  TW_FIELD(scaleFactor);
  TW_FIELD(referenceResolution);
  TW_FIELD(screenMatchMode);
  TW_FIELD(matchWidthOrHeight);
  TW_FIELD(physicalUnit);
  TW_FIELD(fallbackScreenDPI);
  TW_FIELD(defaultSpriteDPI);
  TW_FIELD(referencePixelsPerUnit);
}

namespace {
float UnitsPerInch(PhysicalUnit u) {
  switch (u) {
    case PhysicalUnit::Centimeters:
      return 2.54f;
    case PhysicalUnit::Millimeters:
      return 25.4f;
    case PhysicalUnit::Inches:
      return 1.0f;
    case PhysicalUnit::Picas:
      return 6.0f;
    case PhysicalUnit::Points:
    default:
      return 72.0f;
  }
}
}  // namespace

float CanvasScaler::ComputeScaleFactor(float w, float h, float dpi) const {
  switch (uiScaleMode) {
    case ScaleMode::ScaleWithScreenSize: {
      // At least 1, so that a zero reference size cannot divide by zero.
      float rw = std::max(1.0f, referenceResolution.x), rh = std::max(1.0f, referenceResolution.y);
      switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
          // A 1600 x 600 screen with an 800 x 600 reference has the ratios 2 and 1. Expand takes
          // 1, so the canvas is never smaller than the reference; Shrink takes 2, so it is never
          // larger; a match of 0.5 gives about 1.41.
          return std::min(w / rw, h / rh);
        case ScreenMatchMode::Shrink:
          return std::max(w / rw, h / rh);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
          // Blend in log space, so that halving one side and doubling the
          // other gives 1 at match 0.5.
          float lw = std::log2(w / rw), lh = std::log2(h / rh);
          float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
          return std::exp2(lw + (lh - lw) * m);
        }
      }
    }
    case ScaleMode::ConstantPhysicalSize: {
      float d = dpi > 0 ? dpi : fallbackScreenDPI;
      // Pixels per physical unit: 96 DPI in points gives 96 / 72, about 1.33.
      return d / UnitsPerInch(physicalUnit);
    }
    case ScaleMode::ConstantPixelSize:
    default:
      return scaleFactor;
  }
}

void CanvasScaler::Handle() {
  auto* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->IsRootCanvas() || canvas->renderMode == RenderMode::WorldSpace) return;
  RenderSystem& rs = RenderSystem::Get();
  float s = ComputeScaleFactor(static_cast<float>(rs.ScreenWidth()), static_cast<float>(rs.ScreenHeight()), rs.Dpi());
  // The canvas turns a factor that is not above zero into 1.
  canvas->SetScaleFactor(s);
  // With the defaults and points this is 100 * 72 / 96 = 75.
  canvas->referencePixelsPerUnit = uiScaleMode == ScaleMode::ConstantPhysicalSize
                                       ? referencePixelsPerUnit * UnitsPerInch(physicalUnit) / defaultSpriteDPI
                                       : referencePixelsPerUnit;
}

void CanvasScaler::OnEnable() {
  UIBehaviour::OnEnable();
  if (auto* canvas = GetComponent<Canvas>()) canvas->UpdateScreenPlacement();
}

void CanvasScaler::OnDisable() {
  UIBehaviour::OnDisable();
  if (auto* canvas = GetComponent<Canvas>()) {
    // Reset before the placement, which divides the screen size by this factor.
    canvas->SetScaleFactor(1);
    canvas->UpdateScreenPlacement();
  }
}

}  // namespace engine
