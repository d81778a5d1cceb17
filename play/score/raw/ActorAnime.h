#pragma once
// A cue for a stage character's animation, made from the flicks it acts on.
#include <memory>

#include "masterdata/ids/ActorCommonAnimeID.h"
#include "play/score/raw/Base.h"

namespace Score::Raw {

class ActorAnime : public Base {
 public:
  ID::ActorCommonAnimeID AnimeID = ID::ActorCommonAnimeID::Invalid;
  bool IsReverse = false;

  ActorAnime() = default;
  ActorAnime(int grid, ID::ActorCommonAnimeID animeID) : Base(grid, 0.0f), AnimeID(animeID) {}
  ActorAnime(const ActorAnime& orig) = default;
  ActorAnime& operator=(const ActorAnime&) = default;

  // Grid, second and AnimeID.
  void Copy(const ActorAnime& orig) {
    Base::Copy(orig);
    AnimeID = orig.AnimeID;
  }

  std::string ToString() const override { return AnimeID.EnumName() + ", $" + std::to_string(_grid); }
};

}  // namespace Score::Raw
