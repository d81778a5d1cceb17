#pragma once
// Scroll distance between two song times: the integral of the speed
// magnification over song time, times the player's note speed. It owns
// linked copies of the speed events.
#include <memory>
#include <type_traits>
#include <vector>

#include "play/score/SecondConverter.h"
#include "play/score/raw/Speed.h"

namespace Score {

class SpeedConverter {
 public:
  std::vector<std::shared_ptr<Raw::Speed>> SpeedList;
  std::shared_ptr<SecondConverter> SecondCvt;  // kept for the caller

  template <class TSpeed>
  SpeedConverter(const std::vector<std::shared_ptr<TSpeed>>& speeds, std::shared_ptr<SecondConverter> secondCvt) {
    Reset(speeds, std::move(secondCvt));
  }
  SpeedConverter(const SpeedConverter&) = delete;
  SpeedConverter& operator=(const SpeedConverter&) = delete;

  template <class TSpeed>
  void Reset(const std::vector<std::shared_ptr<TSpeed>>& speeds, std::shared_ptr<SecondConverter> secondCvt) {
    static_assert(std::is_base_of_v<Raw::Speed, TSpeed>);
    SecondCvt = std::move(secondCvt);
    SpeedList.clear();
    SpeedList.reserve(speeds.size());
    for (const auto& s : speeds) SpeedList.push_back(std::make_shared<Raw::Speed>(*s));
    LinkSpeeds();
  }

  // Positive when second2 is after second1. Expects at least one speed (0 without).
  float GetDistance(float second1, float second2, float hiSpeed) const;
  float GetDistance(const Raw::Base& data1, const Raw::Base& data2, float hiSpeed) const {
    return GetDistance(data1.Second(), data2.Second(), hiSpeed);
  }

 private:
  void LinkSpeeds();
};

}  // namespace Score
