#pragma once
// What the result scene needs of the level-up dialog (common dialog
// LevelUp): the character and its level indices before and after the play.
// The dialog implements it (t.Implements<IResultLevelUpDialog>()); while no
// dialog template exists the scene goes on without one.
#include <cstdint>

#include "engine/core/TypeInfo.h"
#include "masterdata/ids/ActorID.h"

class IResultLevelUpDialog {
  TW_INTERFACE(IResultLevelUpDialog, "IResultLevelUpDialog")

 public:
  virtual ~IResultLevelUpDialog() = default;
  virtual void Initialize(ID::ActorID actor, std::int32_t beforeLevel, std::int32_t afterLevel) = 0;
};
