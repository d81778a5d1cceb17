#pragma once
// A tap note and its pooled player over the tap template of the loaded play
// skin: enough of a note field to see the loader's templates fill a pool.
#include "engine/core/Enum.h"
#include "engine/core/Transform.h"
#include "masterdata/settings/LaneSO.h"
#include "play/loader/PlayResource.h"
#include "play/note/NoteBase.h"
#include "play/note/NotePoolPlayerBase.h"

namespace LoadedTapStates {
TW_ENUM(eState, Moving = 0)
}

namespace tw::test {

class LoadedTap : public Score::Objects::NoteBase<LoadedTapStates::eState, Score::Raw::Tap> {
  TW_TYPE(LoadedTap, Score::Objects::NoteBase<LoadedTapStates::eState, Score::Raw::Tap>)
 public:
  ID::NoteID NoteID() const override { return ID::NoteID::Tap; }
  void ExecuteMoving() {}
};

// Taps from the loaded template, rented once they are within the lane's depth.
class LoadedTapPlayer : public Score::Player::NotePoolPlayerBase<Score::Raw::Tap, LoadedTap> {
 public:
  engine::Transform* parent = nullptr;
  LoadedTap* Original() const override {
    engine::GameObject* tap = PlayResource::Ins() ? PlayResource::Ins()->TapNote() : nullptr;
    return tap ? tap->GetComponent<LoadedTap>() : nullptr;
  }
  engine::Transform* Parent() const override { return parent; }
  bool RentCondition(Score::Raw::Tap& data, float) override {
    const Score::NoteDistanceData* distance = DistanceData();
    return distance && distance->GetDist(data.Second()) < SO::LaneSO::Ins()->Depth;
  }
};

}  // namespace tw::test
