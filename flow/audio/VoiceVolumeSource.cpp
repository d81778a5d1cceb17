/*
 * Holds one lookup for the whole process and calls it at each Get, so a changed gain counts from
 * the next read.
 */
#include "flow/audio/VoiceVolumeSource.h"

namespace Sound {
namespace {

VoiceVolumeSource::Lookup& Installed() {
  static VoiceVolumeSource::Lookup lookup;
  return lookup;
}

}  // namespace

void VoiceVolumeSource::SetLookup(Lookup lookup) { Installed() = std::move(lookup); }

float VoiceVolumeSource::Get() {
  const Lookup& lookup = Installed();
  return lookup ? lookup() : 1.0f;
}

}  // namespace Sound
