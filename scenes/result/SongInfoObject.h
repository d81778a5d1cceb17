#pragma once
// ResultScene.SongInfoObject: the title and artist of the song played.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"

namespace engine {
class Text;
}

namespace ResultScene {

class SongInfoObject : public engine::Behaviour {
  TW_TYPE(SongInfoObject, engine::Behaviour)
 public:
  engine::Ptr<engine::Text> TitleText;
  engine::Ptr<engine::Text> ArtistText;

  void Initialize();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ResultScene
