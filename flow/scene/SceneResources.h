#pragma once
// The persistent hand-over between scenes: the player's selections and the
// last play's result. Made at first use, kept for the whole run, never reset.
#include <memory>
#include <optional>

#include "flow/scene/PlaySkin.h"
#include "framework/statemachine/SingletonDontDestroy.h"
#include "masterdata/id/AnyID.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/MapID.h"
#include "masterdata/ids/OrdealID.h"
#include "masterdata/ids/SongID.h"

class PlayResource;
namespace Score {
class ScoreResource;
class Header;
}  // namespace Score
namespace ResultScene {
class SceneResultInfo;
}

class SceneResources : public SingletonDontDestroy<SceneResources> {
  TW_TYPE(SceneResources, SingletonDontDestroy<SceneResources>)
 public:
  ID::SongID SongID = ID::SongID::Invalid;
  ID::DifficultID DifficultID = ID::DifficultID::Invalid;
  ID::MapID MapID = ID::MapID::Main_00;
  ID::OrdealID OrdealID = ID::OrdealID::Invalid;
  ::PlaySkin PlaySkin;
  // The skill table in force for this play (a value of a character's table type).
  std::optional<ID::AnyID> SkillTable;
  std::shared_ptr<ResultScene::SceneResultInfo> SceneResultInfo;
  float StartSecond = 0;
  bool IsAuto = false;

  // The play loader's resources; the play layer, which owns that loader,
  // defines these four.
  ::PlayResource* PlayResource() const;
  ::Score::ScoreResource* ScoreResource() const;
  const ::Score::Header* Header() const;
  bool IsScoreLoaded() const;
};
