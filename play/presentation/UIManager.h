#pragma once
// UIManager: the play scene's head-up display. It builds the skinned parts
// (header with song information and score, gauge, centre information),
// decides which skill counters show and places their row above the safe
// area; the play sequence reaches the header, the banners, the pause dialog,
// the cut-in and the counters through it (as the scene's IPlayPresentation).
#include "engine/core/Ptr.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "framework/statemachine/SingletonInScene.h"
#include <memory>

#include "play/sequence/IPlayPresentation.h"

class SongInfoObject;
class ScoreInfoObject;
class GaugeObject;
class CenterInfoObject;
class GuardParamObject;
class DeathParamObject;
namespace PlayScene {
class HeaderObject;
class LastNoteEffect;
class PlayResultEffect;
class PauseDialog;
class StartCutIn;
}  // namespace PlayScene

class UIManager : public SingletonInScene<UIManager> {
  TW_TYPE(UIManager, SingletonInScene<UIManager>)
 public:
  UIManager() = default;
  // A copy builds its own parts.
  UIManager(const UIManager& other);

  engine::Ptr<engine::CanvasScaler> Scaler;
  engine::Ptr<PlayScene::LastNoteEffect> FullComboEffect;
  engine::Ptr<PlayScene::PlayResultEffect> PlayResult;
  engine::Ptr<PlayScene::PauseDialog> PauseDialog;
  engine::Ptr<PlayScene::StartCutIn> StartCutIn;
  engine::Ptr<GuardParamObject> GuardParam;
  engine::Ptr<DeathParamObject> DeathParam;
  engine::Ptr<engine::HorizontalLayoutGroup> SkillParamsLayout;
  int SkillParamLayoutBottomPaddingInNotExistSafeArea = 20;
  int SkillParamLayoutBottomPaddingInExistSafeArea = -20;

  PlayScene::HeaderObject* Header() const { return header_.Get(); }
  SongInfoObject* SongInfo() const { return songInfo_.Get(); }
  ScoreInfoObject* ScoreInfo() const { return scoreInfo_.Get(); }
  GaugeObject* GaugeInfo() const { return gaugeInfo_.Get(); }
  CenterInfoObject* CenterInfo() const { return centerInfo_.Get(); }

  void Initialize(const ::PlaySkin& skin);

  // The counters' row offset from the bottom for a safe area whose bottom
  // inset is safeAreaY pixels.
  int SkillParamsBottomPadding(float safeAreaY) const;

  // What the play sequence asks of the display, the effects and the stage.
  IPlayPresentation& Presentation() { return *presentation_; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  class ScenePresentation;
  // Guard and Death in slots 0 to 2 of the skill owner's table.
  void ShowSkillCounters();
  void PlaceSkillCounters();

  engine::Ptr<PlayScene::HeaderObject> header_;
  engine::Ptr<SongInfoObject> songInfo_;
  engine::Ptr<ScoreInfoObject> scoreInfo_;
  engine::Ptr<GaugeObject> gaugeInfo_;
  engine::Ptr<CenterInfoObject> centerInfo_;
  std::unique_ptr<IPlayPresentation> presentation_;
};
