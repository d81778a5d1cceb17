#pragma once
// What the sample type's SetRecord saw, in call order.
#include <memory>
#include <vector>

#include "masterdata/id/IValsetIDSO.h"
#include "masterdata/testids/SampleSlotID.h"

namespace tw::test {

struct SetRecordCall {
  ID::SampleSlotID id;
  std::shared_ptr<IValsetIDSO> idso;
  bool useOriginal;
};
std::vector<SetRecordCall>& SampleSlotSetRecordCalls();

}  // namespace tw::test
