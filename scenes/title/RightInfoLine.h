#pragma once
// One notice of the rights dialog: its name as a button, its text beneath,
// shown only while the line is expanded.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "scenes/title/LicenseRawInfoObject.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine
namespace ValsetEngine::UI {
class TWButton;
}

namespace License {

class RightInfoLine : public engine::Behaviour {
  TW_TYPE(RightInfoLine, engine::Behaviour)
 public:
  RightInfoLine() = default;
  RightInfoLine(const RightInfoLine& other) = default;

  engine::Ptr<ValsetEngine::UI::TWButton> NameButton;
  engine::Ptr<engine::Text> NameText;
  engine::Ptr<engine::Text> DescriptText;
  LicenseRawInfo LicenseInfo;
  bool IsDisplay = false;

  engine::RectTransform* RectTransform() const { return rectTransform_.Get(); }
  // Expands (the text is filled on first use) or collapses the line.
  void SetDisplay(bool shown);

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;

 private:
  float NameHeight() const;
  engine::Ptr<engine::RectTransform> rectTransform_;
};

}  // namespace License
