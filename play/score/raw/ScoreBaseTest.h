#pragma once
// The chart container shared by the play chart and the authoring chart: the
// header, one list per kind of event (each in ascending grid order, and in
// ascending second order once prepared) and the last judge second. The
// container owns its events; the links between them (flick and speed
// neighbours, slide vertices' slides) are plain pointers into its lists.
#include <limits>
#include <memory>
#include <vector>

#include "masterdata/ids/NoteID.h"
#include "play/score/EnvironmentConverter.h"
#include "play/score/Header.h"
#include "play/score/SecondConverter.h"
#include "play/score/SpeedConverter.h"
#include "play/score/raw/ActorAnime.h"

namespace Score::Raw {

template <class TIBase, class TSpeed, class TRhythm, class TMeasureLine, class TTap, class TFlick, class TSlide,
          class TSlideVertex, class TSlideJudge, class TBackGround>
class ScoreBaseTest {
 public:
  template <class T>
  using List = std::vector<std::shared_ptr<T>>;

  Score::Header Header;
  List<TSpeed> SpeedList;
  List<TRhythm> RhythmList;
  List<TTap> TapList;
  List<TFlick> FlickList;
  List<TSlide> SlideList;
  List<TMeasureLine> MeasureLineList;
  List<TBackGround> BackGroundList;
  float LastJudgeSecond = std::numeric_limits<float>::lowest();

  ScoreBaseTest() = default;
  ScoreBaseTest(const ScoreBaseTest&) = delete;
  ScoreBaseTest& operator=(const ScoreBaseTest&) = delete;
  virtual ~ScoreBaseTest() = default;

  // New converters over this chart's events, on every call.
  virtual std::shared_ptr<SecondConverter> MakeSecondCvt() const = 0;
  virtual std::shared_ptr<SpeedConverter> MakeSpeedCvt() const = 0;
  virtual std::shared_ptr<EnvironmentConverter> MakeEnvCvt() const = 0;

  // Preparation: seconds, then flick links, then speed links.
  void Initialize();
  // Adds the default rhythm (200 BPM, 4/4) and speed (1) when missing, then
  // gives every event its second (slide parts relative to their slide).
  void MakeSecond();
  // Flick neighbours by direction, and the chains of flicks each stage
  // character acts on (from the Left lane, then from the Right).
  void InitializeFlick();
  static void InitializeSpeed(List<TSpeed>& list);
  // Every list in ascending order of second; events with equal seconds keep their order.
  void SortSecond();
  // The order of SortSecond: x before y.
  static bool Sort(const Base& x, const Base& y) { return x.Second() < y.Second(); }
  // The latest judged second of any note, or the value already held.
  void FindLastJudgeSecond();
  // The animation cues of the stage character on side index (0 Left, 1 Right).
  std::vector<std::shared_ptr<ActorAnime>> MakeActorAnime(int index, const SecondConverter& cvt) const;

  // Baking (authoring only).
  // Every slide starts at its first vertex.
  void SlideSort();
  // Taps and slide vertices on the Left lane mirrored within the lane.
  void FlipLeftLane();
  // Judge points, flick animations, header counts, side-lane flick directions.
  // Expects Initialize to have run.
  void MakeScoreInfos();
  // Every note of one kind removed, with its counts. Other ids raise ArgumentException.
  void ClearNotes(ID::NoteID id);

  // Views: speeds, rhythms, measure lines, taps, flicks, slides (or all slide
  // vertices), backgrounds.
  std::vector<std::vector<TIBase*>> BaseLists() const;
  std::vector<std::vector<TIBase*>> AllVerticesLists() const;
  std::vector<TIBase*> AllDatas() const;
  std::vector<TSlideVertex*> SlideVertexList() const;
};

}  // namespace Score::Raw
