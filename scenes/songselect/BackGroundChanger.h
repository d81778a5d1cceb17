#pragma once
// Behind song select: the play background of the highlighted song (its skin
// with its first picture). One instance per skin, made on first use and kept;
// every song change starts one change routine and only the newest takes
// effect, however late older ones finish their loads.
#include <map>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/core/Routine.h"
#include "framework/statemachine/SingletonInScene.h"
#include "masterdata/ids/BackGround2dID.h"
#include "masterdata/ids/BackGroundSkinID.h"

namespace engine {
class Behaviour;
}

class BackGroundChanger : public SingletonInScene<BackGroundChanger> {
  TW_TYPE(BackGroundChanger, SingletonInScene<BackGroundChanger>)
 public:
  BackGroundChanger() = default;
  // A copy starts without backgrounds.
  BackGroundChanger(const BackGroundChanger& other) : SingletonInScene(other) {}

  std::map<ID::BackGroundSkinID, engine::Ptr<engine::Behaviour>> BackGroundList;
  std::vector<ID::BackGround2dID> BackGround2DList;
  ID::BackGroundSkinID CurrentBackGroundID = ID::BackGroundSkinID::Invalid;
  ID::BackGround2dID CurrentTextureID = ID::BackGround2dID::Invalid;

  // One change, for the controller's current song.
  engine::Routine OnChange();

 protected:
  void Update() override;
};
