#pragma once
// The authoring chart: the play chart's lists of editable events, with the
// editor's clipboard operations.
#include "play/score/edit/BackGround.h"
#include "play/score/edit/Base.h"
#include "play/score/edit/Flick.h"
#include "play/score/edit/MeasureLine.h"
#include "play/score/edit/Rhythm.h"
#include "play/score/edit/Slide.h"
#include "play/score/edit/Speed.h"
#include "play/score/edit/Tap.h"
#include "play/score/raw/ScoreBaseTest.h"

namespace Score::Raw {
class ScoreBase;
}

namespace Score::Edit {

using ScoreBaseBody = Raw::ScoreBaseTest<Edit::IBase, Edit::Speed, Edit::Rhythm, Edit::MeasureLine, Edit::Tap,
                                         Edit::Flick, Edit::Slide, Edit::SlideVertex, Edit::Base, Edit::BackGround>;

class ScoreBase : public ScoreBaseBody {
 public:
  // This chart from a play chart: every event a new editable one, not
  // selected, layer 0; optionally the Left lane mirrored; prepared.
  void FromRawBase(const Raw::ScoreBase& orig, bool flipLeftLane);
  // Paste: copies of every event of score appended to each list (slides,
  // measure lines and backgrounds copied deeply). Header and order untouched.
  void Union(const ScoreBase& score);
  // The lists become copies of score's selected events; slides with a
  // selected vertex are copied, cut down to their selected vertices and
  // normalised. Header untouched.
  void SelectCopy(const ScoreBase& score);
  // As SelectCopy, but the events other than slides are score's own objects.
  void MakeSelectList(const ScoreBase& score);

  // New converters on every call.
  std::shared_ptr<SecondConverter> MakeSecondCvt() const override;
  std::shared_ptr<SpeedConverter> MakeSpeedCvt() const override;
  std::shared_ptr<EnvironmentConverter> MakeEnvCvt() const override;
};

}  // namespace Score::Edit

namespace Score::Raw {
extern template class ScoreBaseTest<Edit::IBase, Edit::Speed, Edit::Rhythm, Edit::MeasureLine, Edit::Tap, Edit::Flick,
                                    Edit::Slide, Edit::SlideVertex, Edit::Base, Edit::BackGround>;
}
