#pragma once
// A screen that covers a scene change: it covers at once, holds while its
// owner keeps IsOpenable false, uncovers, and stays done until destroyed.
#include "engine/core/TypeInfo.h"

class ISceneTransition {
  TW_INTERFACE(ISceneTransition, "ISceneTransition")

 public:
  virtual ~ISceneTransition() = default;
  // The screen is fully covered.
  virtual bool IsClosed() const = 0;
  // Uncovering has begun (or is over).
  virtual bool IsOpen() const = 0;
  // Uncovering is over.
  virtual bool IsDone() const = 0;
  virtual bool IsOpenable() const = 0;
  virtual void IsOpenable(bool value) = 0;
  // Removes the transition's object.
  virtual void Destroy() = 0;
};
