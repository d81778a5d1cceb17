#pragma once
// ConvEventInfo: a story scene component with no behaviour of its own.
#include "engine/core/Component.h"

class ConvEventInfo : public engine::Behaviour {
  TW_TYPE(ConvEventInfo, engine::Behaviour)
 public:
  ConvEventInfo() = default;
};
