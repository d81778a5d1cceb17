/*
 * Keeps one character picture in step with the saved main or partner. Initialize records the shown
 * character in ActorID, which HomeSequence compares with TargetActorID to learn whether new
 * sprites must be loaded.
 */
#include "scenes/home/PictureArea.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Retarget.h"
#include "flow/scene/SelectedActors.h"
#include "masterdata/ids/PictureMaskID.h"
#include "scenes/characters/PictureClipImage.h"
#include "scenes/home/HomeSequence.h"

namespace HomeScene {

TW_DEFINE_TYPE(PictureArea, "HomeScene.PictureArea") {
  TW_FIELD(BackImage);
  TW_FIELD(PictureImage);
  TW_FIELD(IsMain);
}

void PictureArea::Awake() {
  Behaviour::Awake();
  // The picture depends on a living HomeSequence; without one the component removes itself.
  if (!HomeSequence::IsExist()) engine::Object::Destroy(this);
}

ID::ActorID PictureArea::TargetActorID() const {
  return IsMain ? SelectedActors::MainID() : SelectedActors::PartnerID();
}

void PictureArea::Initialize() {
  ActorID = TargetActorID();
  if (PictureImage) PictureImage->Initialize(ActorID.PictureID(), ID::PictureMaskID::Home, 0);
}

void PictureArea::OnCloned(const engine::CloneMap& map) {
  Behaviour::OnCloned(map);
  engine::Retarget(BackImage, map);
  engine::Retarget(PictureImage, map);
}

}  // namespace HomeScene
