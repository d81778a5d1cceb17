/*
 * Converts between screen points and positions on a UI rectangle. Screen to local goes by way of
 * world space: a ray through the screen point meets the rectangle's plane, and the hit is brought
 * into local space, where containment is tested. ScreenRect goes the other way, from world corners
 * to screen.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Plane.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 sp,
                                                              const Camera* camera, Vector3& world) {
  if (!rect) return false;
  // With no camera the screen point already is a world x and y, so a ray along +z from far in
  // front stands in for the view.
  Ray ray = camera ? camera->ScreenPointToRay({sp.x, sp.y, 0}) : Ray({sp.x, sp.y, -1e5f}, {0, 0, 1});
  Plane plane(rect->Rotation() * Vector3(0, 0, -1), rect->Position());
  float vdot = glm::dot(ray.direction, plane.normal);
  if (std::abs(vdot) < 1e-7f) return false;
  // Solves dot(p, normal) + distance = 0 along the ray. For an unrotated rect at z 0 and no
  // camera, enter is -1e5 / -1 = 1e5, which lands on z 0.
  float enter = (-glm::dot(ray.origin, plane.normal) - plane.distance) / vdot;
  world = ray.GetPoint(enter);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 sp,
                                                              const Camera* camera, Vector2& local) {
  Vector3 w;
  if (!ScreenPointToWorldPointInRectangle(rect, sp, camera, w)) return false;
  Vector3 l = rect->InverseTransformPoint(w);
  local = {l.x, l.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 sp, const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, sp, camera, local)) return false;
  return rect->GetRect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
  if (!camera) return {world.x, world.y};
  Vector3 s = camera->WorldToScreenPoint(world);
  return {s.x, s.y};
}

Rect RectTransformUtility::ScreenRect(const RectTransform* rect, const Camera* camera) {
  if (!rect) return {};
  Vector3 c[4];
  rect->GetWorldCorners(c);
  Vector2 lo = WorldToScreenPoint(camera, c[0]), hi = lo;
  for (int i = 1; i < 4; ++i) {
    Vector2 s = WorldToScreenPoint(camera, c[i]);
    lo = glm::min(lo, s);
    hi = glm::max(hi, s);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
