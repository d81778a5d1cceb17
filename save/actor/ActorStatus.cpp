/*
 * Answers questions about one character's level, experience and skill table, and adds experience.
 * The level arithmetic is left to ActorLevelRules, which gets the numbers as an ActorLevelState.
 */
#include "save/actor/ActorStatus.h"

#include "catalogue/characters/ActorLevelRules.h"
#include "catalogue/characters/ExpTable.h"
#include "framework/core/NetFormat.h"
#include "masterdata/id/IDConstructorCache.h"
#include "masterdata/id/ISkillTable.h"
#include "masterdata/ids/ActorRecord.h"
#include "save/actor/ActorStatusFiles.h"

namespace UserDatas {

TW_DEFINE_TYPE(ActorStatus, "UserDatas.ActorStatus") {
  TW_FIELD(ActorID);
  TW_FIELD(Level);
  TW_FIELD(Exp);
  TW_FIELD(TotalExp);
  TW_FIELD(SkillActorID);
}

void ActorStatus::Save() { ActorStatusFiles::Ins().Save(ActorStatusKey(ActorID)); }

// Padded to two digits: index 4 gives "05", index 11 gives "12".
std::string ActorStatus::LevelDispText() const { return NetFormat::Composite("{0:D2}", {Level + 1}); }

std::optional<ID::AnyID> ActorStatus::CurrentSkillTable() const { return ActorID.CreateSkillTableID(Level); }

bool ActorStatus::IsSkillTableExist() const {
  const auto& cache = IDConstructorCache<ID::iface::ISkillTable>::Cache;
  // The character's value is an index into the cache, so it is checked against the size before the
  // access below.
  if (!cache || !ActorID.IsValid() || static_cast<std::size_t>(ActorID.IntValue()) >= cache->size()) return false;
  return (*cache)[static_cast<std::size_t>(ActorID.IntValue())] != nullptr;
}

float ActorStatus::ExpPercentage() const {
  if (!IsSkillTableExist()) return 0.0f;
  return ActorLevelRules::LevelFill(ActorID.ExpTable().get(), ActorLevelState{Level, Exp, TotalExp});
}

std::int32_t ActorStatus::AddExp(float points) {
  // The rules work on this local copy; the result must be copied back below or the gain would be
  // lost.
  ActorLevelState state{Level, Exp, TotalExp};
  std::int32_t levelUps = ActorLevelRules::AddExp(ActorID, state, points);
  Level = state.Level;
  Exp = state.Exp;
  TotalExp = state.TotalExp;
  return levelUps;
}

// Uses >= so that a stored level above the cap counts as the limit too.
bool ActorStatus::IsLevelLimit() const { return Level >= ActorLevelRules::LevelCap(ActorID); }

}  // namespace UserDatas
