#pragma once
// The song list of song select: which songs and which of their difficulties
// the player can pick, from the song catalogue, the player's unlocks, the
// chosen category and the current ordeal; kept as (song, difficulty) keys.
// It answers for any pair whether it can be played, is locked or has no
// chart. Rebuilt in full by Initialize; nothing of it is saved.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Enum.h"
#include "masterdata/difvalue/DifBool.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/SongID.h"

class SongFolder {
 public:
  TW_NESTED_ENUM(eExist, Exist = 0, Locked = 1, NotExist = 2)
  TW_NESTED_ENUM(eFolderMode, Default = 0, Unlocked = 1, IncludeWorking = 2)

  struct FolderKey {
    ID::SongID SongID = ID::SongID::Invalid;
    ID::DifficultID DifficultID = ID::DifficultID::Invalid;
    friend bool operator==(const FolderKey&, const FolderKey&) = default;
    // "{song}, {difficulty}".
    std::string ToString() const;
  };

  // Songs in the order they were added, each with its pickable difficulties.
  std::vector<std::pair<ID::SongID, DifBool>> SongDictionary;
  std::vector<FolderKey> SelectableKeys;
  std::vector<FolderKey> DisplayKeys;
  engine::Event<const std::vector<FolderKey>&> onDisplayKeyChanged;

  // Rebuilds everything; the difficulty now shown in DisplayKeys.
  ID::DifficultID Initialize(ID::DifficultID defaultDifficultID);
  void MakeSelectableKeys();
  ID::DifficultID FindDifficultID(ID::DifficultID difficultID) const;
  void MakeDisplayKeys(ID::DifficultID difficultID);
  int FindMatchIndex(ID::SongID songID, ID::DifficultID difficultID) const;
  // The difficulty itself when the song has a chart there, else the nearest
  // charted one below, else above; the folder's flags are not consulted.
  static std::pair<ID::SongID, ID::DifficultID> ResolveSelection(ID::SongID songID, ID::DifficultID difficultID);
  eExist ExistScore(ID::SongID songID, ID::DifficultID difficultID) const;

  // Only the debug window uses these; the mode is always Default.
  static eFolderMode GetFolderMode() { return eFolderMode::Default; }
  static void SetFolderMode(eFolderMode) {}

 private:
  DifBool* Find(ID::SongID songID);
  void Remove(ID::SongID songID);
};
