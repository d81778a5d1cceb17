#pragma once
// The loaders of the title, home, song select, result, map and shop scenes.
// The play scene's loader belongs to the play layer.
#include "engine/core/Routine.h"
#include "flow/loading/ResourceLoaderBase.h"

class TitleLoader : public ResourceLoaderBase<TitleLoader> {};
class MapLoader : public ResourceLoaderBase<MapLoader> {};

// After its (empty) lists: the pictures of both chosen characters and their
// conversation voices.
class HomeLoader : public ResourceLoaderBase<HomeLoader> {
 public:
  engine::Routine OnAfterTask() override;
};

// Every displayed song's jacket, the two background templates and five 2-D backgrounds.
class SongSelectLoader : public ResourceLoaderBase<SongSelectLoader> {
 public:
  void Ready() override;
};

// The jacket and background of the song just played, and the main character's picture.
class ResultLoader : public ResourceLoaderBase<ResultLoader> {
 public:
  void Ready() override;
  engine::Routine OnAfterTask() override;
};

// The shop clerk's picture.
class ShopLoader : public ResourceLoaderBase<ShopLoader> {
 public:
  engine::Routine OnAfterTask() override;
};
