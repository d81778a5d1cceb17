#pragma once
// One line of the song list: the jacket as its background with a tint,
// title, artist, the level of the shown difficulty, the best-result marks
// and a frame per difficulty. The highlighted line eases to the right.
// Touching a line scrolls the list to it.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/TypeInfo.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/SongID.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine
namespace ValsetEngine::UI {
class TWButton;
}

namespace SongSelect {

class SongSelectorLine : public engine::Behaviour {
  TW_TYPE(SongSelectorLine, engine::Behaviour)
 public:
  SongSelectorLine() = default;
  SongSelectorLine(const SongSelectorLine& other) = default;

  engine::Ptr<engine::RectTransform> PaddingTransform;
  engine::Ptr<engine::Text> TitleText;
  engine::Ptr<engine::Text> ArtistText;
  engine::Ptr<engine::Text> LevelText;
  engine::Ptr<engine::Image> RankImage;
  engine::Ptr<engine::Image> CompImage;
  engine::Ptr<engine::Image> FCImage;
  engine::Ptr<engine::Image> PFImage;
  engine::Ptr<engine::Image> BackImage;
  engine::Ptr<engine::Image> BackImageFilter;
  engine::Ptr<ValsetEngine::UI::TWButton> JacketButton;
  engine::Ptr<engine::Image> FrameImage;
  bool IsSelected = false;

  ID::SongID SongIDValue() const { return _songID; }
  ID::DifficultID DifficultIDValue() const { return _difficultID; }

  void SetSongID(ID::SongID song, bool isSelected);
  void SetDifficultID(ID::DifficultID difficulty);
  void UpdateInfo();
  void UpdateJacket();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  // The highlight motion.
  void Update() override;

 private:
  ID::SongID _songID = ID::SongID::Dummy;
  ID::DifficultID _difficultID = ID::DifficultID::Easy;
  engine::Ptr<engine::RectTransform> _rectTransform;
  // Counts jacket requests, so that a late arrival of an older one is dropped.
  int jacketRequest_ = 0;
};

}  // namespace SongSelect
