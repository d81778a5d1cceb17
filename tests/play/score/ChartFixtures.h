/*
 * Builds single chart events, and slides with their vertices, as shared pointers that a test
 * pushes into a chart's lists. No seconds are worked out here: a test prepares the chart or sets
 * them itself. The slide builder serves both the play and the authoring slide type, and its judge
 * list stays empty until the test fills it.
 */
#pragma once
// Small charts built in code for the chart tests.
#include <memory>
#include <vector>

#include "play/score/edit/ScoreBase.h"
#include "play/score/raw/ScoreBase.h"

namespace tw::test {

inline std::shared_ptr<Score::Raw::Rhythm> MakeRhythm(int grid, float bpm, int molecule = 4) {
  return std::make_shared<Score::Raw::Rhythm>(grid, bpm, 4, molecule);
}

inline std::shared_ptr<Score::Raw::Tap> MakeTap(int grid, ID::LaneID lane = ID::LaneID::Center, int start = 0,
                                                int width = 216) {
  auto tap = std::make_shared<Score::Raw::Tap>(grid, start, width);
  tap->LaneID(lane);
  return tap;
}

inline std::shared_ptr<Score::Raw::Flick> MakeFlick(int grid, ID::LaneID lane, ID::Direction4ID direction,
                                                    Score::Raw::Flick::eAnimType anim) {
  return std::make_shared<Score::Raw::Flick>(grid, 0, 216, lane, direction, anim);
}

// An aggregate, so {384} alone means a Tap vertex on the Center lane, 384 grids after the slide's
// own start.
struct VertexSpec {
  int grid;
  ID::SlideVertexID type = ID::SlideVertexID::Tap;
  ID::LaneID lane = ID::LaneID::Center;
};

template <class TSlide = Score::Raw::Slide>
std::shared_ptr<TSlide> MakeSlide(int grid, const std::vector<VertexSpec>& vertices) {
  auto slide = std::make_shared<TSlide>(grid);
  for (const VertexSpec& v : vertices) {
    std::shared_ptr<typename TSlide::VertexListType::value_type::element_type> vertex;
    if constexpr (std::is_same_v<TSlide, Score::Edit::Slide>)
      vertex = std::make_shared<Score::Edit::SlideVertex>(slide.get(), false);
    else
      vertex = std::make_shared<Score::Raw::SlideVertex>();
    vertex->Grid(v.grid);
    vertex->ObjectType = v.type;
    vertex->LaneID(v.lane);
    // The vertex is handed a plain pointer to its slide, so the returned slide must be kept alive
    // while its vertices are used.
    vertex->Root(slide.get());
    slide->VertexList().push_back(vertex);
  }
  return slide;
}

// The judge points' grids of a slide.
template <class TSlide>
std::vector<int> JudgeGrids(const TSlide& slide) {
  std::vector<int> grids;
  for (const auto& j : slide.JudgeList()) grids.push_back(j->Grid());
  return grids;
}

}  // namespace tw::test
