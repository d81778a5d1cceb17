/*
 * A small window that controls the running play sequence and holds the switch for the timing
 * pop-ups. Step copies the sequence's state into the fields that DrawContent reads, and the
 * buttons call the On methods, which act on the sequence directly. Without a sequence the play
 * commands do nothing.
 */
#include "debug/play/PlayDebugMenu.h"

#include <imgui.h>

#include "debug/flags/DebugUtil.h"
#include "engine/core/GameObject.h"
#include "play/sequence/PlaySequence.h"

namespace {
PlaySequence* Sequence() { return PlaySequence::Ins(); }
}  // namespace

PlayDebugMenu* PlayDebugMenu::Ins() { return engine::FindObjectOfType<PlayDebugMenu>(true); }

void PlayDebugMenu::SetDisplay(bool disp) { displayed_ = disp; }

// Sets the menu's own state and the sequence's flag together, so that Step finds no difference to
// correct.
void PlayDebugMenu::SetAuto(bool isAuto) {
  AutoState = isAuto ? 1 : 0;
  if (PlaySequence* sequence = Sequence()) sequence->IsAuto = isAuto;
}

void PlayDebugMenu::OnPause() {
  if (PlaySequence* sequence = Sequence()) sequence->Pause();
}
void PlayDebugMenu::OnResume() {
  if (PlaySequence* sequence = Sequence()) sequence->Resume();
}
void PlayDebugMenu::OnAuto() { SetAuto(AutoState == 0); }
void PlayDebugMenu::OnResult() {
  if (PlaySequence* sequence = Sequence()) {
    // The exit code is set before the move to Done, so it is already in place when the state
    // changes.
    sequence->ExitCode = PlaySequence::eExitCode::Result;
    sequence->GoNext(PlaySequence::eState::Done);
  }
}
void PlayDebugMenu::OnBack() {
  if (PlaySequence* sequence = Sequence()) {
    sequence->ExitCode = PlaySequence::eExitCode::SongSelect;
    sequence->GoNext(PlaySequence::eState::Done);
  }
}
void PlayDebugMenu::OnRetry() {
  if (PlaySequence* sequence = Sequence()) sequence->Retry();
}
// Closing also turns on the hiding mode, in which Step ties the window's visibility to the score
// player's pause.
void PlayDebugMenu::OnClose() {
  SetDisplay(false);
  _isHidePlayMenu = true;
}

void PlayDebugMenu::Start() {
  label = "Play";
  WindowBase::Start();
  restore_.Tag = "PauseObject";
  // The switch is registered by address: Restore writes the saved value into JudgeToggle and Save
  // in OnDestroy reads it from there.
  restore_.Add(&JudgeToggle, "isOn", "judgedisp");
  restore_.Restore();
  Step();
  _isHidePlayMenu = DebugUtil::GetBool("HidePlayMenu") || DebugUtil::IsEventMode();
  if (_isHidePlayMenu) SetDisplay(false);
}

void PlayDebugMenu::OnDestroy() {
  restore_.Save();
  WindowBase::OnDestroy();
}

void PlayDebugMenu::Update() {
  Step();
  Placement.Step(*this);
}

// Pause is shown in every state but Pause and can be clicked only in Play; Resume takes over while
// paused.
void PlayDebugMenu::Step() {
  PlaySequence* sequence = Sequence();
  if (!sequence) return;
  pauseShown_ = sequence->State() != PlaySequence::eState::Pause;
  pauseInteractive_ = sequence->State() == PlaySequence::eState::Play;
  resumeShown_ = sequence->State() == PlaySequence::eState::Pause;
  // The sequence wins: if its IsAuto was changed elsewhere to true while AutoState is 0, AutoState
  // becomes 1.
  if ((AutoState == 1) != sequence->IsAuto) SetAuto(sequence->IsAuto);
  if (_isHidePlayMenu && sequence->ScorePlayer) {
    bool paused = sequence->ScorePlayer->IsPause();
    // In hiding mode the window appears when the score player pauses and goes when it resumes.
    if (displayed_ != paused) SetDisplay(paused);
  }
}

void PlayDebugMenu::DrawContent(float scale) {
  ImVec2 origin = ImGui::GetWindowPos();
  const ImVec2 size(140 * scale, 32 * scale);
  // Cells are 148 by 40 units before scaling, leaving 8 between buttons of 140 by 32. Row 1,
  // column 1 starts 156 from the left and 48 below the header.
  auto place = [&](int row, int column) {
    ImGui::SetCursorScreenPos(
        ImVec2(origin.x + (8 + column * 148) * scale, origin.y + (kHeaderHeight + 8 + row * 40) * scale));
  };
  // A button not drawn this frame has no place to click.
  Controls.Clear();
  place(0, 0);
  if (pauseShown_) {
    ImGui::BeginDisabled(!pauseInteractive_);
    if (ImGui::Button("Pause", size)) OnPause();
    Controls.Record("Pause");
    ImGui::EndDisabled();
  }
  place(0, 1);
  if (resumeShown_) {
    if (ImGui::Button("Resume", size)) OnResume();
    Controls.Record("Resume");
  }
  place(1, 0);
  if (ImGui::Button(AutoState == 1 ? "Auto: ON" : "Auto: OFF", size)) OnAuto();
  // The caption changes with the state, but the control is recorded under one fixed name.
  Controls.Record("Auto");
  place(1, 1);
  if (ImGui::Button("Retry", size)) OnRetry();
  Controls.Record("Retry");
  place(2, 0);
  if (ImGui::Button("Result", size)) OnResult();
  Controls.Record("Result");
  place(2, 1);
  if (ImGui::Button("Back", size)) OnBack();
  Controls.Record("Back");
  place(3, 0);
  // Writes straight to JudgeToggle, which JudgeTimingViewer reads at each judgement, so a change
  // takes effect from the next note.
  ImGui::Checkbox("Timing pop-ups", &JudgeToggle);
  Controls.Record("Timing");
}
