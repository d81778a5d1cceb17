/*
 * Finds the root of a canvas tree and fits it to the screen or to its camera's view. Nested
 * canvases pass questions about scale, camera and overlay drawing to the root, which is looked up
 * again on each call. UpdateScreenPlacement lets an enabled scaler set the scale factor first,
 * then derives size, position, rotation and scale from it. Enabling adds the canvas to the UI
 * system and disabling removes it; both, like a parent change, mark the hierarchy dirty.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/UISystem.h"

namespace engine {

TW_DEFINE_TYPE(Canvas, "engine.Canvas") {
  TW_FIELD(renderMode);
  TW_FIELD(sortingOrder);
  TW_FIELD(sortingLayerName);
  TW_FIELD(overrideSorting);
  TW_FIELD(worldCamera);
  TW_FIELD(planeDistance);
  TW_FIELD(pixelPerfect);
  TW_FIELD(referencePixelsPerUnit);
}

Canvas::Canvas(const Canvas& other)
    : UIBehaviour(other),
      renderMode(other.renderMode),
      sortingOrder(other.sortingOrder),
      sortingLayerName(other.sortingLayerName),
      overrideSorting(other.overrideSorting),
      worldCamera(other.worldCamera),
      planeDistance(other.planeDistance),
      pixelPerfect(other.pixelPerfect),
      referencePixelsPerUnit(other.referencePixelsPerUnit),
      scaleFactor_(other.scaleFactor_) {}

// Climbs to the top without stopping, so the outermost active canvas wins. With none above, the
// canvas is its own root even while disabled; the result is never null.
Canvas* Canvas::RootCanvas() const {
  const Canvas* root = this;
  for (const GameObject* g = gameObject() ? gameObject()->ParentObject() : nullptr; g; g = g->ParentObject())
    for (auto& c : g->Components())
      if (auto* cv = dynamic_cast<const Canvas*>(c.get()); cv && cv->IsActiveAndEnabled()) root = cv;
  return const_cast<Canvas*>(root);
}

bool Canvas::IsRootCanvas() const { return RootCanvas() == this; }

float Canvas::ScaleFactor() const {
  const Canvas* root = RootCanvas();
  // The root finds itself as root, so the recursion ends after one step.
  return root == this ? scaleFactor_ : root->ScaleFactor();
}

Camera* Canvas::EventCamera() const {
  const Canvas* root = RootCanvas();
  if (root != this) return root->EventCamera();
  switch (renderMode) {
    case RenderMode::ScreenSpaceCamera:
      // May be null, in which case the canvas is placed and drawn as an overlay.
      return worldCamera.Get();
    case RenderMode::WorldSpace:
      return worldCamera ? worldCamera.Get() : Camera::Main();
    default:
      return nullptr;
  }
}

bool Canvas::DrawsAsOverlay() const {
  const Canvas* root = RootCanvas();
  if (root != this) return root->DrawsAsOverlay();
  return renderMode == RenderMode::ScreenSpaceOverlay || (renderMode == RenderMode::ScreenSpaceCamera && !worldCamera);
}

int Canvas::SortingLayerValue() const {
  auto* rs = RenderSystem::Find();
  return rs ? rs->SortingLayerValue(sortingLayerName) : 0;
}

void Canvas::UpdateScreenPlacement() {
  RectTransform* rt = rectTransform();
  if (!rt || !IsRootCanvas() || renderMode == RenderMode::WorldSpace) return;
  // Must come before scaleFactor_ is read below, or the placement would use the old factor.
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled()) scaler->Handle();
  RenderSystem& rs = RenderSystem::Get();
  Camera* cam = EventCamera();
  float W = static_cast<float>(rs.ScreenWidth()), H = static_cast<float>(rs.ScreenHeight());
  if (cam) {
    Rect pr = cam->PixelRect();
    W = pr.width;
    H = pr.height;
  }
  float s = scaleFactor_;
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({0, 0});
  rt->SetPivot({0.5f, 0.5f});
  // The size is in canvas units: 1920 pixels at factor 2 give 960 units, which the scale below
  // brings back to 1920.
  rt->SetSizeDelta({W / s, H / s});
  Vector3 pos;
  Quaternion rot(1, 0, 0, 0);
  float k = s;
  if (!cam) {
    pos = {W * 0.5f, H * 0.5f, 0};
  } else {
    Transform* ct = cam->transform();
    // Kept between the clip planes so that the camera does not cut the canvas away.
    float d = std::clamp(planeDistance, cam->nearClipPlane, cam->farClipPlane);
    pos = ct->Position() + ct->Forward() * d;
    rot = ct->Rotation();
    float worldHeight = cam->orthographic ? 2.0f * cam->orthographicSize
                                          : 2.0f * d * std::tan(glm::radians(cam->fieldOfView) * 0.5f);
    // World units per canvas unit. An orthographic size of 5 shows 10 units of height; with H 1000
    // and factor 2 the canvas is 500 units high and k is 0.02, which gives 10 again.
    k = H > 0 ? worldHeight * s / H : 1.0f;
  }
  Transform* parent = rt->Parent();
  Vector3 ps = parent ? parent->LossyScale() : Vector3(1, 1, 1);
  // Divides out the parent's scale so that the canvas ends up at k in the world; an axis with zero
  // scale is left undivided.
  Vector3 local(ps.x != 0 ? k / ps.x : k, ps.y != 0 ? k / ps.y : k, ps.z != 0 ? k / ps.z : k);
  rt->SetLocalScale(local);
  if (rt->Rotation() != rot) rt->SetRotation(rot);
  if (rt->Position() != pos) rt->SetPosition(pos);
}

void Canvas::ForceUpdateCanvases() {
  if (auto* ui = UISystem::Find()) ui->Refresh();
}

void Canvas::OnCloned(const CloneMap& map) {
  UIBehaviour::OnCloned(map);
  Retarget(worldCamera, map);
}

void Canvas::OnEnable() {
  UIBehaviour::OnEnable();
  UISystem::Get().AddCanvas(this);
  UpdateScreenPlacement();
  UISystem::MarkHierarchyDirty();
}

void Canvas::OnDisable() {
  UIBehaviour::OnDisable();
  // Find may give none, so a canvas can be disabled when there is no UI system.
  if (auto* ui = UISystem::Find()) ui->RemoveCanvas(this);
  UISystem::MarkHierarchyDirty();
}

void Canvas::OnTransformParentChanged() {
  UIBehaviour::OnTransformParentChanged();
  UISystem::MarkHierarchyDirty();
}

}  // namespace engine
