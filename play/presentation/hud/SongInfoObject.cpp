/*
 * Fills the song panel from the selection held in SceneResources, at load end and again at each
 * restart. The texts are set at once, while the jacket is requested from AssetsCache and applied
 * in a callback.
 */
#include "play/presentation/hud/SongInfoObject.h"

#include "engine/core/TypeInfo.h"
#include "engine/render/Texture.h"
#include "engine/ui/Retarget.h"
#include "flow/cache/AssetsCache.h"
#include "flow/scene/SceneResources.h"
#include "framework/core/NetFormat.h"
#include "masterdata/catalogues/SongInfo.h"
#include "play/presentation/hud/PlaySceneLink.h"

TW_DEFINE_TYPE(SongInfoObject, "SongInfoObject") {
  TW_FIELD(JacketImage);
  TW_FIELD(TitleText);
  TW_FIELD(ArtistText);
  TW_FIELD(DifficultText);
}

void SongInfoObject::Awake() {
  engine::Behaviour::Awake();
  if (PlaySequence* sequence = PlaySceneLink::RequireSequence(*this))
    PlaySceneLink::OnLoadEndAndRestart(*sequence, this, &SongInfoObject::Initialize);
}

void SongInfoObject::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(JacketImage, map);
  engine::Retarget(TitleText, map);
  engine::Retarget(ArtistText, map);
  engine::Retarget(DifficultText, map);
}

void SongInfoObject::Initialize() {
  const SceneResources& resources = *SceneResources::Ins();
  const ID::SongID song = resources.SongID;
  const ID::DifficultID difficulty = resources.DifficultID;
  if (TitleText) TitleText->SetText(song.Title());
  if (ArtistText) ArtistText->SetText(song.Artist());
  if (DifficultText) {
    const std::shared_ptr<ID::SongInfo> info = song.SongInfo();
    // The stored difficulty is ten times the displayed level, and integer division drops the rest:
    // 137 is shown as 13. A song without info shows level 0.
    const int level = info ? ID::SongInfo::At(info->Difficulty, difficulty) / 10 : 0;
    DifficultText->SetText(NetFormat::Composite("{0} : {1}", {difficulty.EnumName(), level}));
  }
  // The callback gets its own engine::Ptr to the image instead of this, so it does nothing if the
  // image is gone by then. A null sprite clears the texture, so no earlier jacket stays on screen.
  engine::Ptr<engine::RawImage> jacket = JacketImage;
  AssetsCache::Load<engine::Sprite>(song.GetJacketAddress(difficulty), [jacket](std::shared_ptr<engine::Sprite> sprite) {
    if (jacket) jacket->SetTexture(sprite ? sprite->texture : nullptr);
  });
}
