#pragma once
// Option_TimingResultIcon: one result slot of the tapping panel (the grade
// with its side, and the tap's error in milliseconds).
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"

namespace engine {
class Text;
}

class Option_TimingResultIcon : public engine::Behaviour {
  TW_TYPE(Option_TimingResultIcon, engine::Behaviour)
 public:
  Option_TimingResultIcon() = default;
  Option_TimingResultIcon(const Option_TimingResultIcon& other)
      : engine::Behaviour(other), Labeltext(other.Labeltext), Valueltext(other.Valueltext) {}

  engine::Ptr<engine::Text> Labeltext;
  engine::Ptr<engine::Text> Valueltext;

  void OnCloned(const engine::CloneMap& map) override;
};
