#pragma once
// The default transition: a band of three images swipes over the screen with
// the logo and the two characters (or, before a play, the song's panel),
// holds while its owner keeps it closed, and swipes away.
#include "engine/core/Ptr.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/scene/ISceneTransition.h"
#include "masterdata/ids/ActorCommonAnimeID.h"
#include "flow/transition/TransitionLog.h"
#include "flow/transition/TransitionSongInfo.h"
#include "framework/statemachine/StateMonoBehavior.h"
#include "framework/ui/ReferenceSizeScaler.h"

class IActorIconImage;

namespace SwipeTransitionStates {
TW_ENUM(eState, SwipeIn, Wait, SwipeOut, Done)
}

class SwipeTransition : public StateMonoBehavior<SwipeTransitionStates::eState>, public ISceneTransition {
  TW_TYPE(SwipeTransition, StateMonoBehavior<SwipeTransitionStates::eState>)
 public:
  using eState = SwipeTransitionStates::eState;

  float InOutSecond = 0.5f;
  float DispSecond = 0.5f;
  float JacketDispSecond = 2.0f;
  engine::Ptr<engine::RectTransform> SwipeImageParent;
  engine::Ptr<engine::RectTransform> InfosParent;
  engine::Ptr<ReferenceSizeScaler> RefScaler;
  engine::Ptr<engine::Image> FrontImage;
  engine::Ptr<engine::Image> BodyImage;
  engine::Ptr<engine::Image> BackImage;
  // Objects whose component implements IActorIconImage.
  engine::Ptr<engine::GameObject> MainActorIcon;
  engine::Ptr<engine::GameObject> PartnerActorIcon;
  engine::Ptr<engine::GameObject> LogoObject;
  engine::Ptr<TransitionSongInfo> SongInfoObject;
  engine::Ptr<engine::Graphic> FilterImage;
  engine::Ptr<engine::CanvasGroup> Group;
  engine::Ptr<TransitionLog> LogObject;
  bool _isOpenable = true;
  float _process = 0;
  float InfoOutSpeed = 0.75f;
  float ImageOutWait = 0.5f;

  bool IsClosed() const override { return State() > eState::SwipeIn; }
  bool IsOpen() const override { return State() > eState::Wait; }
  bool IsDone() const override { return State() == eState::Done; }
  bool IsOpenable() const override { return _isOpenable; }
  void IsOpenable(bool value) override { _isOpenable = value; }
  void Destroy() override;
  // The next scene is the play scene.
  bool IsPlayScene() const;
  // The first load of the run.
  bool IsFirstScene() const;

  engine::Routine ExecuteSwipeIn();
  engine::Routine ExecuteWait();
  engine::Routine ExecuteSwipeOut();
  engine::Routine ExecuteDone();

 protected:
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  IActorIconImage* Icon(const engine::Ptr<engine::GameObject>& object) const;
  void ForIcons(float bpm, float magnitude, ID::ActorCommonAnimeID animation);
  static float Height(const engine::Ptr<engine::Image>& image);
};
