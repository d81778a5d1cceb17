#pragma once
// The runtime's sound middleware: the file root, the project configuration,
// the registered cue sheets, the categories and the output device.
//
// Headless runtimes use the null device: nothing is heard, and each frame the
// mixer renders exactly the frame's time of samples in the input-poll phase,
// so every clock it drives follows the frame clock. Other runtimes open the
// SDL device and fall back to the null one when there is none.
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/CueSheet.h"
#include "engine/audio/ProjectConfig.h"
#include "engine/audio/SdlSoundDevice.h"
#include "engine/core/Runtime.h"

namespace engine {

class SoundCore;

class SoundSystem : public RuntimeService {
 public:
  explicit SoundSystem(Runtime& runtime);
  ~SoundSystem() override;

  static SoundSystem& Get();   // of the current runtime (made on first use)
  static SoundSystem* Find();  // none without a runtime

  // Cue-sheet and configuration files are named relative to this folder.
  void SetFileRoot(std::filesystem::path root) { root_ = std::move(root); }
  const std::filesystem::path& FileRoot() const { return root_; }

  // Reads the project configuration; on failure logs why and keeps the old one.
  bool LoadProjectConfig(std::string_view file);
  const ProjectConfig& Config() const;

  // Registers a sheet under name and loads it in the background (awbFile may
  // be empty). The sheet reports Loading at once and Ready or Error at a later
  // frame (the next one on the null device). A name registered again is replaced.
  std::shared_ptr<CueSheet> AddCueSheet(std::string_view name, std::string_view acbFile, std::string_view awbFile);
  std::shared_ptr<CueSheet> GetCueSheet(std::string_view name) const;
  void RemoveCueSheet(std::string_view name);
  std::vector<std::string> CueSheetNames() const;

  // Categories by name or by id; false when there is no such category.
  bool SetCategoryVolume(std::string_view name, float volume);
  bool SetCategoryVolume(int id, float volume);
  bool SetCategoryMute(std::string_view name, bool mute);
  bool SetCategoryMute(int id, bool mute);
  float CategoryVolume(std::string_view name) const;  // 1 when unknown
  float CategoryVolume(int id) const;
  bool IsCategoryMuted(std::string_view name) const;
  bool IsCategoryMuted(int id) const;

  // Output device.
  bool UseSdlDevice(SoundDriverChoice choice = SoundDriverChoice::FromEnvironment);
  void UseNullDevice();
  bool IsNullDevice() const;
  std::string DeviceName() const;
  // What the null device rendered in the last frame (interleaved stereo).
  const std::vector<float>& LastOutput() const { return lastOutput_; }
  int VoiceCount() const;

  const std::shared_ptr<SoundCore>& Core() const { return core_; }

 private:
  struct PendingLoad {
    std::shared_ptr<CueSheet> sheet;
    std::future<CueSheetContent> result;
  };
  void Frame();
  void RenderNullFrame();
  void FinishLoads();
  void SetSlot(int slot, float volume, bool mute);

  Runtime& runtime_;
  int hook_ = 0;
  std::shared_ptr<SoundCore> core_;
  std::filesystem::path root_;
  std::vector<std::pair<std::string, std::shared_ptr<CueSheet>>> sheets_;
  std::vector<PendingLoad> loads_;
  std::vector<float> lastOutput_;
  double nullCarry_ = 0;
};

}  // namespace engine
