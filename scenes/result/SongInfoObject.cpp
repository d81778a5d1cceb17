/*
 * Writes the title and artist of the song just played into two labels when OnLoadEnd is raised;
 * Awake subscribes Initialize and OnDestroy removes it.
 */
#include "scenes/result/SongInfoObject.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/Text.h"
#include "flow/scene/SceneResultInfo.h"
#include "save/result/ScoreResult.h"
#include "scenes/result/ResultView.h"

namespace ResultScene {

TW_DEFINE_TYPE(SongInfoObject, "ResultScene.SongInfoObject") {
  TW_FIELD(TitleText);
  TW_FIELD(ArtistText);
}

void SongInfoObject::Awake() {
  engine::Behaviour::Awake();
  ResultView::Attach(*this, engine::Action(this, &SongInfoObject::Initialize));
}

void SongInfoObject::OnDestroy() {
  ResultView::Detach(engine::Action(this, &SongInfoObject::Initialize));
  engine::Behaviour::OnDestroy();
}

void SongInfoObject::Initialize() {
  std::shared_ptr<SceneResultInfo> info = SceneResultInfo::Ins();
  // Without a hand-over or a result, both labels keep the text they already had.
  if (!info || !info->LastResult) return;
  const ID::SongID song = info->LastResult->SongID;
  if (TitleText) TitleText->SetText(song.Title());
  if (ArtistText) ArtistText->SetText(song.Artist());
}

}  // namespace ResultScene
