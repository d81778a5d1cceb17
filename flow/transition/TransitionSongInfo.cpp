/*
 * Fills the panel from the song's master data for the chosen difficulty, skipping any text or
 * image that is not set.
 */
#include "flow/transition/TransitionSongInfo.h"

#include "engine/ui/Retarget.h"
#include "masterdata/catalogues/SongInfo.h"

TW_DEFINE_TYPE(TransitionSongInfo, "TransitionSongInfo") {
  TW_FIELD(JacketImage);
  TW_FIELD(TitleText);
  TW_FIELD(ArtistText);
  TW_FIELD(IllustText);
  TW_FIELD(NoteDesignText);
}

void TransitionSongInfo::SetInfo(ID::SongID song, ID::DifficultID difficulty) {
  if (JacketImage) JacketImage->SetSprite(song.GetJacket(difficulty));
  if (TitleText) TitleText->SetText(song.Title());
  if (ArtistText) ArtistText->SetText(song.Artist());
  std::string illustrator;
  // The illustrator depends on the difficulty, so it is looked up only with song info present and
  // a valid difficulty; otherwise the label shows "Illust : " with no name.
  if (std::shared_ptr<ID::SongInfo> info = song.SongInfo(); info && difficulty.IsValid())
    illustrator = info->Illustrator.Get(difficulty);
  if (IllustText) IllustText->SetText("Illust : " + illustrator);
}

// The references go through the clone map so that a copied panel writes to its own texts.
void TransitionSongInfo::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(JacketImage, map);
  engine::Retarget(TitleText, map);
  engine::Retarget(ArtistText, map);
  engine::Retarget(IllustText, map);
  engine::Retarget(NoteDesignText, map);
}
