#pragma once
// ResultScene.JacketInfoObject: the jacket of the chart played, with its
// difficulty and level.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/SongID.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace ResultScene {

class JacketInfoObject : public engine::Behaviour {
  TW_TYPE(JacketInfoObject, engine::Behaviour)
 public:
  engine::Ptr<engine::Image> JacketImage;
  engine::Ptr<engine::Text> DifficultText;

  void Initialize();

  // "{0} {1:D2}": the difficulty's name in capitals and the whole level.
  static std::string DifficultString(ID::SongID song, ID::DifficultID difficulty);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ResultScene
