/*
 * Ties sound to the runtime: a hook in the input phase renders the null device's share of the
 * frame, hands finished cue sheet loads over and frees dropped voices. Cue sheets are read by
 * background tasks, but their content reaches the sheet only in that hook. Category settings live
 * in the project configuration, which the getters read, and each change is also posted to the
 * mixer. Switching devices decides who fills the streams: the streamer's thread for a real device,
 * the frame hook for the null one.
 */
#include "engine/audio/SoundSystem.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/audio/SoundCore.h"
#include "engine/audio/SoundPath.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"

namespace engine {

SoundSystem::SoundSystem(Runtime& runtime) : runtime_(runtime), core_(std::make_shared<SoundCore>()) {
  hook_ = runtime_.AddPhaseHook(FramePhase::InputPoll, [this] { Frame(); });
  if (!runtime_.Options().headless && !UseSdlDevice()) Log::Info("sound: no audio device, sound is off");
}

SoundSystem::~SoundSystem() {
  // The hook captures this, so it goes first and no frame can run during the teardown. The device
  // goes before the streamer's thread, so the mixer is not left playing from rings that nobody
  // fills.
  runtime_.RemovePhaseHook(hook_);
  core_->device.reset();  // the callback has returned for good after this
  core_->streamer.StopThread();
  for (auto& l : loads_) l.result.wait();
}

SoundSystem& SoundSystem::Get() {
  Runtime* rt = Runtime::Current();
  if (!rt) throw InvalidOperationException("no runtime is running");
  return rt->Service<SoundSystem>();
}

SoundSystem* SoundSystem::Find() {
  Runtime* rt = Runtime::Current();
  return rt ? &rt->Service<SoundSystem>() : nullptr;
}

const ProjectConfig& SoundSystem::Config() const { return core_->config; }

bool SoundSystem::LoadProjectConfig(std::string_view file) {
  std::string error;
  // Parsed into a local, so a file that fails to load leaves the current configuration in force.
  ProjectConfig config;
  auto rel = NormaliseSoundName(file);
  if (!rel) {
    error = "bad file name";
  } else {
    std::ifstream in(root_ / *rel, std::ios::binary);
    if (!in) {
      error = "cannot read the file";
    } else {
      std::stringstream text;
      text << in.rdbuf();
      ProjectConfig::Parse(text.str(), config, error);
    }
  }
  if (!error.empty()) {
    Log::Warning("sound: project configuration " + std::string(file) + ": " + error);
    return false;
  }
  core_->config = std::move(config);
  // Every slot is posted, not just those in use: with three categories, slots 3 to 63 go back to
  // volume 1 and unmuted, clearing what an earlier configuration set. Volumes changed at run time
  // are replaced as well.
  for (int i = 0; i < SoundMixer::kCategorySlots; ++i) {
    const auto& cats = core_->config.categories;
    if (i < static_cast<int>(cats.size()))
      SetSlot(i, cats[static_cast<size_t>(i)].volume, cats[static_cast<size_t>(i)].mute);
    else
      SetSlot(i, 1, false);
  }
  return true;
}

std::shared_ptr<CueSheet> SoundSystem::AddCueSheet(std::string_view name, std::string_view acbFile,
                                                   std::string_view awbFile) {
  // The sheet is returned at once and still has no content; FinishLoads fills it or marks it
  // failed in a later frame.
  auto sheet = std::make_shared<CueSheet>(std::string(name), std::string(acbFile), std::string(awbFile));
  RemoveCueSheet(name);
  sheets_.emplace_back(std::string(name), sheet);
  // std::async copies its arguments, so the task does not depend on the caller's string views or
  // on root_ staying as it is.
  loads_.push_back({sheet, std::async(std::launch::async, LoadCueSheetContent, root_, std::string(acbFile),
                                      std::string(awbFile))});
  return sheet;
}

std::shared_ptr<CueSheet> SoundSystem::GetCueSheet(std::string_view name) const {
  for (auto& [n, s] : sheets_)
    if (n == name) return s;
  return nullptr;
}

void SoundSystem::RemoveCueSheet(std::string_view name) {
  // Only the name is forgotten. Players holding the sheet keep it, and a load still under way
  // finishes into it.
  std::erase_if(sheets_, [&](const auto& e) { return e.first == name; });
}

std::vector<std::string> SoundSystem::CueSheetNames() const {
  std::vector<std::string> names;
  for (auto& [n, s] : sheets_) names.push_back(n);
  return names;
}

void SoundSystem::SetSlot(int slot, float volume, bool mute) {
  MixerCommand c;
  c.kind = MixerCommand::Kind::Category;
  c.slot = slot;
  c.volume = volume;
  c.flag = mute;
  core_->mixer.Post(std::move(c));
}

namespace {
// Key is a name or an id. The pointer leads into the configuration's own list, so it must not be
// kept across LoadProjectConfig.
template <class Key>
SoundCategoryInfo* FindCategory(ProjectConfig& config, Key key, int& slot) {
  slot = config.SlotOf(key);
  return slot >= 0 ? &config.categories[static_cast<size_t>(slot)] : nullptr;
}
}  // namespace

bool SoundSystem::SetCategoryVolume(std::string_view name, float volume) {
  int slot;
  SoundCategoryInfo* c = FindCategory(core_->config, name, slot);
  if (!c) return false;
  c->volume = volume;
  // The command carries volume and mute together, so the one that did not change is sent along
  // with its current value. The getters show the new value at once, before the mixer has applied
  // it.
  SetSlot(slot, c->volume, c->mute);
  return true;
}

bool SoundSystem::SetCategoryVolume(int id, float volume) {
  int slot;
  SoundCategoryInfo* c = FindCategory(core_->config, id, slot);
  if (!c) return false;
  c->volume = volume;
  SetSlot(slot, c->volume, c->mute);
  return true;
}

bool SoundSystem::SetCategoryMute(std::string_view name, bool mute) {
  int slot;
  SoundCategoryInfo* c = FindCategory(core_->config, name, slot);
  if (!c) return false;
  // The volume is left alone, so unmuting brings back the level set before, or one set while
  // muted.
  c->mute = mute;
  SetSlot(slot, c->volume, c->mute);
  return true;
}

bool SoundSystem::SetCategoryMute(int id, bool mute) {
  int slot;
  SoundCategoryInfo* c = FindCategory(core_->config, id, slot);
  if (!c) return false;
  c->mute = mute;
  SetSlot(slot, c->volume, c->mute);
  return true;
}

float SoundSystem::CategoryVolume(std::string_view name) const {
  int slot = core_->config.SlotOf(name);
  // An unknown category reads as full volume; the mute getters report it as not muted.
  return slot >= 0 ? core_->config.categories[static_cast<size_t>(slot)].volume : 1.0f;
}

float SoundSystem::CategoryVolume(int id) const {
  int slot = core_->config.SlotOf(id);
  return slot >= 0 ? core_->config.categories[static_cast<size_t>(slot)].volume : 1.0f;
}

bool SoundSystem::IsCategoryMuted(std::string_view name) const {
  int slot = core_->config.SlotOf(name);
  return slot >= 0 && core_->config.categories[static_cast<size_t>(slot)].mute;
}

bool SoundSystem::IsCategoryMuted(int id) const {
  int slot = core_->config.SlotOf(id);
  return slot >= 0 && core_->config.categories[static_cast<size_t>(slot)].mute;
}

bool SoundSystem::UseSdlDevice(SoundDriverChoice choice) {
  // Closes the device in use before another is opened. If opening fails, the null device stays in
  // force.
  UseNullDevice();
  std::string why;
  auto device = SdlSoundDevice::Open(core_->mixer, choice, why);
  if (!device) {
    Log::Info("sound: no SDL audio device: " + why);
    return false;
  }
  core_->streamer.StartThread();
  core_->device = std::move(device);
  return true;
}

void SoundSystem::UseNullDevice() {
  // The device goes first, as in the destructor. Once the thread has ended, the main thread can
  // take over as the one producer a stream's ring allows.
  core_->device.reset();
  core_->streamer.StopThread();
}

bool SoundSystem::IsNullDevice() const { return core_->IsNull(); }

std::string SoundSystem::DeviceName() const { return core_->device ? core_->device->DriverName() : "null"; }

int SoundSystem::VoiceCount() const {
  // The count is written by the thread that renders, so it is read under the publish lock.
  std::lock_guard lock(core_->mixer.PublishLock());
  return core_->mixer.VoiceCount();
}

void SoundSystem::Frame() {
  if (core_->IsNull()) RenderNullFrame();
  FinishLoads();
  std::vector<MixVoice> retired;
  core_->mixer.TakeRetired(retired);  // their sounds and streams are freed here, not on the audio thread
}

void SoundSystem::RenderNullFrame() {
  double want = runtime_.GetClock().unscaledDeltaTime * static_cast<double>(kOutputRate) + nullCarry_;
  auto frames = static_cast<int>(std::floor(want));
  // The fraction is carried so that rounding does not add up: at 800.4 frames a tick the passes
  // are 800, 800 and 801 long, the carry going 0.4, 0.8, 0.2.
  nullCarry_ = want - frames;
  lastOutput_.assign(static_cast<size_t>(frames) * kOutputChannels, 0.0f);
  for (int done = 0; done < frames;) {
    int n = std::min(kMixBlockFrames, frames - done);
    // The rings are topped up before each block rather than once a frame, so a long frame does not
    // run a stream dry.
    core_->streamer.ServiceAll();
    core_->mixer.Render(lastOutput_.data() + done * kOutputChannels, n);
    done += n;
  }
}

void SoundSystem::FinishLoads() {
  const bool wait = core_->IsNull();  // deterministic: a load always ends by the next frame
  std::erase_if(loads_, [&](PendingLoad& l) {
    // With a real device this only polls, and an unfinished load is looked at again next frame.
    // With the null device the test is skipped and get below blocks until the task is done.
    if (!wait && l.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    CueSheetContent content = l.result.get();
    if (content.ok) {
      l.sheet->Finish(std::move(content.cues), std::move(content.sources));
    } else {
      // Logged before the next line moves the error text into the sheet.
      Log::Warning("sound: cue sheet " + l.sheet->Name() + " failed to load: " + content.error);
      l.sheet->Fail(std::move(content.error));
    }
    return true;
  });
}

}  // namespace engine
