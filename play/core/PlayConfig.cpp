/*
 * Holds one lookup function for the whole program and calls it at every Get, with default values
 * while it is empty.
 */
#include "play/core/PlayConfig.h"

namespace {
PlayConfig::Lookup& Current() {
  static PlayConfig::Lookup lookup;
  return lookup;
}
}  // namespace

void PlayConfig::SetLookup(Lookup lookup) { Current() = std::move(lookup); }

PlayConfig::Values PlayConfig::Get() {
  const Lookup& lookup = Current();
  return lookup ? lookup() : Values();
}
