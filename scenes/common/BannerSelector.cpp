/*
 * Keeps a list of maps and an index into it, and shows the banner of the entry at that index.
 * Initialize and SetMapID rebuild the list, look up the wanted map and request its banner; the
 * arrows step the index. SetMapID and the arrows raise OnBannerChanged but Initialize does not, so
 * its caller has to read the first selection itself. Banners arrive through a callback, and a
 * request number decides whether an arrival may still be shown.
 */
#include "scenes/common/BannerSelector.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Retarget.h"
#include "flow/cache/AssetsCache.h"
#include "flow/scene/SceneResources.h"
#include "framework/core/ValUtil.h"
#include "framework/ui/AnimButton.h"
#include "framework/ui/TWButton.h"

TW_DEFINE_TYPE(BannerSelector, "BannerSelector") {
  TW_FIELD(CanvasGroup);
  TW_FIELD(LeftButton);
  TW_FIELD(RightButton);
  TW_FIELD(BannerButton);
  TW_FIELD(BannerImage);
  TW_FIELD(EventBanner);
  TW_FIELD(OrdealBanner);
}

// OnBannerChanged and bannerRequest_ are left out and start at their defaults. A new field has to
// be added to this list, or a copy loses its value.
BannerSelector::BannerSelector(const BannerSelector& other)
    : engine::Behaviour(other),
      CanvasGroup(other.CanvasGroup),
      LeftButton(other.LeftButton),
      RightButton(other.RightButton),
      BannerButton(other.BannerButton),
      BannerImage(other.BannerImage),
      SelectableMapIDList(other.SelectableMapIDList),
      SelectedMapIndex(other.SelectedMapIndex),
      EventBanner(other.EventBanner),
      OrdealBanner(other.OrdealBanner),
      IsSongSelect(other.IsSongSelect) {}

ID::MapID BannerSelector::SelectedMapID() const {
  // Covers the empty list too, where index 0 is already out of range.
  if (SelectedMapIndex < 0 || SelectedMapIndex >= static_cast<int>(SelectableMapIDList.size()))
    return ID::MapID::Invalid;
  return SelectableMapIDList[static_cast<std::size_t>(SelectedMapIndex)];
}

bool BannerSelector::IsOrdeal() { return SceneResources::Ins()->OrdealID.IsValid(); }

void BannerSelector::Awake() {
  engine::Behaviour::Awake();
  if (!IsOrdeal()) return;
  if (LeftButton) LeftButton->SetCollision(false);
  if (RightButton) RightButton->SetCollision(false);
  if (BannerButton) BannerButton->SetInteractable(false);
}

void BannerSelector::Initialize(HeaderObject*, ID::MapID defaultMapID, bool isSongSelect) {
  // Must be set first, because UpdateMapList and UpdateBannerImage both read it.
  IsSongSelect = isSongSelect;
  UpdateMapList();
  SelectedMapIndex = IndexOrFirst(defaultMapID);
  UpdateBannerImage();
  const bool showArrows = isSongSelect && !IsOrdeal();
  if (LeftButton) LeftButton->gameObject()->SetActive(showArrows);
  if (RightButton) RightButton->gameObject()->SetActive(showArrows);
  engine::Ptr<BannerSelector> self(this);
  if (LeftButton) LeftButton->SetCallback([self] {
      if (self) self->IncrementSelectedMapIndex(-1);
    });
  if (RightButton) RightButton->SetCallback([self] {
      if (self) self->IncrementSelectedMapIndex(+1);
    });
}

void BannerSelector::UpdateMapList() {
  SelectableMapIDList = ID::MapID::GetUserSelectableList();
  if (!IsSongSelect) return;
  // Main_00 gives way to All at the front: Main_00 and two more worlds become All and the same
  // two.
  std::erase(SelectableMapIDList, ID::MapID::Main_00);
  SelectableMapIDList.insert(SelectableMapIDList.begin(), ID::MapID::All);
}

void BannerSelector::UpdateBannerImage() {
  // Counted before the returns below, so that turning to the ordeal banner or to an invalid entry
  // also outdates a load still under way.
  ++bannerRequest_;
  if (IsSongSelect && IsOrdeal()) {
    if (BannerImage) BannerImage->SetSprite(OrdealBanner);
    return;
  }
  const ID::MapID shown = SelectedMapID();
  if (!shown.IsValid()) return;
  // A request that arrives after a newer one (quick taps over banners not
  // yet cached) must not put back an older banner.
  engine::Ptr<BannerSelector> self(this);
  const int request = bannerRequest_;
  AssetsCache::Load<engine::Sprite>(shown.BannerAddress(), [self, request](std::shared_ptr<engine::Sprite> sprite) {
    // If requests 4 and 5 are both under way, the arrival for 4 finds bannerRequest_ at 5 and is
    // dropped, even when it comes last.
    if (!self || self->bannerRequest_ != request || !self->BannerImage) return;
    self->BannerImage->SetSprite(std::move(sprite));
  });
}

void BannerSelector::IncrementSelectedMapIndex(int amount) {
  const int count = static_cast<int>(SelectableMapIDList.size());
  if (count == 0) return;
  // With 5 entries, 4 + 1 wraps to 0 and 0 - 1 wraps to 4.
  const int next = ValUtil::Repeat(SelectedMapIndex + amount, count);
  // A list of one entry wraps onto itself, which causes neither a load nor an event.
  if (next == SelectedMapIndex) return;
  SelectedMapIndex = next;
  UpdateBannerImage();
  OnBannerChanged.Invoke();
}

// Unlike the arrows, this raises the event even when mapID is already the shown entry.
void BannerSelector::SetMapID(ID::MapID mapID) {
  UpdateMapList();
  SelectedMapIndex = IndexOrFirst(mapID);
  UpdateBannerImage();
  OnBannerChanged.Invoke();
}

// Gives 0 for an empty list as well, which SelectedMapID then reports as Invalid.
int BannerSelector::IndexOrFirst(ID::MapID mapID) const {
  auto it = std::find(SelectableMapIDList.begin(), SelectableMapIDList.end(), mapID);
  return it == SelectableMapIDList.end() ? 0 : static_cast<int>(it - SelectableMapIDList.begin());
}

// EventBanner and OrdealBanner are shared sprites, not parts of the cloned object, so the clone
// uses the same ones.
void BannerSelector::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(CanvasGroup, map);
  engine::Retarget(LeftButton, map);
  engine::Retarget(RightButton, map);
  engine::Retarget(BannerButton, map);
  engine::Retarget(BannerImage, map);
}
