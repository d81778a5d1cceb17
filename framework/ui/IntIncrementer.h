#pragma once
// An Incrementer that shows its value in a label, through LabelFormat.
#include <string>

#include "framework/ui/Incrementer.h"

namespace engine {
class Text;
}

namespace ValsetEngine::UI {

class IntIncrementer : public Incrementer {
  TW_TYPE(IntIncrementer, Incrementer)
 public:
  IntIncrementer() = default;
  IntIncrementer(const IntIncrementer& other) = default;

  engine::Ptr<engine::Text> Label;
  std::string LabelFormat = "{0}";

  void SetValue(int v) override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace ValsetEngine::UI
