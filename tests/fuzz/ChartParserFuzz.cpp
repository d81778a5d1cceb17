// libFuzzer target of the chart parsers: any text either fails with a
// ScoreFormatError or becomes a chart that prepares, bakes and writes back to
// the same text, without a crash, a leak or a sanitizer report.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "play/score/NoteDistanceData.h"
#include "play/score/ScoreIO.h"
#include "play/score/ScoreJson.h"
#include "play/score/ScoreResource.h"
#include "play/score/edit/ScoreBase.h"

namespace {

void PlayChart(std::string_view text) {
  std::unique_ptr<Score::Raw::ScoreBase> parsed;
  try {
    parsed = Score::ScoreJson::ReadScore(text);
  } catch (const Score::ScoreFormatError&) {
    return;
  }
  Score::ScoreResource resource;
  resource.Copy(*parsed);
  resource.FindLastJudgeSecond();
  std::shared_ptr<Score::SecondConverter> cvt = resource.MakeSecondCvt();
  resource.MakeActorAnime(0, *cvt);
  resource.MakeActorAnime(1, *cvt);
  Score::NoteDistanceData distance(resource.MakeSpeedCvt(), 1.0f);
  for (const auto& tap : resource.TapList) distance.GetDist(tap->Second());

  const std::string written = Score::ScoreJson::WriteScore(*parsed, false);
  if (Score::ScoreJson::WriteScore(*Score::ScoreJson::ReadScore(written), false) != written) std::abort();
}

void AuthoringChart(std::string_view text) {
  std::unique_ptr<Score::Edit::ScoreBase> edit;
  try {
    edit = Score::ScoreJson::ReadEditScore(text);
  } catch (const Score::ScoreFormatError&) {
    return;
  }
  Score::Raw::ScoreBase play;
  play.FromEditBase(*edit, true);
  play.MakeScoreInfos();
  Score::ScoreIO::OverlapMessages(play, "fuzz", "Easy");
  // A baked chart is a play chart the game reads.
  Score::ScoreJson::ReadScore(Score::ScoreJson::WriteScore(play, false));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetConsoleEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  PlayChart(text);
  AuthoringChart(text);
  return 0;
}
