#pragma once
// On a drop-down's list template: half the screen tall, and scrolled so the
// selected entry shows when the list opens.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"

namespace engine {
class ScrollRect;
}

class DropdownScrollTemplate : public engine::Behaviour {
  TW_TYPE(DropdownScrollTemplate, engine::Behaviour)
 public:
  DropdownScrollTemplate() = default;
  DropdownScrollTemplate(const DropdownScrollTemplate& other) : engine::Behaviour(other) {}

  std::function<void(DropdownScrollTemplate*)> OnActive;

  // The entry under the mouse (its position in the list), or -1.
  int PointIndex() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Ptr<engine::ScrollRect> _scrollRect;
};
