/*
 * Fits the judge line's sprites to the lane settings. LayoutLines sizes the lines and glows for
 * both skins, and each UpdateLayout runs it before adding the belts in its own way: JudgeLine
 * derives their length from a crossing point that LaneSO supplies, JudgeLineFlat takes length and
 * depth from its own fields. A sprite the skin does not set is skipped, but the LaneSO instance
 * must exist before either layout runs.
 */
#include "play/presentation/JudgeLineBase.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Retarget.h"
#include "framework/core/SpriteExtensions.h"
#include "masterdata/ids/SideLaneID.h"
#include "masterdata/settings/LaneSO.h"

TW_DEFINE_TYPE(JudgeLineBase, "JudgeLineBase") {}

TW_DEFINE_TYPE(JudgeLine, "JudgeLine") {
  TW_FIELD(GroundSprite);
  TW_FIELD(GroundAddiveSprite);
  TW_FIELD(LeftSprite);
  TW_FIELD(LeftAddiveSprite);
  TW_FIELD(RightSprite);
  TW_FIELD(RightAddiveSprite);
  TW_FIELD(GroundBeltSprite);
  TW_FIELD(LeftBeltSprite);
  TW_FIELD(RightBeltSprite);
}

TW_DEFINE_TYPE(JudgeLineFlat, "JudgeLineFlat") {
  TW_FIELD(BeltPositionZ);
  TW_FIELD(BeltScaleY);
}

namespace {

using engine::SpriteRenderer;

// Works on the world position and keeps y and z as the skin placed them.
void SetX(SpriteRenderer* sprite, float x) {
  engine::Vector3 p = sprite->transform()->Position();
  p.x = x;
  sprite->transform()->SetPosition(p);
}
void SetXY(SpriteRenderer* sprite, float x, float y) {
  engine::Vector3 p = sprite->transform()->Position();
  p.x = x;
  p.y = y;
  sprite->transform()->SetPosition(p);
}
void SetXYZ(SpriteRenderer* sprite, float x, float y, float z) { sprite->transform()->SetPosition({x, y, z}); }

}  // namespace

// The defaulted copy constructor leaves all nine references on the template's sprites. A new
// sprite field has to join this list, or a clone would lay out the template's sprite in place of
// its own.
void JudgeLine::OnCloned(const engine::CloneMap& map) {
  JudgeLineBase::OnCloned(map);
  for (engine::Ptr<SpriteRenderer>* ref :
       {&GroundSprite, &GroundAddiveSprite, &LeftSprite, &LeftAddiveSprite, &RightSprite, &RightAddiveSprite,
        &GroundBeltSprite, &LeftBeltSprite, &RightBeltSprite})
    engine::Retarget(*ref, map);
}

void JudgeLine::LayoutLines() {
  const SO::LaneSO& lanes = *SO::LaneSO::Ins();
  // The ground sprites span the total lane width, the side sprites the lane height.
  const float t = lanes.TotalWidth();
  const float h = lanes.Height;
  const float xl = lanes.SideLaneOriginX(ID::SideLaneID::Left);
  const float xr = lanes.SideLaneOriginX(ID::SideLaneID::Right);
  if (GroundSprite) SpriteExtensions::SetScaleUnitX(GroundSprite.Get(), t);
  // The glows take their length along Y where the lines take it along X, so the calls differ
  // though the length is the same.
  if (GroundAddiveSprite) SpriteExtensions::SetScaleUnitY(GroundAddiveSprite.Get(), t);
  if (LeftSprite) {
    SpriteExtensions::SetScaleUnitX(LeftSprite.Get(), h);
    SetX(LeftSprite.Get(), xl);
  }
  if (LeftAddiveSprite) {
    SpriteExtensions::SetScaleUnitY(LeftAddiveSprite.Get(), h);
    // The glow is set to half the lane height, so a height of 8 puts it at y 4; the line above
    // keeps its own y.
    SetXY(LeftAddiveSprite.Get(), xl, h / 2.0f);
  }
  if (RightSprite) {
    SpriteExtensions::SetScaleUnitX(RightSprite.Get(), h);
    SetX(RightSprite.Get(), xr);
  }
  if (RightAddiveSprite) {
    SpriteExtensions::SetScaleUnitY(RightAddiveSprite.Get(), h);
    SetXY(RightAddiveSprite.Get(), xr, h / 2.0f);
  }
}

void JudgeLine::UpdateLayout() {
  LayoutLines();
  const SO::LaneSO& lanes = *SO::LaneSO::Ins();
  // The belts are made twice this z long: a crossing at z 6 gives belts of 12. Their own z is left
  // alone.
  const float a = lanes.GetDownCrossZ(true).z;
  const float t = lanes.TotalWidth();
  const float h = lanes.Height;
  if (GroundBeltSprite) SpriteExtensions::SetScaleUnit(GroundBeltSprite.Get(), t, 2.0f * a);
  if (LeftBeltSprite) {
    SpriteExtensions::SetScaleUnit(LeftBeltSprite.Get(), h, 2.0f * a);
    SetX(LeftBeltSprite.Get(), lanes.SideLaneOriginX(ID::SideLaneID::Left));
  }
  if (RightBeltSprite) {
    // Mirrored, so its bright edge faces the field as the left one's does.
    SpriteExtensions::SetScaleUnit(RightBeltSprite.Get(), h, -2.0f * a);
    SetX(RightBeltSprite.Get(), lanes.SideLaneOriginX(ID::SideLaneID::Right));
  }
}

// Calls LayoutLines and not JudgeLine::UpdateLayout, so the belts never depend on the crossing
// point. With the default fields, the ground belt is the lane width by 70 at z 20.
void JudgeLineFlat::UpdateLayout() {
  LayoutLines();
  const SO::LaneSO& lanes = *SO::LaneSO::Ins();
  const float t = lanes.TotalWidth();
  const float h = lanes.Height;
  if (GroundBeltSprite) {
    SpriteExtensions::SetScaleUnit(GroundBeltSprite.Get(), t, BeltScaleY);
    // The ground belt changes only in z, while the side belts below get all three coordinates,
    // with y at half the lane height.
    engine::Vector3 p = GroundBeltSprite->transform()->Position();
    p.z = BeltPositionZ;
    GroundBeltSprite->transform()->SetPosition(p);
  }
  if (LeftBeltSprite) {
    SpriteExtensions::SetScaleUnit(LeftBeltSprite.Get(), h, BeltScaleY);
    SetXYZ(LeftBeltSprite.Get(), lanes.SideLaneOriginX(ID::SideLaneID::Left), h / 2.0f, BeltPositionZ);
  }
  if (RightBeltSprite) {
    // Scaled the same way as the left belt; the mirroring of JudgeLine is not applied here.
    SpriteExtensions::SetScaleUnit(RightBeltSprite.Get(), h, BeltScaleY);
    SetXYZ(RightBeltSprite.Get(), lanes.SideLaneOriginX(ID::SideLaneID::Right), h / 2.0f, BeltPositionZ);
  }
}
