/*
 * Decides which songs and difficulties song select offers. Initialize fills SongDictionary either
 * from the current ordeal or from the display list, filtered by category, secrecy and unlocks;
 * MakeSelectableKeys flattens it to one key per set flag, and MakeDisplayKeys narrows those to one
 * difficulty and tells the listeners. The steps run in that order, as each reads what an earlier
 * one wrote. FindMatchIndex and ExistScore then answer from these lists, while ResolveSelection
 * looks only at the song's charts.
 */
#include "scenes/songselect/SongFolder.h"

#include <algorithm>

#include "catalogue/world/Ordeal_Song.h"
#include "flow/scene/SceneResources.h"
#include "masterdata/catalogues/SongInfo.h"
#include "masterdata/ids/MapID.h"
#include "masterdata/ids/OrdealID.h"
#include "save/unlock/UnlockData.h"
#include "save/userdata/MiscData.h"
#include "save/userdata/UserData.h"

namespace {

// Flag index and difficulty value are the same number here, 0 to 3.
constexpr int kDifficulties = 4;

ID::DifficultID Difficulty(int d) { return ID::DifficultID(d); }

// The song's chart flags; none at all for a song without its info asset.
DifBool ScoreExistOf(ID::SongID song) {
  std::shared_ptr<ID::SongInfo> info = song.SongInfo();
  DifBool flags;
  for (int d = 0; d < kDifficulties; ++d) flags[d] = info && ID::SongInfo::At(info->ScoreExist, Difficulty(d));
  return flags;
}

bool HasChart(ID::SongID song, ID::DifficultID d) {
  std::shared_ptr<ID::SongInfo> info = song.SongInfo();
  return info && ID::SongInfo::At(info->ScoreExist, d);
}

bool IsUnlocked(ID::SongID song, ID::DifficultID d) {
  UserDatas::UnlockData* unlock = UserData::Unlock();
  // Without unlock data everything counts as locked.
  return unlock && unlock->IsUnlocked(song, d);
}

ID::OrdealID CurrentOrdeal() {
  return SceneResources::IsExist() ? SceneResources::Ins()->OrdealID : ID::OrdealID(ID::OrdealID::Invalid);
}

// The ordeal's songs; none for an invalid ordeal.
std::vector<ID::Ordeal_Song> OrdealSongs() {
  ID::OrdealID ordeal = CurrentOrdeal();
  if (!ordeal.IsValid()) return {};
  return ordeal.SongDatas();
}

bool AnyFlag(const DifBool& flags) {
  return std::any_of(flags.Value.begin(), flags.Value.end(), [](bool b) { return b; });
}

}  // namespace

std::string SongFolder::FolderKey::ToString() const { return SongID.ToString() + ", " + DifficultID.ToString(); }

// A linear search, since the dictionary keeps its songs in the order they were added. The pointer
// goes into SongDictionary, so use it before adding or removing entries.
DifBool* SongFolder::Find(ID::SongID songID) {
  for (auto& [song, flags] : SongDictionary)
    if (song == songID) return &flags;
  return nullptr;
}

void SongFolder::Remove(ID::SongID songID) {
  std::erase_if(SongDictionary, [songID](const auto& entry) { return entry.first == songID; });
}

ID::DifficultID SongFolder::Initialize(ID::DifficultID defaultDifficultID) {
  SongDictionary.clear();
  const std::vector<ID::Ordeal_Song> ordealSongs = OrdealSongs();
  if (!ordealSongs.empty()) {
    for (const ID::Ordeal_Song& entry : ordealSongs) {
      DifBool flags = entry.GetDifBool();
      // An entry that names no difficulty stands for all four.
      if (!AnyFlag(flags)) flags = DifBool(std::vector<bool>(kDifficulties, true));
      // A song the ordeal lists twice counts at every difficulty either entry names.
      if (DifBool* known = Find(entry.SongID)) {
        // Flags 1,0,0,0 and 0,0,1,0 merge to 1,0,1,0.
        for (int d = 0; d < kDifficulties; ++d) (*known)[d] = (*known)[d] || flags[d];
      } else {
        SongDictionary.emplace_back(entry.SongID, flags);
      }
    }
  } else {
    const std::vector<ID::SongID>& displayList = ID::SongID::DisplayList();
    for (ID::SongID song : displayList)
      if (!Find(song)) SongDictionary.emplace_back(song, ScoreExistOf(song));

    const ID::MapID category = UserDatas::MiscData::LastSelectedSongSelectCategoryID();
    if (category != ID::MapID::All)
      std::erase_if(SongDictionary, [category](const auto& entry) { return entry.first.MapID() != category; });

    for (ID::SongID song : displayList) {
      std::shared_ptr<ID::SongInfo> info = song.SongInfo();
      bool unlocked = false;
      // Only a secret difficulty that is not unlocked loses its flag. With charts at all four, 0
      // unlocked and only 3 secret, the flags become 1,1,1,0, and ExistScore reports 1 and 2 as
      // Locked.
      for (int d = 0; d < kDifficulties; ++d) {
        if (IsUnlocked(song, Difficulty(d))) {
          unlocked = true;
        } else if (info && ID::SongInfo::At(info->IsSecret, Difficulty(d))) {
          // The category filter may have removed the song already, so Find can return null.
          if (DifBool* flags = Find(song)) (*flags)[d] = false;
        }
      }
      const bool allSecret = info ? info->IsAllSecret() : true;
      if (!unlocked && allSecret) Remove(song);
    }

    std::erase_if(SongDictionary, [](const auto& entry) { return !AnyFlag(entry.second); });
    // The fallback entry is added after the filters and so ignores category and unlocks.
    if (SongDictionary.empty()) SongDictionary.emplace_back(ID::SongID::u000, ScoreExistOf(ID::SongID::u000));
  }

  MakeSelectableKeys();
  // The result can differ from the asked difficulty, so the caller has to go on with the returned
  // one.
  const ID::DifficultID d = FindDifficultID(defaultDifficultID);
  MakeDisplayKeys(d);
  return d;
}

void SongFolder::MakeSelectableKeys() {
  SelectableKeys.clear();
  for (const auto& [song, flags] : SongDictionary)
    for (int d = 0; d < kDifficulties; ++d)
      if (flags[d]) SelectableKeys.push_back({song, Difficulty(d)});
}

// Falls back to the highest offered difficulty, not the nearest: asked 0 with keys at 1 and 2
// gives 2.
ID::DifficultID SongFolder::FindDifficultID(ID::DifficultID difficultID) const {
  ID::DifficultID highest = ID::DifficultID::Invalid;
  for (const FolderKey& key : SelectableKeys) {
    if (key.DifficultID == difficultID) return difficultID;
    if (!highest.IsValid() || key.DifficultID > highest) highest = key.DifficultID;
  }
  // Without any key the asked difficulty is kept, so the list is simply empty.
  return highest.IsValid() ? highest : difficultID;
}

void SongFolder::MakeDisplayKeys(ID::DifficultID difficultID) {
  std::vector<FolderKey> keys;
  for (const FolderKey& key : SelectableKeys)
    if (key.DifficultID == difficultID) keys.push_back(key);
  // DisplayKeys is complete before the listeners run, and they are called even when the list has
  // not changed.
  DisplayKeys = std::move(keys);
  onDisplayKeyChanged.Invoke(DisplayKeys);
}

// Prefers the exact key, then the first of the same difficulty. 0 is also the answer for an empty
// DisplayKeys, so check its size before indexing.
int SongFolder::FindMatchIndex(ID::SongID songID, ID::DifficultID difficultID) const {
  for (size_t i = 0; i < DisplayKeys.size(); ++i)
    if (DisplayKeys[i] == FolderKey{songID, difficultID}) return static_cast<int>(i);
  for (size_t i = 0; i < DisplayKeys.size(); ++i)
    if (DisplayKeys[i].DifficultID == difficultID) return static_cast<int>(i);
  return 0;
}

std::pair<ID::SongID, ID::DifficultID> SongFolder::ResolveSelection(ID::SongID songID, ID::DifficultID difficultID) {
  if (HasChart(songID, difficultID)) return {songID, difficultID};
  // Lower difficulties are tried first, going down: asked 2 with charts at 0 and 3 gives 0, though
  // 3 is nearer.
  for (int d = difficultID.IntValue() - 1; d >= 0; --d)
    if (HasChart(songID, Difficulty(d))) return {songID, Difficulty(d)};
  for (int d = difficultID.IntValue() + 1; d < kDifficulties; ++d)
    if (HasChart(songID, Difficulty(d))) return {songID, Difficulty(d)};
  // No chart at all: the request comes back unchanged.
  return {songID, difficultID};
}

SongFolder::eExist SongFolder::ExistScore(ID::SongID songID, ID::DifficultID difficultID) const {
  const bool selectable =
      std::find(SelectableKeys.begin(), SelectableKeys.end(), FolderKey{songID, difficultID}) != SelectableKeys.end();
  if (selectable) {
    const std::vector<ID::Ordeal_Song> ordealSongs = OrdealSongs();
    const bool ofOrdeal = std::any_of(ordealSongs.begin(), ordealSongs.end(),
                                      [songID](const ID::Ordeal_Song& s) { return s.SongID == songID; });
    // Songs of the ordeal are never Locked, even when not unlocked. A key that is not selectable
    // skips this test and is judged by its chart alone.
    if (!ofOrdeal && !IsUnlocked(songID, difficultID)) return eExist::Locked;
  }
  return HasChart(songID, difficultID) ? eExist::Exist : eExist::NotExist;
}
