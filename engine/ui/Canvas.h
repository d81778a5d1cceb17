#pragma once
// The root of a UI tree. A screen-space overlay canvas covers the screen and
// draws over every camera; its world space is screen pixels scaled by its
// scale factor (one canvas unit = scaleFactor pixels). A screen-space camera
// canvas stands planeDistance in front of worldCamera, filling its view, and
// draws in that camera's pass, sorted with its renderers by sorting layer
// and order (without a camera it acts as an overlay). A world-space canvas
// is placed by its own transform and drawn by every camera that sees its
// object's layer.
//
// Root canvases (and nested ones with overrideSorting) draw in rising
// sortingOrder; a canvas draws its graphics depth first, in sibling order.
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Ptr.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;

TW_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

class Canvas : public UIBehaviour {
  TW_TYPE(Canvas, UIBehaviour)
 public:
  Canvas() = default;
  Canvas(const Canvas& other);

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";
  bool overrideSorting = false;
  Ptr<Camera> worldCamera;
  float planeDistance = 100.0f;
  bool pixelPerfect = false;
  float referencePixelsPerUnit = 100.0f;

  float ScaleFactor() const;  // of the root canvas
  void SetScaleFactor(float s) { scaleFactor_ = s > 0 ? s : 1.0f; }
  bool IsRootCanvas() const;
  Canvas* RootCanvas() const;
  // The camera that draws it and sees its events; none for an overlay.
  Camera* EventCamera() const;
  // Draws as an overlay (an overlay, or a camera canvas without a camera).
  bool DrawsAsOverlay() const;
  int SortingLayerValue() const;

  // Places a root screen-space canvas over the screen (the render phase and
  // the event system call it).
  void UpdateScreenPlacement();

  // Runs pending layout now.
  static void ForceUpdateCanvases();

  void OnCloned(const CloneMap& map) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 private:
  float scaleFactor_ = 1.0f;
};

}  // namespace engine
