#pragma once
// LaneCamera: the perspective camera of the lanes. It stands at the lane
// settings' camera origin, turns their horizontal field of view into a
// vertical one for the screen (widened when the settings' frustum curve asks
// for more height) and shifts its projection so the lanes run towards a
// vanishing point above the screen centre.
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/render/Camera.h"
#include "framework/statemachine/SingletonInScene.h"

class LaneCamera : public SingletonInScene<LaneCamera> {
  TW_TYPE(LaneCamera, SingletonInScene<LaneCamera>)
 public:
  LaneCamera() = default;
  LaneCamera(const LaneCamera& other) = default;

  engine::Ptr<engine::Camera> Camera;
  // Vertical, degrees.
  float FieldOfView = 50.0f;
  // At the camera's distance from the judge line, for FieldOfView.
  float FrustumHeight = 0.0f;
  // Our renderer has no render-pipeline data (post-processing, HDR) to set.

  // Field of view and frustum height for the current screen.
  void CalcCameraParameters();
  // The shifted projection, the camera's place and its field of view.
  void UpdateMatrix();

  // Where a touch at a screen point meets the lane plane z = 0, through the
  // lanes' camera: the screen point at the depth of the camera's distance.
  // (0, 0) without a lane camera.
  static engine::Vector2 ScreenToLanePlane(engine::Vector2 screen);

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
};
