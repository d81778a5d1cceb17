#pragma once
// The world select: the unlocked main-story worlds in one scrolling list of
// banners and the side-story worlds in a second one, shown only when there
// is one. Home opens it to go to the world map; the header's banner opens it
// in song-select mode (the all-worlds entry first, without Main_00).
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ptr.h"
#include "flow/dialog/DialogBase.h"
#include "masterdata/ids/MapID.h"
#include "scenes/common/IHeaderWorldSelectDialog.h"
#include "scenes/home/IHomeWorldSelectDialog.h"

namespace engine {
class Animator;
class ScrollRect;
class Sprite;
}  // namespace engine
namespace ValsetEngine::UI {
class TWButton;
}

namespace WorldSelect {

class WorldSelectBanner;

namespace WorldSelectDialogStates {
TW_ENUM(eState, Loading = 0, In = 1, Display = 2, Out = 3, Done = 4)
TW_ENUM(eExitCode, None = -1, Back = 0, Story = 1, SubStory = 2)
}  // namespace WorldSelectDialogStates

class WorldSelectDialog : public DialogBase<WorldSelectDialogStates::eState>,
                          public IHeaderWorldSelectDialog,
                          public HomeScene::IHomeWorldSelectDialog {
  TW_TYPE(WorldSelectDialog, DialogBase<WorldSelectDialogStates::eState>)
 public:
  using eState = WorldSelectDialogStates::eState;
  using eExitCode = WorldSelectDialogStates::eExitCode;
  static constexpr float TransitionTime = 0.4f;
  static constexpr const char* kToBeContinuedText = "今読めるお話はここまで！\nアップデートをお楽しみに！";

  WorldSelectDialog() = default;
  WorldSelectDialog(const WorldSelectDialog& other);

  engine::Ptr<engine::Animator> RootAnimator;
  engine::Ptr<engine::ScrollRect> MainSlider;
  engine::Ptr<engine::ScrollRect> SubSlider;
  engine::Ptr<ValsetEngine::UI::TWButton> CloseButton;
  engine::Ptr<engine::GameObject> SubStoryObject;
  engine::Ptr<WorldSelectBanner> ItemOriginal;
  std::shared_ptr<engine::Sprite> ToBeContinueSprite;

  std::function<void()> OnLoaded;
  std::vector<ID::MapID> MainStoryList;
  std::vector<ID::MapID> SubStoryList;
  // Invalid until a world is chosen: All is a choice of its own in song-select mode.
  ID::MapID SelectedMapID_ = ID::MapID::Invalid;
  bool IsSongSelect = false;
  bool IsNextTransition = false;

  eExitCode ExitCodeEnum() const { return static_cast<eExitCode>(_exitCode); }
  void ExitCodeEnum(eExitCode code) { SetExitCode(static_cast<int>(code)); }
  bool IsDone() const override { return State() == eState::Done; }

  // Chooses a world: only while the banners wait for a touch.
  void DecideMapID(ID::MapID world);

  // The header's and home's seams.
  void SetIsSongSelect(bool isSongSelect) override { IsSongSelect = isSongSelect; }
  ID::MapID SelectedMapID() const override { return SelectedMapID_; }
  void SetIsNextTransition(bool isNextTransition) override { IsNextTransition = isNextTransition; }
  void SetOnLoaded(std::function<void()> onLoaded) override { OnLoaded = std::move(onLoaded); }
  void GoDone() override { GoNext(eState::Done, true); }

  engine::Routine ExecuteLoading();
  engine::Routine ExecuteIn();
  void ExecuteDisplay() {}
  engine::Routine ExecuteOut();
  engine::Routine ExecuteDone();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Routine Load();
  WorldSelectBanner* AddBanner(engine::ScrollRect* slider, std::function<void()> onClick);
  void OnClose();
};

}  // namespace WorldSelect
