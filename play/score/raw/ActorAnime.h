#pragma once
// A cue for a stage character's animation, made from the flicks it acts on.
#include <memory>

#include "masterdata/ids/ActorCommonAnimeID.h"
#include "play/score/raw/Base.h"

namespace Score::Raw {

class Flick;

class ActorAnime : public Base {
 public:
  ID::ActorCommonAnimeID AnimeID = ID::ActorCommonAnimeID::Invalid;
  bool IsReverse = false;
  // The chart flick that calls for a jump or a high touch; none for a walk.
  const Flick* Param = nullptr;

  ActorAnime() = default;
  ActorAnime(int grid, ID::ActorCommonAnimeID animeID) : Base(grid, 0.0f), AnimeID(animeID) {}
  ActorAnime(const ActorAnime& orig) = default;
  ActorAnime& operator=(const ActorAnime&) = default;

  // Grid, second, AnimeID and Param.
  void Copy(const ActorAnime& orig) {
    Base::Copy(orig);
    AnimeID = orig.AnimeID;
    Param = orig.Param;
  }

  std::string ToString() const override { return AnimeID.EnumName() + ", $" + std::to_string(_grid); }
};

}  // namespace Score::Raw
