#pragma once
// An event placed on a lane: start and width in units of the lane's width
// resolution (0 is the lane's left edge).
#include "play/score/Initial.h"
#include "play/score/raw/Base.h"

namespace Score::Raw {

class LaneBase : public Base {
 public:
  LaneBase() = default;
  LaneBase(int grid, int start, int width, ID::LaneID laneID)
      : Base(grid, 0.0f), _startPos(start), _width(width), _laneID(laneID) {}
  LaneBase(const LaneBase& orig) = default;
  LaneBase& operator=(const LaneBase&) = default;

  void Copy(const LaneBase& data) { *this = data; }

  std::string ToString() const override;
  ID::LaneID LaneID() const override { return _laneID; }
  void LaneID(ID::LaneID value) override { _laneID = value; }
  int StartPos() const override { return _startPos; }
  void StartPos(int value) override { _startPos = value; }
  int Width() const override { return _width; }
  void Width(int value) override { _width = value; }

  // Mirrored within the lane, and onto the other side lane (Center stays,
  // anything else becomes Left).
  void SetMirror();

 protected:
  int _startPos = Initial::StartPos;
  int _width = Initial::Width;
  ID::LaneID _laneID = ID::LaneID::Center;
};

}  // namespace Score::Raw
