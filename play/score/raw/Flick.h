#pragma once
// A flick, with the animation of the stage character that acts on it.
// AnimType holds, in an authoring chart, also the authoring codes 100..220
// that baking turns into animation types.
#include <memory>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "masterdata/ids/Direction4ID.h"
#include "play/score/raw/LaneBase.h"

namespace Score::Raw {

class Flick : public LaneBase {
 public:
  TW_NESTED_ENUM(eAnimType, None = 0, Grid = 1, Auto = 2, Ready = 3, End = 4)

  ID::Direction4ID Direction = ID::Direction4ID::Invalid;
  eAnimType AnimType = eAnimType::None;
  int AnimGrid = 0;  // ticks
  // Run time only, made by preparation: the neighbours of the same direction
  // and the next flick the same stage character acts on.
  Flick* Next = nullptr;
  Flick* NextAnim = nullptr;
  Flick* Before = nullptr;
  engine::Rect WorldRect;

  Flick() = default;
  Flick(int grid, int start, int width, ID::LaneID laneID, ID::Direction4ID direction, eAnimType animType)
      : LaneBase(grid, start, width, laneID), Direction(direction), AnimType(animType) {}
  // The lane fields, Direction, AnimType and AnimGrid; not the links.
  Flick(const Flick& orig)
      : LaneBase(orig), Direction(orig.Direction), AnimType(orig.AnimType), AnimGrid(orig.AnimGrid) {}
  Flick& operator=(const Flick&) = delete;

  void Copy(const Flick& data) {
    LaneBase::Copy(data);
    Direction = data.Direction;
    AnimType = data.AnimType;
    AnimGrid = data.AnimGrid;
  }
  // Member-wise, except the links, which point into the chart the original lives in.
  std::shared_ptr<Flick> Clone() const {
    auto clone = std::make_shared<Flick>(*this);
    clone->WorldRect = WorldRect;
    return clone;
  }

  bool IsGridAnim() const { return AnimType == eAnimType::Grid; }
  bool IsAutoAnim() const { return AnimType == eAnimType::Auto; }
  bool IsJump() const { return Direction == ID::Direction4ID::Up && AnimType != eAnimType::None; }
  bool IsHiTouch() const {
    return (Direction == ID::Direction4ID::Left || Direction == ID::Direction4ID::Right) &&
           AnimType != eAnimType::None;
  }
  // Two beats of grid animation (a hi-touch or jump that needed it is logged).
  void SetDefaultAnime();

  std::string ToString() const override;

  // The hit area: the whole lane of the flick, whatever its own width.
  void UpdateWorldRect();
  // Hi-touch for a sideways flick, else the lane's upward sound.
  void PlaySound(bool isForce) const;
};

}  // namespace Score::Raw
