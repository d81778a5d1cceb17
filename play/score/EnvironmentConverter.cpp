/*
 * Looks up background changes in the converter's own copies. The timed lookup relies on ascending
 * seconds, and its raw pointer stays owned by the list.
 */
#include "play/score/EnvironmentConverter.h"

#include "play/score/RawListExtension.h"

namespace Score {

std::shared_ptr<Raw::BackGround> EnvironmentConverter::GetFirstData() const {
  if (BackGroundList.empty()) return std::make_shared<Raw::BackGround>();
  return BackGroundList.front();
}

Raw::BackGround* EnvironmentConverter::GetData(float second) const {
  return RawListExtension::FindLatestData(BackGroundList, second);
}

}  // namespace Score
