#pragma once
// A component that shows a (rich) text which others may replace: the UI text
// and anything else a typewriter can type into. Implementers also list it with
// t.Implements<engine::ITextTarget>() in their TW_DEFINE_TYPE body.
#include <string>

#include "engine/core/TypeInfo.h"

namespace engine {

class ITextTarget {
  TW_INTERFACE(ITextTarget, "engine.ITextTarget")

 public:
  virtual ~ITextTarget() = default;
  virtual std::string GetTextValue() const = 0;
  virtual void SetTextValue(const std::string& text) = 0;
};

}  // namespace engine
