/*
 * Turns added points or a stored total into a level index and a bar fill, using the needs in an
 * ExpTable. AddExp moves a status forward step by step, while FromTotalExp works the level out
 * afresh from the total alone.
 */
#include "catalogue/characters/ActorLevelRules.h"

#include "catalogue/characters/ExpTable.h"
#include "engine/core/Log.h"

namespace {

// Exp over need, guarded: a level that needs nothing is full.
float Fill(float exp, std::int32_t need) { return need > 0 ? exp / static_cast<float>(need) : 1.0f; }

}  // namespace

std::int32_t ActorLevelRules::LevelCap(ID::ActorID actor) {
  return static_cast<std::int32_t>(actor.CreateSkillTable().size()) - 1;
}

std::int32_t ActorLevelRules::AddExp(ID::ActorID actor, ActorLevelState& state, float points) {
  if (!actor.IsValid()) {
    engine::Log::Error("ActorID is not valid.");
    return 0;
  }
  const ExpTable* table = actor.ExpTable().get();
  const std::int32_t cap = LevelCap(actor);
  std::int32_t levelUps = 0;
  float rest = points;
  // Without a table there is nothing to climb: the points only add up.
  while (table && state.Level < cap && rest + state.Exp >= static_cast<float>(table->GetNextExp(state.Level))) {
    const auto need = static_cast<float>(table->GetNextExp(state.Level));
    // With needs 100 and 120, Exp 30 and 250 points, the first level takes 70 and the second 120;
    // 60 stays in Exp and 2 is returned.
    rest -= need - state.Exp;
    ++state.Level;
    state.Exp = 0.0f;
    ++levelUps;
  }
  state.Exp += rest;
  state.TotalExp += points;
  return levelUps;
}

float ActorLevelRules::LevelFill(const ExpTable* table, const ActorLevelState& state) {
  // A missing table counts as a need of 0, so the bar shows full, whereas FromTotalExp without a
  // table gives level 0 and an empty bar.
  return Fill(state.Exp, table ? table->GetNextExp(state.Level) : 0);
}

ActorLevelProgress ActorLevelRules::FromTotalExp(const ExpTable* table, float totalExp) {
  if (!table) return {};
  ActorLevelProgress progress;
  progress.Level = table->GetSkillLevel(totalExp);
  progress.Fill = Fill(totalExp - table->GetTotalExp(progress.Level), table->GetNextExp(progress.Level));
  return progress;
}
