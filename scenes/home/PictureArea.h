#pragma once
// One of home's two character pictures: the saved main character or the
// saved partner, clipped by the home mask.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "masterdata/ids/ActorID.h"

namespace engine {
class Image;
}
class PictureClipImage;

namespace HomeScene {

class PictureArea : public engine::Behaviour {
  TW_TYPE(PictureArea, engine::Behaviour)
 public:
  PictureArea() = default;
  PictureArea(const PictureArea& other) = default;

  engine::Ptr<engine::Image> BackImage;
  engine::Ptr<::PictureClipImage> PictureImage;
  bool IsMain = true;
  ID::ActorID ActorID;

  // The saved main character when IsMain, else the saved partner.
  ID::ActorID TargetActorID() const;
  // Shows the target character's picture with the home mask, expression 0.
  void Initialize();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
};

}  // namespace HomeScene
