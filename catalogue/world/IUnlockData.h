#pragma once
// The live unlock record as the catalogues read and change it (implemented by
// the save layer's UnlockData). Asking about a value without an entry adds a
// locked entry in memory; nothing here writes the record but SaveThis.
#include <string>
#include <vector>

#include "engine/core/TypeInfo.h"

namespace ID {
class ActorID;
class DifficultID;
class MapID;
class MiscLockID;
class SongID;
}  // namespace ID

namespace UserDatas {

class IUnlockData {
  TW_INTERFACE(IUnlockData, "UserDatas.IUnlockData")

 public:
  virtual ~IUnlockData() = default;
  virtual bool IsUnlocked(ID::MapID mapID) = 0;
  virtual bool IsUnlocked(ID::MiscLockID miscID) = 0;
  virtual void SetUnlock(ID::MapID mapID) = 0;
  virtual void SetUnlock(ID::ActorID actorID) = 0;
  // Sets each listed difficulty of the song; difficulties outside its flags are ignored.
  virtual void SetUnlock(ID::SongID songID, const std::vector<ID::DifficultID>& difficulties) = 0;
  virtual void SetUnlock(ID::MiscLockID miscID) = 0;
  // Writes the record to "Localfiles/UnlockData{additionalName}.twp".
  virtual void SaveThis(const std::string& additionalName) = 0;
};

}  // namespace UserDatas
