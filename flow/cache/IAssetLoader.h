#pragma once
// One batch of addresses that a scene loader starts and polls.
#include <string>
#include <vector>

#include "engine/core/Routine.h"

class IAssetLoader {
 public:
  virtual ~IAssetLoader() = default;
  virtual const std::vector<std::string>& Addresses() const = 0;
  // The fractions complete of the batch's handles, summed at the last update.
  virtual float ProgressTotal() const = 0;
  virtual float Progress() const = 0;
  virtual int HandleCount() const = 0;
  virtual bool IsDone() const = 0;
  // Load, then UpdateState once a frame until the batch is done.
  virtual engine::Routine LoadAsync() = 0;
  virtual void Load() = 0;
  virtual void UpdateState() = 0;
};
