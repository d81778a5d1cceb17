#pragma once
// The play chart.
#include "play/score/raw/BackGround.h"
#include "play/score/raw/Flick.h"
#include "play/score/raw/MeasureLine.h"
#include "play/score/raw/Rhythm.h"
#include "play/score/raw/ScoreBaseTest.h"
#include "play/score/raw/Slide.h"
#include "play/score/raw/Speed.h"
#include "play/score/raw/Tap.h"

namespace Score::Edit {
class ScoreBase;
}

namespace Score::Raw {

using ScoreBaseBody = ScoreBaseTest<IBase, Speed, Rhythm, MeasureLine, Tap, Flick, Slide, SlideVertex, Base, BackGround>;

class ScoreBase : public ScoreBaseBody {
 public:
  // Deep copy and preparation: the header (sharing its count arrays with
  // orig's), new copies of every event, Initialize, SortSecond.
  // LastJudgeSecond keeps this chart's own value.
  void Copy(const ScoreBase& orig);
  // This play chart from an authoring chart (the authoring fields dropped),
  // optionally with the Left lane mirrored; slides re-based; prepared.
  void FromEditBase(const Edit::ScoreBase& orig, bool flipLeftLane);

  std::shared_ptr<SecondConverter> MakeSecondCvt() const override;
  std::shared_ptr<SpeedConverter> MakeSpeedCvt() const override;
  std::shared_ptr<EnvironmentConverter> MakeEnvCvt() const override;
};

}  // namespace Score::Raw

namespace Score::Raw {
extern template class ScoreBaseTest<IBase, Speed, Rhythm, MeasureLine, Tap, Flick, Slide, SlideVertex, Base, BackGround>;
}
