/*
 * Ties the header's pause button to the running PlaySequence. Start destroys the whole header when
 * there is no sequence, and otherwise binds the press once. Update then decides each frame whether
 * the button takes input. A press fades the button out, and UIManager's FadeInPauseButton is the
 * way back to full alpha.
 */
#include "play/presentation/PlayHeaderObject.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"
#include "play/presentation/hud/GaugeObject.h"
#include "play/presentation/hud/ScoreInfoObject.h"
#include "play/presentation/hud/SongInfoObject.h"
#include "play/sequence/PlaySequence.h"

TW_DEFINE_TYPE(PlayScene::HeaderObject, "PlayScene.HeaderObject") {
  TW_FIELD(SongInfo);
  TW_FIELD(GaugeParent);
  TW_FIELD(ScoreInfo);
  TW_FIELD(PauseButton);
  TW_FIELD(PauseButtonCnavasGroup);
  TW_FIELD(SizeScaler);
  TW_FIELD(BoostEffect);
  TW_FIELD(StatusText);
}

namespace PlayScene {

void HeaderObject::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(SongInfo, map);
  engine::Retarget(GaugeParent, map);
  engine::Retarget(ScoreInfo, map);
  engine::Retarget(PauseButton, map);
  engine::Retarget(PauseButtonCnavasGroup, map);
  engine::Retarget(SizeScaler, map);
  engine::Retarget(BoostEffect, map);
  engine::Retarget(StatusText, map);
  // UIManager sets the gauge at run time, so it is not in the type table but still needs
  // retargeting here.
  engine::Retarget(gauge_, map);
}

void HeaderObject::Start() {
  engine::Behaviour::Start();
  if (!PlaySequence::Ins()) {
    engine::Object::Destroy(gameObject());
    return;
  }
  if (PauseButton && !bound_) {
    bound_ = true;
    engine::Ptr<HeaderObject> self(this);
    PauseButton->SetCallback(engine::Action([self] {
      if (self) self->OnPushPause();
    }));
  }
}

void HeaderObject::OnPushPause() {
  if (PlaySequence* sequence = PlaySequence::Ins()) sequence->Pause();
  if (PauseButtonCnavasGroup) engine::Tweens::Fade(PauseButtonCnavasGroup.Get(), 0.0f, 0.5f);
}

void HeaderObject::Update() {
  engine::Behaviour::Update();
  PlaySequence* sequence = PlaySequence::Ins();
  if (!sequence || !PauseButton) return;
  const PlaySequence::eState state = sequence->State();
  // The button also stays interactable in the Pause state; in every state other than these two it
  // is switched off.
  PauseButton->SetInteractable(state == PlaySequence::eState::Play || state == PlaySequence::eState::Pause);
}

}  // namespace PlayScene
