#pragma once
// The world map from the built content, for the map's scene tests: the map
// opened through the scene flow, walks laid down in the save records,
// dialogs read through by touch, and the records as they lie in the data
// folder.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ptr.h"
#include "flow/scene/SequenceManager.h"
#include "masterdata/ids/MapID.h"
#include "masterdata/ids/StepStateID.h"
#include "save/keys/IFileKey.h"
#include "story/map/MapManager.h"
#include "story/map/MapSequence.h"
#include "story/map/MapView.h"
#include "story/map/StepObject.h"
#include "tests/support/GameTest.h"

class OkDialog;

namespace tw::test::map {

using Flow = SequenceManager::eState;
using MapScene::MapManager;
using MapScene::MapSequence;
using MapScene::MapView;
using MapScene::StepObject;

class MapScene_ : public GameTest {
 protected:
  // The map scene through the scene flow, for a world.
  bool OpenMap(ID::MapID map);
  static MapManager::eState ManagerState() { return MapManager::Ins()->State(); }
  // A step's state in the cached record (Secret when it has none).
  static ID::StepStateID Saved(ID::MapID map, int step);
  // The same from the world's file in the data folder (Secret when it has none).
  ID::StepStateID OnDisk(ID::MapID map, int step) const;
  // A field of a record's entry in its file, as text (strings without their
  // quotes); "" when the file, the entry or the field is missing.
  std::string OnDisk(const UserDatas::IFileKey& key, const std::string& field) const;
  // Lays down a walk: the world's steps in these states, the character last on `last`.
  static void Walk(ID::MapID map, const std::vector<std::pair<int, ID::StepStateID>>& steps, int last);
  // The world's map with the manager idle on its last step.
  void OpenIdle(ID::MapID map);
};

class MapMove : public MapScene_ {
 protected:
  // Main_00 after its opening conversation, the manager idle on step 0.
  void OpenAfterOpening();
  StepObject* StepAt(int id) { return MapView::Ins()->FindStepObject(id); }
  static int TP();
};

class MapOrdeal : public MapMove {
 protected:
  // Main_01 with its opening done, the character on step 0.
  void OpenBeforeOrdeal();
  // Arrives at the ordeal step and reads its conversation through.
  void ArriveAtOrdeal();
  // Touches through the conversations and OK dialogs until the manager is
  // idle (at most `frames` frames); the texts of the OK dialogs, in order.
  std::vector<std::string> ReadThrough(int frames = 3000);
  // Called on each OK dialog as it opens, before it is closed.
  std::function<void(OkDialog&)> OnOk;
};

}  // namespace tw::test::map
