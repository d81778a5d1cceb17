#pragma once
// UserDatas.ActorStatus: one character's growth (set ActorStatusFiles, one
// file per character): level, experience, and whose skills it uses as the
// main character.
#include <cstdint>
#include <string>

#include "masterdata/ids/ActorID.h"
#include "save/files/SaveFileWithKeyBase.h"
#include "save/keys/ActorStatusKey.h"

namespace UserDatas {

class ActorStatus : public SaveFileWithKeyBase<ActorStatusKey> {
  TW_TYPE(ActorStatus, SaveFileWithKeyBase<ActorStatusKey>)
 public:
  // The character; set from the key on creation and after every read.
  ID::ActorID ActorID = ID::ActorID::Invalid;
  // The level index; shown as Level + 1.
  std::int32_t Level = 0;
  // Experience gathered toward the next level, and all experience ever added.
  float Exp = 0;
  float TotalExp = 0;
  // The character whose skills this one uses as the main character; an
  // invalid one means its own.
  ID::ActorID SkillActorID = ID::ActorID::Invalid;

  void CheckIntegrity(const ActorStatusKey& key) override { ActorID = key.KeyID; }

  // Writes this record (the cached record of its character).
  void Save();
  // "01" for level index 0.
  std::string LevelDispText() const;
};

}  // namespace UserDatas
