#pragma once
// Per-value assets: content assets bound to one ID value by its name (song
// infos, picture infos, map and conversation infos).
#include <cstdint>
#include <string>

namespace ID {
class IDTypeInfo;
}

class IValsetIDSO {
 public:
  virtual ~IValsetIDSO() = default;
  // The name of the ID value the asset belongs to.
  virtual std::string EnumName() const = 0;
  // The ID type of that value.
  virtual const ID::IDTypeInfo& IDType() const = 0;
  // The number of that value (-1 when the name is no value name).
  virtual std::int32_t IntValue() const = 0;
};

// Marks the per-value asset classes installed at start-up (label "ValsetIDSO").
class IValsetIDSOAutoLoad : public virtual IValsetIDSO {};
