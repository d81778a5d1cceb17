/*
 * Holds the single InterfaceInfo for sprite resources, built on first use.
 */
#include "catalogue/characters/IActorSpriteResource.h"

namespace ID::iface {

const InterfaceInfo& IActorSpriteResource::Info() {
  static const InterfaceInfo info("Actor.IActorSpriteResource");
  return info;
}

}  // namespace ID::iface
