/*
 * Keeps the entries of one direction range and finds the one that applies at a given remark.
 */
#include "story/conversation/DirectionLink.h"

namespace Conversation {

std::string DirectionLink::Data::ToString() const { return std::to_string(RemarkIndex) + " : " + Info.ToString(); }

void DirectionLink::AddData(std::int32_t remarkIndex, const DirectionInfo& info) {
  DirectionInfos.push_back({remarkIndex, info});
}

// The pointer leads into DirectionInfos, so a later AddData can invalidate it.
const DirectionLink::Data* DirectionLink::GetLastData(std::int32_t r) const {
  if (DirectionInfos.empty()) return nullptr;
  // At or past the last entry: the last entry, whatever lies before it.
  if (r >= DirectionInfos.back().RemarkIndex) return &DirectionInfos.back();
  // Needs entries in rising RemarkIndex. With entries at 2 and 6, remark 4 gives the first, while
  // remark 1 fits no interval and gives null.
  for (std::size_t k = 0; k + 1 < DirectionInfos.size(); ++k)
    if (DirectionInfos[k].RemarkIndex <= r && r < DirectionInfos[k + 1].RemarkIndex) return &DirectionInfos[k];
  return nullptr;
}

std::string DirectionLink::ToString() const {
  std::string text;
  for (std::size_t i = 0; i < DirectionInfos.size(); ++i) {
    if (i > 0) text += ", ";
    text += DirectionInfos[i].ToString();
  }
  return text;
}

}  // namespace Conversation
