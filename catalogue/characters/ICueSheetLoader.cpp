/*
 * Chooses who loads cue sheets: an installed loader, or else a built-in one that goes to the sound
 * system directly.
 */
#include "catalogue/characters/ICueSheetLoader.h"

#include <string_view>

#include "engine/audio/SoundSystem.h"

namespace Sound {
namespace {

// Sound files lie under "WU0" below the sound root.
std::string UnderSoundFolder(const std::string& file) {
  // An empty name stays empty, so a sheet without an .awb file does not get a bare folder as its
  // name.
  if (file.empty() || std::string_view(file).starts_with("WU0")) return file;
  return "WU0\\" + file;
}

class MiddlewareCueSheetLoader : public ICueSheetLoader {
 public:
  std::shared_ptr<CueSheetLoadHandle> LoadCueSheet(const std::string& name, const std::string& acbFileName,
                                                   const std::string& awbFileName) override {
    auto handle = std::make_shared<CueSheetLoadHandle>();
    handle->Name = name;
    handle->AcbFileName = UnderSoundFolder(acbFileName);
    handle->AwbFileName = UnderSoundFolder(awbFileName);
    handle->Sheet = engine::SoundSystem::Get().AddCueSheet(name, handle->AcbFileName, handle->AwbFileName);
    return handle;
  }
};

// Returns a reference to the pointer, so Install can assign through it.
ICueSheetLoader*& Installed() {
  static ICueSheetLoader* loader = nullptr;
  return loader;
}

}  // namespace

ICueSheetLoader* ICueSheetLoader::Ins() {
  if (Installed()) return Installed();
  static MiddlewareCueSheetLoader middleware;
  // Looked up on every call, so the answer follows whether a sound system exists at that moment.
  return engine::SoundSystem::Find() ? &middleware : nullptr;
}

void ICueSheetLoader::Install(ICueSheetLoader* loader) { Installed() = loader; }

}  // namespace Sound
