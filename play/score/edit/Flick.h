#pragma once
#include <memory>

#include "play/score/edit/Editable.h"
#include "play/score/raw/Flick.h"

namespace Score::Edit {

class Flick : public Editable<Raw::Flick> {
 public:
  int DispIndex = 0;  // display index

  using Editable::Editable;
  // The play fields, Selected and Layer; the display index starts at 0.
  Flick(const Flick& orig) : Editable(orig) {}
  // Member-wise, the display index included.
  std::shared_ptr<Flick> Clone() const {
    auto clone = std::make_shared<Flick>(*this);
    clone->DispIndex = DispIndex;
    clone->WorldRect = WorldRect;
    return clone;
  }

  // Up becomes Right on the Left lane, else Left; any other direction becomes Up.
  void IncrementDirection();
  // Alternates Grid and Ready (None and Auto lead to them too).
  void IncrementAnimType();

  // Default: "Grid, 1536 0" (animation, its length, display index); other
  // kinds: the direction's first letter and the default label of that kind.
  std::string ItemLabel(ItemLabelID labelID) const override;
};

}  // namespace Score::Edit
