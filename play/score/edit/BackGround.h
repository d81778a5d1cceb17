/*
 * Adds the editor's selection flag and layer to a play background event; Clone keeps both, because
 * Editable's copy constructor carries them.
 */
#pragma once
#include <memory>

#include "play/score/edit/Editable.h"
#include "play/score/raw/BackGround.h"

namespace Score::Edit {

class BackGround : public Editable<Raw::BackGround> {
 public:
  using Editable::Editable;
  BackGround(int grid, bool selected, int layer) : Editable(Raw::BackGround(grid), selected, layer) {}
  std::shared_ptr<BackGround> Clone() const { return std::make_shared<BackGround>(*this); }
};

}  // namespace Score::Edit
