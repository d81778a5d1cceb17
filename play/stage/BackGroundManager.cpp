/*
 * Creates the background object that a skin calls for and hands it its pictures. The skin picks
 * one of three prefab types, and the result is stored in the pointer of that type, with the
 * manager's transform as parent. The two-argument Initialize then uses those pointers to decide
 * who receives pictures; a spine background receives none.
 */
#include "play/stage/BackGroundManager.h"

#include "engine/core/TypeInfo.h"
#include "engine/render/Texture.h"
#include "engine/ui/Retarget.h"
#include "masterdata/id/IDExtensions.h"

TW_DEFINE_TYPE(BackGroundManager, "BackGroundManager") {
  TW_FIELD(Filter);
  TW_FIELD(BackGround);
  TW_FIELD(CrossFadeObject);
  TW_FIELD(SpineObject);
}

void BackGroundManager::OnCloned(const engine::CloneMap& map) {
  SingletonInScene<BackGroundManager>::OnCloned(map);
  engine::Retarget(Filter, map);
  engine::Retarget(BackGround, map);
  engine::Retarget(CrossFadeObject, map);
  engine::Retarget(SpineObject, map);
}

void BackGroundManager::Initialize(ID::BackGroundSkinID skinID) {
  switch (skinID.Value) {
    case ID::BackGroundSkinID::Enum::CrossFade_01:
      CrossFadeObject = ID::IDExtensions::AssetInstantiate<BackGroundCrossFadeObject>(skinID, transform());
      break;
    case ID::BackGroundSkinID::Enum::SkeletalDefault:
      SpineObject = ID::IDExtensions::AssetInstantiate<BackGroundSpineObject>(skinID, transform());
      break;
    case ID::BackGroundSkinID::Enum::Default:
      BackGround = ID::IDExtensions::AssetInstantiate<BackGroundObject>(skinID, transform());
      break;
    // Another skin value creates nothing and leaves the three pointers as they were.
    default: break;
  }
}

void BackGroundManager::Initialize(ID::BackGroundSkinID skinID, const std::vector<ID::BackGround2dID>& pictures) {
  // Must come first, since the pointers tested below are filled by this call.
  Initialize(skinID);
  if (BackGroundObject* background = BackGround.Get()) background->Fader().Initialize(pictures);
  if (BackGroundCrossFadeObject* crossFade = CrossFadeObject.Get()) {
    auto sprite = [&](size_t i) {
      // A missing entry gives a null sprite: with one picture, the main renderer shows it and the
      // sub renderer is cleared.
      return i < pictures.size() ? ID::IDExtensions::GetAsset<engine::Sprite>(pictures[i]) : nullptr;
    };
    if (crossFade->Renderer) crossFade->Renderer->sprite = sprite(0);
    if (crossFade->SubRenderer) crossFade->SubRenderer->sprite = sprite(1);
  }
}
