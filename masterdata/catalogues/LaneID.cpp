// Lane relations and the lane geometry read from the lane and chart settings.
#include "masterdata/ids/LaneID.h"

#include <cstdint>

#include "masterdata/ids/EditLaneID.h"
#include "masterdata/ids/NoteID.h"
#include "masterdata/ids/SideLaneID.h"
#include "masterdata/settings/LaneSO.h"
#include "masterdata/settings/ScoreSO.h"

namespace ID {
namespace {

// Chart positions are 32-bit ints that wrap on overflow, as the chart
// arithmetic always has; a float beyond their range converts to the lowest.
std::int32_t Wrapped(std::int64_t n) { return static_cast<std::int32_t>(n); }
std::int32_t Truncated(float f) {
  // The negated test also catches a NaN, which fails both comparisons. The cast below is undefined
  // outside the int range, and 2147483648 is already one past the largest int, hence the strict
  // upper comparison.
  if (!(f >= -2147483648.0f && f < 2147483648.0f)) return INT32_MIN;
  return static_cast<std::int32_t>(f);
}

}  // namespace

SideLaneID LaneID::SideLaneID() const {
  switch (Value) {
    case Enum::Left: return ::ID::SideLaneID::Left;
    case Enum::Right: return ::ID::SideLaneID::Right;
    // Center belongs to no side, so it gives Invalid just as an unknown value does.
    default: return ::ID::SideLaneID::Invalid;
  }
}

float LaneID::OriginX() const { return Origin().x; }
float LaneID::OriginY() const { return Origin().y; }

engine::Vector3 LaneID::Origin() const {
  const SO::LaneSO& lanes = *SO::LaneSO::Ins();
  switch (Value) {
    case Enum::Left:
    case Enum::Right: return lanes.SideLaneOrigin(SideLaneID());
    case Enum::Center: return lanes.Origin();
    default: return {0.0f, 0.0f, 0.0f};
  }
}

// Differs from Origin for Center only; the side lanes use the same point for both.
engine::Vector3 LaneID::TapOrigin() const {
  const SO::LaneSO& lanes = *SO::LaneSO::Ins();
  switch (Value) {
    case Enum::Left:
    case Enum::Right: return lanes.SideLaneOrigin(SideLaneID());
    case Enum::Center: return lanes.TapOrigin();
    default: return {0.0f, 0.0f, 0.0f};
  }
}

LaneID LaneID::MirrorLane() const {
  switch (Value) {
    case Enum::Center: return Center;
    case Enum::Left: return Right;
    // Catches Right and also each value not named above, so Invalid mirrors to Left, whereas
    // SideLaneID::Other keeps Invalid.
    default: return Left;
  }
}

// Offset of this lane's group in chart units: the lane's number times the width of one group. The
// product is formed in 64 bits so that Wrapped can cut it down without signed overflow.
int LaneID::GroupWidth() const {
  return Wrapped(std::int64_t{IntValue()} * SO::ScoreSO::sWidthResolution());
}

// Takes a ratio across all three groups and gives the position relative to this lane's group. With
// a width resolution of 100 and a lane value of 1, ratio 0.5 becomes 150, less 100, so 50.
int LaneID::GroupRatioToWidth(float ratio) const {
  float position = (ratio * 3.0f) * SO::ScoreSO::sWidthResolutionF();
  return Wrapped(std::int64_t{Truncated(position)} - GroupWidth());
}

// The inverse of GroupRatioToWidth apart from truncation: with the same numbers, position 50 gives
// (50 + 100) / 300 = 0.5. Both operands wrap as ints before they become floats.
float LaneID::WidthToGroupRatio(int startPos) const {
  return static_cast<float>(Wrapped(std::int64_t{startPos} + GroupWidth())) /
         static_cast<float>(Wrapped(std::int64_t{3} * SO::ScoreSO::sWidthResolution()));
}

::ID::LaneID SideLaneID::LaneID() const {
  switch (Value) {
    case Enum::Left: return ::ID::LaneID::Left;
    case Enum::Right: return ::ID::LaneID::Right;
    default: return ::ID::LaneID::Invalid;
  }
}

SideLaneID SideLaneID::Other() const {
  switch (Value) {
    case Enum::Left: return Right;
    case Enum::Right: return Left;
    default: return Invalid;
  }
}

// These four go through LaneID so that the geometry is chosen in one place; an Invalid side ends
// up at the zero vector.
float SideLaneID::OriginX() const { return LaneID().OriginX(); }
float SideLaneID::OriginY() const { return LaneID().OriginY(); }
engine::Vector3 SideLaneID::Origin() const { return LaneID().Origin(); }
engine::Vector3 SideLaneID::TapOrigin() const { return LaneID().TapOrigin(); }

::ID::EditLaneID NoteID::EditLaneID() const {
  switch (Value) {
    case Enum::Tap: return ::ID::EditLaneID::Tap;
    case Enum::Slide: return ::ID::EditLaneID::Slide;
    case Enum::Flick: return ::ID::EditLaneID::Flick;
    // Only the three kinds above have an edit lane of their own.
    default: return ::ID::EditLaneID::Invalid;
  }
}

}  // namespace ID
