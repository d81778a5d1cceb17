#pragma once
// What the loading and sequence managers need of a scene's sequence: its
// own loading once the scene is active, its clean-up before the next scene
// is activated, its load progress and whether it has finished.
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeInfo.h"

class ISequance {
  TW_INTERFACE(ISequance, "ISequance")

 public:
  virtual ~ISequance() = default;
  // Stepped once a frame by the loading manager while the scene initialises.
  virtual engine::Routine OnLoad() = 0;
  // Run to its end on the scene being left.
  virtual engine::Routine OnRelease() = 0;
  // 0..1; the loading manager waits until it reaches 1.
  virtual float LoadProgress() const = 0;
  // The scene has finished and its exit code is final.
  virtual bool IsDone() const = 0;
  virtual engine::GameObject* gameObject() const = 0;
};

// The exit code of a finished scene, as its number; the sequence manager
// reads it once IsDone is true. Every scene with an exit code offers it.
class ISequanceExit {
  TW_INTERFACE(ISequanceExit, "ISequanceExit")

 public:
  virtual ~ISequanceExit() = default;
  virtual int ExitCodeValue() const = 0;
};
