#pragma once
// Runs the master-data start-up load to its end before the game's first
// frame: the start-up's stand-in until the root scene's first state runs the
// same routine (ID::IDExtensions::Load) as a nested routine.
#include "masterdata/id/MasterDataReport.h"

namespace engine {
class Runtime;
}

namespace ID {

class MasterDataStartup {
 public:
  MasterDataStartup() = delete;

  // Starts the load on an object of its own and steps the runtime's frames
  // until it has ended (at most frameLimit frames); the report says what was
  // installed. The summary line is logged by the load itself.
  static MasterDataReport Run(engine::Runtime& runtime, int frameLimit = 600);
};

}  // namespace ID
