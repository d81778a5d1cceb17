#pragma once
// JudgePointData: one touch point of one frame, filled by the touch sampler
// and judged by the note players. Positions are screen pixels, origin at the
// bottom left, y up. It answers the flick-direction questions of the
// judgement from the movement since the previous frame.
#include <cstdint>
#include <limits>

#include "engine/core/Math.h"
#include "masterdata/ids/Direction4ID.h"
#include "masterdata/ids/InputStateID.h"

class JudgePointData {
 public:
  class PositionData {
   public:
    engine::Vector2 Screen{0.0f, 0.0f};
    // Movement since the previous frame.
    engine::Vector2 ScreenDelta{0.0f, 0.0f};

    // Where the touch meets the lane plane z = 0, through the lane camera
    // (lane-world x and y); (0, 0) without a lane camera.
    engine::Vector2 World() const;
  };

  // The start time while none is set.
  static constexpr float UnsetTime = std::numeric_limits<float>::max();

  // -1 while the record is free.
  std::int32_t FingerID = -1;
  PositionData Position;
  PositionData StartPosition;
  // Running time at which the touch began, in seconds.
  float StartTime = UnsetTime;
  ID::InputStateID State = ID::InputStateID::None;

  // The four-way direction of the current movement: the larger axis decides,
  // and the movement along it must pass the touch threshold (in pixels);
  // Invalid for equal axes or a short movement.
  ID::Direction4ID Direction() const;
  // Whether the current movement counts as an upward flick: its angle from
  // straight up lies within (-45, 45) degrees, widened on the lane's outer
  // side by the touch threshold (read as degrees).
  bool CheckUpFlickDirection(bool isLeftLane) const;
};
