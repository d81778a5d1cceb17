/*
 * Registers the selections and play options for reflection, without SkillTable or SceneResultInfo.
 */
#include "flow/scene/SceneResources.h"

TW_DEFINE_TYPE(SceneResources, "SceneResources") {
  TW_FIELD(SongID);
  TW_FIELD(DifficultID);
  TW_FIELD(MapID);
  TW_FIELD(OrdealID);
  TW_FIELD(PlaySkin);
  TW_FIELD(StartSecond);
  TW_FIELD(IsAuto);
}
