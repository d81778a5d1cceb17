#pragma once
// MapScene.MapRes: everything one world map needs besides its scene layout,
// loaded before the map is shown so that events never wait for loading: the
// layout asset, the conversation scripts carrying the map's label, the
// sprites of the event icons, of the scripts' pictures and of the
// background, the picture sets and voice sheets the scripts use and their
// further assets.
#include <map>
#include <memory>
#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Routine.h"
#include "framework/statemachine/SingletonInScene.h"
#include "masterdata/ids/ConversationID.h"
#include "masterdata/ids/MapID.h"

namespace engine {
class Asset;
class AssetReference;
class Sprite;
}  // namespace engine
namespace Conversation {
class ConversationInfo;
}
namespace Map {
class MapInfo;
}

namespace MapScene {

class MapRes : public SingletonInScene<MapRes> {
  TW_TYPE(MapRes, SingletonInScene<MapRes>)
 public:
  std::shared_ptr<Map::MapInfo> MapInfo;
  std::map<int, std::shared_ptr<Conversation::ConversationInfo>> ConvInfos;
  // Keyed by the reference's GUID text (its address).
  std::map<std::string, std::shared_ptr<engine::Sprite>> Sprites;
  engine::AssetListHandle<engine::Asset> Handle;

  engine::Routine Load(ID::MapID map);
  // Only replaces MapInfo; nothing is loaded or released.
  engine::Routine Reload(std::shared_ptr<Map::MapInfo> info);
  void Release();
};

class MapResExtensions {
 public:
  MapResExtensions() = delete;
  static std::shared_ptr<engine::Sprite> GetSprite(const std::string& guid);
  static std::shared_ptr<engine::Sprite> GetSprite(const engine::AssetReference& reference);
  static std::shared_ptr<Conversation::ConversationInfo> GetInfo(ID::ConversationID id);
};

}  // namespace MapScene
