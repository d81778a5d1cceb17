#pragma once
// SongInfoObject: title, artist, difficulty with its level, and the jacket
// of the song being played.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

class SongInfoObject : public engine::Behaviour {
  TW_TYPE(SongInfoObject, engine::Behaviour)
 public:
  engine::Ptr<engine::RawImage> JacketImage;
  engine::Ptr<engine::Text> TitleText;
  engine::Ptr<engine::Text> ArtistText;
  engine::Ptr<engine::Text> DifficultText;

  void Initialize();

 protected:
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;
};
