/*
 * A play tap with the editor's selection flag and layer, both kept by Clone.
 */
#pragma once
#include <memory>

#include "play/score/edit/Editable.h"
#include "play/score/raw/Tap.h"

namespace Score::Edit {

class Tap : public Editable<Raw::Tap> {
 public:
  using Editable::Editable;
  std::shared_ptr<Tap> Clone() const { return std::make_shared<Tap>(*this); }
};

}  // namespace Score::Edit
