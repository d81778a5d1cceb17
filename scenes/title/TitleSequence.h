#pragma once
// The title scene: the player's two characters walk side by side until the
// player presses OK (or Return); then the records are saved, the title
// sound and the announcer's call play, and the scene ends towards home. The
// rights button opens the rights notices; the cloud button (hidden unless a
// build shows it) opens the cloud-sync account screen.
#include <memory>
#include <vector>

#include "engine/core/Ptr.h"
#include "flow/scene/SceneExitCodes.h"
#include "flow/scene/SceneSequence.h"

namespace engine {
class Layout;
}
namespace ValsetEngine::UI {
class TWButton;
}
namespace License {
class RightInfoDialog;
}
class ActorIconImage;
class IDialog;

namespace TitleSequenceStates {
TW_ENUM(eState, Loading = 0, Authenticate = 1, Display = 2, Reload = 3, Out = 4, Done = 5)
}

class TitleSequence
    : public ExitCodeSequence<TitleSequence, TitleSequenceStates::eState, TitleSequenceExitCodes::eExitCode> {
  TW_TYPE(TitleSequence,
          ExitCodeSequence<TitleSequence, TitleSequenceStates::eState, TitleSequenceExitCodes::eExitCode>)
 public:
  using eState = TitleSequenceStates::eState;

  TitleSequence() = default;
  TitleSequence(const TitleSequence& other) = default;

  engine::Ptr<License::RightInfoDialog> RightInfoDialogOriginal;
  engine::Ptr<ValsetEngine::UI::TWButton> OkButton;
  engine::Ptr<ValsetEngine::UI::TWButton> CloudButton;
  engine::Ptr<ValsetEngine::UI::TWButton> RightInfoButton;
  engine::Ptr<ActorIconImage> LeftIconImage;
  engine::Ptr<ActorIconImage> RightIconImage;
  std::vector<engine::Ptr<engine::GameObject>> EventHideObjects;
  // The account screen's template, opened by the cloud button.
  std::shared_ptr<engine::Layout> CloudSyncDialogOriginal;

  // The open rights dialog, or none.
  engine::Ptr<License::RightInfoDialog> RightInfoDialog;

  float LoadProgress() const override { return loadProgress_; }
  engine::Routine OnLoad() override;

  // Leaves the title: only in Display, once.
  void Out();
  void OpenRightInfoDialog();
  void OpenCloudSyncDialog();
  // The open account screen, or none.
  IDialog* CloudSyncDialog() const;

  engine::Routine ExecuteLoading();
  engine::Routine ExecuteAuthenticate();
  void ExecuteDisplay();
  engine::Routine ExecuteOut();
  engine::Routine ExecuteDone();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;

 private:
  float loadProgress_ = 0;
  engine::Ptr<engine::GameObject> cloudSyncDialog_;
};
