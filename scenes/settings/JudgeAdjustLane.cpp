/*
 * Draws beat lines in time with the calibration music and reports how far each tap falls from the
 * nearest beat. Awake prepares the clock and the line pool, and entering Playing restarts both the
 * clock and the line times. Each playing frame then updates the clock, rents the lines that have
 * come due and checks for a tap; entering Idle hands the lines back.
 */
#include "scenes/settings/JudgeAdjustLane.h"

#include <cmath>

#include "engine/audio/SoundPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"

namespace Option {

TW_DEFINE_TYPE(JudgeAdjustLane, "Option.JudgeAdjustLane") {
  TW_FIELD(Distance);
  TW_FIELD(Speed);
  TW_FIELD(CenterPivotX);
  TW_FIELD(TapCollision);
  TW_FIELD(LaneArea);
  TW_FIELD(LineOriginal);
  TW_FIELD(JudgeLineObject);
  TW_FIELD(TapTimingAdjust);
  TW_METHOD(EnterIdle);
  TW_METHOD(ExecuteIdle);
  TW_METHOD(EnterPlaying);
  TW_METHOD(ExecutePlaying);
  TW_METHOD(ExecutePostPlay);
}

void JudgeAdjustLane::Awake() {
  StateMonoBehavior<eState>::Awake();
  Player.Initialize();
  if (LineOriginal) {
    // The template stays hidden; the lines on the lane come from the pool built on it.
    LineOriginal->gameObject()->SetActive(false);
    LinePool.Initialize(LineOriginal.Get(), LineOriginal->transform()->Parent(), kPoolCapacity);
  }
}

float JudgeAdjustLane::LaneWidth() const { return LaneArea ? LaneArea->GetRect().width : 0.0f; }

// Returns the signed distance to the nearest beat. With q = 0.5, a tap at 1.4 has phase 0.4, past
// the half, and gives 0.1 early; a tap at 1.1 has phase 0.1 and gives -0.1, late.
float JudgeAdjustLane::TapDistance(float laneSecond, float q, float tapTimingAdjust) {
  // The phase within the beat, from 0 up, also before the lane time's zero:
  // a remainder with the sign of a negative time would measure to a beat that
  // is not the nearest.
  float r = std::fmod(laneSecond, q);
  if (r < 0) r += q;
  const float t = r + tapTimingAdjust;
  return t > q / 2 ? q - t : -t;
}

void JudgeAdjustLane::EnterIdle() { LinePool.ReturnAll(); }

void JudgeAdjustLane::EnterPlaying() {
  Player.Play();
  // Line times begin two measures before the cue's start, so there are also lines for the time
  // before the first beat.
  LastGeneratedSecond = Player.StartSecond - 2 * Player.MeasureInterval();
  m_count = 0;
}

void JudgeAdjustLane::ExecutePlaying() {
  if (JudgeLineObject) {
    engine::Vector2 at = JudgeLineObject->AnchoredPosition();
    // Worked out every frame, so the judge line follows a change in the lane's width.
    at.x = LaneWidth() * CenterPivotX;
    JudgeLineObject->SetAnchoredPosition(at);
  }

  // Must come first: the line times and the tap distance below are read from this clock.
  Player.UpdateSeconds();
  const float q = Player.MeasureInterval() * 0.25f;
  const float total = Player.TotalSecond();
  const float p = std::fmod(total, q);
  // Looks ahead by the time a line needs to cover Distance. Subtracting p rounds the lane time
  // down to a beat: with a 0.5 s beat, a total of 3.7 and a look-ahead of 2, lines are made for
  // times below 5.5.
  while (LineOriginal && LastGeneratedSecond < Distance / Speed + (total - p)) {
    JudgeAdjustLine* line = LinePool.Rent();
    line->Player = this;
    line->TargetSecond = LastGeneratedSecond;
    if (line->TargetGraphic) {
      engine::Color c = line->TargetGraphic->GetColor();
      // Set on every rented line, since a reused one may still carry the other alpha.
      c.a = m_count % 4 == 0 ? kMeasureLineAlpha : kBeatLineAlpha;
      line->TargetGraphic->SetColor(c);
    }
    line->UpdatePosition();
    LastGeneratedSecond += Player.RhythmData.DonomInterval();
    ++m_count;
  }

  // Several touches in one frame give a single report.
  if (IsTapped() && !OnTap.Empty()) OnTap.Invoke(TapDistance(Player.TotalSecond(), q, TapTimingAdjust));
}

bool JudgeAdjustLane::IsTapped() {
  _tapList.clear();
  for (const engine::Touch& touch : engine::Input::Touches())
    if (touch.phase == engine::TouchPhase::Began) _tapList.push_back({touch.position.x, touch.position.y, 0});
  if (engine::Input::GetMouseButtonDown(0)) _tapList.push_back(engine::Input::MousePosition());
  // Without a touch area, touches and clicks are ignored, but the keys below still count.
  if (TapCollision) {
    // The touch area as it lies on the screen: on a scaled canvas one canvas
    // unit is not one pixel, so its size is taken from its corners.
    engine::Vector3 corners[4];
    TapCollision->GetWorldCorners(corners);
    // Opposite corners give position and size, which holds for an area that is not rotated.
    const engine::Rect area{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    for (const engine::Vector3& point : _tapList)
      if (area.Contains({point.x, point.y})) return true;
  }
  return engine::Input::GetKeyDown(engine::KeyCode::Space) || engine::Input::GetKeyDown(engine::KeyCode::Return);
}

void JudgeAdjustLane::OnEnable() {
  StateMonoBehavior<eState>::OnEnable();
  // The state machine may not exist yet when the object is first enabled.
  if (_stateMachine) GoNext(eState::Idle);
}

void JudgeAdjustLane::OnDisable() {
  StateMonoBehavior<eState>::OnDisable();
  GoNext(eState::Idle);
  // EnterIdle only returns the lines, so the music is stopped separately.
  Player.Stop();
}

void JudgeAdjustLane::OnDestroy() {
  StateMonoBehavior<eState>::OnDestroy();
  Player.Source.reset();
}

void JudgeAdjustLane::OnApplicationPause(bool paused) {
  StateMonoBehavior<eState>::OnApplicationPause(paused);
  if (paused) Player.Pause();
  else Player.Resume();
}

void JudgeAdjustLane::OnCloned(const engine::CloneMap& map) {
  StateMonoBehavior<eState>::OnCloned(map);
  engine::Retarget(TapCollision, map);
  engine::Retarget(LaneArea, map);
  // Awake builds the pool from LineOriginal and its parent, so this must lead to the copy's own
  // template.
  engine::Retarget(LineOriginal, map);
  engine::Retarget(JudgeLineObject, map);
}

}  // namespace Option
