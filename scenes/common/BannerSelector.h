#pragma once
// The world banner of the common header on song select and the world map:
// one entry of a list of worlds, stepped through by two arrows. On song
// select the list is the song category list (All first, without Main_00),
// and during an ordeal the banner is fixed on the ordeal banner.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"
#include "engine/core/TypeInfo.h"
#include "masterdata/ids/MapID.h"

namespace engine {
class CanvasGroup;
class Image;
class Sprite;
}  // namespace engine
namespace ValsetEngine::UI {
class AnimButton;
class TWButton;
}  // namespace ValsetEngine::UI
class HeaderObject;

class BannerSelector : public engine::Behaviour {
  TW_TYPE(BannerSelector, engine::Behaviour)
 public:
  BannerSelector() = default;
  // A copy starts without listeners; its list is rebuilt by Initialize.
  BannerSelector(const BannerSelector& other);

  engine::Ptr<engine::CanvasGroup> CanvasGroup;
  engine::Ptr<ValsetEngine::UI::AnimButton> LeftButton;
  engine::Ptr<ValsetEngine::UI::AnimButton> RightButton;
  engine::Ptr<ValsetEngine::UI::TWButton> BannerButton;
  engine::Ptr<engine::Image> BannerImage;
  std::vector<ID::MapID> SelectableMapIDList;
  int SelectedMapIndex = 0;
  // Raised when the entry changed through the arrows or SetMapID.
  engine::Event<> OnBannerChanged;
  std::shared_ptr<engine::Sprite> EventBanner;
  std::shared_ptr<engine::Sprite> OrdealBanner;
  bool IsSongSelect = false;

  // The shown entry; Invalid while the list is empty.
  ID::MapID SelectedMapID() const;
  // A play of an ordeal is under way (the hand-over holds a valid ordeal).
  static bool IsOrdeal();

  // header is not used.
  void Initialize(HeaderObject* header, ID::MapID defaultMapID, bool isSongSelect);
  // Shows mapID (the first entry when the list lacks it) and raises OnBannerChanged.
  void SetMapID(ID::MapID mapID);
  // Steps by amount, wrapping round the list; a change raises OnBannerChanged.
  void IncrementSelectedMapIndex(int amount);
  void UpdateMapList();
  void UpdateBannerImage();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;

 private:
  int IndexOrFirst(ID::MapID mapID) const;
  // Counts banner requests, so that only the latest one's arrival is shown.
  int bannerRequest_ = 0;
};
