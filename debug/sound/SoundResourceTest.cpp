/*
 * Draws a full-screen panel of buttons that try out sound effects, background music, song previews
 * and whole songs. Update works out the window's place and advances the song player; LateUpdate
 * draws the window there and takes a click straight to the sound manager or to a loading
 * coroutine. That coroutine waits for the cue sheet, puts it into the shared score and starts the
 * player. The loading flag links the two sides: while it is set, the song buttons are disabled.
 */
#include "debug/sound/SoundResourceTest.h"

#include <imgui.h>

#include <algorithm>

#include "catalogue/characters/CueSheetLoadHandle.h"
#include "debug/overlay/DebugRoot.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/debugui/DebugUI.h"
#include "engine/render/RenderSystem.h"
#include "flow/audio/SE_Common.h"
#include "flow/audio/SE_Map.h"
#include "flow/audio/SE_Play.h"
#include "flow/audio/SE_System.h"
#include "flow/audio/SongPreviewPlayer.h"
#include "flow/audio/SoundManager.h"
#include "masterdata/id/ResourceRecords.h"
#include "play/clock/ScorePlayerBase.h"
#include "play/score/ScoreResource.h"

namespace {

using BGM = Tarnwick::SystemBGM::Cue;

}  // namespace

SoundResourceTest::SoundResourceTest()
    : Score(std::make_shared<Score::ScoreResource>()), Player(std::make_unique<ScorePlayerBase>()) {}

// Defined here, where ScorePlayerBase is a complete type, as deleting the player needs it.
SoundResourceTest::~SoundResourceTest() = default;

void SoundResourceTest::Awake() {
  ID::ResourceRecords::LoadResources();
  // The song and preview rows walk this list, so it is made before the first draw.
  ID::SongID::MakeDisplayList();
}

void SoundResourceTest::Start() {
  // Under a persistent parent the object already survives scene loads.
  if (!transform()->Parent()) engine::DontDestroyOnLoad(gameObject());
  // In the running game the start-up has done this already; a second run
  // would make the players again under the sounds they are playing.
  SoundManager* manager = SoundManager::Ins();
  if (manager && !manager->IsInitialized) manager->StartCoroutine(manager->Initialize());
}

void SoundResourceTest::Update() {
  auto& render = engine::RenderSystem::Get();
  const float width = static_cast<float>(render.ScreenWidth()), height = static_cast<float>(render.ScreenHeight());
  windowRect = {10, 10, width - 20, height - 20};
  // The open debug menu stands over the window's top-left: the window starts
  // below it, so that every row stays in reach.
  if (DebugScene::DebugRoot::IsExist()) {
    DebugScene::DebugRoot* root = DebugScene::DebugRoot::Ins();
    const engine::Rect menu = root->DispMenu ? root->DispMenu->DrawnRect() : engine::Rect{};
    if (root->IsMenuShown() && menu.height > 0) {
      // On a screen 600 high, a menu ending at 300 puts the window at 310 with a height of 280. A
      // menu ending at 590 would push it to 600; the limit holds it at 540, which leaves 50.
      windowRect.y = std::min(menu.yMax() + 10, height - 60);
      windowRect.height = height - 10 - windowRect.y;
    }
  }
  // Stands here and not in LateUpdate, so that a song goes on while the debug UI is not drawn.
  Player->Update();
}

void SoundResourceTest::LateUpdate() {
  if (!engine::DebugUI::IsDrawing()) return;
  ImGui::SetNextWindowPos(ImVec2(windowRect.x, windowRect.y), ImGuiCond_Always);
  ImGui::SetNextWindowSize(ImVec2(windowRect.width, windowRect.height), ImGuiCond_Always);
  // Kept behind the other debug windows so the menu that closes it stays reachable.
  const std::string title = std::string(kTitle) + "##0";
  if (ImGui::Begin(title.c_str(), nullptr,
                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                       ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus))
    DoMyWindow(0);
  // Must be read before End, while this window is still the current one. End itself is called
  // whatever Begin returned, as ImGui requires.
  const ImVec2 pos = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
  windowRect = {pos.x, pos.y, size.x, size.y};
  ImGui::End();
}

void SoundResourceTest::StartLoadSong(ID::SongID song) { StartCoroutine(LoadSong(song)); }

engine::Routine SoundResourceTest::LoadSong(ID::SongID song) {
  IsLoading = true;
  const std::string cueName = song.SongCueName();
  SoundManager* manager = SoundManager::Ins();
  // Without a sound manager the handle stays null, skips the wait and ends in the error branch.
  std::shared_ptr<Sound::CueSheetLoadHandle> handle = manager ? manager->LoadCueSheet(cueName, song.AcbName(), "") : nullptr;
  while (handle && handle->IsLoading()) co_yield nullptr;

  if (!handle || handle->IsError()) {
    engine::Log::Info("Cue Load Error " + cueName);
    ErrorText = "Cue Load Error " + cueName;
    if (handle && !handle->ErrorText().empty()) ErrorText += ": " + handle->ErrorText();
    // The failed sheet is not kept: the middleware forgets it, and the chart
    // and the clock keep the song they had rather than start on nothing.
    engine::SoundSystem* system = engine::SoundSystem::Find();
    // The sheet is compared as well as the name, so another sheet registered under the same name
    // is not removed.
    if (handle && handle->Sheet && system && system->GetCueSheet(cueName) == handle->Sheet)
      system->RemoveCueSheet(cueName);
    IsLoading = false;
    co_return;
  }

  ErrorText.clear();
  Score->CueSheet = handle->Sheet;
  if (std::optional<engine::CueInfo> cue = handle->Sheet->GetCueInfo(0)) Score->CueInfo = *cue;
  IsLoading = false;
  // The score is filled in before the player gets it. The player shares this one object across
  // songs, so a load replaces its contents and not the score.
  Player->Initialize(Score);
  Player->Play();
}

bool SoundResourceTest::Button(const std::string& row, const std::string& caption) {
  const float width = kButtonWidth;
  const ImGuiStyle& style = ImGui::GetStyle();
  // A row longer than the window goes on below.
  if (rowRight_ > 0) {
    // rowRight_ is the right edge of the last button in the row, or 0 at a row's start. With 300
    // there, a spacing of 8 and a width of 100, the button needs 408 and wraps if the region ends
    // before that.
    if (rowRight_ + style.ItemSpacing.x + width <= ImGui::GetWindowContentRegionMax().x) ImGui::SameLine();
    else rowRight_ = 0;
  }
  // ImGui shows the text before the ## but builds the ID from the whole string, so "Play" under
  // Home and "Play" under Result stay separate buttons.
  const std::string key = row.empty() ? caption : row + "/" + caption;
  const bool pressed = ImGui::Button((caption + "##" + key).c_str(), ImVec2(width, 0));
  Controls.Record(key);
  Enabled[key] = !disabled_;
  // Taken relative to the window, like the content region's limit it is compared with.
  rowRight_ = ImGui::GetItemRectMax().x - ImGui::GetWindowPos().x;
  return pressed;
}

void SoundResourceTest::Label(const char* text) {
  NewRow();
  ImGui::TextUnformatted(text);
}

void SoundResourceTest::Space() {
  NewRow();
  ImGui::Dummy(ImVec2(0, 10));
}

// With 0 the next button does not call SameLine and so falls to a new line.
void SoundResourceTest::NewRow() { rowRight_ = 0; }

void SoundResourceTest::DoMyWindow(int /*windowID*/) {
  SoundManager* manager = SoundManager::Ins();
  const bool ready = manager && manager->IsInitialized;
  // Kept beside ImGui's own disabled state because Button copies it into Enabled for each key.
  disabled_ = !ready;
  ImGui::BeginDisabled(disabled_);

  NewRow();
  if (Button("", "SE_Common")) SE_Common::Play(Tarnwick::SE_Common::Cue::Button_Decision);
  NewRow();
  if (Button("", "SE_System")) SE_System::Play(Tarnwick::SE_System::Cue::LevelUp);
  NewRow();
  if (Button("", "SE_Play")) SE_Play::Play(Tarnwick::SE_Play::Cue::ExTap_Just);
  NewRow();
  if (Button("", "SE_Map")) SE_Map::Play(Tarnwick::SE_Map::Cue::Map_MoveStep);

  Space();
  Label("Home");
  NewRow();
  // Button stands before the manager test so that it is drawn and recorded even without a manager;
  // the other way round the row would vanish.
  if (Button("Home", "Play") && manager) manager->HomeBGM.Play(BGM::Home);
  if (Button("Home", "Pause") && manager) manager->HomeBGM.Pause();
  if (Button("Home", "Resume") && manager) manager->HomeBGM.Resume(1000);

  Label("Map");
  NewRow();
  if (Button("Map", "Home") && manager) manager->HomeBGM.PlayAndSetFade(BGM::Home, 1000, 2000);
  for (BGM cue : {BGM::World0_Progress, BGM::World1_Progress, BGM::World2_Progress, BGM::World3_Progress})
    if (Button("Map", engine::EnumName(cue)) && manager) manager->HomeBGM.PlayAndSetFade(cue, 0, 0);
  if (Button("Map", "Pause") && manager) manager->HomeBGM.Pause();
  if (Button("Map", "Resume") && manager) manager->HomeBGM.Resume(1000);

  Label("Result");
  NewRow();
  if (Button("Result", "Play") && manager) manager->ResultBGM.Play(BGM::Result_Complete);
  // The captions Play0 to Play2 carry the cue's number, which is cast straight to the enum.
  for (int cue = 0; cue < 3; ++cue)
    if (Button("Result", "Play" + std::to_string(cue)) && manager) manager->ResultBGM.Play(static_cast<BGM>(cue));
  if (Button("Result", "Pause") && manager) manager->ResultBGM.Pause();
  if (Button("Result", "Resume") && manager) manager->ResultBGM.Resume(1000);

  Space();
  Label("Previews");
  NewRow();
  SongPreviewPlayer* preview = manager ? manager->SongPreviewPlayer.Get() : nullptr;
  for (ID::SongID song : ID::SongID::DisplayList())
    if (Button("Previews", song.EnumName()) && preview) preview->StartCoroutine(preview->StartPlay(song, true));
  // The preview player was reached through the manager, so a non-null preview means the manager is
  // there too.
  if (Button("Previews", "Stop") && preview) manager->StartCoroutine(preview->FadeOutUnload());
  ImGui::EndDisabled();

  Space();
  Label("Song");
  NewRow();
  // The song rows depend on the loading flag alone, not on the manager being ready. The value is
  // copied once, so a load started by a click in this loop does not change the rows halfway
  // through.
  disabled_ = IsLoading;
  ImGui::BeginDisabled(disabled_);
  for (ID::SongID song : ID::SongID::DisplayList())
    if (Button("Song", song.EnumName())) StartLoadSong(song);
  if (Button("Song", "Stop")) Player->IsPause(true);
  ImGui::EndDisabled();
  disabled_ = false;

  // The text stays on screen until a later load succeeds and clears it, or fails and replaces it.
  if (!ErrorText.empty()) {
    NewRow();
    ImGui::TextColored(ImVec4(0.9f, 0.2f, 0.2f, 1), "%s", ErrorText.c_str());
  }
}
