#pragma once
// The save-folder deleter: one line per folder of the save root with its
// delete button, and a button that deletes everything in the app's data
// folder except the engine's own scratch folder. Work stays inside the data
// folder: links are removed as links, never followed.
#include <filesystem>
#include <string>
#include <vector>

#include "debug/window/WindowBase.h"

namespace DebugScene {

struct SaveFileLine {
  std::string LabelText;
  std::filesystem::path Path;
  bool DeleteInteractive = true;
};

class DeleteSaveFilesWindow : public Window::WindowBase {
  TW_TYPE_INLINE(DeleteSaveFilesWindow, "DebugScene.DeleteSaveFilesWindow", Window::WindowBase)
 public:
  // The folder kept by the all-files button ("Cache", the engine's scratch folder).
  static std::string EngineFolderName();

  float Width() const override { return 420; }
  float Height() const override;

  // The lines from the folders of the save root.
  void Refresh();
  // Deletes one line's folder; false (logged) when it could not be deleted.
  bool DeleteLine(std::size_t index);
  // Deletes everything but the engine's folder; false (logged) when it stopped at an item.
  bool DeleteAll();

  std::vector<SaveFileLine> DirectoryLines;

 protected:
  void Awake() override;
  void DrawContent(float scale) override;
};

}  // namespace DebugScene
