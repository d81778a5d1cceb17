// The members of ID::RewardID beyond the pattern: saved state, granting
// (OnAchived) and the picture.
#include "masterdata/ids/RewardID.h"

#include "catalogue/world/IStatusStore.h"
#include "catalogue/world/SpriteLoad.h"
#include "engine/core/Log.h"
#include "masterdata/ids/ActorID.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/MapID.h"
#include "masterdata/ids/RewardRecord.h"
#include "masterdata/ids/SongID.h"

namespace ID {
namespace {

// The difficulty whose jacket the reward shows: the last listed, Easy for none.
DifficultID JacketDifficulty(const std::vector<DifficultID>& difficulties) {
  return difficulties.empty() ? DifficultID::Easy : difficulties.back();
}

}  // namespace

UserDatas::IRewardStatus* RewardID::Status() const {
  UserDatas::IStatusStore* store = UserDatas::IStatusStore::Installed();
  return store ? store->LoadRewardStatus(*this) : nullptr;
}

// Grants each thing the reward names: the world, the song's difficulties, the character, then the
// items. The parts are independent, so one without save data is logged and the others still go
// ahead. There is no test for an earlier grant, so the caller must call this once per achievement
// or the items are counted again.
void RewardID::OnAchived(RewardID id) {
  UserDatas::IStatusStore* store = UserDatas::IStatusStore::Installed();
  UserDatas::IUnlockData* unlock = store ? store->Unlock() : nullptr;
  auto lost = [&](const std::string& what) {
    engine::Log::Error("RewardID.OnAchived " + id.ToString() + ": no save data for " + what + "; it is not granted.");
  };

  // The unlock record is not written here: the start-up preparation applies the
  // unlocks of achieved rewards again.
  if (ID::MapID map = id.MapID(); map.IsValid()) {
    if (unlock) unlock->SetUnlock(map);
    else lost("the world " + map.EnumName());
  }
  if (ID::SongID song = id.SongID(); song.IsValid()) {
    // A song with no difficulty listed unlocks nothing.
    for (ID::DifficultID difficulty : id.DifficultIDs()) {
      if (unlock) unlock->SetUnlock(song, {difficulty});
      else lost("the song " + song.EnumName() + " at " + difficulty.EnumName());
    }
  }
  if (ID::ActorID actor = id.ActorID(); actor.IsValid()) {
    if (unlock) unlock->SetUnlock(actor);
    else lost("the character " + actor.EnumName());
  }
  for (const ::ItemCount& entry : id.ItemDatas()) {
    if (!entry.ItemID.IsValid()) continue;
    UserDatas::IItemStatus* status = entry.ItemID.Status();
    if (!status) {
      lost("the item " + entry.ItemID.EnumName());
      continue;
    }
    status->IncrementCount(entry.ItemID, entry.Count);
    // Item counts are written at once, unlike the unlocks above. The store cannot be null here,
    // because Status() finds a record only through an installed store.
    store->SaveItemStatus(entry.ItemID);
  }
}

// Goes by the song alone, without looking at the reward type; a reward with no valid song loads
// nothing.
engine::Routine RewardID::LoadSprite() const {
  ID::SongID song = SongID();
  if (!song.IsValid()) return LoadSpriteOnce(std::nullopt);
  return LoadSpriteOnce(song.GetJacketAddress(JacketDifficulty(DifficultIDs())));
}

// Goes by the reward type: Song asks for the jacket without naming a difficulty, Difficulty for
// that of the last one listed. With Hard and then Awake listed, that is Awake's. Types without a
// case here have no picture.
std::shared_ptr<engine::Sprite> RewardID::GetSprite() const {
  switch (RewardTypeID().Value) {
    case RewardTypeID::Enum::Actor:
      return ActorID().GetSprite(0, 0);
    case RewardTypeID::Enum::Song:
      return SongID().GetJacket();
    case RewardTypeID::Enum::Difficulty:
      return SongID().GetJacket(JacketDifficulty(DifficultIDs()));
    default:
      return nullptr;
  }
}

}  // namespace ID
