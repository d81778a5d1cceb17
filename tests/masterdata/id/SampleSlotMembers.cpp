// The hand-written member of the sample 300-slot type: what a catalogue adds
// to a generated type.
#include "tests/masterdata/id/SampleSlotMembers.h"

#include "masterdata/testids/SampleSlotID.h"

namespace tw::test {

std::vector<SetRecordCall>& SampleSlotSetRecordCalls() {
  static std::vector<SetRecordCall> calls;
  return calls;
}

}  // namespace tw::test

void ID::SampleSlotID::SetRecord(const std::shared_ptr<IValsetIDSO>& idso, bool useOriginal) {
  tw::test::SampleSlotSetRecordCalls().push_back({*this, idso, useOriginal});
}
