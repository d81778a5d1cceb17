#pragma once
// The carousel of the song list: list lines over the song folder's display keys.
#include "framework/ui/TouchSliderBase.h"
#include "scenes/songselect/SongFolder.h"
#include "scenes/songselect/SongSelectorLine.h"

namespace SongSelect {

class SongSelectSlider : public ValsetEngine::UI::TouchSliderBase<SongSelectorLine, SongFolder::FolderKey> {
  TW_TYPE(SongSelectSlider, ValsetEngine::UI::TouchSliderBase<SongSelectorLine, SongFolder::FolderKey>)
 public:
  SongSelectSlider() = default;
  SongSelectSlider(const SongSelectSlider& other) = default;
};

}  // namespace SongSelect
