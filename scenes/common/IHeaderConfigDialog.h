#pragma once
// What the common header asks of the settings dialog it opens, beyond the
// dialog contract. The settings dialog implements it.
#include "engine/core/Delegate.h"
#include "engine/core/TypeInfo.h"

class IHeaderConfigDialog {
  TW_INTERFACE(IHeaderConfigDialog, "IHeaderConfigDialog")

 public:
  virtual ~IHeaderConfigDialog() = default;
  // The standard form of the dialog (all of its tabs).
  virtual void SetStandardType() = 0;
  // Raised once the dialog has loaded what it shows.
  virtual engine::Event<>& OnLoaded() = 0;
};
