#pragma once
// What the common header asks of the world select it opens, beyond the
// dialog contract (exit code 0 is Back). The world select, in the story
// layer above, implements it.
#include "engine/core/TypeInfo.h"
#include "masterdata/ids/MapID.h"

class IHeaderWorldSelectDialog {
  TW_INTERFACE(IHeaderWorldSelectDialog, "IHeaderWorldSelectDialog")

 public:
  virtual ~IHeaderWorldSelectDialog() = default;
  // The song-select list: category All first, without Main_00.
  virtual void SetIsSongSelect(bool isSongSelect) = 0;
  // The world chosen when the dialog exits with a code other than Back.
  virtual ID::MapID SelectedMapID() const = 0;
};
