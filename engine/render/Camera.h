#pragma once
// A view into the world. It looks along its transform's forward (+z) with
// its up (+y) as up. Projection matrices follow the OpenGL convention (view
// space looks down -z, depth maps to -1..1), so a standard perspective
// matrix has 1/tan(fov/2) at row 1, column 1.
//
// Screen points are pixels, origin bottom-left, y up; their z is the distance
// in front of the camera in world units. Viewport points are 0..1 over the
// camera's pixel rect.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/QuaternionMatrix.h"
#include "engine/render/Ray.h"

namespace engine {

TW_ENUM(CameraClearFlags, Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4)

class Camera : public Behaviour {
  TW_TYPE(Camera, Behaviour)
 public:
  Camera() = default;
  Camera(const Camera& other);

  // Settings.
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view height in world units
  float fieldOfView = 60.0f;      // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;             // cameras draw in rising depth
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor{0, 0, 0, 1};
  Rect rect{0, 0, 1, 1};          // normalised viewport, origin bottom-left
  int cullingMask = -1;           // object layers drawn (bit per layer)

  // Width / height; follows the viewport until set.
  float Aspect() const;
  void SetAspect(float aspect);
  void ResetAspect() { aspectSet_ = false; }

  // The projection its settings give, unless one was assigned.
  Matrix4x4 ProjectionMatrix() const;
  void SetProjectionMatrix(const Matrix4x4& m);
  void ResetProjectionMatrix() { customProjection_ = false; }
  Matrix4x4 WorldToCameraMatrix() const;

  Rect PixelRect() const;
  int PixelWidth() const;
  int PixelHeight() const;

  Vector3 WorldToScreenPoint(Vector3 p) const;
  Vector3 ScreenToWorldPoint(Vector3 p) const;
  Vector3 WorldToViewportPoint(Vector3 p) const;
  Vector3 ViewportToWorldPoint(Vector3 p) const;
  Vector3 ScreenToViewportPoint(Vector3 p) const;
  Vector3 ViewportToScreenPoint(Vector3 p) const;
  Ray ScreenPointToRay(Vector3 p) const;
  Ray ViewportPointToRay(Vector3 p) const;

  // The first enabled camera tagged "MainCamera"; none without one.
  static Camera* Main();
  // Enabled cameras, in the order they were enabled.
  static std::vector<Camera*> AllCameras();
  static int AllCamerasCount();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Also here: the children of a destroyed object are released without OnDisable.
  void OnDestroy() override;

 private:
  bool aspectSet_ = false;
  float aspect_ = 1.0f;
  bool customProjection_ = false;
  Matrix4x4 projection_{1.0f};
};

}  // namespace engine
