/*
 * Turns the authored lane sizes into world positions, sprite placement and screen measurements.
 * The methods that project through LaneCamera return zero while it is unset. The static placement
 * helpers work on the current settings object from Ins, not on a particular instance.
 * GetDownCrossZ relies on GetVanishPointVertical to switch the camera's projection for one ray and
 * then put the adjusted one back.
 */
#include "masterdata/settings/LaneSO.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/TransformExtensions.h"
#include "masterdata/ids/ConfigLaneAdjustRecord.h"
#include "masterdata/settings/LaneAdjustSetting.h"

namespace SO {

TW_DEFINE_TYPE(LaneSO, "SO.LaneSO") {
  TW_FIELD(OriginalTapWidth);
  TW_FIELD(FlickWidth);
  TW_FIELD(EnableFlickMargin);
  TW_FIELD(Height);
  TW_FIELD(Depth);
  TW_FIELD(VanishPointVertical);
  TW_FIELD(VanishPointAspectRatio);
  TW_FIELD(SecuredFrustumHeight);
  TW_FIELD(CameraOrigin);
  TW_FIELD(OriginalFrustumHeightCurve);
  TW_FIELD(FieldOfView);
  TW_FIELD(CameraTag);
  TW_FIELD(ActorHeightMargin);
  TW_FIELD(ActorJumpHeight);
  TW_FIELD(ActorHiTouchRelayPos);
  TW_FIELD(ExpandTapWidth);
  TW_FIELD(ExpandSecuredFrustumHeightCurve);
}

float LaneSO::SideLaneOriginX(ID::SideLaneID id) const {
  float half = TotalWidth() * 0.5f;
  return id.IsLeft() ? -half : half;
}

engine::Vector2 LaneSO::ScreenOrigin() const {
  engine::Camera* camera = LaneCamera.Get();
  if (!camera) return {0.0f, 0.0f};
  engine::Vector3 p = camera->WorldToScreenPoint(Origin());
  return {p.x, p.y};
}

engine::Vector2 LaneSO::ScreenSize() const {
  engine::Camera* camera = LaneCamera.Get();
  if (!camera) return {0.0f, 0.0f};
  float half = TotalWidth() / 2.0f;
  engine::Vector2 origin = ScreenOrigin();
  // Measured at z = 0 like Origin, so both corners and the origin go through the same projection
  // and the differences are pixel sizes.
  float right = camera->WorldToScreenPoint({half, 0.0f, 0.0f}).x;
  float top = camera->WorldToScreenPoint({-half, Height, 0.0f}).y;
  return {right - origin.x, top - origin.y};
}

float LaneSO::GetVanishPointVertical(bool useAdjust) const {
  float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
  float r = (aspect - VanishPointAspectRatio.Min) / (VanishPointAspectRatio.Max - VanishPointAspectRatio.Min);
  if (r > 1.0f) {
    r = 1.0f;
  } else if (!(r > 0.0f)) {
    // The negated test also catches NaN, which 0 / 0 gives when Min equals Max and the screen has
    // just that aspect.
    r = 0.0f;
  }
  // The ratio is reversed because a narrower screen needs the larger shift: with the defaults,
  // aspect 1.555 gives r = 0.5 and v = 1.185, while 1.777 gives r = 1 and v = 1.12.
  float v = VanishPointVertical.Lerp(1.0f - r);
  if (useAdjust) v += LaneAdjustSetting::Get().Amount();
  return v;
}

engine::Vector3 LaneSO::GetDownCrossZ(bool useDefault) const {
  engine::Camera* camera = LaneCamera.Get();
  if (!camera) return {0.0f, 0.0f, 0.0f};
  if (useDefault) TransformExtensions::SetVerticalProjectionMatrix(camera, GetVanishPointVertical(false));
  // The ray must be taken between the two projection changes, or useDefault would have no effect
  // on it.
  engine::Ray ray = camera->ScreenPointToRay({static_cast<float>(engine::Screen::Width() / 2), 0.0f, 0.0f});
  if (useDefault) TransformExtensions::SetVerticalProjectionMatrix(camera, GetVanishPointVertical(true));
  // The ground plane: through the origin, normal up.
  const engine::Vector3 normal{0.0f, 1.0f, 0.0f};
  // With the plane through the origin this is -origin.y / direction.y: from (0, 150, -131) along
  // (0, -0.6, 0.8), t is 250 and the hit lies at z = 69.
  float t = (glm::dot(normal, engine::Vector3(0.0f)) - glm::dot(normal, ray.origin)) / glm::dot(normal, ray.direction);
  return ray.origin + ray.direction * t;
}

engine::Vector3 LaneSO::GetPosition(const engine::Transform& node, const engine::SpriteRenderer& renderer,
                                    ID::LaneID lane, float startRatio) {
  const LaneSO& lanes = *Ins();
  engine::Vector3 b = renderer.GetBounds().size;
  float z = node.LocalPosition().z;
  // Half the sprite's width moves from its near edge to its centre: with the defaults, startRatio
  // 0.5 and a width of 42 give 105 - 105 + 21 = 21.
  if (lane.IsGround())
    return {lanes.OriginalTapWidth * startRatio + (lanes.FlickWidth - lanes.TotalWidth() / 2.0f) + b.x / 2.0f, 0.0f, z};
  return {lanes.SideLaneOriginX(lane.SideLaneID()), lanes.Height * startRatio + b.y / 2.0f, z};
}

void LaneSO::SetPosition(engine::Transform& node, const engine::SpriteRenderer& renderer, ID::LaneID lane,
                         float startRatio) {
  node.SetLocalPosition(GetPosition(node, renderer, lane, startRatio));
}

void LaneSO::SetRotation(engine::Transform& node, ID::LaneID lane) {
  switch (lane.Value) {
    case ID::LaneID::Enum::Center: node.SetLocalEulerAngles({90.0f, 0.0f, 0.0f}); break;
    case ID::LaneID::Enum::Left: node.SetLocalEulerAngles({180.0f, 90.0f, 90.0f}); break;
    // Takes every lane other than Center and Left; its pose is half a turn about x from the left
    // wall's.
    default: node.SetLocalEulerAngles({0.0f, 90.0f, 90.0f}); break;
  }
}

float LaneSO::GetSpriteSizeX(const engine::Transform& node, ID::LaneID lane, float widthRatio) {
  const LaneSO& lanes = *Ins();
  float length = lane.IsGround() ? lanes.OriginalTapWidth : lanes.Height;
  // Depends on the scale at the time of the call: half the default tap width gives 105 at x scale
  // 1, but 52.5 at 2.
  return length * widthRatio / node.LocalScale().x;
}

}  // namespace SO
