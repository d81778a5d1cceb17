#pragma once
// The animate phase of one runtime: steps every enabled animator and
// named-clip player (in the order they were enabled), then every tween.
#include <vector>

#include "engine/anim/TweenRunner.h"
#include "engine/core/Ptr.h"
#include "engine/core/Runtime.h"

namespace engine {

class Animator;
class Animation;

class AnimationSystem : public RuntimeService {
 public:
  explicit AnimationSystem(Runtime& runtime);
  ~AnimationSystem() override;

  // Of the current runtime; Get creates it, Find does not (none without a runtime).
  static AnimationSystem& Get();
  static AnimationSystem* Find();

  void Add(Animator* animator);
  void Remove(Animator* animator);
  void Add(Animation* player);
  void Remove(Animation* player);

  TweenRunner& Tweens() { return tweens_; }

 private:
  void Step();

  Runtime& runtime_;
  int hook_ = 0;
  std::vector<Ptr<Animator>> animators_;
  std::vector<Ptr<Animation>> players_;
  TweenRunner tweens_;
};

}  // namespace engine
