/*
 * Eases a displayed score towards the real one and writes it to two texts. Update calls Tick every
 * frame, Tick hands the current score to Step during the Play state, and Step moves DispValue and
 * redraws through Show. Load end and restart go through Initialize, which starts again from zero.
 */
#include "play/presentation/hud/ScoreInfoObject.h"

#include <cmath>

#include "engine/core/TypeInfo.h"
#include "engine/ui/Retarget.h"
#include "framework/core/NetFormat.h"
#include "play/presentation/hud/PlaySceneLink.h"
#include "play/sequence/PlayScore.h"

TW_DEFINE_TYPE(ScoreInfoObject, "ScoreInfoObject") {
  TW_FIELD(BackText);
  TW_FIELD(ValueText);
  TW_FIELD(AddRatio);
}

void ScoreInfoObject::Awake() {
  engine::Behaviour::Awake();
  if (PlaySequence* sequence = PlaySceneLink::RequireSequence(*this))
    PlaySceneLink::OnLoadEndAndRestart(*sequence, this, &ScoreInfoObject::Initialize);
}

void ScoreInfoObject::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(BackText, map);
  engine::Retarget(ValueText, map);
}

void ScoreInfoObject::Initialize() {
  DispValue = 0.0f;
  // The zeros are written here because Tick draws nothing outside the Play state.
  if (BackText) BackText->SetText(NetFormat::Format(0, "D7"));
  if (ValueText) ValueText->SetText("0");
  Tick();
}

void ScoreInfoObject::Step(float target) {
  // Fractional steps alone only approach the target, and Show cuts off decimals, so the last point
  // is closed by a jump. With ratio 0.2 and target 1000 the value runs 0, 200, 360, 488.
  if (std::fabs(target - DispValue) < 1.0f)
    DispValue = target;
  else
    DispValue += (target - DispValue) * AddRatio;
  Show();
}

void ScoreInfoObject::Show() {
  const int value = static_cast<int>(DispValue);
  if (BackText) BackText->SetText(NetFormat::Format(value, "D7"));
  if (ValueText) ValueText->SetText(std::to_string(value));
}

void ScoreInfoObject::Update() {
  engine::Behaviour::Update();
  Tick();
}

void ScoreInfoObject::Tick() {
  PlaySequence* sequence = PlaySequence::Ins();
  const PlayScore* score = PlayScore::Ins();
  if (!sequence || !score || sequence->State() != PlaySequence::eState::Play) return;
  Step(static_cast<float>(score->Counter.Score()));
}
