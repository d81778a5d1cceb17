// The members of ID::PictureMaskID beyond the pattern.
#include "masterdata/ids/PictureMaskID.h"

#include "masterdata/ids/PictureMaskRecord.h"

namespace ID {

engine::Vector2 PictureMaskID::Size() const {
  return {static_cast<float>(Width()), static_cast<float>(Height())};
}

// Scales the width to the area's height: a 1080 by 1920 mask in an area 960 high gives 960 * 1080
// / 1920 = 540. A zero height returns the unscaled width instead of dividing by it.
float PictureMaskID::FrameWidth(float areaHeight) const {
  if (Height() == 0) return static_cast<float>(Width());
  return areaHeight * static_cast<float>(Width()) / static_cast<float>(Height());
}

float PictureMaskID::FrameScale(float areaHeight) const {
  // Avoids the division by zero; 1 leaves sizes unchanged.
  if (Height() == 0) return 1.0f;
  return areaHeight / static_cast<float>(Height());
}

}  // namespace ID
