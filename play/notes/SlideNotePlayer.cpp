#include "play/notes/SlideNotePlayer.h"

#include "play/loader/PlayResource.h"
#include "play/presentation/LaneManager.h"

namespace Score::Player {

engine::GameObject* SlideNotePlayer::TemplateObject() const {
  PlayResource* resource = PlayResource::Ins();
  return resource ? resource->SlideNote() : nullptr;
}

engine::Transform* SlideNotePlayer::FieldParent() const {
  LaneManager* lanes = LaneManager::Ins();
  return lanes ? lanes->NoteParent(ID::NoteID(ID::NoteID::Slide).IntValue()) : nullptr;
}

engine::Routine SlideNotePlayer::PreLoad(int slides, int /*vertices*/, int perFrame) {
  co_yield NoteFieldPlayer::PreLoad(slides, perFrame);
}

}  // namespace Score::Player
