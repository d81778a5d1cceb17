#pragma once
// ResultScene.ActorPictureObject: the main character's picture, with an
// expression chosen by how well the play went.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "masterdata/ids/PlayStateID.h"
#include "masterdata/ids/RankID.h"

namespace engine {
class RectTransform;
}
class PictureClipImage;

namespace ResultScene {

class ActorPictureObject : public engine::Behaviour {
  TW_TYPE(ActorPictureObject, engine::Behaviour)
 public:
  engine::Ptr<engine::RectTransform> ContentRoot;
  engine::Ptr<engine::RectTransform> ActorAnchor;
  engine::Ptr<PictureClipImage> ActorImage;

  void Initialize();

  // 1 for a rank above S_Plus or a full combo or perfect; else 0 when the
  // play completed and 2 when it did not.
  static std::int32_t Variation(ID::RankID rank, ID::PlayStateID state, bool isCompleted);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ResultScene
