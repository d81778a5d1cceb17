#pragma once
// A coloured, labelled mark on the editor's time grid.
#include <string>

#include "engine/core/Math.h"
#include "play/score/edit/Editable.h"

namespace Score::Edit {

class Marker : public Editable<Raw::Base> {
 public:
  engine::Color Color;
  std::string Label;

  Marker() = default;
  Marker(int grid, engine::Color color, std::string label)
      : Editable(Raw::Base(grid, 0.0f), false, 0), Color(color), Label(std::move(label)) {}
};

}  // namespace Score::Edit
