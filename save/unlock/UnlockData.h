#pragma once
// UserDatas.UnlockData: which songs (per difficulty), characters, worlds and
// other features the player may use ("Localfiles/UnlockData.twp"). Unlocks
// only ever turn on. Asking about a value without an entry adds a locked
// entry in memory; only CheckInitialize, InitializeContents,
// InitializeOnRemoteSettingsLoaded and SaveThis write.
#include <string>
#include <vector>

#include "catalogue/world/IUnlockData.h"
#include "masterdata/difvalue/DifBool.h"
#include "masterdata/ids/ActorID.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/MapID.h"
#include "masterdata/ids/MiscLockID.h"
#include "masterdata/ids/SongID.h"
#include "save/files/UniqueSaveFileBase.h"

class RemoteConfig_Data;

namespace UserDatas {

class UnlockData : public UniqueSaveFileBase<UnlockData>, public IUnlockData {
  TW_TYPE(UnlockData, UniqueSaveFileBase<UnlockData>)
 public:
  class SongStatus : public engine::Reflectable {
    TW_TYPE(SongStatus, engine::Reflectable)
   public:
    ID::SongID SongID = ID::SongID::Invalid;
    // One flag per difficulty, Easy to Awake.
    DifBool Unlocked;
    // "{title} / {flags}".
    std::string ToString() const;
  };
  class ActorStatus : public engine::Reflectable {
    TW_TYPE(ActorStatus, engine::Reflectable)
   public:
    ID::ActorID ActorID = ID::ActorID::Invalid;
    bool Unlocked = false;
    std::string ToString() const;
  };
  class MapStatus : public engine::Reflectable {
    TW_TYPE(MapStatus, engine::Reflectable)
   public:
    ID::MapID MapID = ID::MapID::Invalid;
    bool Unlocked = false;
    std::string ToString() const;
  };
  class MiscStatus : public engine::Reflectable {
    TW_TYPE(MiscStatus, engine::Reflectable)
   public:
    ID::MiscLockID MiscID = ID::MiscLockID::Invalid;
    bool Unlocked = false;
    std::string ToString() const;
  };

  // In the order entries were added.
  std::vector<SongStatus> Songs;
  std::vector<ActorStatus> Actors;
  std::vector<MapStatus> Maps;
  std::vector<MiscStatus> Misc;

  // The first entry with the value; a new locked one is appended when there
  // is none. The reference lasts until its list next grows.
  SongStatus& GetOrAddStatus(ID::SongID songID);
  ActorStatus& GetOrAddStatus(ID::ActorID actorID);
  MapStatus& GetOrAddStatus(ID::MapID mapID);
  MiscStatus& GetOrAddStatus(ID::MiscLockID miscID);

  // Each listed difficulty from Easy to Awake is set; others are skipped.
  void SetUnlock(ID::SongID songID, const std::vector<ID::DifficultID>& difficulties) override;
  // Easy, Normal and Hard; Awake stays as it is.
  void SetUnlock(ID::SongID songID);
  void SetUnlock(ID::ActorID actorID) override;
  void SetUnlock(ID::MapID mapID) override;
  void SetUnlock(ID::MiscLockID miscID) override;

  // False for an invalid difficulty (and no entry is added).
  bool IsUnlocked(ID::SongID songID, ID::DifficultID difficulty);
  bool IsUnlocked(ID::ActorID actorID);
  bool IsUnlocked(ID::MapID mapID) override;
  bool IsUnlocked(ID::MiscLockID miscID) override;

  // An entry for every released song, character, world and lock, in value
  // order; then the record is written.
  void CheckInitialize();
  // At every start-up: CheckInitialize, then the unlocks that the catalogue
  // defaults, the first characters and worlds, achieved rewards and bought
  // products grant; then the record is written.
  void InitializeContents();
  // The seasonal songs of the remote configuration's flags; the record is
  // written also when no flag is set.
  void InitializeOnRemoteSettingsLoaded(const RemoteConfig_Data& flags);
  // The same with the flags of the remote configuration manager (none set
  // when there is no manager).
  void InitializeOnRemoteSettingsLoaded();

  void SaveThis(const std::string& additionalName) override { UniqueSaveFileBase::SaveThis(additionalName); }
};

// Compiled once, in UnlockData.cpp.
extern template class UniqueSaveFileBase<UnlockData>;

}  // namespace UserDatas
