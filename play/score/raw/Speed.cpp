/*
 * Builds a speed change's text from the base text and Magnification.
 */
#include "play/score/raw/Speed.h"

#include "framework/core/DisplayText.h"

namespace Score::Raw {

std::string Speed::ToString() const { return Base::ToString() + ", " + DisplayText(Magnification); }

}  // namespace Score::Raw
