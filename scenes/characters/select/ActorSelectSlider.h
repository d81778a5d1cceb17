/*
 * Binds the touch slider template to ActorSelectIcon views and ActorID items and adds no
 * behaviour; the item list, indices, looping and events come from the base.
 */
#pragma once
// ActorSelect.ActorSelectSlider: the touch carousel of selectable characters.
#include "framework/ui/TouchSliderBase.h"
#include "masterdata/ids/ActorID.h"
#include "scenes/characters/select/ActorSelectIcon.h"

namespace ActorSelect {

class ActorSelectSlider : public ValsetEngine::UI::TouchSliderBase<ActorSelectIcon, ID::ActorID> {
  TW_TYPE(ActorSelectSlider, ValsetEngine::UI::TouchSliderBase<ActorSelectIcon, ID::ActorID>)
 public:
  ActorSelectSlider() = default;
  ActorSelectSlider(const ActorSelectSlider&) = default;
};

}  // namespace ActorSelect
