#pragma once
// JudgePointDetector: turns the touches of the frame into judge points, the
// only input the note players match against notes. One point is one finger
// of one frame; only a held finger's start time carries over between frames.
// In auto play no point is made.
#include <set>
#include <vector>

#include "play/judge/JudgePointData.h"

namespace engine {
struct Touch;
}  // namespace engine

class JudgePointDetector {
 public:
  JudgePointDetector() { PointList.reserve(10); }

  // The points of this frame, in the order of the runtime's touches.
  std::vector<JudgePointData> PointList;
  // Points added by the debug tools.
  std::vector<JudgePointData> DebugPointList;

  // The mouse and keyboard point takes the settings' click finger id.
  void Initialize();
  // Once a frame, before the judgement pass.
  void Update();

  // Development inputs; nothing calls them during a play.
  void AddClickPoint();
  void AddDebugPoint(float x, float y, int index);

 private:
  void AddTouchPoint();
  // Whether the touch is a press the debug GUI holds (from its landing on a
  // GUI window to its release); such a finger makes no point.
  bool IsGuiPress(const engine::Touch& touch);

  std::vector<JudgePointData> _prevPointList;
  JudgePointData _clickData;
  std::set<int> _guiFingers;
};
