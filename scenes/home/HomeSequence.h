#pragma once
// The home scene, the hub between the title and the rest of the game: the
// common header, the two chosen characters as large pictures (a touch plays
// one of their short voice lines), a scrolling backdrop and the buttons to
// the world map (through the world select), the music, the shop and back to
// the title. The menu music plays throughout.
#include <memory>

#include "engine/audio/Playback.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"
#include "flow/scene/SceneExitCodes.h"
#include "flow/scene/SceneSequence.h"
#include "masterdata/ids/ActorID.h"

namespace engine {
class Animator;
class RawImage;
class SoundPlayer;
}  // namespace engine
namespace ValsetEngine::UI {
class AnimButton;
class TWButton;
}  // namespace ValsetEngine::UI
class HeaderObject;
class IDialog;

namespace HomeScene {

class PictureArea;

namespace HomeSequenceStates {
TW_ENUM(eState, Loading = 0, Display = 1, Decided = 2, Done = 3)
}

class HomeSequence : public ExitCodeSequence<HomeSequence, HomeSequenceStates::eState,
                                             HomeSequenceExitCodes::eExitCode> {
  TW_TYPE(HomeSequence,
          ExitCodeSequence<HomeSequence, HomeSequenceStates::eState, HomeSequenceExitCodes::eExitCode>)
 public:
  using eState = HomeSequenceStates::eState;
  static constexpr float kHeaderFadeSecond = 0.4f;
  static constexpr float kPictureWaitSecond = 2.0f;

  HomeSequence();
  HomeSequence(const HomeSequence& other);
  ~HomeSequence() override;

  engine::Event<> OnLoadEnd;
  engine::Ptr<engine::Animator> ContentAnimator;
  engine::Ptr<ValsetEngine::UI::AnimButton> ShopButton;
  engine::Ptr<ValsetEngine::UI::AnimButton> RecordButton;
  engine::Ptr<ValsetEngine::UI::AnimButton> MusicButton;
  engine::Ptr<ValsetEngine::UI::AnimButton> MapButton;
  engine::Ptr<ValsetEngine::UI::AnimButton> BackButton;
  engine::Ptr<::HeaderObject> Header;
  engine::Ptr<engine::RawImage> BackImage;
  float BackImageUVScroll = 1;
  engine::Ptr<PictureArea> MainPicture;
  engine::Ptr<PictureArea> PartnerPicture;
  engine::Ptr<ValsetEngine::UI::TWButton> MainActorButton;
  engine::Ptr<ValsetEngine::UI::TWButton> PartnerActorButton;
  engine::Playback LastVoicePlayback;
  std::unique_ptr<engine::SoundPlayer> Source;
  // The world select opened from home, while it exists.
  IDialog* WorldSelectDialog() const;

  // Only Display lets the menu buttons act.
  bool IsTransitinalable() const { return State() == eState::Display; }
  // Either picture shows another character than the saved one.
  bool IsNeedPictureResourceLoading() const;

  engine::Routine OnLoad() override;
  // The character select's close task: the new pictures, under the waiting overlay when they change.
  engine::Routine ExecuteLoadPictures();
  engine::Routine LoadPictures();
  void OnWorldSelectEnd(IDialog* dialog);
  // One of the character's lines, unless one still plays.
  void PlayHomeVoice(ID::ActorID actor);
  void InitializePictures();

  engine::Routine ExecuteLoading();
  engine::Routine ExecuteDisplay();
  engine::Routine ExecuteDecided();
  engine::Routine ExecuteDone();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Decide(eExitCode code);
  void OnMapButton();
  engine::Ptr<engine::GameObject> worldSelectDialog_;
};

}  // namespace HomeScene
