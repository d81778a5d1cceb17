/*
 * Fills the authoring chart from a play chart, pastes and extracts selections, and makes the time
 * converters from its own lists. Conversion and copying build new events, whereas MakeSelectList
 * shares those of the source chart except for slides. Slides take their own path throughout, since
 * their vertices point back at the slide that owns them.
 */
#include "play/score/edit/ScoreBase.h"

#include "play/score/raw/ScoreBase.h"
#include "play/score/raw/ScoreBaseTestImpl.h"

namespace Score::Raw {
// Compiles the chart body for the editable types, which the extern declaration in the header
// counts on. The type list here, the one in that declaration and the one in ScoreBaseBody have to
// stay identical.
template class ScoreBaseTest<Edit::IBase, Edit::Speed, Edit::Rhythm, Edit::MeasureLine, Edit::Tap, Edit::Flick,
                             Edit::Slide, Edit::SlideVertex, Edit::Base, Edit::BackGround>;
}

namespace Score::Edit {

namespace {

template <class T>
using List = std::vector<std::shared_ptr<T>>;

// New editable events made from play events: not selected, layer 0.
template <class TEdit, class TRaw>
List<TEdit> FromRaw(const List<TRaw>& list) {
  List<TEdit> out;
  out.reserve(list.size());
  for (const auto& e : list) out.push_back(std::make_shared<TEdit>(*e, false, 0));
  return out;
}

template <class T>
void AppendClones(List<T>& to, const List<T>& from) {
  size_t count = from.size();  // from may be to
  to.reserve(to.size() + count);
  // When a chart is pasted into itself, a range loop would lose its iterators to the growing
  // vector; the index stops at the old count.
  for (size_t i = 0; i < count; ++i) to.push_back(from[i]->Clone());
}

// DeepClone keeps the vertices' selection, which Slide's copy constructor would drop.
void AppendDeepClones(List<Slide>& to, const List<Slide>& from) {
  size_t count = from.size();
  to.reserve(to.size() + count);
  for (size_t i = 0; i < count; ++i) to.push_back(from[i]->DeepClone());
}

template <class T>
List<T> SelectedClones(const List<T>& from) {
  List<T> out;
  for (const auto& e : from)
    if (e->Selected()) out.push_back(e->Clone());
  return out;
}

template <class T>
List<T> SelectedObjects(const List<T>& from) {
  List<T> out;
  for (const auto& e : from)
    if (e->Selected()) out.push_back(e);
  return out;
}

// Copies of the slides with a selected vertex, cut down to those vertices and normalised.
List<Slide> SelectedSlides(const ScoreBase& score) {
  std::shared_ptr<SecondConverter> cvt = score.MakeSecondCvt();
  List<Slide> out;
  for (const auto& slide : score.SlideList) {
    if (!slide->IsAnySelected()) continue;
    // The cut is made on a deep clone, so score's own slide keeps all its vertices.
    std::shared_ptr<Slide> copy = slide->DeepClone();
    auto& vertices = copy->VertexList();
    // Relies on DeepClone having carried the selection over. The IsAnySelected test above means at
    // least one vertex remains, which NormalizeVertices needs.
    std::erase_if(vertices, [](const auto& v) { return !v->Selected(); });
    copy->NormalizeVertices(*cvt);
    out.push_back(std::move(copy));
  }
  return out;
}

}  // namespace

void ScoreBase::FromRawBase(const Raw::ScoreBase& orig, bool flipLeftLane) {
  Header = orig.Header.Clone();
  RhythmList = FromRaw<Rhythm>(orig.RhythmList);
  SpeedList = FromRaw<Speed>(orig.SpeedList);
  MeasureLineList = FromRaw<MeasureLine>(orig.MeasureLineList);
  TapList = FromRaw<Tap>(orig.TapList);
  FlickList = FromRaw<Flick>(orig.FlickList);
  SlideList.clear();
  // Slide's constructor takes no selection or layer; it rebuilds the vertices and judge points as
  // editable ones, unselected.
  for (const auto& s : orig.SlideList) SlideList.push_back(std::make_shared<Slide>(*s));
  BackGroundList = FromRaw<BackGround>(orig.BackGroundList);
  // Mirroring comes before Initialize and SortSecond, so both work on the final positions.
  if (flipLeftLane) FlipLeftLane();
  Initialize();
  SortSecond();
}

void ScoreBase::Union(const ScoreBase& score) {
  AppendClones(RhythmList, score.RhythmList);
  AppendClones(SpeedList, score.SpeedList);
  AppendClones(TapList, score.TapList);
  AppendClones(FlickList, score.FlickList);
  AppendDeepClones(SlideList, score.SlideList);
  AppendClones(MeasureLineList, score.MeasureLineList);
  AppendClones(BackGroundList, score.BackGroundList);
}

void ScoreBase::SelectCopy(const ScoreBase& score) {
  // Worked out first and stored last, because score may be this very chart: SelectedSlides reads
  // its SlideList and, through the converter, its RhythmList, which the next line cuts down to the
  // selected tempo changes.
  auto slides = SelectedSlides(score);
  RhythmList = SelectedClones(score.RhythmList);
  SpeedList = SelectedClones(score.SpeedList);
  TapList = SelectedClones(score.TapList);
  FlickList = SelectedClones(score.FlickList);
  MeasureLineList = SelectedClones(score.MeasureLineList);
  BackGroundList = SelectedClones(score.BackGroundList);
  SlideList = std::move(slides);
}

void ScoreBase::MakeSelectList(const ScoreBase& score) {
  // Taken before the lists change, for the same reason as in SelectCopy.
  auto slides = SelectedSlides(score);
  // From here on these lists share ownership of the events, so an edit made through them shows in
  // score, while an edit to a slide stays in its copy.
  RhythmList = SelectedObjects(score.RhythmList);
  SpeedList = SelectedObjects(score.SpeedList);
  TapList = SelectedObjects(score.TapList);
  FlickList = SelectedObjects(score.FlickList);
  MeasureLineList = SelectedObjects(score.MeasureLineList);
  BackGroundList = SelectedObjects(score.BackGroundList);
  SlideList = std::move(slides);
}

std::shared_ptr<SecondConverter> ScoreBase::MakeSecondCvt() const {
  return std::make_shared<SecondConverter>(RhythmList, Header.RhythmDataStartSecond());
}

// SpeedConverter copies the speeds, so one made earlier does not follow later edits to SpeedList.
std::shared_ptr<SpeedConverter> ScoreBase::MakeSpeedCvt() const {
  return std::make_shared<SpeedConverter>(SpeedList, MakeSecondCvt());
}

std::shared_ptr<EnvironmentConverter> ScoreBase::MakeEnvCvt() const {
  return std::make_shared<EnvironmentConverter>(BackGroundList, MakeSecondCvt());
}

}  // namespace Score::Edit
