#pragma once
// Play charts as JSON text for the note-field tests: 120 BPM in 4/4 (1536
// ticks a second), a lead-in of AudioStart seconds (grid 0 is that second)
// and a 1 s end margin.
#include <string>
#include <vector>

namespace tw::test {

struct ChartText {
  std::vector<std::string> taps, flicks, slides, measureLines;
  int tapCount = 0, slideJudges = 0, flickCount = 0;
  float AudioStart = 1.0f;

  // A tap at a grid: kind 0 standard, 1 ex-tap, 2 flow; start and width in
  // lane units (864 across).
  ChartText& Tap(int grid, int kind = 0, int start = 324, int width = 216, int lane = 1) {
    taps.push_back("{\"_grid\":" + std::to_string(grid) + ",\"_startPos\":" + std::to_string(start) +
                   ",\"_width\":" + std::to_string(width) + ",\"_laneID\":" + std::to_string(lane) +
                   ",\"ObjectType\":" + std::to_string(kind) + "}");
    ++tapCount;
    return *this;
  }
  // A flick; direction 0 Left, 1 Up, 2 Right, 3 Down.
  ChartText& Flick(int grid, int lane = 0, int direction = 1) {
    flicks.push_back("{\"_grid\":" + std::to_string(grid) + ",\"_startPos\":0,\"_width\":216,\"_laneID\":" +
                     std::to_string(lane) + ",\"Direction\":{\"Value\":" + std::to_string(direction) +
                     "},\"AnimType\":0,\"AnimGrid\":0}");
    ++flickCount;
    return *this;
  }
  // A straight slide over `length` ticks with a judge point every `step`.
  ChartText& Slide(int grid, int length, int step) {
    std::string judges;
    int n = 0;
    for (int g = 0; g <= length; g += step, ++n) judges += (judges.empty() ? "" : ",") + std::string("{\"_grid\":") + std::to_string(g) + "}";
    slides.push_back("{\"_grid\":" + std::to_string(grid) +
                     ",\"_vertexList\":[{\"_grid\":0,\"_startPos\":324,\"_width\":216,\"_laneID\":1,\"ObjectType\":0},"
                     "{\"_grid\":" + std::to_string(length) +
                     ",\"_startPos\":324,\"_width\":216,\"_laneID\":1,\"ObjectType\":1}],\"_judgeList\":[" + judges + "]}");
    slideJudges += n;
    return *this;
  }
  // A slide through the given vertices (grid relative to the slide, start,
  // lane, kind: 0 tap, 1 joint, 2 ex-tap, ...; width 216) with the given
  // judge points (grids relative to the slide).
  struct Vertex {
    int grid, start, lane, kind;
  };
  ChartText& SlideThrough(int grid, const std::vector<Vertex>& vertices, const std::vector<int>& judgeGrids) {
    std::string list, judges;
    for (const Vertex& v : vertices)
      list += (list.empty() ? "" : ",") + std::string("{\"_grid\":") + std::to_string(v.grid) +
              ",\"_startPos\":" + std::to_string(v.start) + ",\"_width\":216,\"_laneID\":" + std::to_string(v.lane) +
              ",\"ObjectType\":" + std::to_string(v.kind) + "}";
    for (int g : judgeGrids) judges += (judges.empty() ? "" : ",") + std::string("{\"_grid\":") + std::to_string(g) + "}";
    slides.push_back("{\"_grid\":" + std::to_string(grid) + ",\"_vertexList\":[" + list + "],\"_judgeList\":[" +
                     judges + "]}");
    slideJudges += static_cast<int>(judgeGrids.size());
    return *this;
  }
  ChartText& MeasureLine(int grid) {
    measureLines.push_back("{\"_grid\":" + std::to_string(grid) + "}");
    return *this;
  }

  static std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : ",") + item;
    return "[" + out + "]";
  }
  std::string Json(float lengthSecond = 10.0f) const {
    const std::string counts = "[" + std::to_string(tapCount) + "," + std::to_string(slideJudges) + "," +
                               std::to_string(flickCount) + "]";
    return "{\"Header\":{\"Length\":" + std::to_string(lengthSecond) +
           ",\"AudioStartSecond\":" + std::to_string(AudioStart) + ",\"FirstMeasureSecond\":0,\"AudioEndMarginSecond\":1,\"NoteCount\":" + counts +
           ",\"JudgeCount\":" + counts +
           "},\"SpeedList\":[{\"_grid\":0,\"Magnification\":1}],"
           "\"RhythmList\":[{\"_grid\":0,\"Bpm\":120,\"Denominator\":4,\"Molecule\":4}],"
           "\"TapList\":" + Join(taps) + ",\"FlickList\":" + Join(flicks) + ",\"SlideList\":" + Join(slides) +
           ",\"MeasureLineList\":" + Join(measureLines) + ",\"BackGroundList\":[]}";
  }
};

}  // namespace tw::test
