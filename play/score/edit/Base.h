#pragma once
// An editable plain event: a slide's judge point.
#include "play/score/edit/Editable.h"

namespace Score::Edit {

class Base : public Editable<Raw::Base> {
 public:
  using Editable::Editable;
  Base(const Raw::Base& orig, bool selected) : Editable(orig, selected, 0) {}
};

}  // namespace Score::Edit
