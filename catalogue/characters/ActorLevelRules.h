#pragma once
// How a character's experience turns into levels: the rules the character
// status of the save data follows (the status record itself is the save
// data's). Levels are level indices; the cap is the last level of the
// character's skill table (index 19).
#include <cstdint>

#include "masterdata/ids/ActorID.h"

class ExpTable;

// What the rules read and change of a character's status.
struct ActorLevelState {
  std::int32_t Level = 0;  // level index, shown as Level + 1
  float Exp = 0.0f;        // experience within the level
  float TotalExp = 0.0f;   // every point ever added
};

// A level index with the fill of its experience bar.
struct ActorLevelProgress {
  std::int32_t Level = 0;
  float Fill = 0.0f;
};

class ActorLevelRules {
 public:
  ActorLevelRules() = delete;

  // The character's skill table length minus one.
  static std::int32_t LevelCap(ID::ActorID actor);
  // Adds points: while below the cap and the level's need is met, levels up
  // (the level's experience starts again at 0); the rest stays in Exp, also
  // at the cap. Returns the number of level-ups. An invalid character logs
  // "ActorID is not valid." and changes nothing.
  static std::int32_t AddExp(ID::ActorID actor, ActorLevelState& state, float points);
  // Exp over the level's need; full (1) where the level needs nothing, as at the cap.
  static float LevelFill(const ExpTable* table, const ActorLevelState& state);
  // The level a total reaches and how far into it (the result screen's level before a play).
  static ActorLevelProgress FromTotalExp(const ExpTable* table, float totalExp);
};
