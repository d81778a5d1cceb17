/*
 * Runs the slides on the field: matches the frame's touches to slide heads, lets each slide judge
 * itself, and later hands finished slides back and settles the shared hold sound. It also owns the
 * pool from which slides take their vertex markers. The pool gets its template in PreLoad, or in
 * Initialize if it still has none. OnUpdateJudge fills the touch slots before UpdateJudge reads
 * them.
 */
#include "play/notes/SlideNotePlayer.h"

#include <algorithm>

#include "flow/audio/SoundManager.h"
#include "framework/core/PrimitiveTypeExtensions.h"
#include "masterdata/settings/NoteSO.h"
#include "play/loader/PlayResource.h"
#include "play/note/NoteSound.h"
#include "play/presentation/LaneManager.h"

namespace Score::Player {

SlideNotePlayer::SlideNotePlayer() {
  // The pool is captured through this and read only when a slide is rented, so a template set
  // after construction is still the one used.
  RentAction = [this](Objects::SlideNote* note) { note->CreateVertex(VertexPool); };
}

engine::GameObject* SlideNotePlayer::TemplateObject() const {
  PlayResource* resource = PlayResource::Ins();
  return resource ? resource->SlideNote() : nullptr;
}

engine::Transform* SlideNotePlayer::FieldParent() const {
  LaneManager* lanes = LaneManager::Ins();
  return lanes ? lanes->NoteParent(ID::NoteID(ID::NoteID::Slide).IntValue()) : nullptr;
}

void SlideNotePlayer::InitializeVertexPool() {
  // A template set on the player wins over the one from the resources. With neither source,
  // Original keeps its earlier value.
  if (VertexOriginalObject) {
    VertexPool.Original = VertexOriginalObject;
  } else if (PlayResource* resource = PlayResource::Ins()) {
    engine::GameObject* source = resource->SlideNoteVertex();
    VertexPool.Original = source ? source->GetComponent<Objects::SlideNoteVertex>() : nullptr;
  }
  VertexPool.Parent = Parent();
}

void SlideNotePlayer::Initialize(const List& list) {
  NoteFieldPlayer::Initialize(list);
  if (!VertexPool.Original) InitializeVertexPool();
}

engine::Routine SlideNotePlayer::PreLoad(int count, int frame, int vtxCount, int vtxFrame) {
  co_yield NoteFieldPlayer::PreLoad(count, frame);
  InitializeVertexPool();
  if (!VertexPool.Original) {
    // Content error: the skin lacks the marker template; slides show no markers.
    engine::Log::Error("SlideNotePlayer: no vertex marker template to fill the pool from");
    co_return;
  }
  if (::PlaySequence* host = ::PlaySequence::Ins()) {
    // The host carries on filling the pool by itself, so this routine ends after one more yield
    // without waiting for it; with no host it waits for the whole fill.
    host->StartCoroutine(VertexPool.PreloadAsync(vtxCount, vtxFrame));
    co_yield nullptr;
  } else {
    co_yield VertexPool.PreloadAsync(vtxCount, vtxFrame);
  }
}

// Tests five separate rects, from 0 to 0.064 seconds ahead, so a finger that runs slightly in
// front of the band still holds it.
bool SlideNotePlayer::CheckContinuous(const Objects::SlideNote& note, const JudgePointData& point) {
  const SO::NoteSO& notes = *SO::NoteSO::Ins();
  // The head where it is drawn, then where it will be over the next four frames.
  for (int i = 0; i < 5; ++i) {
    const engine::Rect rect = note.MakeWorldRect(notes.SlideJudgeThicknessInner, notes.SlideJudgeThicknessOuter,
                                                 static_cast<float>(i) * 0.016f);
    if (PrimitiveTypeExtensions::CheckOverlap(rect, point.Position.Screen, notes.SlideCollisionFingerRadius)) return true;
  }
  return false;
}

void SlideNotePlayer::OnUpdateJudge(const std::vector<JudgePointData>& points, float /*second*/) {
  const SO::NoteSO& notes = *SO::NoteSO::Ins();
  for (Objects::SlideNote* slide : ActiveObjects()) {
    if (!slide->IsJudgeBegan() || slide->IsJudgePast()) continue;
    const engine::Rect head = slide->MakeWorldRect(notes.SlideJudgeThicknessInner, notes.SlideJudgeThicknessOuter);
    // Last frame's touches are cleared first; otherwise a lifted finger would go on holding the
    // slide.
    slide->ResetJudgePoints();
    for (const JudgePointData& point : points) {
      // Until its first judgement a slide is taken up only by a new touch
      // (by any finger on a flow-tap slide); then any finger on its head holds it.
      const bool mayTake =
          slide->IsFlowTapSlide() || slide->IsFirstJudgeProceed || point.State == ID::InputStateID::Trigger;
      if (!mayTake) continue;
      const bool isOn = slide->IsFirstJudgeProceed
                            ? CheckContinuous(*slide, point)
                            : PrimitiveTypeExtensions::CheckOverlap(head, point.Position.Screen,
                                                                    notes.SlideCollisionFingerRadius);
      // A touch is not used up by a match, so one finger can hold several overlapping slides.
      if (isOn) slide->SetJudgePoint(point);
    }
  }
  // This includes slides skipped above, and runs only after the matching is finished.
  for (Objects::SlideNote* slide : ActiveObjects()) slide->UpdateJudge();
}

void SlideNotePlayer::OnLateUpdate() {
  bool ended = false, held = false, failed = false;
  // A slide handed back leaves the active list: walk a copy.
  _late.assign(ActiveObjects().begin(), ActiveObjects().end());
  for (Objects::SlideNote* slide : _late) {
    // Read before UpdateStatus, since a slide that has gone back to its pool may no longer have
    // the state it ended with.
    const Objects::SlideNote::eState state = slide->State();
    if (slide->UpdateStatus()) {
      ended = ended || state == Objects::SlideNote::eState::Success;
    } else if (slide->IsReachJudgeLine()) {
      held = held || state == Objects::SlideNote::eState::Success;
      failed = failed || state == Objects::SlideNote::eState::Failed;
    }
  }
  ISlideSoundPlayer* sounds = SoundManager::IsExist() ? SoundManager::Ins()->SlideSoundPlayer.get() : nullptr;
  if (!sounds) return;
  if (ended && NoteSound::IsEnabled(false, true)) {
    // The sound is shared by all slides: if one ends while another is held, End gets false; if
    // none is held, it gets true. A failed slide likewise stops the sound only when no other is
    // held.
    sounds->End(!held);
  } else if (failed && !held && sounds->IsHoldPlaying()) {
    sounds->Stop();
  }
}

void SlideNotePlayer::OnDispose() {
  NoteFieldPlayer::OnDispose();
  VertexPool.Dispose();
}

}  // namespace Score::Player
