/*
 * Converts points between world, viewport and screen space, and keeps the camera listed with the
 * render system while it is enabled. World points pass through the view matrix and then the
 * projection to reach the viewport, and PixelRect carries them on to pixels; the way back inverts
 * the same matrices. Aspect and projection follow the settings until a caller assigns them, and
 * Main and AllCameras read the render system's list.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/RenderSystem.h"

namespace engine {

// An aspect or projection assigned from code is not among the registered fields; the copy
// constructor does carry them over.
TW_DEFINE_TYPE(Camera, "engine.Camera") {
  TW_FIELD(orthographic);
  TW_FIELD(orthographicSize);
  TW_FIELD(fieldOfView);
  TW_FIELD(nearClipPlane);
  TW_FIELD(farClipPlane);
  TW_FIELD(depth);
  TW_FIELD(clearFlags);
  TW_FIELD(backgroundColor);
  TW_FIELD(rect);
  TW_FIELD(cullingMask);
  t.Property("fieldOfView", [](const Camera& c) { return c.fieldOfView; },
             [](Camera& c, float v) { c.fieldOfView = v; });
  t.Property("orthographicSize", [](const Camera& c) { return c.orthographicSize; },
             [](Camera& c, float v) { c.orthographicSize = v; });
}

// Copies settings and overrides but does not list the copy with the render system; OnEnable does
// that.
Camera::Camera(const Camera& other)
    : Behaviour(other),
      orthographic(other.orthographic),
      orthographicSize(other.orthographicSize),
      fieldOfView(other.fieldOfView),
      nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane),
      depth(other.depth),
      clearFlags(other.clearFlags),
      backgroundColor(other.backgroundColor),
      rect(other.rect),
      cullingMask(other.cullingMask),
      aspectSet_(other.aspectSet_),
      aspect_(other.aspect_),
      customProjection_(other.customProjection_),
      projection_(other.projection_) {}

void Camera::OnEnable() {
  Behaviour::OnEnable();
  RenderSystem::Get().AddCamera(this);
}

void Camera::OnDisable() {
  Behaviour::OnDisable();
  if (auto* rs = RenderSystem::Find()) rs->RemoveCamera(this);
}

void Camera::OnDestroy() {
  Behaviour::OnDestroy();
  // When OnDisable ran before this, the same camera is removed a second time.
  if (auto* rs = RenderSystem::Find()) rs->RemoveCamera(this);
}

Rect Camera::PixelRect() const {
  // Size assumed when there is no render system. A rect of {0.5, 0, 0.5, 1} then gives {640, 0,
  // 640, 720}.
  float w = 1280, h = 720;
  if (auto* rs = RenderSystem::Find()) {
    w = static_cast<float>(rs->ScreenWidth());
    h = static_cast<float>(rs->ScreenHeight());
  }
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().width)); }
int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().height)); }

float Camera::Aspect() const {
  // An assigned aspect changes the projection only; PixelRect still follows rect and the screen.
  if (aspectSet_) return aspect_;
  Rect r = PixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

void Camera::SetAspect(float aspect) {
  aspect_ = aspect;
  aspectSet_ = true;
}

Matrix4x4 Camera::ProjectionMatrix() const {
  // An assigned matrix wins over every setting, the aspect included, until ResetProjectionMatrix.
  if (customProjection_) return projection_;
  float a = Aspect();
  if (orthographic) {
    float h = orthographicSize;
    // orthographicSize is half the height: size 5 at aspect 2 spans -10..10 across and -5..5 up.
    return glm::ortho(-h * a, h * a, -h, h, nearClipPlane, farClipPlane);
  }
  return glm::perspective(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane);
}

void Camera::SetProjectionMatrix(const Matrix4x4& m) {
  projection_ = m;
  customProjection_ = true;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
  // Position and rotation only; the camera's scale takes no part.
  Transform* t = transform();
  Matrix4x4 world = glm::translate(Matrix4x4(1.0f), t->Position()) * glm::mat4_cast(t->Rotation());
  // The camera looks along +z but view space looks down -z, so z is flipped after the inverse. For
  // a camera at the origin without rotation, a point at z = 5 gets view z = -5.
  return glm::scale(Matrix4x4(1.0f), Vector3(1, 1, -1)) * glm::inverse(world);
}

Vector3 Camera::WorldToViewportPoint(Vector3 p) const {
  Vector4 view = WorldToCameraMatrix() * Vector4(p, 1.0f);
  Vector4 clip = ProjectionMatrix() * view;
  float w = clip.w != 0 ? clip.w : 1e-7f;
  // Maps -1..1 to 0..1, so the centre is 0.5. The z returned is the distance in front of the
  // camera, negative behind it, not the projected depth.
  return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -view.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 p) const {
  Rect r = PixelRect();
  return {r.x + p.x * r.width, r.y + p.y * r.height, p.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 p) const {
  Rect r = PixelRect();
  return {r.width != 0 ? (p.x - r.x) / r.width : 0.0f, r.height != 0 ? (p.y - r.y) / r.height : 0.0f, p.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 p) const { return ViewportToScreenPoint(WorldToViewportPoint(p)); }

// Undoes WorldToViewportPoint. Since p.z is a distance, it is first turned into projected depth,
// and only then can the inverse of projection times view be applied.
Vector3 Camera::ViewportToWorldPoint(Vector3 p) const {
  Matrix4x4 proj = ProjectionMatrix();
  // Depth in normalised device units of a point at view distance p.z.
  Vector4 c = proj * Vector4(0, 0, -p.z, 1.0f);
  float ndcZ = c.w != 0 ? c.z / c.w : 0.0f;
  Matrix4x4 inv = glm::inverse(proj * WorldToCameraMatrix());
  Vector4 w = inv * Vector4(p.x * 2.0f - 1.0f, p.y * 2.0f - 1.0f, ndcZ, 1.0f);
  // The inverse yields homogeneous coordinates; dividing by w brings them back to world units.
  if (w.w != 0) w /= w.w;
  return Vector3(w);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 p) const { return ViewportToWorldPoint(ScreenToViewportPoint(p)); }

Ray Camera::ViewportPointToRay(Vector3 p) const {
  // The ray starts on the near plane, and a second point one unit deeper gives its direction. This
  // works for both projections: orthographic rays come out parallel, perspective ones spread.
  Vector3 a = ViewportToWorldPoint({p.x, p.y, nearClipPlane});
  Vector3 b = ViewportToWorldPoint({p.x, p.y, nearClipPlane + 1.0f});
  return Ray(a, b - a);
}

Ray Camera::ScreenPointToRay(Vector3 p) const { return ViewportPointToRay(ScreenToViewportPoint(p)); }

Camera* Camera::Main() {
  auto* rs = RenderSystem::Find();
  if (!rs) return nullptr;
  // With several tagged cameras, the one listed first wins.
  for (Camera* c : rs->Cameras())
    if (c->gameObject()->CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
  auto* rs = RenderSystem::Find();
  return rs ? rs->Cameras() : std::vector<Camera*>{};
}

int Camera::AllCamerasCount() { return static_cast<int>(AllCameras().size()); }

}  // namespace engine
