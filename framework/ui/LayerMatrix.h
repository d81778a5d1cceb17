#pragma once
// One screen or dialog as a matrix: rows are layers (a UI group, optionally
// with an animator), columns are states, and each cell says whether the
// layer is shown in that state. Authored with the screen; the owner uses it
// through LayerMatrixTemplate.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/Reflectable.h"

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

class LayerMatrix : public engine::Reflectable {
  TW_TYPE(LayerMatrix, engine::Reflectable)
 public:
  class Layer : public engine::Reflectable {
    TW_TYPE(Layer, engine::Reflectable)
   public:
    Layer() = default;
    Layer(const Layer& o) : engine::Reflectable(o), Group(o.Group), Animator(o.Animator), IsOn(o.IsOn) {}
    Layer& operator=(const Layer& o) {
      Group = o.Group;
      Animator = o.Animator;
      IsOn = o.IsOn;
      return *this;
    }

    engine::Ptr<engine::CanvasGroup> Group;
    engine::Ptr<engine::Animator> Animator;  // none for a layer that fades
    std::vector<bool> IsOn;

    // The group object's name, then "1" or "0" per state.
    std::string ToString() const;
  };

  LayerMatrix() = default;
  LayerMatrix(const LayerMatrix& o) : engine::Reflectable(o), Layers(o.Layers), States(o.States) {}
  LayerMatrix& operator=(const LayerMatrix& o) {
    Layers = o.Layers;
    States = o.States;
    return *this;
  }

  std::vector<Layer> Layers;
  std::vector<std::string> States;

  // After the owner's tree was copied: the rows name the copy's groups and
  // animators (the owner calls it from its OnCloned).
  void Retarget(const engine::CloneMap& map);
};
