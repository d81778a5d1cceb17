// The hit areas of taps and flicks: screen rectangles from the lane cache.
#include "masterdata/settings/LaneSO.h"
#include "masterdata/settings/NoteSO.h"
#include "play/lane/LaneCache.h"
#include "play/score/raw/Flick.h"
#include "play/score/raw/Tap.h"

namespace Score::Raw {

void Tap::UpdateWorldRect() {
  const LaneCache* cache = SO::LaneSO::Ins()->GetCache();
  // Without a lane cache the tap keeps whatever WorldRect it had.
  if (!cache) return;
  const SO::NoteSO& notes = *SO::NoteSO::Ins();
  const bool ground = LaneID().IsGround();
  const float a = ground ? notes.TapCenterCollisionWidth : notes.TapSideCollisionWidth;
  const float inner = ground ? notes.TapCenterCollisionHeightInner : notes.TapSideCollisionHeightInner;
  const float outer = ground ? notes.TapCenterCollisionHeightOuter : notes.TapSideCollisionHeightOuter;
  // The widening is split evenly between the two sides: with a at 1.2 the start moves back by 0.1
  // and the width ratio grows by 0.2, so the centre stays put.
  WorldRect = cache->Tap().MakeRect(LaneID(), StartRatio() - (a - 1.0f) * 0.5f, WidthRatio() + (a - 1.0f), inner, outer);
}

void Flick::UpdateWorldRect() {
  const LaneCache* cache = SO::LaneSO::Ins()->GetCache();
  if (!cache) return;
  const SO::NoteSO& notes = *SO::NoteSO::Ins();
  // Start 0 and width 1 span the whole lane, so the flick's own ratios play no part here.
  WorldRect = cache->Flick().MakeRect(LaneID(), 0.0f, 1.0f, notes.FlickCollisionHeightInner,
                                      notes.FlickCollisionHeightOuter);
}

}  // namespace Score::Raw
