#pragma once
// Scales its rect by how much of the screen the safe area leaves on the
// padded sides: the vertical share, the horizontal one, or the bigger.
#include "engine/core/Enum.h"
#include "framework/ui/LayoutEnums.h"
#include "framework/ui/LayoutSelfControllerBase.h"

namespace ValsetEngine::UI {

class SafeAreaScaler : public LayoutSelfControllerBase {
  TW_TYPE(SafeAreaScaler, LayoutSelfControllerBase)
 public:
  TW_NESTED_ENUM(eAxis, Bigger, Vertical, Horizontal)

  SafeAreaScaler() = default;
  SafeAreaScaler(const SafeAreaScaler& other) = default;

  ePadding m_Padding = AllFlags<ePadding>();
  eAxis m_Axis = eAxis::Bigger;
  ePadding padding() const { return m_Padding; }
  void SetPadding(ePadding p) { m_Padding = p; }

  void UpdateRect() override;
};

}  // namespace ValsetEngine::UI
