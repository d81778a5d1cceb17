#include "masterdata/settings/LaneSO.h"

#include "engine/core/Transform.h"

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

void LaneSO::SetRotation(engine::Transform& node, ID::LaneID lane) {
  switch (lane.Value) {
    case ID::LaneID::Enum::Center: node.SetLocalEulerAngles({90.0f, 0.0f, 0.0f}); break;
    case ID::LaneID::Enum::Left: node.SetLocalEulerAngles({180.0f, 90.0f, 90.0f}); break;
    default: node.SetLocalEulerAngles({0.0f, 90.0f, 90.0f}); break;
  }
}

float LaneSO::GetSpriteSizeX(const engine::Transform& node, ID::LaneID lane, float widthRatio) {
  const LaneSO& lanes = *Ins();
  float length = lane.IsGround() ? lanes.OriginalTapWidth : lanes.Height;
  return length * widthRatio / node.LocalScale().x;
}

}  // namespace SO
