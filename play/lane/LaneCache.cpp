/*
 * Measures the lanes in screen pixels and turns lane fractions into touch rectangles. Update
 * projects each lane's origin through the lane camera and stores the results for both areas.
 * MakeRect works from those stored values alone, so Update must have run first.
 */
#include "play/lane/LaneCache.h"

#include "engine/core/TypeInfo.h"
#include "engine/render/Camera.h"
#include "masterdata/settings/LaneSO.h"

TW_DEFINE_TYPE(LaneCache, "LaneCache") {}

LaneCache::LaneCache() { Relink(); }

LaneCache::LaneCache(const LaneCache& other)
    : engine::Reflectable(other), Full(other.Full), Inner(other.Inner), IsInitialized(other.IsInitialized) {
  Relink();
}

LaneCache& LaneCache::operator=(const LaneCache& other) {
  if (this != &other) {
    Full = other.Full;
    Inner = other.Inner;
    IsInitialized = other.IsInitialized;
    Relink();
  }
  return *this;
}

// Both areas point back at their cache, and Infos points at the cache's own members. A plain
// member-wise copy would leave these pointers on the source object.
void LaneCache::Relink() {
  Full._cache = this;
  Inner._cache = this;
  Infos = {&Full, &Inner};
}

namespace {

constexpr size_t kLeft = 0;
constexpr size_t kCenter = 1;
constexpr size_t kRight = 2;

void Project(engine::Camera& camera, LaneCache::LaneInfo& info) {
  for (int lane = 0; lane < 3; ++lane) {
    const engine::Vector2& w = info.WorldOrigin[static_cast<size_t>(lane)];
    info.ScreenOrigin[static_cast<size_t>(lane)] = camera.WorldToScreenPoint({w.x, w.y, 0.0f});
  }
}

}  // namespace

void LaneCache::Update() {
  SO::LaneSO* lanes = SO::LaneSO::Ins();
  if (!lanes) return;
  engine::Camera* camera = lanes->LaneCamera.Get();
  if (!camera) return;

  IsInitialized = true;
  // Fresh values also clear _cache, so Relink has to follow.
  Full = LaneInfo();
  Inner = LaneInfo();
  Relink();

  const engine::Vector2 size = lanes->ScreenSize();
  const float sx = size.x;
  const float sy = size.y;
  const float w = lanes->TotalWidth();
  for (LaneInfo* info : Infos) {
    info->ScreenSize = {sx, sy};
    info->WorldOrigin[kLeft] = {-w / 2.0f, 0.0f};
    // The ground lane's origin is its left edge, not its middle, because startX counts from there.
    info->WorldOrigin[kCenter] = {-w / 2.0f, 0.0f};
    info->WorldOrigin[kRight] = {w / 2.0f, 0.0f};
    info->TargetSize[kLeft] = {sy, sx};
    info->TargetSize[kCenter] = {sx, sy};
    info->TargetSize[kRight] = {sy, sx};
    Project(*camera, *info);
  }

  // The tap area: the ground lane without its two flick margins.
  const float innerX = sx * lanes->OriginalTapWidth / w;
  // With sx 1000, a total width of 10 and a tap width of 8, innerX is 800.
  Inner.ScreenSize = {innerX, sy};
  Inner.WorldOrigin[kCenter].x = -w / 2.0f + lanes->FlickWidth;
  Inner.TargetSize[kLeft] = {sy, innerX};
  Inner.TargetSize[kCenter] = {innerX, sy};
  Inner.TargetSize[kRight] = {sy, innerX};
  // The ground origin has moved since the loop, so its screen point must be computed again.
  Project(*camera, Inner);
}

engine::Rect LaneCache::LaneInfo::MakeRect(ID::LaneID laneID, float startX, float width, float innerHeight,
                                           float outerHeight) const {
  const size_t lane = laneID.IsValid() ? static_cast<size_t>(laneID.IntValue()) : kCenter;
  const float l = TargetSize[lane].x;
  const float g = TargetSize[kCenter].x;
  const float o = g * outerHeight;
  const float i = g * innerHeight;
  // With g 800, inner 0.1 and outer 0.05, i is 80, o is 40 and t is 120. The ground rectangle then
  // starts 40 below the judge line, and a right wall's starts 80 left of the wall.
  const float t = g * (innerHeight + outerHeight);
  // Outer always lies away from the field: below the judge line, left of the
  // left wall, right of the right wall.
  const float d = lane == kRight ? -i : -o;
  const float ox = ScreenOrigin[lane].x;
  const float oy = ScreenOrigin[lane].y;
  if (lane != kCenter) return {ox + d, oy + l * startX, t, l * width};
  return {ox + l * startX, oy + d, l * width, t};
}
