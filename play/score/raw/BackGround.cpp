/*
 * Prints a background change as its grid, second in parentheses, picture index and transition
 * name.
 */
#include "play/score/raw/BackGround.h"

#include "framework/core/DisplayText.h"

namespace Score::Raw {

std::string BackGround::ToString() const {
  return std::to_string(_grid) + ", (" + DisplayText(_second) + "), " + std::to_string(Index) + ", " +
         engine::EnumName(TransitType);
}

}  // namespace Score::Raw
