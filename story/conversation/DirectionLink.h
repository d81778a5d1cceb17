#pragma once
// Conversation.DirectionLink: the remark that starts an illustration and the
// remark that ends it (when one does), in remark order. Computed by the
// dialog from its script, never authored.
#include <cstdint>
#include <string>
#include <vector>

#include "story/conversation/DirectionInfo.h"

namespace Conversation {

class DirectionLink {
 public:
  struct Data {
    std::int32_t RemarkIndex = 0;
    DirectionInfo Info;
    // "{remark index} : {direction}".
    std::string ToString() const;
  };

  std::vector<Data> DirectionInfos;

  void AddData(std::int32_t remarkIndex, const DirectionInfo& info);
  // The entry in force at remark r: the last one that starts at or before r;
  // none before the first entry.
  const Data* GetLastData(std::int32_t r) const;
  // The entries joined by ", ".
  std::string ToString() const;
};

}  // namespace Conversation
