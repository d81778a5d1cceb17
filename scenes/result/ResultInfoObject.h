#pragma once
// ResultScene.ResultInfoObject: the score and judgement panel: score, best
// score and its difference, new-record label, rank, status banner, the three
// judge rows and the highest combo.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"

namespace engine {
class GameObject;
class Image;
class LayoutElement;
class Text;
}  // namespace engine

namespace ResultScene {

class ResultInfoObject : public engine::Behaviour {
  TW_TYPE(ResultInfoObject, engine::Behaviour)
 public:
  engine::Ptr<engine::Text> ScoreText;
  engine::Ptr<engine::GameObject> NewRecordLabel;
  engine::Ptr<engine::Text> HighScoreText;
  engine::Ptr<engine::Text> HighScoreDifferenceText;
  engine::Ptr<engine::Text> HighScoreDifferenceUnit;
  engine::Ptr<engine::Image> RankImage;
  engine::Ptr<engine::Image> StatusImage;
  engine::Ptr<engine::LayoutElement> StatusLayoutElement;
  // Rows 0 Just (with JustPlus), 1 Near, 2 Miss.
  std::vector<engine::Ptr<engine::Image>> JudgeCountImage;
  std::vector<engine::Ptr<engine::Text>> JudgeCountText;
  engine::Ptr<engine::Text> MaxComboText;

  void Initialize();

  // Seven zero-padded digits.
  static std::string ScoreString(std::int32_t score);
  // Right-aligned in seven places: (7 - digits) spaces, then the number;
  // the value 0 counts no digits, so it gets seven spaces.
  static std::string PaddedNumber(std::int32_t value);
  // The best score as shown: padded like the difference (a record that holds
  // no play yet shows its 0 so), or "-------" when the chart has no record.
  static std::string HighScoreString(bool hasBest, std::int32_t best);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ResultScene
