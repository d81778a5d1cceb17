#pragma once
// The unlock panel: the song-folder mode and buttons that unlock every
// displayed song (all four difficulties), character and world in memory.
#include "debug/window/WindowBase.h"

namespace DebugScene {

class SongFolderWindow : public Window::WindowBase {
  TW_TYPE_INLINE(SongFolderWindow, "DebugScene.SongFolderWindow", Window::WindowBase)
 public:
  float Width() const override { return 420; }
  float Height() const override { return kHeaderHeight + 2 * 40 + 8; }

  void OnSongUnlock();
  void OnActorUnlock();
  void OnMapUnlock();
  int FolderMode = 0;

 protected:
  void Awake() override;
  void DrawContent(float scale) override;
};

}  // namespace DebugScene
