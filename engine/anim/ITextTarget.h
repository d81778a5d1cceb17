#pragma once
// A component that shows a (rich) text which others may replace: the UI text
// and anything else a typewriter can type into.
#include <string>

namespace engine {

class ITextTarget {
 public:
  virtual ~ITextTarget() = default;
  virtual std::string GetTextValue() const = 0;
  virtual void SetTextValue(const std::string& text) = 0;
};

}  // namespace engine
