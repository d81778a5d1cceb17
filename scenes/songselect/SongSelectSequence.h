#pragma once
// The song select scene's driver and its sequence for the loading manager.
// The player browses the looping song list of one category at one
// difficulty, hears the highlighted song's preview over its background and
// either decides it (to the play) or goes back (home, or the world map in an
// ordeal). The choice goes to the scene hand-over and the last-selected
// preferences on every way out. Previews pause the menu music; it resumes
// over 1000 ms when a preview stops.
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Ptr.h"
#include "engine/core/Routine.h"
#include "flow/scene/SceneExitCodes.h"
#include "flow/scene/SceneSequence.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/SongID.h"

namespace engine {
class Animator;
class Canvas;
class CanvasScaler;
class HorizontalLayoutGroup;
class LayoutElement;
class RectTransform;
}  // namespace engine
class HeaderObject;
namespace SongSelect {
class DifficultSelector;
}

namespace SongSelectSequenceStates {
TW_ENUM(eState, Loading = 0, Display = 1, Decide = 2, Done = 3)
}

class SongSelectSequence : public ExitCodeSequence<SongSelectSequence, SongSelectSequenceStates::eState,
                                                   SongSelectSequenceExitCodes::eExitCode> {
  TW_TYPE(SongSelectSequence, ExitCodeSequence<SongSelectSequence, SongSelectSequenceStates::eState,
                                               SongSelectSequenceExitCodes::eExitCode>)
 public:
  using eState = SongSelectSequenceStates::eState;

  SongSelectSequence() = default;
  // A copy starts unsubscribed and at the start of loading.
  SongSelectSequence(const SongSelectSequence& other);

  // The refusals of a locked or chartless choice.
  static constexpr const char* SongLockedText = "この楽曲を遊ぶには ";
  static constexpr const char* DifficultyLockedText = "この難易度を遊ぶには ";
  static constexpr const char* LockedTextEnd = " から\n呼び覚ます必要があります。";
  static constexpr const char* InvalidSongText = "無効な楽曲IDです。";

  engine::Ptr<engine::Canvas> MainCanvas;
  engine::Ptr<engine::CanvasScaler> CanvasScaler;
  engine::Ptr<engine::Animator> ContentAnimator;
  engine::Ptr<HeaderObject> Header;
  engine::Ptr<engine::RectTransform> SafeAreaTransform;
  engine::Ptr<engine::HorizontalLayoutGroup> SafeAreaLayoutGroup;
  engine::Ptr<engine::RectTransform> ContentTransform;
  engine::Ptr<SongSelect::DifficultSelector> DefaultDifficultSelector;
  engine::Ptr<SongSelect::DifficultSelector> TabletDifficultSelector;
  engine::Ptr<engine::LayoutElement> SafeAreaMargin;
  std::vector<engine::Ptr<engine::RectTransform>> SafeAreaObjectsIgnoreSongInfo;
  // Where the common header's layout is placed when the scene holds none.
  engine::Ptr<engine::RectTransform> HeaderParent;


  // The play-confirm settings dialog is open.
  bool IsDisplayOption = false;

  ID::SongID SongID() const;
  ID::DifficultID DifficultID() const;
  // Width / height at most 1.5.
  static bool IsTabletLayout();
  SongSelect::DifficultSelector* DifficultSelector() const;
  float LoadProgress() const override { return _loadProgress; }

  // The message for a choice that cannot be played: the world whose reward
  // unlocks it, or the invalid-song text when no reward does.
  static std::string LockedMessage(ID::SongID song, ID::DifficultID difficulty);

  void DecideSong();
  void GoExit();
  void SetPreviewSound(bool wait);
  void InitializeLayout();

  engine::Routine OnLoad() override;
  engine::Routine OnRelease() override;

  engine::Routine ExecuteLoading();
  void EnterDisplay();
  void ExecuteDisplay();
  engine::Routine ExecuteDecide();
  void EnterDone();
  void ExecuteDone();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void UpdateCanvasReferenceWidth();
  void OnCategoryChanged();
  void OnPreviewStart();
  void OnPreviewStop();
  // The song panel's jacket and play buttons take touches again.
  void EnableDecideButtons();
  void SetHeaderInteractable(bool on);
  // The header of the song-select form, made from its layout when needed.
  engine::Routine MakeHeader();
  void InitializeHeader();
  bool headerInitialized_ = false;

  float _loadProgress = 0;
  bool subscribed_ = false;
  bool backBound_ = false;
};

namespace SongSelect {
// Whether the running song select shows its play-confirm settings dialog.
inline bool IsDisplayOption() { return SongSelectSequence::Ins() && SongSelectSequence::Ins()->IsDisplayOption; }
}  // namespace SongSelect
