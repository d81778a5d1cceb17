#pragma once
// The player's settings that the play reads (timing offset, note sounds,
// lane and judge-text skins, note speed), looked up anew at every read. The save layer
// installs the lookup over its settings record; until then they are the
// values of a new record.
#include <functional>

#include "masterdata/ids/JudgeTextSkinID.h"
#include "masterdata/ids/LaneSkinID.h"

class PlayConfig {
 public:
  struct Values {
    // The audio timing offset in seconds.
    float AudioAdjustSecond = 0.0f;
    bool IsUseWirelessAdjust = false;
    float FxVolume = 1.0f;
    bool IsTapNoteFxMute = false;
    bool IsNoteFxMute = false;
    ID::LaneSkinID LaneSkinID = ID::LaneSkinID::Default;
    ID::JudgeTextSkinID JudgeTextSkinID = ID::JudgeTextSkinID::Default;
    // Scroll units a second of the player's note speed.
    float NoteSpeed = 400.0f;
    // The stage characters show through while they cross for a high touch.
    bool IsStelthHiTouch = false;
  };
  using Lookup = std::function<Values()>;

  PlayConfig() = delete;
  // An empty lookup puts the defaults back.
  static void SetLookup(Lookup lookup);
  static Values Get();
};
