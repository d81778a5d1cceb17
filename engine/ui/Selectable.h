#pragma once
// Base of interactive controls: an interactable flag (also ruled by canvas
// groups above), a state (normal, highlighted, pressed, selected, disabled)
// kept from pointer and selection events, and a transition that shows the
// state on a target graphic: a colour tint (faded over colors.fadeDuration),
// a sprite swap, or an animation trigger.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/core/Reflectable.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;
class Image;
class Sprite;

TW_ENUM(SelectableTransition, None, ColorTint, SpriteSwap, Animation)

struct ColorBlock : public Reflectable {
  TW_TYPE(ColorBlock, Reflectable)
 public:
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
  Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
};

struct SpriteState : public Reflectable {
  TW_TYPE(SpriteState, Reflectable)
 public:
  std::shared_ptr<Sprite> highlightedSprite;
  std::shared_ptr<Sprite> pressedSprite;
  std::shared_ptr<Sprite> selectedSprite;
  std::shared_ptr<Sprite> disabledSprite;
};

struct AnimationTriggers : public Reflectable {
  TW_TYPE(AnimationTriggers, Reflectable)
 public:
  std::string normalTrigger = "Normal";
  std::string highlightedTrigger = "Highlighted";
  std::string pressedTrigger = "Pressed";
  std::string selectedTrigger = "Selected";
  std::string disabledTrigger = "Disabled";
};

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
  TW_TYPE(Selectable, UIBehaviour)
 public:
  TW_NESTED_ENUM(SelectionState, Normal, Highlighted, Pressed, Selected, Disabled)

  Selectable() = default;
  Selectable(const Selectable& other);

  ColorBlock colors;
  SpriteState spriteState;
  AnimationTriggers animationTriggers;
  Ptr<Graphic> targetGraphic;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on);
  SelectableTransition Transition() const { return transition_; }
  void SetTransition(SelectableTransition t) { transition_ = t; }
  Image* image() const;

  // Interactable here and allowed by every canvas group above.
  virtual bool IsInteractable() const;
  bool IsPressed() const { return IsActive() && isPointerDown_; }
  bool IsHighlighted() const { return IsActive() && isPointerInside_; }
  SelectionState CurrentSelectionState() const;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnSelect(BaseEventData& e) override;
  void OnDeselect(BaseEventData& e) override;

  // Makes it the event system's selected object.
  virtual void Select();
  // Forgets pointer and selection state and shows the normal state at once.
  void InstantClearState();

  void OnCloned(const CloneMap& map) override;

  // Runs the animation transition's triggers; the animation module sets it
  // at start-up (it receives the selectable and the trigger name).
  static std::function<void(Selectable&, const std::string&)>& AnimationTriggerHook();

 protected:
  virtual void DoStateTransition(SelectionState state, bool instant);
  void EvaluateAndTransitionToSelectionState();

  void OnEnable() override;
  void OnDisable() override;
  void OnCanvasGroupChanged() override;
  void OnTransformParentChanged() override;

 private:
  void StartColorTween(Color target, bool instant);
  void DoSpriteSwap(const std::shared_ptr<Sprite>& sprite);
  void TriggerAnimation(const std::string& trigger);

  bool interactable_ = true;
  SelectableTransition transition_ = SelectableTransition::ColorTint;
  bool isPointerInside_ = false;
  bool isPointerDown_ = false;
  bool hasSelection_ = false;
  bool groupsAllowInteraction_ = true;
};

}  // namespace engine
