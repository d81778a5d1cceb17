/*
 * Reads a touch point's last movement as a flick, either as one of four directions or as a yes or
 * no for upward flicks.
 */
#include "play/judge/JudgePointData.h"

#include <cmath>

#include "masterdata/settings/TouchSO.h"

// With a threshold of 10, a movement of (12, 5) gives Right, while (8, 5) and (12, -12) give
// Invalid.
ID::Direction4ID JudgePointData::Direction() const {
  const float threshold = SO::TouchSO::Ins()->Direction4Threshold;
  const float dx = Position.ScreenDelta.x;
  const float dy = Position.ScreenDelta.y;
  if (std::fabs(dy) < std::fabs(dx)) {
    if (dx > threshold) return ID::Direction4ID::Right;
    if (dx < -threshold) return ID::Direction4ID::Left;
    return ID::Direction4ID::Invalid;
  }
  if (std::fabs(dy) > std::fabs(dx)) {
    if (dy > threshold) return ID::Direction4ID::Up;
    if (dy < -threshold) return ID::Direction4ID::Down;
    return ID::Direction4ID::Invalid;
  }
  return ID::Direction4ID::Invalid;
}

bool JudgePointData::CheckUpFlickDirection(bool isLeftLane) const {
  const float dx = Position.ScreenDelta.x;
  const float dy = Position.ScreenDelta.y;
  // atan2(0, 0) is 0, straight up, so without this test a resting finger would count as an upward
  // flick.
  if (std::fabs(dx) < 1.0f && std::fabs(dy) < 1.0f) return false;
  // 0 is straight up, positive towards the right.
  const float angle = std::atan2(dx, dy) * 57.29578f;
  const float th = SO::TouchSO::Ins()->Direction4Threshold;
  // With th at 10 the left lane accepts -55 to 45 degrees, the right lane -45 to 55.
  if (isLeftLane) return -45.0f - th < angle && angle < 45.0f;
  return -45.0f < angle && angle < 45.0f + th;
}
