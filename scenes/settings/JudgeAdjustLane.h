#pragma once
// Option.JudgeAdjustLane: the tapping lane of the timing calibration. It plays
// the calibration music through its own clock, scrolls one pooled line per
// beat towards the judge line, and hands each frame's tap to OnTap as the
// signed distance to the nearest beat of the lane time (s, positive when the
// tap came early). Idle takes the lines away and leaves the music running;
// PostPlay freezes the lane; turning the lane off stops the music.
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "framework/core/GameObjectPool.h"
#include "framework/statemachine/StateMonoBehavior.h"
#include "scenes/settings/AudioAdjustPlayer.h"
#include "scenes/settings/JudgeAdjustLine.h"

namespace engine {
class RectTransform;
}

namespace Option {

namespace JudgeAdjustLaneStates {
TW_ENUM(eState, Idle = 0, Playing = 1, PostPlay = 2)
}

class JudgeAdjustLane : public StateMonoBehavior<JudgeAdjustLaneStates::eState> {
  TW_TYPE(JudgeAdjustLane, StateMonoBehavior<JudgeAdjustLaneStates::eState>)
 public:
  using eState = JudgeAdjustLaneStates::eState;

  static constexpr int kPoolCapacity = 20;
  static constexpr float kMeasureLineAlpha = 1.0f;
  static constexpr float kBeatLineAlpha = 0.3f;

  JudgeAdjustLane() = default;
  // A copy has its own clock, pool and listeners.
  JudgeAdjustLane(const JudgeAdjustLane& other)
      : StateMonoBehavior<eState>(other),
        Distance(other.Distance),
        Speed(other.Speed),
        CenterPivotX(other.CenterPivotX),
        TapCollision(other.TapCollision),
        LaneArea(other.LaneArea),
        LineOriginal(other.LineOriginal),
        JudgeLineObject(other.JudgeLineObject),
        TapTimingAdjust(other.TapTimingAdjust) {}

  // How far ahead of the current beat lines are made (lane units).
  float Distance = 400;
  // Lane units per second.
  float Speed = 100;
  // The judge-line marker's place as a fraction of the lane width.
  float CenterPivotX = 0.5f;
  engine::Ptr<engine::RectTransform> TapCollision;
  engine::Ptr<engine::RectTransform> LaneArea;
  engine::Ptr<JudgeAdjustLine> LineOriginal;
  GameObjectPool<JudgeAdjustLine> LinePool;
  engine::Ptr<engine::RectTransform> JudgeLineObject;
  // Lane time of the next line to make.
  float LastGeneratedSecond = 0;
  engine::Event<float> OnTap;
  std::vector<engine::Vector3> _tapList;
  AudioAdjustPlayer Player;
  // Added to every tap's phase (s).
  float TapTimingAdjust = -0.22f;
  // Lines made since playing began.
  int m_count = 0;

  float LaneWidth() const;
  // The signed distance (s) of a tap at lane time t to the nearest beat of
  // length q, positive when early.
  static float TapDistance(float laneSecond, float q, float tapTimingAdjust);

  void EnterIdle();
  void ExecuteIdle() {}
  void EnterPlaying();
  void ExecutePlaying();
  void ExecutePostPlay() {}

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  // A touch began (or the mouse went down) inside the touch area this frame, or Space or Return.
  bool IsTapped();
};

}  // namespace Option
