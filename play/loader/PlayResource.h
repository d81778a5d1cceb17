#pragma once
// PlayResource: what the play loader prepared for one play: the chart with
// the song's cue sheet, cue information and jacket, and typed access to the
// skin's assets in the asset cache. A play that cannot go on (no chart, a
// chart that does not parse, a song sheet that fails) keeps no chart and
// says why in Error; the play then goes back to song select and saves nothing.
#include <memory>
#include <string>

#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/FlickNoteSkinID.h"
#include "masterdata/ids/MeasureLineSkinID.h"
#include "masterdata/ids/SlideNoteSkinID.h"
#include "masterdata/ids/SongID.h"
#include "masterdata/ids/TapNoteSkinID.h"
#include "play/score/ScoreResource.h"

namespace engine {
class GameObject;
class Sprite;
class TextAsset;
}  // namespace engine

class PlayLoader;

class PlayResource {
 public:
  explicit PlayResource(PlayLoader* loader) : Loader(loader) {}

  // Set by the loader's after-task once the chart is prepared.
  std::shared_ptr<Score::ScoreResource> Score;
  PlayLoader* Loader = nullptr;
  // Why the play cannot go on; empty when it can.
  std::string Error;

  // The resources of the current play: the play loader's; none before its first Ready.
  static PlayResource* Ins();

  bool IsFailed() const { return !Error.empty(); }
  bool IsLoaded() const { return Score != nullptr && !IsFailed(); }

  std::shared_ptr<engine::TextAsset> ScoreText() const;
  std::shared_ptr<engine::Sprite> Jacket() const;
  engine::GameObject* MeasureLine() const;
  engine::GameObject* TapNote() const;
  engine::GameObject* FlickNote() const;
  engine::GameObject* SlideNote() const;
  engine::GameObject* SlideNoteVertex() const;
  std::shared_ptr<engine::Sprite> SlideVertexSprite() const;
  std::shared_ptr<engine::Sprite> SlideVertexNoFxSprite() const;
  std::shared_ptr<engine::Sprite> TapSprite() const;
  std::shared_ptr<engine::Sprite> ExTapSprite() const;
  std::shared_ptr<engine::Sprite> FlowTapSprite() const;
};
