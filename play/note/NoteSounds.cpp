// The sounds notes make when they are judged.
#include "play/note/NoteSound.h"
#include "play/score/raw/Flick.h"
#include "play/score/raw/SlideVertex.h"
#include "play/score/raw/Tap.h"

namespace Score::Raw {

void Tap::PlaySound(ID::JudgeID judgeID, bool isForce) const {
  if (!NoteSound::IsEnabled(isForce, true)) return;
  // Tested before the grade, so an ExTap sounds the same for any judgeID, Miss included.
  if (IsExTap()) {
    NoteSound::Play(NoteSound::Cue::ExTap_Just);
  } else if (judgeID == ID::JudgeID::Just || judgeID == ID::JudgeID::JustPlus) {
    NoteSound::Play(NoteSound::Cue::Tap_Just);
  } else if (judgeID == ID::JudgeID::Near) {
    NoteSound::Play(NoteSound::Cue::Tap_Near);
  } else if (judgeID == ID::JudgeID::Miss) {
    NoteSound::Play(NoteSound::Cue::Tap_Miss);
  }
  // Reached for grades without a cue too, so the angle goes back to 0 on any call that passes the
  // gate.
  NoteSound::SetPan3dAngle(0.0f);
}

void Flick::PlaySound(bool isForce) const {
  if (!NoteSound::IsEnabled(isForce, false)) return;
  if (Direction == ID::Direction4ID::Left || Direction == ID::Direction4ID::Right) {
    NoteSound::Play(NoteSound::Cue::Flick_HiTouch);
  } else if (LaneID() == ID::LaneID::Left) {
    NoteSound::Play(NoteSound::Cue::Flick_Up_L);
  } else {
    // Takes in the ground lane as well as the right one, and Down flicks there as well as Up ones.
    NoteSound::Play(NoteSound::Cue::Flick_Up_R);
  }
}

void SlideVertex::PlaySound(bool isForce) const {
  if (!NoteSound::IsEnabled(isForce, true)) return;
  // Comes after the gate, so isForce does not give these two types a sound.
  if (ObjectType == ID::SlideVertexID::JointColorMute || ObjectType == ID::SlideVertexID::TapMute) return;
  NoteSound::Play(ObjectType == ID::SlideVertexID::ExTap ? NoteSound::Cue::ExTap_Just : NoteSound::Cue::Slide_Vertex);
}

}  // namespace Score::Raw
