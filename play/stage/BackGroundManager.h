#pragma once
// BackGroundManager: the play scene's background, made from the play skin:
// a picture, a cross-fade or an animated background under the manager.
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/statemachine/SingletonInScene.h"
#include "masterdata/ids/BackGround2dID.h"
#include "masterdata/ids/BackGroundSkinID.h"
#include "play/stage/BackGroundCrossFadeObject.h"
#include "play/stage/BackGroundObject.h"
#include "play/stage/BackGroundSpineObject.h"

class BackGroundManager : public SingletonInScene<BackGroundManager> {
  TW_TYPE(BackGroundManager, SingletonInScene<BackGroundManager>)
 public:
  BackGroundManager() = default;
  BackGroundManager(const BackGroundManager&) = default;

  // Set in the scene; the code does not use it.
  engine::Ptr<engine::SpriteRenderer> Filter;
  engine::Ptr<BackGroundObject> BackGround;
  engine::Ptr<BackGroundCrossFadeObject> CrossFadeObject;
  engine::Ptr<BackGroundSpineObject> SpineObject;

  // The background of the skin, given its pictures.
  void Initialize(ID::BackGroundSkinID skinID, const std::vector<ID::BackGround2dID>& pictures);
  // Only the object of the skin, under the manager.
  void Initialize(ID::BackGroundSkinID skinID);

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};
