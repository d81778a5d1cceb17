#pragma once
// Authoring settings: the markers on the editor's time grid.
#include <memory>
#include <vector>

#include "play/score/SecondConverter.h"
#include "play/score/edit/Marker.h"

namespace Score::Edit {

class EditScoreSettings {
 public:
  std::vector<std::shared_ptr<Marker>> MarkerList;

  void MakeSecond(const SecondConverter& cvt) {
    for (auto& m : MarkerList) m->Second(cvt.GetSecond(m->Grid()));
  }
};

}  // namespace Score::Edit
