/*
 * Fits the lane camera to the screen and finds where a screen point lies on the lane plane. Awake
 * publishes the camera in the lane settings, where LaneCache and ScreenToLanePlane look it up.
 * Fixed steps recompute the field of view, and each Update applies the latest value with the
 * projection and position.
 */
#include "play/lane/LaneCamera.h"

#include "engine/core/TypeInfo.h"
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "framework/core/TransformExtensions.h"
#include "masterdata/settings/LaneSO.h"

TW_DEFINE_TYPE(LaneCamera, "LaneCamera") {
  TW_FIELD(Camera);
  TW_FIELD(FieldOfView);
  TW_FIELD(FrustumHeight);
}

namespace {
constexpr float kDeg2Rad = 0.017453292f;
constexpr float kRad2Deg = 57.29578f;
}  // namespace

void LaneCamera::Awake() {
  SingletonInScene<LaneCamera>::Awake();
  Camera = gameObject()->GetComponent<engine::Camera>();
  SO::LaneSO::Ins()->LaneCamera = Camera;
}

void LaneCamera::Start() {
  SingletonInScene<LaneCamera>::Start();
  // Parameters come first, since UpdateMatrix applies the FieldOfView computed here.
  CalcCameraParameters();
  UpdateMatrix();
}

void LaneCamera::FixedUpdate() {
  SingletonInScene<LaneCamera>::FixedUpdate();
  CalcCameraParameters();
}

void LaneCamera::Update() {
  SingletonInScene<LaneCamera>::Update();
  UpdateMatrix();
}

void LaneCamera::CalcCameraParameters() {
  engine::Camera* camera = Camera.Get();
  if (!camera) return;
  const SO::LaneSO& lanes = *SO::LaneSO::Ins();
  const float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
  // Half-angle tangents scale with the screen's sides: a horizontal 90 degrees at aspect 2 gives 2
  // * atan(1 / 2), about 53.1 degrees vertical.
  FieldOfView = 2.0f * std::atan(std::tan(lanes.FieldOfView * 0.5f * kDeg2Rad) / aspect) * kRad2Deg;
  const float z = camera->transform()->Position().z;
  FrustumHeight = 2.0f * std::fabs(z) * std::tan(FieldOfView * 0.5f * kDeg2Rad);
  const engine::AnimationCurve& curve = lanes.OriginalFrustumHeightCurve;
  if (curve.Length() == 0) return;  // content error: the asset gives the curve keys
  // Clamping keeps the lookup within the curve's keys on very wide or narrow screens.
  const float h = curve.Evaluate(std::clamp(aspect, curve.StartTime(), curve.EndTime()));
  // The curve can only widen the view: at distance 10, a height of 12 against a computed 10 raises
  // about 53.1 degrees to 61.9.
  if (h > FrustumHeight) {
    const float zNow = camera->transform()->Position().z;
    FieldOfView = 2.0f * std::atan(h * 0.5f / std::fabs(zNow)) * kRad2Deg;
  }
}

void LaneCamera::UpdateMatrix() {
  engine::Camera* camera = Camera.Get();
  if (!camera) return;
  const SO::LaneSO& lanes = *SO::LaneSO::Ins();
  TransformExtensions::SetVerticalProjectionMatrix(camera, lanes.GetVanishPointVertical(true));
  camera->transform()->SetPosition(lanes.CameraOrigin);
  // The next reset of the projection builds on it.
  camera->fieldOfView = FieldOfView;
}

engine::Vector2 LaneCamera::ScreenToLanePlane(engine::Vector2 screen) {
  engine::Camera* camera = SO::LaneSO::Ins()->LaneCamera.Get();
  if (!camera) return {0.0f, 0.0f};
  // With the camera at negative z this is its distance to the plane z = 0; z -10 gives 10.
  const float depth = -camera->transform()->Position().z;
  engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
  return {world.x, world.y};
}
