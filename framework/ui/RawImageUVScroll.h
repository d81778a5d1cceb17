/*
 * Declares a per-frame scroller whose image is found on its own object in Awake.
 */
#pragma once
// Scrolls its raw image's texture coordinates at Speed per second.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {
class RawImage;
}

class RawImageUVScroll : public engine::Behaviour {
  TW_TYPE(RawImageUVScroll, engine::Behaviour)
 public:
  RawImageUVScroll() = default;
  RawImageUVScroll(const RawImageUVScroll& other) = default;

  // In texture lengths: 0.25 takes four seconds to go round once.
  engine::Vector2 Speed{0, 0};
  // May be null, in which case Update does nothing.
  engine::Ptr<engine::RawImage> Image;

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Update() override;
};
