#pragma once
// The song panel of the swipe transition before a play.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/SongID.h"

class TransitionSongInfo : public engine::Behaviour {
  TW_TYPE(TransitionSongInfo, engine::Behaviour)
 public:
  engine::Ptr<engine::Image> JacketImage;
  engine::Ptr<engine::Text> TitleText;
  engine::Ptr<engine::Text> ArtistText;
  engine::Ptr<engine::Text> IllustText;
  engine::Ptr<engine::Text> NoteDesignText;

  // Jacket from the asset cache, title, artist and "Illust : " + illustrator.
  void SetInfo(ID::SongID song, ID::DifficultID difficulty);
 protected:
  void OnCloned(const engine::CloneMap& map) override;
};
