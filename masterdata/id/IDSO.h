#pragma once
// The older layout in which each ID type's table was an asset of its own:
// only its base classes remain, for the loader that looks for them.
#include <istream>

#include "engine/core/Asset.h"
#include "engine/core/TypeInfo.h"

namespace ID {

class IDSOBase : public engine::Asset {
  TW_TYPE(IDSOBase, engine::Asset)
};

template <class TClass>
class IDSO : public IDSOBase {
  TW_TYPE_INLINE(IDSO, "ID.IDSO", IDSOBase)
 public:
  // Reads nothing.
  virtual void FromCSV(std::istream&) {}
};

}  // namespace ID
