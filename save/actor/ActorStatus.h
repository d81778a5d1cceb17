#pragma once
// UserDatas.ActorStatus: one character's growth (set ActorStatusFiles, one
// file per character): level, experience, and whose skills it uses as the
// main character.
#include <cstdint>
#include <optional>
#include <string>

#include "masterdata/id/AnyID.h"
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

  // The character's skill table at Level (an ID.ISkillTable); none without one.
  std::optional<ID::AnyID> CurrentSkillTable() const;
  // The character has a skill table type at all.
  bool IsSkillTableExist() const;
  // Exp over the experience the level needs; 0 without a skill table, and
  // full (1) where the level needs nothing. Above 1 once points gather at
  // the level cap.
  float ExpPercentage() const;
  // Adds points and returns the number of level-ups; the record is not
  // written. An invalid character logs "ActorID is not valid." and changes
  // nothing.
  std::int32_t AddExp(float points);
  // Level is at the last level of the character's skill table.
  bool IsLevelLimit() const;
};

}  // namespace UserDatas
