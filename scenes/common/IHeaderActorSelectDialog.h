#pragma once
// What the common header asks of the character select it opens, beyond the
// dialog contract. The character select implements it.
#include "engine/core/Delegate.h"
#include "engine/core/TypeInfo.h"

class IHeaderActorSelectDialog {
  TW_INTERFACE(IHeaderActorSelectDialog, "IHeaderActorSelectDialog")

 public:
  virtual ~IHeaderActorSelectDialog() = default;
  // Raised once the dialog has loaded what it shows.
  virtual engine::Event<>& OnLoaded() = 0;
};
