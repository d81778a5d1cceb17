/*
 * Keeps the one installed store in a function-local static: null until Install is called, and not
 * owned here.
 */
#include "catalogue/world/IStatusStore.h"

namespace UserDatas {
namespace {

IStatusStore*& Current() {
  static IStatusStore* store = nullptr;
  return store;
}

}  // namespace

void IStatusStore::Install(IStatusStore* store) { Current() = store; }
IStatusStore* IStatusStore::Installed() { return Current(); }

}  // namespace UserDatas
