#pragma once
// The background in force at a song time, over copies of the chart's
// background changes.
#include <memory>
#include <type_traits>
#include <vector>

#include "play/score/SecondConverter.h"
#include "play/score/raw/BackGround.h"

namespace Score {

class EnvironmentConverter {
 public:
  std::vector<std::shared_ptr<Raw::BackGround>> BackGroundList;
  std::shared_ptr<SecondConverter> SecondCvt;  // kept for the caller

  template <class TBackGround>
  EnvironmentConverter(const std::vector<std::shared_ptr<TBackGround>>& list,
                       std::shared_ptr<SecondConverter> secondCvt) {
    Reset(list, std::move(secondCvt));
  }

  template <class TBackGround>
  void Reset(const std::vector<std::shared_ptr<TBackGround>>& list, std::shared_ptr<SecondConverter> secondCvt) {
    static_assert(std::is_base_of_v<Raw::BackGround, TBackGround>);
    SecondCvt = std::move(secondCvt);
    BackGroundList.clear();
    BackGroundList.reserve(list.size());
    for (const auto& b : list) BackGroundList.push_back(std::make_shared<Raw::BackGround>(*b));
  }

  // The first change, or a new default one (grid 0, picture 0, fade) when there is none.
  std::shared_ptr<Raw::BackGround> GetFirstData() const;
  // The change in force at second (the first one before it); none for an empty list.
  Raw::BackGround* GetData(float second) const;
};

}  // namespace Score
