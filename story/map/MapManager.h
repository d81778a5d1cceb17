#pragma once
// MapScene.MapManager: the controller of the world map. It places the
// character on the step where the last visit ended, moves it along the ways
// to a touched step (asking the way's price the first time a step is
// reached), records the progress in the map's save record, runs the step's
// event and keeps the map's completion effect and music up to date. The
// view and its objects draw; the manager only decides.
#include <cstdint>
#include <memory>

#include "engine/core/Ptr.h"
#include "framework/statemachine/SingletonStateInScene.h"
#include "masterdata/ids/EventID.h"
#include "masterdata/ids/OrdealID.h"
#include "masterdata/ids/StepStateID.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
namespace ValsetEngine::UI {
class TWButton;
}
namespace Conversation {
class ConversationDialog;
class ConversationInfo;
}  // namespace Conversation
class OrdealDialog;
namespace Map {
class MapInfo;
}
namespace UserDatas {
class MapStatus;
}

namespace MapScene {

namespace MapManagerStates {
TW_ENUM(eState, Loading = 0, Enter = 1, Idle = 2, Move = 3, Event = 4, Done = 5)
TW_ENUM(eEventState, Invalid = 0, StartConv = 1, RewardDialog = 2, OrdealDialog = 3, OrdealSkipDialog = 4,
        AfterConv = 5)
}  // namespace MapManagerStates

class MapManager : public SingletonStateInScene<MapManager, MapManagerStates::eState> {
  TW_TYPE(MapManager, SingletonStateInScene<MapManager, MapManagerStates::eState>)
 public:
  using eState = MapManagerStates::eState;
  using eEventState = MapManagerStates::eEventState;
  static constexpr const char* NotEnoughTPText = "TPが足りないよ！\n楽曲をプレイしてTPを貯めてこよう！";
  static constexpr const char* MoveQuestionText = "{0}TP を消費して\nこのステップに移動しますか？";
  static constexpr const char* SkipQuestionText = "{0}TP で課題曲をスキップできるよ！\nスキップする？";
  static constexpr const char* SkippedText = "課題曲をスキップしました！\n{0}TP → {1}TP";
  static constexpr const char* WorldRewardText = "新しいワールドが解き放たれた！";
  static constexpr const char* SongRewardText = "新しい楽曲が解き放たれた！";
  static constexpr const char* DifficultyRewardText = "新しい難易度が解き放たれた！";
  static constexpr const char* ActorRewardText = "新しい仲間が加わった！";
  static constexpr const char* ItemsRewardText = "アイテムを見つけた！";
  // A change the disk refused: nothing of it was kept.
  static constexpr const char* NotSavedText = "記録できませんでした。\nもう一度お試しください。";
  static constexpr const char* ItemRewardSuffix = "を見つけた！";

  engine::Ptr<engine::RectTransform> ContaintsGroup;
  engine::Ptr<ValsetEngine::UI::TWButton> BackButton;
  engine::Ptr<ValsetEngine::UI::TWButton> ResetButton;
  ID::EventID CurrentEventID = ID::EventID::Invalid;
  std::int32_t StepID = -1;
  std::int32_t RequireStepID = -1;
  engine::Ptr<Conversation::ConversationDialog> ConversationDialog;
  // Template of the ordeal dialog (kept inactive) and the copy made from it on first use.
  engine::Ptr<::OrdealDialog> OrdealDialogOriginal;
  engine::Ptr<::OrdealDialog> OrdealDialog;
  engine::Ptr<engine::GameObject> IbaraScreenEffect;
  eEventState EventState = eEventState::Invalid;

  bool IsIdle() const { return State() == eState::Idle; }
  ID::MapID MapID() const;
  UserDatas::MapStatus* MapStatus() const;
  const Map::MapInfo* MapInfo() const;

  void OnStepTouch(std::int32_t step);
  void OnStep(std::int32_t step, bool isAutoTransition);
  // A move the disk refused: back on the step it started from, told so.
  void MoveNotSaved(std::int32_t from);
  // The event's reward is not given yet (the disk refused it).
  static bool RewardOwed(ID::EventID eventID);
  void SetCompeteStep(std::int32_t step, ID::EventID eventID);
  static bool IsOrdealRewardStacked(ID::StepStateID state, ID::OrdealID ordeal);
  void UpdateMapCompleteState();
  void GoNext(eState state, bool blockSameState = false) override;

  engine::Routine WaitConversationDialog(std::shared_ptr<Conversation::ConversationInfo> info);
  engine::Routine WaitWorldCompleteDialog(ID::EventID eventID);
  engine::Routine WaitRewardDialog(ID::EventID eventID);
  engine::Routine PlayAfterOrdealDialog();

  engine::Routine ExecuteLoading();
  engine::Routine ExecuteEnter();
  engine::Routine ExecuteIdle();
  engine::Routine ExecuteMove();
  engine::Routine ExecuteEvent();
  engine::Routine ExecuteDone();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Saves the step's new state with the map's record.
  void SetStepState(std::int32_t step, ID::StepStateID state);
  void RefreshIcons();
};

}  // namespace MapScene
