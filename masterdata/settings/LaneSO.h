#pragma once
// SO.LaneSO: the lane geometry and the lane camera.
//
// The field is three lanes along z: the ground lane flat in the plane y = 0,
// centred on x = 0, of total width W = OriginalTapWidth + 2 x FlickWidth (a
// flick margin on each side of the tap area); the two side lanes stand
// upright at x = -W/2 and x = +W/2, from y = 0 to y = Height. World units,
// angles in degrees.
#include <memory>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/render/Camera.h"
#include "framework/core/RangeF.h"
#include "masterdata/ids/LaneID.h"
#include "masterdata/ids/SideLaneID.h"
#include "masterdata/settings/RegisteredObject.h"
#include "masterdata/settings/SingletonScriptableObject.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

class LaneCache;

namespace SO {

class LaneSO : public SingletonScriptableObjectAAS<LaneSO> {
  TW_TYPE(LaneSO, SingletonScriptableObjectAAS<LaneSO>)
 public:
  LaneSO() = default;
  // A run-time copy: the cache is copied deeply.
  LaneSO(const LaneSO&) = default;

  // The play's lane cache (registered as "LaneCache").
  template <class T = ::LaneCache>
  T* GetCache() const {
    return Cache.As<T>();
  }

  float TotalWidth() const { return OriginalTapWidth + FlickWidth * 2.0f; }
  float TapWidth() const { return OriginalTapWidth; }
  // The left edge of the ground lane.
  engine::Vector3 Origin() const { return {-TotalWidth() / 2.0f, 0.0f, 0.0f}; }
  // The left edge of the tap area.
  engine::Vector3 TapOrigin() const { return {FlickWidth - TotalWidth() / 2.0f, 0.0f, 0.0f}; }
  engine::Vector3 Center() const { return {0.0f, 0.0f, 0.0f}; }
  // The x of a wall: negative for the left one, +W/2 for any other id.
  float SideLaneOriginX(ID::SideLaneID id) const;
  // The foot of a wall.
  engine::Vector3 SideLaneOrigin(ID::SideLaneID id) const { return {SideLaneOriginX(id), 0.0f, 0.0f}; }
  // Where a character stands on top of a wall.
  engine::Vector3 ActorOrigin(ID::SideLaneID id) const {
    return {SideLaneOriginX(id), Height + ActorHeightMargin, 0.0f};
  }
  // Ratio 0 at the left edge of the tap area, 1 at its right edge.
  float RatioToWorldTapX(float ratio) const { return OriginalTapWidth * ratio + (FlickWidth - TotalWidth() / 2.0f); }
  // A ratio up a wall.
  float RatioToWorldY(float ratio) const { return Height * ratio; }
  const engine::AnimationCurve& SecuredFrustumHeightCurve() const { return OriginalFrustumHeightCurve; }

  // Where LaneCamera shows the lane frame, in screen pixels: the point of
  // Origin, and the frame's size (to the ground lane's right edge, up to the
  // top of the left wall). Zero without a camera.
  engine::Vector2 ScreenOrigin() const;
  engine::Vector2 ScreenSize() const;
  // The lane camera's vertical vanishing-point shift for the current screen:
  // VanishPointVertical.Max at VanishPointAspectRatio.Min or narrower, .Min at
  // .Max or wider, linear between; with useAdjust plus the Amount of the
  // player's lane-adjust step.
  float GetVanishPointVertical(bool useAdjust) const;
  // The point of the ground plane that LaneCamera sees at the bottom centre
  // of the screen; with useDefault as if the player's lane adjustment were
  // not applied (the camera keeps the adjusted view afterwards). Zero without
  // a camera.
  engine::Vector3 GetDownCrossZ(bool useDefault) const;

  // The node's local rotation to lie in the lane.
  static void SetRotation(engine::Transform& node, ID::LaneID lane);
  // The local position for a sprite whose near edge lies at startRatio along
  // the lane (across the tap area of the ground lane, up a wall); the node
  // keeps its local z.
  static engine::Vector3 GetPosition(const engine::Transform& node, const engine::SpriteRenderer& renderer,
                                     ID::LaneID lane, float startRatio);
  static void SetPosition(engine::Transform& node, const engine::SpriteRenderer& renderer, ID::LaneID lane,
                          float startRatio);
  // The node's x scale that makes its sprite span widthRatio of the lane
  // (OriginalTapWidth for the ground lane, Height for a wall).
  static float GetSpriteSizeX(const engine::Transform& node, ID::LaneID lane, float widthRatio);

  // Screen hit rectangles of the lanes, kept by the play; not authored.
  RegisteredObject Cache{"LaneCache"};
  // The camera that draws the lanes, set by the play's lane camera; not authored.
  engine::Ptr<engine::Camera> LaneCamera;

  float OriginalTapWidth = 210.0f;
  float FlickWidth = 15.0f;
  bool EnableFlickMargin = false;
  float Height = 100.0f;
  float Depth = 1000.0f;
  // The vertical vanishing-point shift from the widest to the narrowest screen ...
  RangeF VanishPointVertical{1.12f, 1.25f};
  // ... over these aspect ratios (width / height).
  RangeF VanishPointAspectRatio{1.333f, 1.777f};
  float SecuredFrustumHeight = 210.0f;
  engine::Vector3 CameraOrigin{0.0f, 150.0f, -131.0f};
  // Over the screen aspect ratio, the frustum height the lane camera must show.
  engine::AnimationCurve OriginalFrustumHeightCurve;
  // Horizontal, degrees.
  float FieldOfView = 50.0f;
  std::string CameraTag = "LaneCamera";
  float ActorHeightMargin = 5.0f;
  engine::Vector3 ActorJumpHeight{0.0f, 30.0f, 0.0f};
  engine::Vector3 ActorHiTouchRelayPos{0.0f, 40.0f, 0.0f};
  float ExpandTapWidth = 280.0f;
  engine::AnimationCurve ExpandSecuredFrustumHeightCurve;
};

}  // namespace SO
