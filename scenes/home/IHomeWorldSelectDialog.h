#pragma once
// What home asks of the world select it opens, beyond the dialog contract
// and the header's seam (the chosen world): to stay on screen when a world
// is chosen, a call once its banners have loaded, and an end on demand when
// home is left with the dialog still open. The world select, in the story
// layer above, implements it.
#include <functional>

#include "engine/core/TypeInfo.h"

namespace HomeScene {

class IHomeWorldSelectDialog {
  TW_INTERFACE(IHomeWorldSelectDialog, "HomeScene.IHomeWorldSelectDialog")

 public:
  virtual ~IHomeWorldSelectDialog() = default;
  // Set by a caller whose scene is left when a world is chosen.
  virtual void SetIsNextTransition(bool isNextTransition) = 0;
  // Invoked after the load, before the banners come in.
  virtual void SetOnLoaded(std::function<void()> onLoaded) = 0;
  // Sends the dialog to its Done state.
  virtual void GoDone() = 0;
};

}  // namespace HomeScene
