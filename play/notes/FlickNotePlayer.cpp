#include "play/notes/FlickNotePlayer.h"

#include "play/loader/PlayResource.h"
#include "play/presentation/LaneManager.h"

namespace Score::Player {

engine::GameObject* FlickNotePlayer::TemplateObject() const {
  PlayResource* resource = PlayResource::Ins();
  return resource ? resource->FlickNote() : nullptr;
}

engine::Transform* FlickNotePlayer::FieldParent() const {
  LaneManager* lanes = LaneManager::Ins();
  return lanes ? lanes->NoteParent(ID::NoteID(ID::NoteID::Flick).IntValue()) : nullptr;
}

void FlickNotePlayer::Initialize(const List& list) {
  NoteFieldPlayer::Initialize(list);
  for (const auto& flick : list) flick->UpdateWorldRect();
}

}  // namespace Score::Player
