// The members of ID::MapID beyond the pattern: banners, saved status, the
// worlds the player may pick and each world's music.
#include "masterdata/ids/MapID.h"

#include <algorithm>

#include "catalogue/world/IStatusStore.h"
#include "masterdata/catalogues/ReleasableContentIDExtensions.h"

namespace ID {

std::string MapID::BannerAddress() const { return "Maps/Banners/" + EnumName(); }

std::string MapID::AllBannerAddres() { return "Maps/Banners/All"; }

UserDatas::IMapStatus* MapID::Status() const {
  UserDatas::IStatusStore* store = UserDatas::IStatusStore::Installed();
  return store ? store->LoadMapStatus(*this) : nullptr;
}

std::vector<MapID> MapID::GetUserSelectableList() {
  UserDatas::IStatusStore* store = UserDatas::IStatusStore::Installed();
  UserDatas::IUnlockData* unlock = store ? store->Unlock() : nullptr;
  std::vector<MapID> list;
  if (!unlock) return list;
  // Only displayable worlds are asked about, so only they gain an unlock entry.
  for (MapID map : ReleasableContentIDExtensions::WhereDisplay(MakeEnumerable(), false))
    if (unlock->IsUnlocked(map)) list.push_back(map);
  std::stable_sort(list.begin(), list.end(), [](MapID a, MapID b) { return a.OrderIndex() < b.OrderIndex(); });
  return list;
}

Tarnwick::SystemBGM::Cue MapID::GetBgmID(bool isCompleted) const {
  using Tarnwick::SystemBGM::Cue;
  switch (Value) {
    // The first world keeps its own music after completion.
    case Enum::Main_00: return Cue::World0_Progress;
    case Enum::Main_01: return isCompleted ? Cue::Home : Cue::World1_Progress;
    case Enum::Main_02: return isCompleted ? Cue::Home : Cue::World2_Progress;
    case Enum::Main_03: return isCompleted ? Cue::Home : Cue::World3_Progress;
    default: return Cue::Home;
  }
}

}  // namespace ID
