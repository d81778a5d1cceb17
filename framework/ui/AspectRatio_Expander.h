#pragma once
// Moves its rect by a margin chosen from the screen's aspect ratio: where
// the ratio lies in m_AspectRatioRange picks the margin in each margin range.
#include "framework/core/RangeF.h"
#include "framework/ui/LayoutElementBase.h"

namespace ValsetEngine::UI {

class AspectRatio_Expander : public LayoutElementBase {
  TW_TYPE(AspectRatio_Expander, LayoutElementBase)
 public:
  AspectRatio_Expander() = default;
  AspectRatio_Expander(const AspectRatio_Expander& other) = default;

  ePadding m_Padding = AllFlags<ePadding>();
  RangeF m_MarginRangeX;
  RangeF m_MarginRangeY;
  RangeF m_AspectRatioRange;

  ePadding padding() const { return m_Padding; }
  void SetPadding(ePadding p) { m_Padding = p; }
  RangeF marginRangeX() const { return m_MarginRangeX; }
  void SetMarginRangeX(RangeF r) { m_MarginRangeX = r; }
  RangeF marginRangeY() const { return m_MarginRangeY; }
  void SetMarginRangeY(RangeF r) { m_MarginRangeY = r; }
  RangeF aspectRatioRange() const { return m_AspectRatioRange; }
  void SetAspectRatioRange(RangeF r) { m_AspectRatioRange = r; }

  void UpdateRect() override;
};

}  // namespace ValsetEngine::UI
