/*
 * Plays through the game by stepping along a fixed table of stages, one look per frame.
 * BeforeFrame waits until the current stage's test holds, lets the scene settle, takes the
 * screenshot, touches the control that leads on and moves to the next stage. stage_ is the
 * position in the table, while settled_ and waited_ count frames within the stage and start afresh
 * with each one. Touches go through the input script, so their effect is seen only in later
 * frames. The tour ends by asking the runtime to quit, with the exit code telling success from
 * failure.
 */
#include "app/HeadlessTour.h"

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputScript.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "flow/loading/LoadingManager.h"
#include "flow/scene/SceneResources.h"
#include "flow/scene/SequenceManager.h"
#include "framework/ui/AnimButton.h"
#include "framework/ui/TWButton.h"
#include "play/note/INoteBase.h"
#include "play/presentation/effects/JudgeTextFx.h"
#include "play/sequence/PlayScore.h"
#include "play/sequence/PlaySequence.h"
#include "scenes/characters/levelup/LevelUpDialog.h"
#include "scenes/home/HomeSequence.h"
#include "scenes/result/ResultSequence.h"
#include "scenes/settings/OptionDialog.h"
#include "scenes/songselect/SongInfo.h"
#include "scenes/songselect/SongSelectSequence.h"
#include "scenes/title/TitleSequence.h"

namespace {

using Flow = SequenceManager::eState;

// The longest wait for one scene: a whole song and its result.
constexpr int kStageLimit = 60 * 180;

bool TitleShown() { return TitleSequence::Ins() && TitleSequence::Ins()->State() == TitleSequence::eState::Display; }
bool HomeShown() {
  // The instance is tested before it is used; the flow's state alone does not prove that the
  // scene's object exists.
  return SequenceManager::Ins()->State() == Flow::Home && HomeScene::HomeSequence::Ins() &&
         HomeScene::HomeSequence::Ins()->IsTransitinalable();
}
bool SongSelectShown() {
  return SequenceManager::Ins()->State() == Flow::SongSelect && LoadingManager::Ins()->IsDone() &&
         SongSelectSequence::Ins() && SongSelectSequence::Ins()->State() == SongSelectSequence::eState::Display;
}
// Serves both as the stage's test and as the way to its button, so a dialog that is not ready for
// input counts as absent in both.
Option::OptionDialog* Confirmation() {
  auto* dialog = engine::FindObjectOfType<Option::OptionDialog>();
  return dialog && dialog->IsTransitionable() ? dialog : nullptr;
}
bool Playing() { return PlaySequence::Ins() && PlaySequence::Ins()->State() == PlaySequence::eState::Play; }
// A moment of the play worth a picture: notes still coming down the lanes,
// a judgement's word in the air and a combo of a few notes.
bool PlayInFull() {
  // The cheap tests come first, since the scan below walks every component in the runtime and this
  // runs on each frame of the wait.
  if (!Playing() || !PlayScore::Ins() || PlayScore::Ins()->Combo < 8) return false;
  const JudgeTextFx* words = JudgeTextFx::Ins();
  if (!words || words->Pool().RentObjects().empty()) return false;
  // A note is plainly seen in its last moments before the judge line (the
  // lanes run far into the distance).
  const PlaySequence& play = *PlaySequence::Ins();
  const float now = play.ScorePlayer ? play.ScorePlayer->Second : 0.0f;
  int coming = 0, near = 0;
  for (engine::Component* c : engine::Runtime::Current()->AllComponents()) {
    const auto* note = dynamic_cast<const Score::Objects::INoteBase*>(c);
    // Notes that are inactive, being judged or already past do not count as coming.
    if (!note || !c->gameObject()->ActiveInHierarchy() || note->IsJudgeBegan() || note->IsJudgePast()) continue;
    ++coming;
    // With the song at 20.0 s, a note due at 20.3 s is near, while one due at 22.0 s only counts
    // as coming.
    if (note->ScoreSecond() - now < 0.5f) ++near;
  }
  return coming >= 3 && near >= 1;
}
bool ResultShown() {
  using ResultScene::ResultSequence;
  return SequenceManager::Ins()->State() == Flow::Result && LoadingManager::Ins()->IsDone() && ResultSequence::Ins() &&
         ResultSequence::Ins()->State() == ResultSequence::eState::DispIdle;
}

// One scene of the tour: reached when `shown` holds; after `settle` frames
// (its pictures and buttons come in) it is shot under `shot` (when given)
// and `next` names the control that moves on (none: the tour ends).
struct Stage {
  std::function<bool()> shown;
  int settle;
  const char* shot;
  std::function<const engine::Component*()> next;
};

// Eight stages for seven pictures: the second song select is passed without a shot. The play stage
// has no control to touch, as auto play carries the song to its result. The order must follow the
// game's own path, because a stage is tested only after the one before it is finished.
const std::vector<Stage>& Stages() {
  static const std::vector<Stage> stages = {
      {TitleShown, 30, "title", [] { return TitleSequence::Ins(); }},
      {HomeShown, 60, "home", [] { return HomeScene::HomeSequence::Ins()->MusicButton.Get(); }},
      {SongSelectShown, 30, "songselect", [] { return SongSelect::SongInfo::Ins()->PlayButton.Get(); }},
      {[] { return Confirmation() != nullptr; }, 0, "playconfirm",
       [] { return Confirmation()->PlayConfirmEnterButton.Get(); }},
      {PlayInFull, 0, "play", nullptr},
      {ResultShown, 30, "result", [] { return ResultScene::ResultSequence::Ins()->OkButton.Get(); }},
      {SongSelectShown, 30, nullptr, [] { return SongSelect::SongInfo::Ins()->BackButton.Get(); }},
      {HomeShown, 60, "home-again", nullptr},
  };
  return stages;
}

}  // namespace

HeadlessTour::HeadlessTour(std::string folder)
    : folder_(std::move(folder)), input_(std::make_unique<engine::InputScript>()) {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  // Only logged: the tour goes on, and Shoot reports the pictures it cannot write.
  if (ec) engine::Log::Error("tour: cannot make " + folder_ + ": " + ec.message());
}

// Defined here, where InputScript is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
HeadlessTour::~HeadlessTour() = default;

// Also true after Fail, which moves stage_ to the end; the exit code tells the two apart.
bool HeadlessTour::Done() const { return stage_ >= static_cast<int>(Stages().size()); }

void HeadlessTour::BeforeFrame() {
  if (Done() || !SequenceManager::ExistInstance()) return;
  // Set on every call, so auto play holds even if a scene has cleared it since the last frame.
  SceneResources::Ins()->IsAuto = true;
  const Stage& stage = Stages()[static_cast<size_t>(stage_)];
  if (settled_ < 0) {
    // A level-up on the way to the result is closed by its button.
    auto* levelUp = engine::FindObjectOfType<LevelUp::LevelUpDialog>();
    // At most one touch in 30 waiting frames, which gives the dialog time to close before it is
    // touched again.
    if (levelUp && levelUp->IsTransitionable() && levelUp->CloseButton && waited_ % 30 == 0)
      Tap(levelUp->CloseButton.Get());
    if (stage.shown()) {
      settled_ = 0;
    } else if (++waited_ > kStageLimit) {
      // Reached after more than 10,800 frames of waiting, which is 180 seconds at 60 frames a
      // second. The fallback text names the one stage without a shot.
      Fail(stage.shot ? stage.shot : "song select again");
    }
    return;
  }
  // With a settle of 30, thirty calls return here and the next one acts; with 0 the stage acts one
  // frame after it was reached.
  if (settled_++ < stage.settle) return;
  // The picture comes before the touch, which would start to change the scene.
  if (stage.shot) Shoot(stage.shot);
  if (stage.next) Tap(stage.next());
  ++stage_;
  settled_ = -1;
  waited_ = 0;
  if (Done()) engine::Runtime::Current()->Quit(0);
}

void HeadlessTour::Tap(const engine::Component* control) {
  // The screen's centre serves when the control is null or its transform is not a RectTransform.
  engine::Vector2 at{engine::RenderSystem::Get().ScreenWidth() / 2.0f, engine::RenderSystem::Get().ScreenHeight() / 2.0f};
  if (const auto* rect = control ? dynamic_cast<const engine::RectTransform*>(control->transform()) : nullptr) {
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 lie opposite each other, so their mean is the centre: (100, 200) and (300,
    // 260) give (200, 230).
    at = {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  // The wait puts the release in a later frame than the press, so the game sees the finger down in
  // between.
  input_->Down(0, at).Wait().Up(0, at);
}

void HeadlessTour::Shoot(const char* scene) {
  const std::string path = (std::filesystem::path(folder_) / (std::string(scene) + ".png")).string();
  if (engine::RenderSystem::Get().SaveScreenshot(path))
    engine::Log::Info("tour: wrote " + path);
  else
    engine::Log::Error("tour: cannot write " + path);
}

void HeadlessTour::Fail(const char* what) {
  engine::Log::Error(std::string("tour: the ") + what + " scene was not reached");
  // Puts the tour at its end, so BeforeFrame does nothing more if further frames run before the
  // runtime quits.
  stage_ = static_cast<int>(Stages().size());
  engine::Runtime::Current()->Quit(1);
}
