/*
 * Registers the matrix and its rows for authored data, and provides the row's text form and the
 * pointer fix-up after cloning.
 */
#include "framework/ui/LayerMatrix.h"

#include "engine/anim/Animator.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Retarget.h"

TW_DEFINE_TYPE(LayerMatrix::Layer, "LayerMatrix.Layer") {
  TW_FIELD(Group);
  TW_FIELD(Animator);
  TW_FIELD(IsOn);
}

TW_DEFINE_TYPE(LayerMatrix, "LayerMatrix") {
  TW_FIELD(Layers);
  TW_FIELD(States);
}

// A group object named Menu with states on, off, on gives Menu101.
std::string LayerMatrix::Layer::ToString() const {
  std::string s = engine::NotNull(Group)->gameObject()->Name();
  for (bool on : IsOn) s += on ? "1" : "0";
  return s;
}

// Copied rows still point at the source's groups and animators; until this runs, switching the
// copy would show and hide the source's layers.
void LayerMatrix::Retarget(const engine::CloneMap& map) {
  for (Layer& l : Layers) {
    engine::Retarget(l.Group, map);
    engine::Retarget(l.Animator, map);
  }
}
