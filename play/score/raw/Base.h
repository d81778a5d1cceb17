#pragma once
// The root of every chart event: a grid position and the second computed for
// it when the chart is prepared. An event without a lane answers the invalid
// lane, start 0 and the default width, and ignores their setters.
#include <string>

#include "play/score/raw/IBase.h"

namespace Score::Raw {

class Base : public IBase {
 public:
  Base() = default;
  Base(int grid, float second) : _grid(grid), _second(second) {}
  // Grid and second of any event.
  Base(const Base& orig) : IBase(orig), _grid(orig._grid), _second(orig._second) {}
  Base& operator=(const Base&) = default;
  ~Base() override = default;

  void Copy(const Base& orig) {
    _grid = orig._grid;
    _second = orig._second;
  }

  int Grid() const final { return _grid; }
  void Grid(int value) final { _grid = value; }
  float Second() const final { return _second; }
  void Second(float value) final { _second = value; }

  virtual std::string ToString() const;
  ID::LaneID LaneID() const override { return ID::LaneID::Invalid; }
  virtual void LaneID(ID::LaneID value);
  int StartPos() const override;
  void StartPos(int value) override;
  int Width() const override;
  void Width(int value) override;
  int EndPos() const final { return StartPos() + Width(); }
  float StartRatio() const override;
  float WidthRatio() const override;
  float EndRatio() const override;
  virtual float CenterRatio() const;
  // The lane is valid and the event reaches past the lane's right edge.
  virtual bool IsError() const;

  // StartPos = width resolution - StartPos - Width (mirrored within the lane); the new StartPos.
  int Mirror() override;

 protected:
  int _grid = 0;
  float _second = 0.0f;
};

}  // namespace Score::Raw
