/*
 * Builds a prepared play chart from another play chart or from an authoring chart, and makes the
 * converters over its events. Both routes copy the header and the events first and prepare
 * afterwards, because the second converter reads this chart's own header and rhythms, and copied
 * flicks arrive without links.
 */
#include "play/score/raw/ScoreBase.h"

#include "play/score/edit/ScoreBase.h"
#include "play/score/raw/ScoreBaseTestImpl.h"

namespace Score::Raw {

// Pairs with the extern template declaration in the header, so the member bodies are instantiated
// here.
template class ScoreBaseTest<IBase, Speed, Rhythm, MeasureLine, Tap, Flick, Slide, SlideVertex, Base, BackGround>;

namespace {

// New play events made from events of any kind that extends them.
template <class TOut, class TIn>
std::vector<std::shared_ptr<TOut>> Copies(const std::vector<std::shared_ptr<TIn>>& list) {
  std::vector<std::shared_ptr<TOut>> out;
  out.reserve(list.size());
  // The cast selects TOut's copy constructor, so fields that only the authoring type has are left
  // behind.
  for (const auto& e : list) out.push_back(std::make_shared<TOut>(static_cast<const TOut&>(*e)));
  return out;
}

template <class TScore>
void CopyLists(ScoreBase& to, const TScore& from) {
  to.RhythmList = Copies<Rhythm>(from.RhythmList);
  to.SpeedList = Copies<Speed>(from.SpeedList);
  to.MeasureLineList = Copies<MeasureLine>(from.MeasureLineList);
  to.TapList = Copies<Tap>(from.TapList);
  to.FlickList = Copies<Flick>(from.FlickList);
  to.SlideList.clear();
  to.SlideList.reserve(from.SlideList.size());
  // Slide's own constructors rebuild each vertex so that it belongs to the new slide.
  for (const auto& s : from.SlideList) to.SlideList.push_back(std::make_shared<Slide>(*s));
  to.BackGroundList = Copies<BackGround>(from.BackGroundList);
}

}  // namespace

void ScoreBase::Copy(const ScoreBase& orig) {
  Header = orig.Header.Clone();
  CopyLists(*this, orig);
  Initialize();
  SortSecond();
}

void ScoreBase::FromEditBase(const Edit::ScoreBase& orig, bool flipLeftLane) {
  Header = orig.Header.Clone();
  CopyLists(*this, orig);
  if (flipLeftLane) FlipLeftLane();
  // Must precede Initialize, which computes seconds from the re-based grids.
  SlideSort();
  Initialize();
  SortSecond();
}

std::shared_ptr<SecondConverter> ScoreBase::MakeSecondCvt() const {
  return std::make_shared<SecondConverter>(RhythmList, Header.RhythmDataStartSecond());
}

std::shared_ptr<SpeedConverter> ScoreBase::MakeSpeedCvt() const {
  return std::make_shared<SpeedConverter>(SpeedList, MakeSecondCvt());
}

std::shared_ptr<EnvironmentConverter> ScoreBase::MakeEnvCvt() const {
  return std::make_shared<EnvironmentConverter>(BackGroundList, MakeSecondCvt());
}

}  // namespace Score::Raw
