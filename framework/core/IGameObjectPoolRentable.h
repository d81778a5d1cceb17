#pragma once
// What every pooled scene item offers its pool: a return action it runs when
// it has finished (an effect played out, a row no longer shown).
#include "engine/core/Delegate.h"
#include "engine/core/TypeInfo.h"

class IGameObjectPoolRentable {
  TW_INTERFACE(IGameObjectPoolRentable, "IGameObjectPoolRentable")

 public:
  virtual ~IGameObjectPoolRentable() = default;
  virtual engine::Action OnReturn() const = 0;
  virtual void OnReturn(engine::Action action) = 0;
};
