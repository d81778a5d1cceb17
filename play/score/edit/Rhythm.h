#pragma once
#include <memory>

#include "play/score/edit/Editable.h"
#include "play/score/raw/Rhythm.h"

namespace Score::Edit {

class Rhythm : public Editable<Raw::Rhythm> {
 public:
  using Editable::Editable;
  std::shared_ptr<Rhythm> Clone() const { return std::make_shared<Rhythm>(*this); }
  // The grid for HGrid; else "150 4/4" (tempo, beats / note value).
  std::string ItemLabel(ItemLabelID labelID) const override;
};

}  // namespace Score::Edit
