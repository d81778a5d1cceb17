#pragma once
// What song select asks of the settings dialog it opens before a play,
// beyond the dialog contract: its play-confirm form, whose exit code
// PlayEnter starts the play. The settings dialog implements it.
#include "engine/core/TypeInfo.h"

class IPlayConfirmDialog {
  TW_INTERFACE(IPlayConfirmDialog, "IPlayConfirmDialog")

 public:
  static constexpr int PlayEnter = 1;
  virtual ~IPlayConfirmDialog() = default;
  virtual void SetPlayConfirmType() = 0;
};
