// The scene hand-over's view of the play loader's resources. The hand-over
// lives in the flow, below the play; the play layer, which owns the loader,
// gives these members.
#include "flow/scene/SceneResources.h"

#include "play/loader/PlayLoader.h"
#include "play/loader/PlayResource.h"

::PlayResource* SceneResources::PlayResource() const { return PlayLoader::Ins()->Resource.get(); }

::Score::ScoreResource* SceneResources::ScoreResource() const {
  ::PlayResource* resource = PlayResource();
  return resource ? resource->Score.get() : nullptr;
}

const ::Score::Header* SceneResources::Header() const {
  ::Score::ScoreResource* score = ScoreResource();
  return score ? &score->Header : nullptr;
}

bool SceneResources::IsScoreLoaded() const {
  ::Score::ScoreResource* score = ScoreResource();
  return score && score->SongID == SongID && score->DifficultID == DifficultID;
}
