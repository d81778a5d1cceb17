#pragma once
// A prepared play chart with what a play needs beside it: the song, the
// difficulty, the song's cue sheet with its cue information, and the jacket.
#include <memory>

#include "engine/audio/CueSheet.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/SongID.h"
#include "play/score/raw/ScoreBase.h"

namespace engine {
class Texture;
}

namespace Score {

class ScoreResource : public Raw::ScoreBase {
 public:
  ID::SongID SongID = ID::SongID::Invalid;
  ID::DifficultID DifficultID = ID::DifficultID::Easy;
  std::shared_ptr<engine::CueSheet> CueSheet;
  engine::CueInfo CueInfo;  // of cue 0: its length is the song's, in milliseconds
  std::shared_ptr<engine::Texture> Jacket;

  bool IsValid() const { return SongID.IsValid() && DifficultID.IsValid(); }
  // Seconds of audio; 0 before the cue sheet is there.
  float AudioLength() const { return CueSheet ? static_cast<float>(CueInfo.length) / 1000.0f : 0.0f; }
  // The audio's real length in place of the header's.
  float ScoreEndSecond() const { return Header.AudioStartSecond + AudioLength() + Header.AudioEndMarginSecond; }
  // The rhythm in force at a song second.
  Raw::Rhythm* GetRhythmData(float second, bool enableNegative) const {
    return RhythmListExtension::GetRhythmData(RhythmList, Header.RhythmDataStartSecond(), second, enableNegative);
  }
};

}  // namespace Score
