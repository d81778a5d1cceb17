#pragma once
// Moves its rect away from the cut-outs by a margin that grows with the
// safe-area inset on each padded side (up to m_SafeAreaMarginLimit pixels),
// and reports that margin as its minimum size to a layout group.
#include "engine/core/Math.h"
#include "framework/core/Range.h"
#include "framework/ui/LayoutElementBase.h"

namespace ValsetEngine::UI {

class SafeArea_Expander : public LayoutElementBase {
  TW_TYPE(SafeArea_Expander, LayoutElementBase)
 public:
  SafeArea_Expander() = default;
  SafeArea_Expander(const SafeArea_Expander& other) = default;

  ePadding m_Padding = AllFlags<ePadding>();
  Range m_MarginRangeX;
  Range m_MarginRangeY;
  engine::Vector2 m_SafeAreaMarginLimit{0, 0};
  engine::Vector2 m_ControledSize{0, 0};

  ePadding padding() const { return m_Padding; }
  void SetPadding(ePadding p) { m_Padding = p; }
  Range marginRangeX() const { return m_MarginRangeX; }
  void SetMarginRangeX(Range r) { m_MarginRangeX = r; }
  Range marginRangeY() const { return m_MarginRangeY; }
  void SetMarginRangeY(Range r) { m_MarginRangeY = r; }
  engine::Vector2 safeAreaMarginLimit() const { return m_SafeAreaMarginLimit; }
  void SetSafeAreaMarginLimit(engine::Vector2 v) { m_SafeAreaMarginLimit = v; }

  void UpdateRect() override;
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  float MinWidth() const override { return m_ControledSize.x; }
  float MinHeight() const override { return m_ControledSize.y; }

 private:
  // 1 with no inset, falling to 0 at the limit; 0 where the ratio is undefined.
  static float Closeness(float inset, float limit);
};

}  // namespace ValsetEngine::UI
