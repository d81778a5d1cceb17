#pragma once
// A change of tempo and metre. Molecule is the number of beats in a measure;
// Denominator only describes the metre (no time computation reads it).
#include <memory>
#include <vector>

#include "play/score/Initial.h"
#include "play/score/raw/Base.h"

namespace Score::Raw {

class Rhythm : public Base {
 public:
  using List = std::vector<std::shared_ptr<Rhythm>>;

  float Bpm = Initial::Bpm;
  int Denominator = Initial::Denominator;
  int Molecule = Initial::Molecule;
  // Run time only, set by the rhythm-list context: the number of the measure
  // that starts here, and the list this event belongs to.
  int NewMeasure = 0;
  const List* ParentList = nullptr;
  int ParentIndex = -1;  // where in ParentList, as the context found it

  Rhythm() = default;
  Rhythm(int grid, float bpm, int denominator, int molecule)
      : Base(grid, 0.0f), Bpm(bpm), Denominator(denominator), Molecule(molecule) {}
  // Grid, second, Bpm, Denominator and Molecule; not NewMeasure nor ParentList.
  Rhythm(const Rhythm& orig)
      : Base(orig), Bpm(orig.Bpm), Denominator(orig.Denominator), Molecule(orig.Molecule) {}
  Rhythm& operator=(const Rhythm&) = delete;

  void Copy(const Rhythm& data) {
    Base::Copy(data);
    Bpm = data.Bpm;
    Denominator = data.Denominator;
    Molecule = data.Molecule;
  }
  // Member-wise, except the parent list, which belongs to another holder.
  std::shared_ptr<Rhythm> Clone() const {
    auto clone = std::make_shared<Rhythm>(*this);
    clone->NewMeasure = NewMeasure;
    return clone;
  }

  // Ticks per measure.
  int MeasureGrid() const;
  // Seconds per measure, per beat and per tick.
  float MeasureInterval() const { return 60.0f / Bpm * static_cast<float>(Molecule); }
  float DonomInterval() const { return 60.0f / Bpm; }
  float GridInterval() const;

  // Neighbours in ParentList; none without one, alone in it, or at its ends.
  Rhythm* Next() const;
  Rhythm* Before() const;
  const Rhythm* Primary() const { return Next() ? this : Before(); }
  const Rhythm* Secondary() const {
    Rhythm* next = Next();
    return next ? next : this;
  }
  bool IsFirst() const { return Before() == nullptr; }
  bool IsEnd() const { return Next() == nullptr; }

  std::string ToString() const override;

 private:
  int IndexInParent() const;
};

}  // namespace Score::Raw
