#pragma once
// The one Root of the run, on the persistent object "SequenceManagers" beside
// the sequence manager. RootStart runs once before the first scene loads.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/TypeInfo.h"

class Root : public engine::Behaviour {
  TW_TYPE(Root, engine::Behaviour)
 public:
  static Root* Ins() { return _ins.Get(); }

  // Records the main thread and, unless a Root exists, makes the persistent
  // object "SequenceManagers" with Root and SequenceManager (entering Root).
  static void RootStart();

 protected:
  void OnDestroy() override;

 private:
  static inline engine::Ptr<Root> _ins;
};
