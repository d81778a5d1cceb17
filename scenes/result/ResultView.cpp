/*
 * Ties a view's initializer to the sequence's OnLoadEnd. Without a sequence, Attach destroys the
 * view's whole game object, and Detach has nothing to unsubscribe from.
 */
#include "scenes/result/ResultView.h"

#include "engine/core/GameObject.h"
#include "scenes/result/ResultSequence.h"

namespace ResultScene {

void ResultView::Attach(engine::Behaviour& view, const engine::Action& initialize) {
  ResultSequence* sequence = ResultSequence::Ins();
  if (!sequence) {
    engine::Object::Destroy(view.gameObject());
    return;
  }
  sequence->OnLoadEnd += initialize;
}

void ResultView::Detach(const engine::Action& initialize) {
  if (ResultSequence* sequence = ResultSequence::Ins()) sequence->OnLoadEnd -= initialize;
}

}  // namespace ResultScene
