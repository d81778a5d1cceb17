#pragma once
// The kinds of file the store knows without help.
#include <vector>

#include "engine/assets/AssetKind.h"

namespace engine {

// TextAsset, Texture, Sprite, Layout, Font, SpriteAtlas.
std::vector<AssetKind> BuiltinAssetKinds();
// A JSON file read into a registered asset type through its fields.
AssetKind DataAssetKind(const TypeInfo& type);

}  // namespace engine
