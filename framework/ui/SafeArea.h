#pragma once
// Fits its rect to the screen's safe area: anchors from the insets on the
// padded sides over the parent's rect, size delta 0 on the padded axes.
#include "framework/ui/LayoutEnums.h"
#include "framework/ui/LayoutSelfControllerBase.h"

namespace ValsetEngine::UI {

class SafeArea : public LayoutSelfControllerBase {
  TW_TYPE(SafeArea, LayoutSelfControllerBase)
 public:
  SafeArea() = default;
  SafeArea(const SafeArea& other) = default;

  ePadding m_Padding = AllFlags<ePadding>();
  ePadding padding() const { return m_Padding; }
  void SetPadding(ePadding p) { m_Padding = p; }

  void UpdateRect() override;
};

}  // namespace ValsetEngine::UI
