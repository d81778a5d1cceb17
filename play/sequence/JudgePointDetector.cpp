/*
 * Rebuilds the frame's list of judge points from the touches the engine reports. Update keeps the
 * last frame's points just long enough for AddTouchPoint to look up a finger's start time, and
 * drops the touches that IsGuiPress claims for the debug GUI. The click and debug methods feed the
 * same kind of point from a mouse, a key or given coordinates.
 */
#include "play/sequence/JudgePointDetector.h"

#include "engine/core/Time.h"
#include "engine/debugui/DebugUI.h"
#include "engine/input/Input.h"
#include "masterdata/settings/TouchSO.h"
#include "play/sequence/PlaySequence.h"

void JudgePointDetector::Initialize() { _clickData.FingerID = SO::TouchSO::Ins()->ClickFingerID; }

void JudgePointDetector::Update() {
  // Swapping keeps last frame's points for the start time lookup and reuses both buffers. It must
  // come before the clear, which would otherwise wipe them.
  _prevPointList.swap(PointList);
  PointList.clear();
  const PlaySequence* sequence = PlaySequence::Ins();
  if (sequence && sequence->IsAuto) return;
  AddTouchPoint();
}

void JudgePointDetector::AddTouchPoint() {
  for (const engine::Touch& touch : engine::Input::Touches()) {
    if (IsGuiPress(touch)) continue;
    JudgePointData point;
    // A finger that is already down is matched by its id to take over its StartTime; a Began touch
    // overwrites that below with the present time.
    for (const JudgePointData& before : _prevPointList) {
      if (before.FingerID == touch.fingerId) {
        point.StartTime = before.StartTime;
        break;
      }
    }
    point.FingerID = touch.fingerId;
    point.Position.Screen = touch.position;
    point.StartPosition.Screen = touch.rawPosition;
    point.Position.ScreenDelta = touch.deltaPosition;
    switch (touch.phase) {
      case engine::TouchPhase::Moved:
      case engine::TouchPhase::Stationary:
        point.State = ID::InputStateID::Button;
        break;
      case engine::TouchPhase::Ended:
      case engine::TouchPhase::Canceled:
        point.State = ID::InputStateID::Release;
        break;
      case engine::TouchPhase::Began:
        point.State = ID::InputStateID::Trigger;
        point.StartTime = engine::Time::TimeSinceStart();
        break;
    }
    PointList.push_back(point);
  }
}

bool JudgePointDetector::IsGuiPress(const engine::Touch& touch) {
  if (touch.phase == engine::TouchPhase::Began) {
    // Without a debug GUI (the normal game) every finger plays.
    const engine::DebugUI* gui = engine::DebugUI::Find();
    if (gui && gui->WantsPress(touch.fingerId)) _guiFingers.insert(touch.fingerId);
  }
  // The finger stays claimed after it slides off the window, because only its landing is tested
  // against the GUI.
  if (!_guiFingers.count(touch.fingerId)) return false;
  // The release frame still returns true, so the finger ends without leaving a lone Release point.
  // Its id is then free for a new touch.
  if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled)
    _guiFingers.erase(touch.fingerId);
  return true;
}

void JudgePointDetector::AddClickPoint() {
  static constexpr int kKeys[] = {engine::KeyCode::Left, engine::KeyCode::Right, engine::KeyCode::Up,
                                  engine::KeyCode::Down};
  bool down = engine::Input::GetMouseButtonDown(0) || engine::Input::GetMouseButtonDown(1);
  bool held = engine::Input::GetMouseButton(0) || engine::Input::GetMouseButton(1);
  bool up = engine::Input::GetMouseButtonUp(0) || engine::Input::GetMouseButtonUp(1);
  for (int key : kKeys) {
    down = down || engine::Input::GetKeyDown(key);
    held = held || engine::Input::GetKey(key);
    up = up || engine::Input::GetKeyUp(key);
  }
  const engine::Vector3 mouse = engine::Input::MousePosition();
  const engine::Vector2 at{mouse.x, mouse.y};
  if (down) {
    _clickData.State = ID::InputStateID::Trigger;
    _clickData.StartPosition.Screen = at;
    _clickData.Position.Screen = at;
    _clickData.StartTime = engine::Time::TimeSinceStart();
  } else if (held) {
    // Trigger lasts one call: the next call with the button still held turns it into Button.
    if (_clickData.State == ID::InputStateID::Trigger) {
      _clickData.State = ID::InputStateID::Button;
    } else if (_clickData.State == ID::InputStateID::None) {
      _clickData.State = ID::InputStateID::Trigger;
    }
  } else if (up) {
    _clickData.State = ID::InputStateID::Release;
  } else if (_clickData.State == ID::InputStateID::Release) {
    // Release is also reported once, then the state falls to None and no point is added.
    _clickData.State = ID::InputStateID::None;
  }
  // The delta needs the old position, so it is taken before the overwrite: x going from 100 to 130
  // gives 30. On a press the position was just set, so the delta is 0.
  _clickData.Position.ScreenDelta = {at.x - _clickData.Position.Screen.x, at.y - _clickData.Position.Screen.y};
  _clickData.Position.Screen = at;
  if (_clickData.State != ID::InputStateID::None) PointList.push_back(_clickData);
}

void JudgePointDetector::AddDebugPoint(float x, float y, int index) {
  JudgePointData point;
  point.FingerID = index;
  point.Position.Screen = {x, y};
  point.StartPosition.Screen = {x, y};
  point.State = ID::InputStateID::Trigger;
  DebugPointList.push_back(point);
}
