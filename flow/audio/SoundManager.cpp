#include "flow/audio/SoundManager.h"

#include <filesystem>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentDirectory.h"
#include "engine/audio/SoundCategory.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "flow/audio/SongPreviewPlayer.h"
#include "masterdata/sound/Tarnwick_acf.h"

namespace {

// What the middleware's own scene component registers when it becomes active:
// the project configuration and the fixed sheets, under the names the players
// look them up by.
constexpr const char* kProjectConfig = "Tarnwick.acf";
struct FixedSheet {
  const char* name;
  const char* acb;
};
constexpr FixedSheet kFixedSheets[] = {
    {"SE_System", "WU0/SE/SE_System.acb"}, {"SE_Common", "WU0/SE/SE_Common.acb"},
    {"SE_Play", "WU0/SE/SE_Play.acb"},     {"SE_Map", "WU0/SE/SE_Map.acb"},
    {"SystemBGM", "WU0/Music/SystemBGM.acb"},
};

}  // namespace

SoundManager::SoundManager(const SoundManager& other)
    : SingletonDontDestroy<SoundManager>(other),
      IsMute(other.IsMute),
      AfterLoadEnableObjects(other.AfterLoadEnableObjects),
      SongPreviewPlayer(other.SongPreviewPlayer) {}

SoundManager::~SoundManager() { UninstallLoader(); }

void SoundManager::UninstallLoader() {
  if (!_isLoader) return;
  _isLoader = false;
  // Something is installed, so this asks nothing of the runtime, which may be going.
  if (Sound::ICueSheetLoader::Ins() == this) Sound::ICueSheetLoader::Install(nullptr);
}

void SoundManager::OnDestroy() {
  UninstallLoader();
  SingletonDontDestroy<SoundManager>::OnDestroy();
}

std::shared_ptr<engine::CueSheet> SoundManager::FindSheet(const std::string& name) {
  engine::SoundSystem* system = engine::SoundSystem::Find();
  return system ? system->GetCueSheet(name) : nullptr;
}

std::string SoundManager::DefaultFileRoot() {
  engine::AssetStore* store = engine::AssetStore::Current();
  std::string content =
      store && store->IsOpen() ? store->ContentDirectory() : engine::DefaultContentDirectory();
  return (std::filesystem::path(content) / "Sound").string();
}

void SoundManager::Awake() {
  SingletonDontDestroy<SoundManager>::Awake();
  if (SlideSoundPlayer) return;
  // The slide sound player belongs to the play; it is found by name so that
  // this library need not see it. Without the play library there is none.
  if (const engine::TypeInfo* type = engine::TypeRegistry::Find("SlideSoundPlayer"); type && type->CanCreate()) {
    std::unique_ptr<engine::Reflectable> made = type->Create();
    if (auto* player = dynamic_cast<ISlideSoundPlayer*>(made.get())) {
      made.release();
      SlideSoundPlayer.reset(player);
    }
  }
}

void SoundManager::RegisterFixedCueSheets() {
  engine::SoundSystem& system = engine::SoundSystem::Get();
  if (system.FileRoot().empty()) system.SetFileRoot(DefaultFileRoot());
  system.LoadProjectConfig(kProjectConfig);
  for (const FixedSheet& s : kFixedSheets) system.AddCueSheet(s.name, s.acb, "");
}

engine::Routine SoundManager::Initialize() {
  // Our sound files are read in place from the content folder: nothing needs
  // staging, so the six staging routines are never started.
  for (const engine::Ptr<engine::GameObject>& go : AfterLoadEnableObjects)
    if (go) go->SetActive(true);
  RegisterFixedCueSheets();

  if (!SongPreviewPlayer) {
    // Set in the layout of the first scene; a manager made by Ins carries its own.
    SongPreviewPlayer = gameObject()->GetComponent<::SongPreviewPlayer>();
    if (!SongPreviewPlayer) SongPreviewPlayer = gameObject()->AddComponent<::SongPreviewPlayer>();
  }
  SongPreviewPlayer->Players.Initialize();

  SystemAcb = FindSheet("SE_System");
  HomeBGM.Initialize("SystemBGM");
  ResultBGM.Initialize("SystemBGM");
  SE_System.Initialize("SE_System");
  SE_Common.Initialize("SE_Common");
  SE_Play.Initialize("SE_Play");
  SE_Map.Initialize("SE_Map");

  HomeBGM.Instance->AttachFader();
  HomeBGM.LastCue = static_cast<int>(Tarnwick::SystemBGM::Cue::Home);
  ResultBGM.Instance->AttachFader();
  ResultBGM.Instance->SetFadeOutTime(2000);

  if (SlideSoundPlayer) SlideSoundPlayer->Initialize();
  Sound::ICueSheetLoader::Install(this);
  _isLoader = true;
  // Note sounds need no renderer of their own: every player mixes into the
  // one low-latency output.
  IsInitialized = true;
  co_return;
}

engine::Routine SoundManager::MoveStreamingAssets(std::string /*file*/, bool /*isAddCache*/,
                                                  std::string /*workUnit*/) {
  ++_loadCount;
  co_return;
}

bool SoundManager::IsNeedMoveFile(const std::string& /*file*/) { return true; }

std::shared_ptr<Sound::CueSheetLoadHandle> SoundManager::LoadCueSheet(const std::string& name,
                                                                      const std::string& acbFile,
                                                                      const std::string& awbFile) {
  auto handle = std::make_shared<Sound::CueSheetLoadHandle>();
  StartCoroutine(engine::Routine::From(
      [handle, name, acbFile, awbFile]() { return handle->LoadCueSheet(name, acbFile, awbFile); }));
  return handle;
}

void SoundManager::SetPauseMute(bool isMute) {
  engine::SoundCategory::Mute(static_cast<int>(Tarnwick_acf::Category::Main::NoteFX), isMute);
}

void SoundManager::OnApplicationPause(bool paused) {
  SingletonDontDestroy<SoundManager>::OnApplicationPause(paused);
  for (BGMPlayer<Tarnwick::SystemBGM::Cue>* bgm : {&HomeBGM, &ResultBGM}) {
    if (!bgm->Instance) continue;
    if (paused)
      bgm->Instance->Pause();
    else
      bgm->Instance->Resume();
  }
}

TW_DEFINE_TYPE(SoundManager, "SoundManager") {
  TW_FIELD(IsMute);
  TW_FIELD(AfterLoadEnableObjects);
  TW_FIELD(SongPreviewPlayer);
}
