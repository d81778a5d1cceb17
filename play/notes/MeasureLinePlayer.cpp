/*
 * Looks up the template and the parent through two singletons, giving null when one is absent;
 * without a template NotePoolPlayerBase rents no line.
 */
#include "play/notes/MeasureLinePlayer.h"

#include "play/loader/PlayResource.h"
#include "play/presentation/LaneManager.h"

namespace Score::Player {

engine::GameObject* MeasureLinePlayer::TemplateObject() const {
  PlayResource* resource = PlayResource::Ins();
  return resource ? resource->MeasureLine() : nullptr;
}

engine::Transform* MeasureLinePlayer::FieldParent() const {
  LaneManager* lanes = LaneManager::Ins();
  return lanes ? lanes->MeasureLineParent.Get() : nullptr;
}

}  // namespace Score::Player
