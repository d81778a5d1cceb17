/*
 * Adds the editor's selection, layer and a default flag to a play measure line.
 */
#pragma once
#include <memory>

#include "play/score/edit/Editable.h"
#include "play/score/raw/MeasureLine.h"

namespace Score::Edit {

class MeasureLine : public Editable<Raw::MeasureLine> {
 public:
  bool IsDefaultMeasureLine = false;

  using Editable::Editable;
  MeasureLine(int grid, bool isDefault, bool selected, int layer)
      : Editable(Raw::MeasureLine(grid), selected, layer), IsDefaultMeasureLine(isDefault) {}
  // Clone comes through here, and Editable's copy knows nothing of the flag, so a field added to
  // this class has to be copied here too.
  MeasureLine(const MeasureLine& orig) : Editable(orig), IsDefaultMeasureLine(orig.IsDefaultMeasureLine) {}
  std::shared_ptr<MeasureLine> Clone() const { return std::make_shared<MeasureLine>(*this); }
};

}  // namespace Score::Edit
