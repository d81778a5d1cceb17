#pragma once
// The one rule of every result view: it fills itself in from the result
// sequence's OnLoadEnd, and an object made in a scene without that sequence
// destroys itself.
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace ResultScene {

class ResultView {
 public:
  ResultView() = delete;
  // From the view's Awake: adds initialize to the sequence's OnLoadEnd, or
  // destroys the view's object when the scene has no sequence.
  static void Attach(engine::Behaviour& view, const engine::Action& initialize);
  // From the view's OnDestroy.
  static void Detach(const engine::Action& initialize);
};

}  // namespace ResultScene
