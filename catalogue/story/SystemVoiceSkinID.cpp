// The members of ID::SystemVoiceSkinID beyond the pattern: cue sheets, icons
// and the skins the player may choose.
#include "masterdata/ids/SystemVoiceSkinID.h"

#include "catalogue/world/IStatusStore.h"
#include "masterdata/ids/MiscLockID.h"

namespace ID {

std::string SystemVoiceSkinID::SystemVoiceCueSheetName() const { return "Voice/SystemVoice/System" + EnumName(); }

std::string SystemVoiceSkinID::IconAddress() const {
  switch (Value) {
    case Enum::Pelwyn: return "Actors/Sprites/pelwyn_walk_0";
    case Enum::Marbelle: return "Actors/Sprites/marbelle_walk_0";
    case Enum::Dovane: return "Actors/Sprites/dovane_walk_0";
    default: return "";
  }
}

std::vector<SystemVoiceSkinID> SystemVoiceSkinID::GetSelectableList() {
  std::vector<SystemVoiceSkinID> list;
  // Neither the release state nor the order is consulted.
  for (SystemVoiceSkinID skin : MakeEnumerable())
    if (skin.IsDefault()) list.push_back(skin);
  // Dovane's voice is bought separately; it is offered after the defaults,
  // even when its row is a default one too.
  UserDatas::IStatusStore* store = UserDatas::IStatusStore::Installed();
  UserDatas::IUnlockData* unlock = store ? store->Unlock() : nullptr;
  if (unlock && unlock->IsUnlocked(MiscLockID::DovaneVoice)) list.push_back(Dovane);
  return list;
}

}  // namespace ID
