#pragma once
// Bakes the committed authoring charts into the play charts the game loads.
//
// Every "<song>/Score_<n>_Edit.json" under the content folder (the song a
// song value name, n a difficulty number) becomes "<song>/Score_<n>.json" at
// the same place under the output folder: converted to the play chart,
// with its judge points, flick animations and header counts baked in, and
// written on one line. A chart that does not parse, has a note outside its
// lane or two overlapping taps stops the bake.
#include <string>
#include <vector>

namespace chartbaker {

// Replaces outDir only when every chart was baked; otherwise it stays and errors says why.
bool BakeCharts(const std::string& contentDir, const std::string& outDir, std::vector<std::string>& errors);

// One authoring chart's text to the play chart's text; false and errors
// (each starting with where) when it cannot be baked. The song and
// difficulty names go into the overlap reports.
bool BakeChart(const std::string& editText, const std::string& where, const std::string& song,
               const std::string& difficulty, std::string& playText, std::vector<std::string>& errors);

}  // namespace chartbaker
