#pragma once
// The shared tool-tip view of a scene: a text on a backing next to a point.
// It registers itself when made and starts hidden; tool-tip triggers show
// and hide it (ShowTooltip, HideTooltip) and do nothing while none exists.
//
// Positions are screen pixels (origin bottom-left, y up); the backing sits
// at DefaultPosition from the view's position, sized to the text.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeInfo.h"

namespace Window {

class ToolTipView : public engine::Behaviour {
  TW_TYPE_INLINE(ToolTipView, "Window.ToolTipView", engine::Behaviour)
 public:
  // The text shown (the view's text element).
  std::string TooltipText;
  // Where the view stands.
  engine::Vector3 position{0, 0, 0};
  // The backing's place relative to the view, and its size.
  engine::Vector3 DefaultPosition{16, -16, 0};
  engine::Vector2 BackImageSize{0, 0};

  void ShowTooltip(const std::string& text, engine::Vector3 at);
  void HideTooltip();
  // The view's own object is shown.
  bool IsActive() const;
  // The registered view, or the first one found when none is registered.
  static ToolTipView* Instance();

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  // The text's preferred size on the debug GUI (its font at scale 1).
  engine::Vector2 PreferredSize() const;

  static inline ToolTipView* instance = nullptr;
};

}  // namespace Window
