/*
 * Tweens the anchored y of two rects, SwipeImageParent and InfosParent, from 0 to a covering
 * position in SwipeIn and on to a further one in SwipeOut. The tweens are not awaited: each state
 * waits for a time of its own and then calls GoNext, so tween lengths and waits must be changed
 * together. Between the swipes, Wait holds for a minimum time and for the owner's consent.
 * LoadingManager's scene ids choose between the first-load, play and ordinary looks.
 */
#include "flow/transition/SwipeTransition.h"

#include "engine/core/Time.h"
#include "engine/anim/Tweens.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Retarget.h"
#include "flow/core/InterfacePtr.h"
#include "flow/loading/LoadingManager.h"
#include "flow/loading/SceneTransitionManager.h"
#include "flow/scene/SceneResources.h"
#include "flow/scene/SelectedActors.h"
#include "flow/transition/IActorIconImage.h"
#include "framework/easing/EasingFunctions.h"
#include "framework/statemachine/Yield.h"

TW_DEFINE_TYPE(SwipeTransition, "SwipeTransition") {
  t.Implements<ISceneTransition>();
  TW_FIELD(InOutSecond);
  TW_FIELD(DispSecond);
  TW_FIELD(JacketDispSecond);
  TW_FIELD(SwipeImageParent);
  TW_FIELD(InfosParent);
  TW_FIELD(RefScaler);
  TW_FIELD(FrontImage);
  TW_FIELD(BodyImage);
  TW_FIELD(BackImage);
  TW_FIELD(MainActorIcon);
  TW_FIELD(PartnerActorIcon);
  TW_FIELD(LogoObject);
  TW_FIELD(SongInfoObject);
  TW_FIELD(FilterImage);
  TW_FIELD(Group);
  TW_FIELD(LogObject);
  TW_FIELD(InfoOutSpeed);
  TW_FIELD(ImageOutWait);
  TW_METHOD(ExecuteSwipeIn);
  TW_METHOD(ExecuteWait);
  TW_METHOD(ExecuteSwipeOut);
  TW_METHOD(ExecuteDone);
}

namespace {

// Skips a null object and one that is already in the wanted state.
void SetActive(engine::GameObject* go, bool on) {
  if (go && go->ActiveSelf() != on) go->SetActive(on);
}

engine::RectTransform* ParentRect(engine::RectTransform* rect) {
  return rect && rect->Parent() ? dynamic_cast<engine::RectTransform*>(rect->Parent()) : nullptr;
}

engine::RectTransform* RectOf(engine::Component* c) {
  return c ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr;
}

// Gives the rect its parent's size and puts it at the origin. Without a RectTransform parent the
// size stays, but the position is still reset.
void FitToParent(engine::RectTransform* rect) {
  if (!rect) return;
  if (engine::RectTransform* parent = ParentRect(rect)) {
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, parent->GetRect().width);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, parent->GetRect().height);
  }
  rect->SetAnchoredPosition({0, 0});
}

}  // namespace

void SwipeTransition::Awake() {
  StateMonoBehavior<eState>::Awake();
  // Stays invisible until ExecuteSwipeIn sets the alpha to 1.
  if (Group) Group->SetAlpha(0);
  if (RefScaler && SceneTransitionManager::IsExist()) RefScaler->Scaler = SceneTransitionManager::Ins()->Scaler;
}

void SwipeTransition::Destroy() { engine::Object::Destroy(gameObject()); }

bool SwipeTransition::IsPlayScene() const {
  return LoadingManager::ExistInstance() && LoadingManager::Ins()->SceneID == ID::SceneID::Play;
}

// Without a loading manager there is no previous scene to ask for, which counts as the first load
// too.
bool SwipeTransition::IsFirstScene() const {
  return !LoadingManager::ExistInstance() || !LoadingManager::Ins()->BeforeSceneID.IsValid();
}

IActorIconImage* SwipeTransition::Icon(const engine::Ptr<engine::GameObject>& object) const {
  return FindInterface<IActorIconImage>(object.Get());
}

// A bpm of 0 leaves the speed alone, so the jump in ExecuteSwipeOut keeps the walk's speed, 132 /
// 60 x 0.5 = 1.1.
void SwipeTransition::ForIcons(float bpm, float magnitude, ID::ActorCommonAnimeID animation) {
  for (IActorIconImage* icon : {Icon(MainActorIcon), Icon(PartnerActorIcon)}) {
    if (!icon) continue;
    if (bpm > 0) icon->SetSpeedFromBPM(bpm, magnitude);
    icon->SetAnimation(animation, false);
  }
}

// A missing image, or one without a RectTransform, counts as height 0, so the sums of heights
// still work.
float SwipeTransition::Height(const engine::Ptr<engine::Image>& image) {
  return image ? RectOf(image.Get()) ? RectOf(image.Get())->GetRect().height : 0.0f : 0.0f;
}

engine::Routine SwipeTransition::ExecuteSwipeIn() {
  // Catches pointer input over the scene until ExecuteDone turns it off.
  if (FilterImage) FilterImage->raycastTarget = true;
  if (LogObject) {
    LogObject->SetActiveFromPrefs();
    LogObject->gameObject()->SetActive(false);
  }
  if (Group) Group->SetAlpha(1);
  const bool first = IsFirstScene();
  const bool play = IsPlayScene();
  // The first load shows no logo, a play shows the song panel instead, and other loads show the
  // logo.
  if (LogoObject) SetActive(LogoObject.Get(), !first && !play);
  if (SongInfoObject) SetActive(SongInfoObject->gameObject(), play);
  // Replaces whatever value the field held; ExecuteSwipeOut uses it to delay the band after the
  // infos start to leave.
  ImageOutWait = play ? 0.2f : 0.0f;
  if (play && SongInfoObject) SongInfoObject->SetInfo(SceneResources::Ins()->SongID, SceneResources::Ins()->DifficultID);
  SetActive(MainActorIcon.Get(), !first);
  SetActive(PartnerActorIcon.Get(), !first);
  if (!first) {
    if (IActorIconImage* main = Icon(MainActorIcon)) main->SetActorID(SelectedActors::MainID());
    if (IActorIconImage* partner = Icon(PartnerActorIcon)) partner->SetActorID(SelectedActors::PartnerID());
    ForIcons(200, 1, ID::ActorCommonAnimeID::Jump);
  }
  // Both rects must be back at the origin and at full size before their heights are read and the
  // tweens start.
  FitToParent(SwipeImageParent.Get());
  FitToParent(InfosParent.Get());
  if (BodyImage) {
    engine::Canvas* canvas = BodyImage->GetCanvas();
    // Converts screen pixels to canvas units so that the body spans the screen: 1920 pixels at
    // scale 2 give 960. A scale of 0 is taken as 1 to avoid dividing by zero.
    const float scaleY = canvas ? canvas->transform()->LossyScale().y : 1.0f;
    if (engine::RectTransform* body = RectOf(BodyImage.Get()))
      body->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                      static_cast<float>(engine::Screen::Height()) / (scaleY != 0 ? scaleY : 1.0f));
  }
  // Runs before the height and scale are read below, so any change it makes to them counts in the
  // target.
  if (RefScaler) RefScaler->Update();
  if (InfosParent) {
    // The height as scaled: 1000 at scale 0.8 moves by 800.
    const float to = InfosParent->GetRect().height * InfosParent->LocalScale().y;
    // The lambdas hold their own copy of the pointer and test it on each call, since the tween
    // runs on after this routine moves on. Only y changes; EaseOutBack goes a little past the
    // target and settles back.
    engine::Tweens::To([rect = InfosParent] { return rect ? rect->AnchoredPosition().y : 0.0f; },
                       [rect = InfosParent](float y) {
                         if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
                       },
                       to, InOutSecond)
        .SetTarget(InfosParent.Get())
        .SetEase(EasingFunctions::GetEasingFunction(eEase::EaseOutBack));
  }
  // With a front of 100 and a body of 960 the band stops at 1060.
  if (SwipeImageParent)
    engine::Tweens::AnchorPos(SwipeImageParent.Get(), {0, Height(FrontImage) + Height(BodyImage)}, InOutSecond);
  co_yield Yield::Wait(InOutSecond);
  GoNext(eState::Wait);
}

engine::Routine SwipeTransition::ExecuteWait() {
  ForIcons(132, 0.5f, ID::ActorCommonAnimeID::Walk);
  // Chosen once on entering the state: a play gets the longer time, so the song panel can be read.
  const float target =
      LoadingManager::ExistInstance() && LoadingManager::Ins()->SceneID == ID::SceneID::Play ? JacketDispSecond
                                                                                             : DispSecond;
  float elapsed = 0;
  // Both conditions must hold. With a target of 0.5 s, consent at 0.1 s still waits until 0.5 s,
  // and consent at 3 s ends the wait then.
  while (!(_isOpenable && elapsed >= target)) {
    co_yield nullptr;
    elapsed += engine::Time::DeltaTime();
  }
  GoNext(eState::SwipeOut);
}

engine::Routine SwipeTransition::ExecuteSwipeOut() {
  // SwipeIn left the band at a, so the tween to a + b moves it by b. With front and back 100 and
  // body 960, it goes from 1060 to 2120.
  const float a = Height(FrontImage) + Height(BodyImage);
  const float b = Height(BodyImage) + Height(BackImage);
  ForIcons(0, 0, ID::ActorCommonAnimeID::Jump);
  if (InfosParent) {
    // SwipeIn stopped at one scaled height, so twice that moves the infos on by the same distance
    // again. By the default values this takes 0.5 x 0.75 = 0.375 s.
    const float to = 2.0f * InfosParent->GetRect().height * InfosParent->LocalScale().y;
    engine::Tweens::To([rect = InfosParent] { return rect ? rect->AnchoredPosition().y : 0.0f; },
                       [rect = InfosParent](float y) {
                         if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
                       },
                       to, InOutSecond * InfoOutSpeed)
        .SetTarget(InfosParent.Get());
  }
  // Before a play the infos get a head start of 0.2 s; otherwise the band leaves with them.
  co_yield Yield::Wait(ImageOutWait);
  if (SwipeImageParent) {
    engine::Tweens::To([rect = SwipeImageParent] { return rect ? rect->AnchoredPosition().y : 0.0f; },
                       [rect = SwipeImageParent](float y) {
                         if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
                       },
                       a + b, InOutSecond)
        .SetTarget(SwipeImageParent.Get());
  }
  co_yield Yield::Wait(InOutSecond);
  GoNext(eState::Done);
}

engine::Routine SwipeTransition::ExecuteDone() {
  // Input is freed only here, although IsOpen is already true from the start of SwipeOut.
  if (FilterImage) FilterImage->raycastTarget = false;
  co_yield nullptr;
}

// Passes each object reference through the clone map; a new Ptr field needs its own line here.
void SwipeTransition::OnCloned(const engine::CloneMap& map) {
  StateMonoBehavior<eState>::OnCloned(map);
  engine::Retarget(SwipeImageParent, map);
  engine::Retarget(InfosParent, map);
  engine::Retarget(RefScaler, map);
  engine::Retarget(FrontImage, map);
  engine::Retarget(BodyImage, map);
  engine::Retarget(BackImage, map);
  engine::Retarget(MainActorIcon, map);
  engine::Retarget(PartnerActorIcon, map);
  engine::Retarget(LogoObject, map);
  engine::Retarget(SongInfoObject, map);
  engine::Retarget(FilterImage, map);
  engine::Retarget(Group, map);
  engine::Retarget(LogObject, map);
}
