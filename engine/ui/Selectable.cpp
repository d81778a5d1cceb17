/*
 * Keeps the interaction state of a UI control and shows it by colour tint, sprite swap or
 * animation trigger. Pointer, selection and canvas group events each update a flag and then
 * re-evaluate; CurrentSelectionState ranks the flags into one state, and DoStateTransition applies
 * the look for it. Flags change even while the control is inactive, and OnEnable brings the look
 * up to date. OnDisable resets both flags and look.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/ColorOps.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Retarget.h"

namespace engine {

TW_DEFINE_TYPE(ColorBlock, "engine.ColorBlock") {
  TW_FIELD(normalColor);
  TW_FIELD(highlightedColor);
  TW_FIELD(pressedColor);
  TW_FIELD(selectedColor);
  TW_FIELD(disabledColor);
  TW_FIELD(colorMultiplier);
  TW_FIELD(fadeDuration);
}

// Normal has no sprite of its own; DoStateTransition passes null for it.
TW_DEFINE_TYPE(SpriteState, "engine.SpriteState") {
  TW_FIELD(highlightedSprite);
  TW_FIELD(pressedSprite);
  TW_FIELD(selectedSprite);
  TW_FIELD(disabledSprite);
}

TW_DEFINE_TYPE(AnimationTriggers, "engine.AnimationTriggers") {
  TW_FIELD(normalTrigger);
  TW_FIELD(highlightedTrigger);
  TW_FIELD(pressedTrigger);
  TW_FIELD(selectedTrigger);
  TW_FIELD(disabledTrigger);
}

TW_DEFINE_TYPE(Selectable, "engine.Selectable") {
  // Writing interactable goes through SetInteractable and so updates selection and look, whereas
  // writing transition only stores the value. The float property of the same name below treats any
  // non-zero value as true.
  t.Field<bool>("interactable", [](const Selectable& s) { return s.interactable_; },
                [](Selectable& s, bool v) { s.SetInteractable(v); });
  t.Field<SelectableTransition>("transition", [](const Selectable& s) { return s.transition_; },
                                [](Selectable& s, SelectableTransition v) { s.transition_ = v; });
  TW_FIELD(colors);
  TW_FIELD(spriteState);
  TW_FIELD(animationTriggers);
  TW_FIELD(targetGraphic);
  t.Property("interactable", [](const Selectable& s) { return s.interactable_ ? 1.0f : 0.0f; },
             [](Selectable& s, float v) { s.SetInteractable(v != 0.0f); });
}

// The pointer, selection and group flags are not copied, since they describe the original's
// current situation. OnEnable reads the group and selection state for the copy.
Selectable::Selectable(const Selectable& other)
    : UIBehaviour(other),
      IPointerDownHandler(other),
      IPointerUpHandler(other),
      IPointerEnterHandler(other),
      IPointerExitHandler(other),
      ISelectHandler(other),
      IDeselectHandler(other),
      colors(other.colors),
      spriteState(other.spriteState),
      animationTriggers(other.animationTriggers),
      targetGraphic(other.targetGraphic),
      interactable_(other.interactable_),
      transition_(other.transition_) {}

// One hook serves every Selectable. It is empty until someone assigns it, and animation triggers
// do nothing until then.
std::function<void(Selectable&, const std::string&)>& Selectable::AnimationTriggerHook() {
  static std::function<void(Selectable&, const std::string&)> hook;
  return hook;
}

// Null when the target graphic is unset or is not an Image, which turns a sprite swap into a
// no-op.
Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic.Get()); }

void Selectable::SetInteractable(bool on) {
  if (on == interactable_) return;
  // Stored before the selection is cleared, so a state evaluated during deselection already comes
  // out as Disabled.
  interactable_ = on;
  if (!on) {
    if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
      es->SetSelectedGameObject(nullptr);
  }
  EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const { return interactable_ && groupsAllowInteraction_; }

// The order of the tests is the priority. A control that is both selected and hovered shows as
// Selected, and a disabled one ignores the other flags.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (isPointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (isPointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::EvaluateAndTransitionToSelectionState() {
  if (!IsActive()) return;
  DoStateTransition(CurrentSelectionState(), false);
}

void Selectable::StartColorTween(Color target, bool instant) {
  Graphic* g = targetGraphic.Get();
  if (!g) return;
  g->CrossFadeColor(target, instant ? 0.0f : colors.fadeDuration, true, true);
}

void Selectable::DoSpriteSwap(const std::shared_ptr<Sprite>& sprite) {
  if (Image* img = image()) img->SetOverrideSprite(sprite);
}

void Selectable::TriggerAnimation(const std::string& trigger) {
  auto& hook = AnimationTriggerHook();
  if (hook && !trigger.empty()) hook(*this, trigger);
}

// The first switch gathers the colour, sprite and trigger for the state; the second uses just the
// one that transition_ calls for. Only the colour tint honours instant.
void Selectable::DoStateTransition(SelectionState state, bool instant) {
  if (!gameObject() || !gameObject()->ActiveInHierarchy()) return;
  Color tint;
  std::shared_ptr<Sprite> sprite;
  std::string trigger;
  switch (state) {
    case SelectionState::Highlighted:
      tint = colors.highlightedColor;
      sprite = spriteState.highlightedSprite;
      trigger = animationTriggers.highlightedTrigger;
      break;
    case SelectionState::Pressed:
      tint = colors.pressedColor;
      sprite = spriteState.pressedSprite;
      trigger = animationTriggers.pressedTrigger;
      break;
    case SelectionState::Selected:
      tint = colors.selectedColor;
      sprite = spriteState.selectedSprite;
      trigger = animationTriggers.selectedTrigger;
      break;
    case SelectionState::Disabled:
      tint = colors.disabledColor;
      sprite = spriteState.disabledSprite;
      trigger = animationTriggers.disabledTrigger;
      break;
    case SelectionState::Normal:
    default:
      tint = colors.normalColor;
      trigger = animationTriggers.normalTrigger;
      break;
  }
  switch (transition_) {
    case SelectableTransition::ColorTint:
      // The multiplier scales the state's colour before the fade. InstantClearState uses plain
      // white without it.
      StartColorTween(tint * colors.colorMultiplier, instant);
      break;
    case SelectableTransition::SpriteSwap:
      DoSpriteSwap(sprite);
      break;
    case SelectableTransition::Animation:
      TriggerAnimation(trigger);
      break;
    default:
      break;
  }
}

// Calls the three appliers directly because DoStateTransition returns early once the object is
// inactive in the hierarchy, which can be the case while it is being disabled.
void Selectable::InstantClearState() {
  isPointerInside_ = false;
  isPointerDown_ = false;
  hasSelection_ = false;
  switch (transition_) {
    case SelectableTransition::ColorTint:
      StartColorTween(Color::White(), true);
      break;
    case SelectableTransition::SpriteSwap:
      DoSpriteSwap(nullptr);
      break;
    case SelectableTransition::Animation:
      TriggerAnimation(animationTriggers.normalTrigger);
      break;
    default:
      break;
  }
}

void Selectable::OnEnable() {
  UIBehaviour::OnEnable();
  // Groups and selection may have changed while the control was disabled, so both are read again
  // before the state is chosen. A press does not survive being disabled.
  groupsAllowInteraction_ = CanvasGroup::GroupsAllowInteraction(gameObject());
  if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject()) hasSelection_ = true;
  isPointerDown_ = false;
  // Applied instantly, so the control appears in its state without fading into it.
  DoStateTransition(CurrentSelectionState(), true);
}

void Selectable::OnDisable() {
  InstantClearState();
  UIBehaviour::OnDisable();
}

void Selectable::OnCanvasGroupChanged() {
  UIBehaviour::OnCanvasGroupChanged();
  bool allow = CanvasGroup::GroupsAllowInteraction(gameObject());
  // The cached answer filters out group changes that make no difference here, which would
  // otherwise restart the fade or trigger the animation again.
  if (allow == groupsAllowInteraction_) return;
  groupsAllowInteraction_ = allow;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnTransformParentChanged() {
  UIBehaviour::OnTransformParentChanged();
  // A new parent can put the control under different canvas groups.
  OnCanvasGroupChanged();
}

void Selectable::OnCloned(const CloneMap& map) {
  UIBehaviour::OnCloned(map);
  // Without this a cloned control would go on tinting the original's graphic.
  Retarget(targetGraphic, map);
}

void Selectable::Select() {
  auto* es = EventSystem::current();
  if (es) es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  if (IsInteractable()) Select();
  // Set even when the control is not interactable. If it becomes interactable while the button is
  // still held, it shows as Pressed.
  isPointerDown_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  isPointerDown_ = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  isPointerInside_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  isPointerInside_ = false;
  EvaluateAndTransitionToSelectionState();
}

// The selection flag follows the event rather than the Select call, so a selection made elsewhere
// shows in the same way.
void Selectable::OnSelect(BaseEventData&) {
  hasSelection_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
  hasSelection_ = false;
  EvaluateAndTransitionToSelectionState();
}

}  // namespace engine
