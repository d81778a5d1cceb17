#pragma once
// Makes the transition objects of scene changes, under its own object. The
// default one is a copy of the swipe template, which the start-up has put in
// the asset cache. Canvas and Scaler come from the prepared object of the
// root scene; one made on first use has neither.
#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/ui/Canvas.h"
#include "flow/core/InterfacePtr.h"
#include "flow/scene/ISceneTransition.h"
#include "framework/statemachine/SingletonDontDestroy.h"

namespace engine {
class CanvasScaler;
}

class SceneTransitionManager : public SingletonDontDestroy<SceneTransitionManager> {
  TW_TYPE(SceneTransitionManager, SingletonDontDestroy<SceneTransitionManager>)
 public:
  engine::Ptr<engine::GameObject> DefaultTransition;
  InterfacePtr<ISceneTransition> _currentTransition;
  engine::Ptr<engine::Canvas> Canvas;
  engine::Ptr<engine::CanvasScaler> Scaler;

  // A new swipe transition under the manager; none (logged) when the
  // template is not cached.
  static ISceneTransition* MakeDefaultTransition();
};
