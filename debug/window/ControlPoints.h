#pragma once
// Where a window's GUI items were drawn in the last frame, by name, so that
// scripted clicks can find the buttons a tool draws itself.
#include <map>
#include <string>

#include "engine/core/Math.h"

namespace Window {

class ControlPoints {
 public:
  // Records the GUI item drawn last under the name.
  void Record(const std::string& name);
  // The item's centre in screen pixels (y up); (0, 0) when never drawn.
  engine::Vector2 Centre(const std::string& name) const;
  bool Has(const std::string& name) const { return centres_.count(name) != 0; }
  void Clear() { centres_.clear(); }

 private:
  std::map<std::string, engine::Vector2> centres_;
};

}  // namespace Window
