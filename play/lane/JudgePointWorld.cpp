// The world position of a touch point: where the touch meets the lane plane.
#include "play/judge/JudgePointData.h"
#include "play/lane/LaneCamera.h"

engine::Vector2 JudgePointData::PositionData::World() const { return LaneCamera::ScreenToLanePlane(Screen); }
