#pragma once
// LaneCache: where the lanes lie on screen, for the touch rectangles of taps,
// slides and flicks. Full is the whole ground lane with its flick margins,
// Inner the tap area only. Rebuilt once per play, after the lane camera has
// placed itself; not refreshed when the screen changes during a play.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflectable.h"
#include "masterdata/ids/LaneID.h"

class LaneCache : public engine::Reflectable {
  TW_TYPE(LaneCache, engine::Reflectable)
 public:
  class LaneInfo {
   public:
    LaneCache* _cache = nullptr;
    // Per lane (Left, Center, Right): the lane's origin in the plane z = 0.
    std::array<engine::Vector2, 3> WorldOrigin{};
    // Per lane: the screen point of WorldOrigin.
    std::array<engine::Vector3, 3> ScreenOrigin{};
    // Per lane: (pixels across the lane's own width, pixels of the other
    // axis). Walls hold (wall height, ground width), the ground lane
    // (ground width, wall height).
    std::array<engine::Vector2, 3> TargetSize{};
    // (ground area width, wall height) in pixels.
    engine::Vector2 ScreenSize{0.0f, 0.0f};

    // A touch rectangle on the lane: startX and width are fractions across
    // the lane (ground: left edge 0 to right edge 1; walls: foot 0 to top 1);
    // the heights are fractions of the ground area's pixel width, outer away
    // from the field, inner towards it.
    engine::Rect MakeRect(ID::LaneID laneID, float startX, float width, float innerHeight, float outerHeight) const;
  };

  LaneCache();
  LaneCache(const LaneCache& other);
  LaneCache& operator=(const LaneCache& other);

  LaneInfo Full;
  LaneInfo Inner;
  std::vector<LaneInfo*> Infos;
  bool IsInitialized = false;

  const LaneInfo& Tap() const { return Inner; }
  const LaneInfo& Slide() const { return Inner; }
  const LaneInfo& Flick() const { return Full; }

  // Rebuilds Full and Inner from the lane camera; nothing without one.
  void Update();

 private:
  void Relink();
};
