/*
 * Stretches and places the sprites of a lane object to match the lane settings. Start runs the
 * layout once and then asks the judge line, if there is one, to lay itself out too. UpdateLayout
 * takes its sizes from LaneSO and keeps no state of its own, so a repeated call with the same
 * settings gives the same field. Sprites that a skin leaves empty are skipped.
 */
#include "play/presentation/NoteLaneBase.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Retarget.h"
#include "framework/core/SpriteExtensions.h"
#include "masterdata/ids/SideLaneID.h"
#include "masterdata/settings/LaneSO.h"

TW_DEFINE_TYPE(NoteLaneBase, "NoteLaneBase") {
  TW_FIELD(JudgeLine);
  TW_FIELD(GroundSprite);
  TW_FIELD(LeftSprite);
  TW_FIELD(RightSprite);
  TW_FIELD(LeftFlickSprite);
  TW_FIELD(RightFlickSprite);
  TW_FIELD(LeftSupportLineSprite);
  TW_FIELD(RightSupportLineSprite);
}
TW_DEFINE_TYPE(NoteLane, "NoteLane") {}
TW_DEFINE_TYPE(NoteLaneFlat, "NoteLaneFlat") {}

namespace {

void Place(engine::SpriteRenderer* sprite, float x, float y, float z) {
  sprite->transform()->SetLocalPosition({x, y, z});
}

}  // namespace

void NoteLaneBase::Start() {
  engine::Behaviour::Start();
  UpdateLayout();
  if (JudgeLine) JudgeLine->UpdateLayout();
}

void NoteLaneBase::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(JudgeLine, map);
  for (engine::Ptr<engine::SpriteRenderer>* ref : {&GroundSprite, &LeftSprite, &RightSprite, &LeftFlickSprite,
                                                   &RightFlickSprite, &LeftSupportLineSprite, &RightSupportLineSprite})
    engine::Retarget(*ref, map);
}

void NoteLaneBase::UpdateLayout() {
  const SO::LaneSO& lanes = *SO::LaneSO::Ins();
  // From the bottom edge of the screen to the lane's far end.
  const float a = lanes.GetDownCrossZ(true).z;
  // With Depth 100 and the near edge at z = -5 the lane is 105 long. Sprites placed at z = a
  // therefore have to grow away from the player from that point.
  const float length = lanes.Depth - a;
  const float xl = lanes.SideLaneOriginX(ID::SideLaneID::Left);
  const float xr = lanes.SideLaneOriginX(ID::SideLaneID::Right);
  if (GroundSprite) {
    SpriteExtensions::SetScaleUnit(GroundSprite.Get(), lanes.TotalWidth(), length);
    Place(GroundSprite.Get(), GroundSprite->transform()->LocalPosition().x, GroundSprite->transform()->LocalPosition().y, a);
  }
  // The side lanes take the length as their first size, where the ground takes it as the second.
  // Nothing here sets a rotation, so the upright turn has to come from the skin's own transforms.
  if (LeftSprite) {
    SpriteExtensions::SetScaleUnit(LeftSprite.Get(), length, lanes.Height);
    Place(LeftSprite.Get(), xl, LeftSprite->transform()->LocalPosition().y, a);
  }
  if (RightSprite) {
    SpriteExtensions::SetScaleUnit(RightSprite.Get(), length, lanes.Height);
    Place(RightSprite.Get(), xr, RightSprite->transform()->LocalPosition().y, a);
  }
  if (LeftSupportLineSprite) {
    SpriteExtensions::SetScaleUnit(LeftSupportLineSprite.Get(), length, 1.0f);
    Place(LeftSupportLineSprite.Get(), xl, lanes.Height / 2.0f, a);
  }
  if (RightSupportLineSprite) {
    SpriteExtensions::SetScaleUnit(RightSupportLineSprite.Get(), length, 1.0f);
    Place(RightSupportLineSprite.Get(), xr, lanes.Height / 2.0f, a);
  }
  // A skin without flick margins leaves them out.
  if (!LeftFlickSprite) return;
  // The margin's middle sits half its width inside the lane edge: with xl = -5 and FlickWidth 2 it
  // is at x = -4, and a centred sprite covers -5 to -3. The right side mirrors this with a minus.
  // Height and depth stay as the skin set them.
  SpriteExtensions::SetScaleUnit(LeftFlickSprite.Get(), lanes.FlickWidth, length);
  engine::Vector3 p = LeftFlickSprite->transform()->LocalPosition();
  Place(LeftFlickSprite.Get(), xl + lanes.FlickWidth / 2.0f, p.y, p.z);
  if (RightFlickSprite) {
    SpriteExtensions::SetScaleUnit(RightFlickSprite.Get(), lanes.FlickWidth, length);
    p = RightFlickSprite->transform()->LocalPosition();
    Place(RightFlickSprite.Get(), xr - lanes.FlickWidth / 2.0f, p.y, p.z);
  }
}
