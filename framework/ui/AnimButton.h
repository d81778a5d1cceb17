#pragma once
// A TW button that plays a "Submit" animation when clicked and can tell its
// owner when that animation is over. While the wait runs, its own click
// action is ignored (the other registered actions still run).
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"
#include "framework/ui/TWButton.h"

namespace engine {
class AnimationClip;
class Graphic;
class Image;
class Sprite;
}  // namespace engine

namespace ValsetEngine::UI {

class AnimButton : public TWButton {
  TW_TYPE(AnimButton, TWButton)
 public:
  AnimButton() = default;
  AnimButton(const AnimButton& other);

  engine::Ptr<engine::Image> ActiveImage;
  engine::Ptr<engine::Image> InactiveImage;
  engine::Ptr<engine::Image> EffectImage;
  // The graphic that takes touches; Collision turns it on and off.
  engine::Ptr<engine::Graphic> CollisionGraphic;
  engine::Ptr<engine::Graphic> GraphicImage;
  std::vector<engine::Ptr<engine::Graphic>> ActiveGraphicChildren;
  std::vector<engine::Ptr<engine::Graphic>> GraphicChildren;
  // Its length is the submit wait (0.24 s without a clip).
  std::shared_ptr<engine::AnimationClip> SubmitAnimation;
  // Turns the visual transition off during the submit wait.
  bool IsExclusiveTransitionAnimation = true;
  // Raised when the submit wait is over; the wait runs only when it is set.
  engine::Action OnSubmitAnimationEnd;

  bool IsAllowSubmitAnimation() const { return isAllowSubmitAnimation_; }
  void SetIsAllowSubmitAnimation(bool on) { isAllowSubmitAnimation_ = on; }
  // True while the submit wait runs.
  bool IsExclusiveSubmitAnimation() const { return isExclusiveSubmitAnimation_; }

  bool Collision() const;
  void SetCollision(bool on);
  // The sprite of the active, inactive and effect images.
  void SetSprites(std::shared_ptr<engine::Sprite> sprite);

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  // A button turned off during its submit wait is not left locked.
  void OnDisable() override;

 private:
  void OnClickSubmit();
  engine::Routine SubmitRoutine();
  void EndSubmitWait();

  bool isAllowSubmitAnimation_ = true;
  bool isExclusiveSubmitAnimation_ = false;
  engine::Coroutine submitRoutine_;
};

}  // namespace ValsetEngine::UI
