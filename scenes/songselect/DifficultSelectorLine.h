#pragma once
// One difficulty button of song select: the difficulty's name and icon, the
// current song's level there, a lock mark, and in an ordeal a blinking point
// bonus label. Invisible (but still touchable) where the song has no chart.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/core/TypeInfo.h"
#include "masterdata/ids/DifficultID.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine
namespace ValsetEngine::UI {
class AnimButton;
}

namespace SongSelect {

class DifficultSelectorLine : public engine::Behaviour {
  TW_TYPE(DifficultSelectorLine, engine::Behaviour)
 public:
  DifficultSelectorLine() = default;
  DifficultSelectorLine(const DifficultSelectorLine& other) = default;

  // The bonus labels of an ordeal.
  static constexpr const char* NormalBonusText = "TP<size=50%> </size>BONUS!";
  static constexpr const char* HighBonusText = "TP<size=40%> </size>BONUS!!";

  engine::Ptr<engine::Image> IconImage;
  engine::Ptr<engine::Text> DifficultyText;
  engine::Ptr<engine::Text> LevelText;
  engine::Ptr<ValsetEngine::UI::AnimButton> DifficultyButton;
  engine::Ptr<engine::Image> LockImage;
  engine::Ptr<engine::CanvasGroup> CanvasGroup;
  engine::Ptr<engine::Text> TpBonusText;
  engine::Color TpBonusColor1{1, 1, 1, 1};
  engine::Color TpBonusColor2{1, 1, 1, 1};

  ID::DifficultID DifficultIDValue() const { return _difficultID; }
  void SetDifficutlID(ID::DifficultID difficulty);
  void UpdateInfo();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  // The bonus label's blink.
  void Update() override;

 private:
  ID::DifficultID _difficultID = ID::DifficultID::Invalid;
  bool bound_ = false;
};

}  // namespace SongSelect
