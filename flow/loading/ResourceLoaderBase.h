#pragma once
// The single loader of a scene for the whole run: a scene loader derives
// from this with itself as TClass, so it is made once and reused on every
// visit of its scene.
#include "flow/loading/ResourceLoaderImpl.h"

template <class TClass>
class ResourceLoaderBase : public ResourceLoaderImpl {
 public:
  static TClass* Ins() {
    static TClass instance;
    return &instance;
  }
};
