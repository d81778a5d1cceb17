#pragma once
#include <memory>

#include "play/score/edit/Editable.h"
#include "play/score/raw/Speed.h"

namespace Score::Edit {

class Speed : public Editable<Raw::Speed> {
 public:
  using Editable::Editable;
  std::shared_ptr<Speed> Clone() const { return std::make_shared<Speed>(*this); }
  // The grid for HGrid; else the magnification with at most two decimals ("1.5", "2").
  std::string ItemLabel(ItemLabelID labelID) const override;
};

}  // namespace Score::Edit
