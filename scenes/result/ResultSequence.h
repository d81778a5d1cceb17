#pragma once
// ResultScene.ResultSequence: the scene after every finished play. It sets
// the scene up (header in its result form, the song's background, the result
// views through OnLoadEnd), presents the result in order (music, announcer,
// experience bars, level-up dialogs), then waits for the player to go on
// (song select, or the map during an ordeal) or to retry the chart. It saves
// nothing: the play already did; when it ends it stops the music and
// recomputes the rating in memory.
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Enum.h"
#include "engine/core/Ptr.h"
#include "engine/core/Routine.h"
#include "flow/scene/SceneExitCodes.h"
#include "flow/scene/SceneSequence.h"
#include "masterdata/ids/ActorID.h"

namespace engine {
class CanvasGroup;
class Layout;
class RectTransform;
class Sprite;
class Transform;
}  // namespace engine
namespace ValsetEngine::UI {
class RectSizeFitter;
class TWButton;
}  // namespace ValsetEngine::UI
class HeaderObject;

namespace ResultScene {

class ActorInfoObject;
class SceneResultInfo;

namespace ResultSequenceStates {
TW_ENUM(eState, Loading = 0, InAnime = 1, Display = 2, DispIdle = 3, Done = 4)
}

class ResultSequence : public ExitCodeSequence<ResultSequence, ResultSequenceStates::eState,
                                               ResultSequenceExitCodes::eExitCode> {
  TW_TYPE(ResultSequence,
          ExitCodeSequence<ResultSequence, ResultSequenceStates::eState, ResultSequenceExitCodes::eExitCode>)
 public:
  using eState = ResultSequenceStates::eState;

  ResultSequence() = default;
  // A copy starts without its run-time objects and listeners.
  ResultSequence(const ResultSequence& other);

  engine::Ptr<HeaderObject> Header;
  // The common header's layout, copied under HeaderParent when the scene
  // wakes (a scene cannot hold another layout's tree).
  std::shared_ptr<engine::Layout> HeaderLayout;
  engine::Ptr<engine::RectTransform> HeaderParent;
  engine::Ptr<ValsetEngine::UI::TWButton> OkButton;
  engine::Ptr<ValsetEngine::UI::TWButton> RetryButton;
  engine::Ptr<engine::CanvasGroup> SequenceButtonGroup;
  engine::Ptr<ActorInfoObject> ActorInfo;
  engine::Ptr<engine::Transform> BackGroundTransform;
  engine::Ptr<engine::Transform> InfoStransform;
  engine::Ptr<ValsetEngine::UI::RectSizeFitter> SongInfoBackImageFitter;
  // Status banners by ID.PlayStateID.
  std::vector<std::shared_ptr<engine::Sprite>> StatusSprite;
  // Raised once the scene has loaded; each result view fills itself in.
  engine::Event<> OnLoadEnd;

  // The instantiated background (a BackGroundObject or a
  // BackGroundCrossFadeObject), or none.
  engine::Ptr<engine::Behaviour> BackGround;

  // The hand-over of the play just finished; none when the scene was opened
  // on its own.
  static std::shared_ptr<SceneResultInfo> Info();

  engine::Routine OnLoad() override;

  // The buttons' actions (they act only in Display and DispIdle).
  void OnOk();
  void OnRetry();
  // The retry button is offered: no ordeal, or one not completed.
  static bool IsRetryAllowed();

  engine::Routine ExecuteLoading();
  engine::Routine ExecuteInAnime();
  engine::Routine ExecuteDisplay();
  void ExecuteDispIdle();
  void EnterDone();
  engine::Routine ExecuteDone();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void MakeHeader();
  void MakeBackGround();
  engine::Routine OpenLevelUpDialog(ID::ActorID actor, int beforeLevel, int afterLevel);
  bool IsButtonActive() const;
};

}  // namespace ResultScene
