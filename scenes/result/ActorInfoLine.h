#pragma once
// ResultScene.ActorInfoLine: one character's experience bar: icon, level and
// the fill inside the level, with the animated fills the sequence runs.
#include <cstdint>
#include <memory>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace UserDatas {
class ActorStatus;
}
class ActorIconImage;
class ExpTable;

namespace ResultScene {

class ActorInfoLine : public engine::Behaviour {
  TW_TYPE(ActorInfoLine, engine::Behaviour)
 public:
  engine::Ptr<ActorIconImage> ActorIcon;
  engine::Ptr<engine::Image> FillImage;
  engine::Ptr<engine::Text> LevelText;
  // Shapes the fill over 0..1.
  engine::AnimationCurve AddCurve;

  std::shared_ptr<UserDatas::ActorStatus> Status;
  std::int32_t BeforeLevel = 0;
  float BeforeExp = 0;
  bool IsAnimation = false;

  std::int32_t AfterLevel() const;
  float Fill() const;

  // The bar as it stood before the play: beforeTotalExp is the character's
  // total experience before it.
  void Initialize(std::shared_ptr<UserDatas::ActorStatus> status, float beforeTotalExp);
  // Fills to the experience now, or to the bar's end when the level rose.
  engine::Routine BeforeExpUpdate();
  // After a level-up: the new level, filled from 0 to the experience now.
  engine::Routine AfterExpUpdate();

  // "Lv.{0:D2}" of level index + 1.
  static std::string LevelString(std::int32_t levelIndex);

  void OnCloned(const engine::CloneMap& map) override;

 private:
  const ::ExpTable* Table() const;
  float NextExp(std::int32_t level) const;
  void SetFill(float fill);
  // 0.2 s lead-in, then the curve-shaped fill from start by dif over the
  // duration; a touch ends it at its final value.
  engine::Routine Animate(float start, float dif, float duration);
};

}  // namespace ResultScene
